/*
 * Builds wide strings from wide text, from code page 932 bytes and from printf-style formats. The
 * plain constructors hand their arguments to the base class, while narrow text goes through
 * FromNarrow, which tries a plain ASCII copy before the conversion library. Format passes its
 * arguments to FormatV, which rewrites the format string for glibc and then replaces the text.
 */
#include <cstring>
#include <cwchar>

#include "base/string/CodeConv.h"
#include "base/string/FormatText.h"
#include "base/string/ZelStr.h"

namespace zelstr {

namespace {

// The conversion library's UCS-4 is little-endian, as wchar_t is here.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "wchar_t holds UCS-4LE");

// Microsoft wide formatting reads %s and %c as wide arguments; glibc's wide
// functions read them as narrow ones unless marked with 'l'.
std::wstring WidenConversions(const wchar_t* format) {
  // "%-10s" becomes "%-10ls", while "%hs" keeps its own size mark and "%%" is copied whole.
  std::wstring out;
  for (const wchar_t* p = format; *p;) {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    out += *p++;
    if (*p == L'%') {
      out += *p++;
      continue;
    }
    while (*p && std::wcschr(L"0123456789$-+ #'.*", *p)) out += *p++;
    bool sized = false;
    // The test of *p comes first because wcschr also finds the terminating NUL, which would carry
    // p past the end.
    while (*p && std::wcschr(L"hlLqjzt", *p)) {
      out += *p++;
      sized = true;
    }
    if (!sized && (*p == L's' || *p == L'c')) out += L'l';
    if (*p) out += *p++;
  }
  return out;
}

}  // namespace

CZelStrW::CZelStrW(const wchar_t* text) : CZelStrBase<wchar_t>(text) {}

CZelStrW::CZelStrW(const wchar_t* text, int n) : CZelStrBase<wchar_t>(text, n) {}

CZelStrW::CZelStrW(wchar_t c) : CZelStrBase<wchar_t>(c) {}

CZelStrW::CZelStrW(const CZelStrBase<wchar_t>& s) : CZelStrBase<wchar_t>(s) {}

// With "abcd", start 1 and end 2 give "bc", and end -1 gives "bcd".
CZelStrW::CZelStrW(const CZelStrW& s, int start, int end) : CZelStrBase<wchar_t>(s, start, end) {}

CZelStrW::CZelStrW(const CZelStr& s) : CZelStrW(FromNarrow(s.c_str())) {}

CZelStrW CZelStrW::FromNarrow(const char* text) {
  const std::size_t length = std::strlen(text);
  CZelStrW wide;
  if (CopyIfAscii(text, length, wide)) return wide;
  std::string bytes;
  if (!ConvertCode(text, length, zcc::ctMS932, zcc::ctUcs4, bytes) || bytes.size() % sizeof(wchar_t) != 0)
    throw std::runtime_error("CZelStrW::CZelStrW()");
  // Four bytes make one unit, so 12 converted bytes give a length of 3.
  const int units = static_cast<int>(bytes.size() / sizeof(wchar_t));
  if (units == 0) return wide;
  wide.SetLength(units);
  std::memcpy(wide.GetBuffer(), bytes.data(), bytes.size());
  return wide;
}

CZelStrW& CZelStrW::Format(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  try {
    FormatV(format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
  return *this;
}

CZelStrW& CZelStrW::FormatV(const wchar_t* format, va_list args) {
  // The old text stays until formatting has succeeded, so arguments may point into this string and
  // a throw leaves it unchanged.
  const std::wstring glibcFormat = WidenConversions(format);
  *this = FormatText<CZelStrW>(glibcFormat.c_str(), args, std::vswprintf,
                               "CZelStrW::Format() : 処理可能な最大サイズを超えました",
                               "CZelStrW::Format() : 書式化に失敗しました");
  return *this;
}

}  // namespace zelstr
