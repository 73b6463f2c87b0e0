#pragma once
#include <cstdint>

#include "sysutils/Exception.h"
#include "system/AnsiString.h"

namespace Sysutils {

// A text that does not read as the number asked for.
class EConvertError : public Exception {
 public:
  explicit EConvertError(const AnsiString& message) : Exception(message) {}
};

// Leading blanks, an optional sign, then decimal digits or hexadecimal ones
// after "$", "x" or "0x" (either case), and nothing behind them. A decimal
// text must fit the signed 64-bit range; up to 16 hexadecimal digits are
// taken as the 64-bit pattern ("$FFFFFFFFFFFFFFFF" is -1). Anything else
// throws EConvertError "'<text>' is not a valid integer value".
std::int64_t StrToInt64(const AnsiString& text);

// Blanks around an optional sign, digits with an optional "." and an
// optional exponent ("E" or "e", optional sign, digits); at least one digit
// before the exponent, and a finite result. Anything else throws
// EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(const AnsiString& text);

}  // namespace Sysutils

using Sysutils::EConvertError;
using Sysutils::StrToFloat;
using Sysutils::StrToInt64;
