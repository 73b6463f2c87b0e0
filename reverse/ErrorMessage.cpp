#include "reverse/ErrorMessage.h"

#include <cstring>
#include <string>

#include "base/string/CodeConv.h"

namespace TUML::re {

zelstr::CZelStr GetErrorMessage(int code) {
  // strerror_r makes up "Unknown error n" for any number; only a number
  // that has a name is one the system knows.
  if (strerrorname_np(code)) {
    char buffer[256];
    const char* text = strerror_r(code, buffer, sizeof buffer);
    std::string narrow;
    if (zelstr::ConvertCode(text, std::strlen(text), zcc::ctUtf8, zcc::ctMS932, narrow))
      return zelstr::CZelStr(narrow.data(), static_cast<int>(narrow.size()));
  }
  zelstr::CZelStr fallback;
  fallback.Format("予期しないエラーが発生しました。\nERROR CODE = 0x%08x", static_cast<unsigned>(code));
  return fallback;
}

}  // namespace TUML::re
