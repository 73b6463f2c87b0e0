/*
 * Converts file names between code page 932 and UTF-8, setting errno on failure so that callers
 * can report it like a failed POSIX call.
 */
#include "base/string/OsPath.h"

#include <cerrno>
#include <cstring>

#include "base/string/CodeConv.h"

namespace zel {

bool ToOsPath(const char* path, std::string& osPath) {
  if (zelstr::ConvertCode(path, std::strlen(path), zcc::ctMS932, zcc::ctUtf8, osPath)) return true;
  errno = EILSEQ;
  return false;
}

bool FromOsPath(const char* osPath, zelstr::CZelStr& path) {
  std::string narrow;
  if (!zelstr::ConvertCode(osPath, std::strlen(osPath), zcc::ctUtf8, zcc::ctMS932, narrow)) {
    errno = EILSEQ;
    return false;
  }
  // Assigned only after the conversion succeeded; a failure leaves path as it was.
  path = zelstr::CZelStr(narrow.data(), static_cast<int>(narrow.size()));
  return true;
}

}  // namespace zel
