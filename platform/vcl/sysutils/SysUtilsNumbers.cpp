/*
 * Reads integers and floating-point numbers from text, throwing EConvertError unless the text is
 * well formed to its end. StrToInt64 gathers the digits in an unsigned magnitude and applies the
 * sign last. StrToFloat checks the form itself and leaves the conversion to strtod_l, using one
 * shared C locale.
 */
#include "sysutils/SysUtilsNumbers.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Sysutils {

namespace {

[[noreturn]] void ThrowNotInteger(const AnsiString& text) {
  throw EConvertError(AnsiString("'") + text + "' is not a valid integer value");
}

[[noreturn]] void ThrowNotFloat(const AnsiString& text) {
  throw EConvertError(AnsiString("'") + text + "' is not a valid floating point value");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The number is read the same whatever locale the program runs in.
locale_t CLocale() {
  // Created on the first call and kept for the life of the program.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

std::int64_t StrToInt64(const AnsiString& text) {
  const char* p = text.c_str();
  const char* const end = p + text.Length();
  while (p < end && *p == ' ') ++p;
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';

  std::uint64_t magnitude = 0;
  const char* digits = p;
  if (p < end && (*p == '$' || *p == 'x' || *p == 'X' ||
                  (*p == '0' && p + 1 < end && (p[1] == 'x' || p[1] == 'X')))) {
    // "0x" takes two characters, "$" and a bare "x" one.
    p += *p == '0' ? 2 : 1;
    digits = p;
    for (; p < end && HexValue(*p) >= 0; ++p) {
      // Sixteen digits fill the 64 bits, and leading zeros count too; one more would shift the top
      // digit out.
      if (p - digits >= 16) ThrowNotInteger(text);
      magnitude = (magnitude << 4) | static_cast<std::uint64_t>(HexValue(*p));
    }
    // Rejects a prefix without digits and anything behind them, blanks included.
    if (p == digits || p != end) ThrowNotInteger(text);
    // Negates in unsigned arithmetic, so "-$1" is -1 and no pattern overflows.
    return static_cast<std::int64_t>(negative ? ~magnitude + 1 : magnitude);
  }

  // The negative side reaches one further, to 2 to the power of 63.
  const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
  for (; p < end && IsDigit(*p); ++p) {
    const unsigned digit = static_cast<unsigned>(*p - '0');
    // Tested before multiplying, so the magnitude can't wrap. For a positive number at
    // 922337203685477580, a next digit 7 just fits, while 8 lowers the bound to 922337203685477579
    // and throws.
    if (magnitude > (limit - digit) / 10) ThrowNotInteger(text);
    magnitude = magnitude * 10 + digit;
  }
  if (p == digits || p != end) ThrowNotInteger(text);
  return negative ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude);
}

double StrToFloat(const AnsiString& text) {
  const char* p = text.c_str();
  const char* const end = p + text.Length();
  while (p < end && *p == ' ') ++p;
  const char* const number = p;
  if (p < end && (*p == '-' || *p == '+')) ++p;
  // Counted on both sides of the point, so "5." and ".5" pass but "." does not.
  int mantissaDigits = 0;
  for (; p < end && IsDigit(*p); ++p) ++mantissaDigits;
  if (p < end && *p == '.') {
    for (++p; p < end && IsDigit(*p); ++p) ++mantissaDigits;
  }
  if (mantissaDigits == 0) ThrowNotFloat(text);
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end && (*p == '-' || *p == '+')) ++p;
    const char* exponent = p;
    while (p < end && IsDigit(*p)) ++p;
    // "1e" and "1e+" are refused here, since strtod_l would quietly read them as 1.
    if (p == exponent) ThrowNotFloat(text);
  }
  while (p < end && *p == ' ') ++p;
  // This check also keeps out forms strtod_l would accept, such as "inf", "nan" and hexadecimal
  // floats.
  if (p != end) ThrowNotFloat(text);

  // strtod_l stops at the end of the checked part: only blanks follow it.
  const double value = strtod_l(number, nullptr, CLocale());
  // Well-formed text can still exceed a double: "1e999" becomes infinity and throws.
  if (!std::isfinite(value)) ThrowNotFloat(text);
  return value;
}

}  // namespace Sysutils
