/*
 * Copies the screen's font families into a caller's list.
 */
#include "forms/main/FontNameList.h"

#include <algorithm>

#include "forms/TScreen.h"

bool GetFontNameList(std::deque<AnsiString>& names) {
  names.clear();
  for (const AnsiString& name : Forms::Screen->GetFontFamilies()) {
    // AnsiString counts from 1, so the length test must come before name[1] is read.
    if (name.Length() > 0 && name[1] == '@') continue;
    // Two families may share one narrow name.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return true;
}
