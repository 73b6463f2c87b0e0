/*
 * Writes integers as decimal text and reads 32-bit ones by narrowing the result of StrToInt64,
 * which has already rejected malformed text.
 */
#include "sysutils/SysUtilsIntegers.h"

#include <cstring>
#include <limits>
#include <string>

namespace Sysutils {

AnsiString IntToStr(int value) { return AnsiString(std::to_string(value).c_str()); }

AnsiString IntToStr(std::int64_t value) { return AnsiString(std::to_string(value).c_str()); }

int StrToInt(const AnsiString& text) {
  const std::int64_t value = StrToInt64(text);
  if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
    return static_cast<int>(value);
  // Hexadecimal may spell any 32-bit pattern.
  const bool hex = std::strpbrk(text.c_str(), "$xX") != nullptr;
  // "$FFFFFFFF" arrives as 4294967295, above the int range but within 32 bits, and the casts make
  // it -1.
  if (hex && value > 0 && value <= 0xFFFFFFFFLL)
    return static_cast<int>(static_cast<std::uint32_t>(value));
  throw EConvertError(AnsiString("'") + text + AnsiString("' is not a valid integer value"));
}

}  // namespace Sysutils
