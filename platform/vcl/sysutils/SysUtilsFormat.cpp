// Format of SysUtils.
#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>

#include "sysutils/SysUtilsFormat.h"
#include "sysutils/SysUtilsNumbers.h"

namespace Sysutils {
namespace {

// Ends a mismatch by throwing with the whole format text in the message. Being noreturn, it lets
// callers use the checked argument right after the test, and lets Convert end its default case
// without a result.
[[noreturn]] void FormatError(const AnsiString& format) {
  const std::string text =
      std::string("Format '") + format.c_str() + "' invalid or incompatible with argument";
  throw EConvertError(AnsiString(text.c_str()));
}

// Puts a comma after an integer digit when a multiple of three digits is still to come before the
// point. The text must not be empty, which Fixed ensures: "-1234567.50" has begin 1 and end 8 and
// becomes "-1,234,567.50".
std::string WithThousands(const std::string& number) {
  // number: optional "-", digits, optional fraction.
  std::size_t begin = number[0] == '-' ? 1 : 0;
  std::size_t end = number.find('.');
  if (end == std::string::npos) end = number.size();
  std::string out = number.substr(0, begin);
  for (std::size_t i = begin; i < end; ++i) {
    out += number[i];
    const std::size_t left = end - i - 1;
    // In "1234" three digits are left after the "1", so the comma goes there; the test for more
    // than 0 keeps one from following the last digit.
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + number.substr(end);
}

// A number as decimal digits: 0.d1d2d3... times ten to the exponent. The
// VCL turns a value into 18 significant digits and rounds those half away
// from zero, which printf's rounding (to the nearest even) does not.
struct TDecimal {
  bool negative = false;
  std::string digits;  // no leading zeros; empty for zero
  int exponent = 0;
};

// Zero, infinities and NaN return as the empty decimal without a sign. 1234.5 gives the digits
// "12345" followed by zeros, 18 in all, and exponent 4.
TDecimal ToDecimal(double value) {
  TDecimal d;
  if (value == 0.0 || !std::isfinite(value)) return d;
  char buffer[64];
  // One digit before the point and 17 behind it make the 18 significant digits.
  std::snprintf(buffer, sizeof buffer, "%.17e", value);
  const char* p = buffer;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  // Copying digits alone drops the decimal separator, whichever character the locale uses.
  for (; *p && *p != 'e'; ++p)
    if (std::isdigit(static_cast<unsigned char>(*p))) d.digits += *p;
  // printf puts the point after the first digit, TDecimal before it, hence the 1 added to the
  // exponent.
  d.exponent = std::atoi(p + 1) + 1;
  return d;
}

// Keeps the first count digits, rounding half away from zero.
void RoundDigits(TDecimal& d, int count) {
  if (count >= static_cast<int>(d.digits.size())) return;
  // A negative count means the value is less than a tenth of the last kept place, so it rounds to
  // zero: 0.004 with one decimal has exponent -2 and count -1.
  if (count < 0) {
    d.digits.clear();
    return;
  }
  // The first dropped digit alone decides. The sign is kept apart, so rounding up here means away
  // from zero.
  const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
  d.digits.resize(static_cast<std::size_t>(count));
  if (up) {
    int i = count - 1;
    // The carry runs left through the nines: 1.996 cut to three digits is "199" with a carry, both
    // nines turn to 0 and the 1 becomes 2, and the trailing zeros are then dropped.
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) d.digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0)
      ++d.digits[static_cast<std::size_t>(i)];
    else {
      d.digits.insert(0, "1");
      ++d.exponent;
      d.digits.pop_back();
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Positions outside the stored digits read as "0". That supplies the zeros right after the point
// and those behind the last digit: 0.05 rounded to "5" has exponent -1, so its two decimals are
// read at positions -1 and 0, giving "05".
char DigitAt(const TDecimal& d, int position) {
  return position >= 0 && position < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(position)]
                                                                       : '0';
}

// Fixed notation with the given number of decimals.
std::string Fixed(double value, int decimals) {
  TDecimal d = ToDecimal(value);
  // The exponent is the number of digits before the point, so this sum is the number to keep:
  // 1234.567 with two decimals keeps 4 + 2 digits, "123457", and prints "1234.57".
  RoundDigits(d, d.exponent + decimals);
  // The sign goes when no digit is left, so -0.001 with two decimals prints "0.00".
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  if (d.exponent <= 0) out += '0';
  for (int i = 0; i < d.exponent; ++i) out += DigitAt(d, i);
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.exponent + i);
  }
  return out;
}

// Mantissa with `precision` digits and an exponent, as "1.5E+003" (padded)
// or "1.5E3" (general format).
std::string Scientific(const TDecimal& d, int precision, bool padded, bool trimZeros) {
  std::string mantissa(1, DigitAt(d, 0));
  std::string fraction;
  for (int i = 1; i < precision; ++i) fraction += DigitAt(d, i);
  if (trimZeros)
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) mantissa += "." + fraction;
  // One digit stands before the printed point but none in TDecimal, so 1500, held as 0.15 with
  // exponent 4, shows exponent 3. Zero shows 0.
  const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (padded) {
    while (digits.size() < 3) digits.insert(0, "0");
    return (d.negative ? "-" : "") + mantissa + "E" + (exponent < 0 ? "-" : "+") + digits;
  }
  return (d.negative ? "-" : "") + mantissa + "E" + (exponent < 0 ? "-" : "") + digits;
}

// The precision counts all significant digits, not decimals: 1500 with precision 3 gives
// "1.50E+003".
std::string Exponential(double value, int precision) {
  TDecimal d = ToDecimal(value);
  RoundDigits(d, precision);
  return Scientific(d, precision, true, false);
}

// %g: `precision` significant digits without trailing zeros, in fixed
// notation while the integer part fits and the value is at least 0.00001.
std::string General(double value, int precision) {
  TDecimal d = ToDecimal(value);
  RoundDigits(d, precision);
  if (d.digits.empty()) return "0";
  // The exponent is taken after rounding. 1234567 with precision 3 has exponent 7, too large for
  // fixed notation, and gives "1.23E6".
  if (d.exponent <= precision && std::fabs(value) >= 0.00001) {
    // Only as many decimals as the rounded digits need: "12345" with exponent 4 needs one. With
    // "12" and exponent 4 the difference is negative, so 0 is used and Fixed fills in "1200".
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return Fixed(value, decimals);
  }
  return Scientific(d, precision, false, true);
}

// One parsed directive. A width or precision of -1 means none was given, which Convert turns into
// the default of each type.
struct TDirective {
  bool left = false;
  int width = -1;
  int precision = -1;
  char type = 0;
};

// Formats one call's arguments in a single pass. ReadDirective parses a directive, Convert turns
// its argument into text and Pad widens it. All arguments are drawn through Next, so m_Next is a
// cursor shared by "*" and the values. The format and the arguments are held by reference and must
// outlive the object.
class TFormatter {
 public:
  TFormatter(const AnsiString& format, const std::vector<TVarRec>& args)
      : m_Format(format), m_Args(args) {}

  AnsiString Run() {
    const char* p = m_Format.c_str();
    const char* end = p + m_Format.Length();
    std::string out;
    while (p < end) {
      if (*p != '%') {
        out += *p++;
        continue;
      }
      ++p;
      if (p < end && *p == '%') {
        out += *p++;
        continue;
      }
      TDirective directive;
      p = ReadDirective(p, end, directive);
      // The directive has to be read in full first, because its "*" arguments come before the
      // value: "%*.*f" with 8, 2 and 3.14159 gives "3.14" behind four blanks.
      out += Pad(Convert(directive), directive);
    }
    return AnsiString(out.data(), static_cast<int>(out.size()));
  }

 private:
  // Leaves value untouched when there is neither "*" nor a digit, so the caller's preset stands
  // for "not given".
  const char* ReadNumber(const char* p, const char* end, int& value) {
    if (p < end && *p == '*') {
      const TVarRec& arg = Next();
      // A "*" takes a vtInteger argument only; a 64-bit one throws.
      if (arg.Kind() != TVarRec::vtInteger) FormatError(m_Format);
      value = static_cast<int>(arg.Int());
      return p + 1;
    }
    if (p >= end || !std::isdigit(static_cast<unsigned char>(*p))) return p;
    value = 0;
    while (p < end && std::isdigit(static_cast<unsigned char>(*p))) value = value * 10 + (*p++ - '0');
    return p;
  }

  const char* ReadDirective(const char* p, const char* end, TDirective& directive) {
    // A leading number may be an index or a width, and only a following ":" tells which. In
    // "%1:5d" the 1 is the index and 5 is read next as the width; in "%5d" the 5 is the width at
    // once.
    int number = -1;
    p = ReadNumber(p, end, number);
    if (p < end && *p == ':') {
      if (number < 0) FormatError(m_Format);
      // The index counts from 0 and moves the shared cursor, so later directives go on from there:
      // "%1:s %s" uses arguments 1 and 2. Next checks the range.
      m_Next = static_cast<std::size_t>(number);
      ++p;
      number = -1;
    }
    if (number < 0) {
      if (p < end && *p == '-') {
        directive.left = true;
        ++p;
      }
      p = ReadNumber(p, end, directive.width);
    } else {
      directive.width = number;
    }
    if (p < end && *p == '.') {
      // A "." without a number means precision 0, not the type's default.
      directive.precision = 0;
      p = ReadNumber(p + 1, end, directive.precision);
    }
    // A format that ends inside a directive has no type letter and throws.
    if (p >= end) FormatError(m_Format);
    directive.type = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return p + 1;
  }

  const TVarRec& Next() {
    if (m_Next >= m_Args.size()) FormatError(m_Format);
    return m_Args[m_Next++];
  }

  // The argument's kind must suit the type exactly, with no conversion between kinds: an integer
  // given to "%f" throws.
  std::string Convert(const TDirective& directive) {
    const TVarRec& arg = Next();
    const bool integer = arg.Kind() == TVarRec::vtInteger || arg.Kind() == TVarRec::vtInt64;
    char buffer[512];
    switch (directive.type) {
      case 'd':
      case 'u': {
        if (!integer) FormatError(m_Format);
        std::int64_t value = arg.Int();
        // A 32-bit argument is taken as its unsigned pattern, so -1 prints as 4294967295.
        if (directive.type == 'u' && arg.Kind() == TVarRec::vtInteger)
          value = static_cast<std::uint32_t>(value);
        // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude
        // a signed one can't hold.
        std::string digits = std::to_string(value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                      : static_cast<std::uint64_t>(value));
        // The precision is a minimum number of digits and leaves out the sign: -5 with "%.3d"
        // gives "-005".
        if (directive.precision > static_cast<int>(digits.size()))
          digits.insert(0, static_cast<std::size_t>(directive.precision) - digits.size(), '0');
        return (value < 0 ? "-" : "") + digits;
      }
      case 'x': {
        if (!integer) FormatError(m_Format);
        // Narrowing first keeps a 32-bit -1 at "FFFFFFFF" instead of sixteen digits.
        const std::uint64_t value = arg.Kind() == TVarRec::vtInteger
                                        ? static_cast<std::uint32_t>(arg.Int())
                                        : static_cast<std::uint64_t>(arg.Int());
        std::snprintf(buffer, sizeof buffer, "%.*" PRIX64, directive.precision < 0 ? 1 : directive.precision,
                      value);
        return buffer;
      }
      case 'e': {
        if (arg.Kind() != TVarRec::vtExtended) FormatError(m_Format);
        // Outside 1 to 18, the digits ToDecimal supplies, the precision falls back to 15.
        const int digits = directive.precision < 1 || directive.precision > 18 ? 15 : directive.precision;
        return Exponential(arg.Double(), digits);
      }
      case 'f':
      case 'n': {
        if (arg.Kind() != TVarRec::vtExtended) FormatError(m_Format);
        // Here the precision counts decimals, so 0 is valid; a missing one, or one above 18,
        // becomes 2.
        const int digits = directive.precision < 0 || directive.precision > 18 ? 2 : directive.precision;
        const std::string fixed = Fixed(arg.Double(), digits);
        return directive.type == 'n' ? WithThousands(fixed) : fixed;
      }
      case 'g': {
        if (arg.Kind() != TVarRec::vtExtended) FormatError(m_Format);
        const int digits = directive.precision < 1 || directive.precision > 18 ? 15 : directive.precision;
        return General(arg.Double(), digits);
      }
      case 'p': {
        if (arg.Kind() != TVarRec::vtPointer) FormatError(m_Format);
        // At least eight hexadecimal digits; larger addresses come out longer.
        std::snprintf(buffer, sizeof buffer, "%08" PRIXPTR,
                      reinterpret_cast<std::uintptr_t>(arg.Pointer()));
        return buffer;
      }
      case 's': {
        if (arg.Kind() != TVarRec::vtString && arg.Kind() != TVarRec::vtChar)
          FormatError(m_Format);
        // Built with the length, so a zero byte inside the text does not end it.
        std::string text(arg.String().c_str(), static_cast<std::size_t>(arg.String().Length()));
        // For text the precision is a maximum, in bytes: "%.3s" cuts "abcdef" to "abc".
        if (directive.precision >= 0 && directive.precision < static_cast<int>(text.size()))
          text.resize(static_cast<std::size_t>(directive.precision));
        return text;
      }
      default:
        FormatError(m_Format);
    }
  }

  // The width is a minimum: longer text is not cut, and the preset -1 adds nothing.
  static std::string Pad(std::string text, const TDirective& directive) {
    if (directive.width > static_cast<int>(text.size())) {
      const std::size_t fill = static_cast<std::size_t>(directive.width) - text.size();
      if (directive.left)
        text.append(fill, ' ');
      else
        text.insert(0, fill, ' ');
    }
    return text;
  }

  const AnsiString& m_Format;
  const std::vector<TVarRec>& m_Args;
  std::size_t m_Next = 0;
};

}  // namespace

// A new formatter for each call starts the argument cursor at 0.
AnsiString FormatArgs(const AnsiString& format, const std::vector<TVarRec>& args) {
  return TFormatter(format, args).Run();
}

}  // namespace Sysutils
