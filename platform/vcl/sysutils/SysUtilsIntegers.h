#pragma once
#include <cstdint>

#include "system/AnsiString.h"
#include "sysutils/SysUtilsNumbers.h"

namespace Sysutils {

AnsiString IntToStr(int value);
AnsiString IntToStr(std::int64_t value);
// As StrToInt64, within the 32-bit range; hexadecimal fills 32 bits
// ("$FFFFFFFF" is -1). Anything else throws EConvertError
// "'<text>' is not a valid integer value".
int StrToInt(const AnsiString& text);

}  // namespace Sysutils

using Sysutils::IntToStr;
using Sysutils::StrToInt;
