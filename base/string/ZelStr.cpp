/*
 * Builds narrow strings from numbers, wide text and other string types, and adds substrings,
 * printf-style formatting, appending and comparison to CZelStrBase<char>. Several constructors and
 * methods build a complete new string and then assign it to this one, so an error while building
 * leaves the old text in place. Wide text takes a quick path when it is pure ASCII and otherwise
 * goes through the code converter.
 */
#include "base/string/ZelStr.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "base/string/CodeConv.h"
#include "base/string/FormatText.h"

namespace zelstr {

CZelStr::CZelStr(const char* text) : CZelStrBase<char>(text) {}

CZelStr::CZelStr(const char* text, int n) : CZelStrBase<char>(text, n) {}

CZelStr::CZelStr(char c) : CZelStrBase<char>(c) {}

CZelStr::CZelStr(const CZelStrBase<char>& s) : CZelStrBase<char>(s) {}

CZelStr::CZelStr(const CZelStr& s, int start, int end) : CZelStrBase<char>(s, start, end) {}

CZelStr::CZelStr(const System::AnsiString& s) : CZelStrBase<char>(s.c_str()) {}

CZelStr::CZelStr(long n) {
  char digits[24];  // the 20 characters of the smallest 64-bit long and room to spare
  // to_chars writes no terminating NUL, so the length is passed on from the end pointer.
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  *this = CZelStr(digits, static_cast<int>(end - digits));
}

CZelStr::CZelStr(int n) : CZelStr(static_cast<long>(n)) {}

// %G keeps six significant digits: 1234567.0 becomes "1.23457E+06".
CZelStr::CZelStr(double d) { Format("%G", d); }

namespace {

// Appends the code page 932 form of n wide units. A run that does not
// convert is halved until the characters that lack a form stand alone;
// each of them becomes "?", and everything else converts in runs.
void AppendCodePage932(const wchar_t* text, std::size_t n, std::string& out) {
  // For four units of which only the third lacks a form, the whole run fails, the first two
  // convert together, and the second half splits into "?" and the fourth unit. Halving keeps the
  // recursion depth near log2 of n.
  std::string bytes;
  if (ConvertCode(text, n * sizeof(wchar_t), zcc::ctUcs4, zcc::ctMS932, bytes)) {
    out += bytes;
  } else if (n == 1) {
    out += '?';
  } else {
    AppendCodePage932(text, n / 2, out);
    AppendCodePage932(text + n / 2, n - n / 2, out);
  }
}

}  // namespace

CZelStr::CZelStr(const CZelStrW& w) {
  const wchar_t* text = w.c_str();
  // The text is taken up to its first NUL, whatever length w has.
  const std::size_t length = std::wcslen(text);
  // CopyIfAscii needs an empty target, which this string still is here. It also answers true for
  // an empty text, so the converter sees at least one unit.
  if (CopyIfAscii(text, length, *this)) return;
  std::string bytes;
  AppendCodePage932(text, length, bytes);
  if (!bytes.empty()) *this = CZelStr(bytes.data(), static_cast<int>(bytes.size()));
}

CZelStr::operator System::AnsiString() const { return System::AnsiString(c_str()); }

CZelStr& CZelStr::SubStr(int start, int length) {
  // Subtracting instead of adding start and length keeps large arguments from overflowing. With 5
  // characters, start 3 and length 2 pass since 3 is not above 3; start 4 and length 2 throw.
  if (start < 0 || length < 0 || start > Length() - length) throw std::out_of_range("CZelStr::SubStr()");
  // The range constructor takes an inclusive end, so an empty range would need an end before its
  // start and is handled apart.
  if (length == 0)
    SetLength(0);
  else
    *this = CZelStr(*this, start, start + length - 1);
  return *this;
}

CZelStr& CZelStr::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // FormatV can throw, and va_end must run on that way out too.
  try {
    FormatV(format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
  return *this;
}

// FormatText fills a string of its own, and this one changes only at the assignment. The arguments
// may therefore point into this string's own text, and a failure leaves it unchanged.
CZelStr& CZelStr::FormatV(const char* format, va_list args) {
  *this = FormatText<CZelStr>(format, args, std::vsnprintf,
                              "CZelStr::Format() : 処理可能な最大サイズを超えました",
                              "CZelStr::Format() : 書式化に失敗しました");
  return *this;
}

CZelStr& CZelStr::operator+=(const CZelStr& right) {
  const int oldLen = Length(), addLen = right.Length();
  if (addLen == 0) return *this;
  if (oldLen == 0) return *this = right;
  // Tested by subtraction, because the sum of the two lengths could itself overflow an int.
  if (oldLen > 0x7FFFFFFF - addLen) throw std::length_error("CZelStr::operator+=");
  AppendUnits(right.c_str(), static_cast<std::size_t>(addLen));
  return *this;
}

bool operator==(const CZelStr& a, const CZelStr& b) {
  // Equal lengths are settled first, so memcmp stays within both texts; it also compares bytes
  // after an embedded NUL.
  return a.Length() == b.Length() && std::memcmp(a.c_str(), b.c_str(), static_cast<std::size_t>(a.Length())) == 0;
}

bool operator!=(const CZelStr& a, const CZelStr& b) { return !(a == b); }

bool operator==(const char* a, const CZelStr& b) { return CZelStr(a) == b; }

bool operator!=(const char* a, const CZelStr& b) { return !(CZelStr(a) == b); }

bool operator<(const CZelStr& a, const CZelStr& b) { return CZelStr::CompareUnits(a, b) < 0; }

CZelStr operator+(const CZelStr& a, const CZelStr& b) { return CZelStr::Concat(a, b); }

CZelStr operator+(const char* a, const CZelStr& b) { return CZelStr(a) + b; }

}  // namespace zelstr
