#pragma once
#include <cstdarg>
#include <cwchar>
#include <functional>

#include "base/string/ZelStrBase.h"
#include "system/AnsiString.h"

namespace zelfile {
class CZelFile;
}

namespace zelstr {

class CZelStrW;

// Narrow text: Shift-JIS bytes.
class CZelStr : public CZelStrBase<char> {
 public:
  CZelStr() = default;
  CZelStr(const char* text);
  CZelStr(const char* text, int n);
  CZelStr(char c);
  // Shares the buffer of s.
  CZelStr(const CZelStrBase<char>& s);
  // Units start..end of s, both included (see CZelStrBase).
  CZelStr(const CZelStr& s, int start, int end);
  // The VCL string's text up to its first NUL.
  CZelStr(const System::AnsiString& s);
  // Decimal text of the number.
  CZelStr(long n);
  CZelStr(int n);
  // As Format("%G").
  CZelStr(double d);
  // The wide text up to its first NUL converted to code page 932; a
  // character the code page lacks becomes "?".
  CZelStr(const CZelStrW& w);
  CZelStr(const CZelStr&) = default;
  CZelStr& operator=(const CZelStr&) = default;
  ~CZelStr() = default;

  // A VCL string of the text up to its first NUL.
  operator System::AnsiString() const;

  // Keeps the length units from start.
  CZelStr& SubStr(int start, int length);
  // Replaces the text by the printf-style formatting of the arguments.
  CZelStr& Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  CZelStr& FormatV(const char* format, va_list args);
  // The whole content of the file, byte for byte; path is narrow text. Only
  // a regular file is read, to its end.
  CZelStr& LoadFromFile(const char* path);
  // The same from the current position of a file that is open, for a reader
  // that checks the file it opened before reading it.
  CZelStr& LoadFromFile(zelfile::CZelFile& file);
  // Writes all bytes of the text; the old file stays when this fails. A
  // target that is not a regular file, or that may not be written, is
  // refused.
  void SaveToFile(const char* path) const;

  CZelStr& operator+=(const CZelStr& right);

  friend bool operator<(const CZelStr& a, const CZelStr& b);
  friend CZelStr operator+(const CZelStr& a, const CZelStr& b);
};

// Takes the next bytes of a file; false when they could not be written.
using TByteSink = std::function<bool(const char* bytes, std::size_t size)>;
// Writes the bytes that produce hands to the sink, in order, as
// CZelStr::SaveToFile writes a text's. When produce answers false without a
// failed write, the target stays as it was and the answer is false; write
// failures throw as in SaveToFile.
bool SaveBytesToFile(const char* path, const std::function<bool(const TByteSink&)>& produce);

// Equal when both texts have the same length and bytes, NULs included.
bool operator==(const CZelStr& a, const CZelStr& b);
bool operator!=(const CZelStr& a, const CZelStr& b);
bool operator==(const char* a, const CZelStr& b);
bool operator!=(const char* a, const CZelStr& b);
// Byte order as unsigned values, a proper prefix first.
bool operator<(const CZelStr& a, const CZelStr& b);
CZelStr operator+(const CZelStr& a, const CZelStr& b);
CZelStr operator+(const char* a, const CZelStr& b);

// Wide text: UTF-32 code points.
class CZelStrW : public CZelStrBase<wchar_t> {
 public:
  CZelStrW() = default;
  CZelStrW(const wchar_t* text);
  CZelStrW(const wchar_t* text, int n);
  CZelStrW(wchar_t c);
  CZelStrW(const CZelStrBase<wchar_t>& s);
  CZelStrW(const CZelStrW& s, int start, int end);
  // The narrow text up to its first NUL converted from code page 932 (bytes
  // that form no character become U+FFFD); throws std::runtime_error
  // "CZelStrW::CZelStrW()" when the conversion library fails.
  CZelStrW(const CZelStr& s);
  // The same from a C text, without first copying it into a CZelStr.
  static CZelStrW FromNarrow(const char* text);
  CZelStrW(const CZelStrW&) = default;
  CZelStrW& operator=(const CZelStrW&) = default;
  ~CZelStrW() = default;

  // Microsoft-style wide formatting: %s and %c take wide arguments.
  CZelStrW& Format(const wchar_t* format, ...);
  CZelStrW& FormatV(const wchar_t* format, va_list args);

  friend bool operator<(const CZelStrW& a, const CZelStrW& b) { return CompareUnits(a, b) < 0; }
  friend CZelStrW operator+(const CZelStrW& a, const CZelStrW& b) { return Concat(a, b); }
};

// Wide texts compare as C texts, up to the first NUL.
inline bool operator==(const CZelStrW& a, const CZelStrW& b) {
  // Names and values from the parser's caches share their buffers; most
  // other pairs that differ do so in their first unit.
  const wchar_t* pa = a.c_str();
  const wchar_t* pb = b.c_str();
  return pa == pb || (*pa == *pb && std::wcscmp(pa, pb) == 0);
}
inline bool operator!=(const CZelStrW& a, const CZelStrW& b) { return !(a == b); }

}  // namespace zelstr
