#pragma once
#include "base/string/ZelStr.h"

namespace TUML::re {

// The system's text of an errno value as Shift-JIS; for a number the system
// does not know, "予期しないエラーが発生しました。\nERROR CODE = 0x%08x".
zelstr::CZelStr GetErrorMessage(int code);

}  // namespace TUML::re
