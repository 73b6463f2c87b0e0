#pragma once
#include "base/string/ZelStr.h"

namespace zel {

// Looks for an executable regular file of this name in the folders of the
// PATH environment variable, in their order, and gives its full path
// (Shift-JIS), or an empty text. Empty and relative entries are passed over:
// the path found is stored and started later, from any current folder.
// Without PATH, the C library's default folders are searched.
zelstr::CZelStr SearchExecutableOnPath(const char* name);

}  // namespace zel
