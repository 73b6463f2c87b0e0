#pragma once
#include <vector>

#include "system/AnsiString.h"

namespace Menus {

// The captions of one menu level as shown with automatic accelerators: a
// caption without a "&" gets one before its first letter or digit that no
// caption beside it has taken yet; separators and captions with nothing
// free stay as they are.
std::vector<AnsiString> WithAutoHotkeys(const std::vector<AnsiString>& captions);

}  // namespace Menus
