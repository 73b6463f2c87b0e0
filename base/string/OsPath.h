#pragma once
#include <string>

#include "base/string/ZelStr.h"

namespace zel {

// File names are narrow Shift-JIS text inside the system and UTF-8 at the
// POSIX calls. Both answer false (errno EILSEQ) when the name cannot be
// converted.
bool ToOsPath(const char* path, std::string& osPath);
bool FromOsPath(const char* osPath, zelstr::CZelStr& path);

}  // namespace zel
