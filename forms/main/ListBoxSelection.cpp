/*
 * Scans the selection flags upward from index 0 and stops at the first hit; the text lookup builds
 * on the index lookup.
 */
#include "forms/main/ListBoxSelection.h"

#include "classes/TStrings.h"
#include "stdctrls/TCustomListBox.h"

int GetListBoxSelectedIndex(Stdctrls::TCustomListBox* box) {
  for (int i = 0; i < box->GetItems()->GetCount(); ++i)
    if (box->GetSelected(i)) return i;
  return -1;
}

AnsiString GetListBoxSelectedText(Stdctrls::TCustomListBox* box) {
  const int index = GetListBoxSelectedIndex(box);
  return index < 0 ? AnsiString() : box->GetItems()->GetStrings(index);
}
