/*
 * Runs the modal folder dialog and keeps the confirmed path for the caller to fetch.
 */
#include "base/file/SelectDirectory.h"

#include "Dialogs.h"

bool CSelectDirectory::Open(void* owner, const char* title, const char* initial) {
  // Cleared first, so a cancelled Open does not leave an earlier choice behind.
  m_sSelectedFolder = zelstr::CZelStr();
  m_sInitialFolder = zelstr::CZelStr(initial ? initial : "");
  AnsiString chosen;
  if (!Dialogs::SelectFolder(owner, AnsiString(title), m_sInitialFolder, chosen)) return false;
  m_sSelectedFolder = zelstr::CZelStr(chosen);
  return true;
}

zelstr::CZelStr CSelectDirectory::DirectOpen(void* owner, const char* title, const char* initial) {
  CSelectDirectory picker;
  // The result can be ignored, because a cancel leaves the selected folder empty.
  picker.Open(owner, title, initial);
  return picker.GetSelectedFolder();
}
