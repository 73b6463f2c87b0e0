/*
 * Formats into a CZelStr, converts the result from code page 932 to UTF-8 and writes it to
 * standard error; text that does not convert goes out with its bytes unchanged.
 */
#include "base/log/ZelDebugPrint.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/string/CodeConv.h"
#include "base/string/ZelStr.h"

void ZelDebugPrint(const char* format, ...) {
  zelstr::CZelStr text;
  va_list args;
  va_start(args, format);
  try {
    text.FormatV(format, args);
  } catch (...) {
    // FormatV may throw, and va_end is due on that path too.
    va_end(args);
    throw;
  }
  va_end(args);
  std::string utf8;
  if (!zelstr::ConvertCode(text.c_str(), static_cast<std::size_t>(text.Length()), zcc::ctMS932,
                           zcc::ctUtf8, utf8))
    utf8.assign(text.c_str(), static_cast<std::size_t>(text.Length()));
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}
