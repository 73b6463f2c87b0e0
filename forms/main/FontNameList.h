#pragma once
#include <deque>

#include "system/AnsiString.h"

// Replaces the names with the installed font families in the platform's
// order, each once, leaving out the vertical-writing variants (names that
// begin with "@"). Always true.
bool GetFontNameList(std::deque<AnsiString>& names);
