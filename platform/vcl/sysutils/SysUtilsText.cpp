// Text helpers of SysUtils.
#include <cctype>

#include "bridge/QtText.h"
#include "sysutils/SysUtilsText.h"
#include "sysutils/TextCollation.h"

namespace Sysutils {
namespace {

// Texts the collation holds equal are still told apart when case matters.
int CompareBytes(const AnsiString& a, const AnsiString& b) { return a < b ? -1 : b < a ? 1 : 0; }

// Both texts are converted on each call. With case, a tie in the collation goes on to the bytes,
// so 0 then means that neither text is below the other there either.
int Compare(const AnsiString& a, const AnsiString& b, bool caseSensitive) {
  const int result = Collate(Vcl::ToQString(a), Vcl::ToQString(b), caseSensitive);
  return result != 0 || !caseSensitive ? result : CompareBytes(a, b);
}

}  // namespace

// ka and kb must have been made from a and b. The keys come from the case-sensitive collator and
// ties go to the bytes as in Compare, so both overloads give the same order.
int AnsiCompareStr(const AnsiString& a, const TCollationKey& ka, const AnsiString& b, const TCollationKey& kb) {
  const int result = ka.Compare(kb);
  return result != 0 ? result : CompareBytes(a, b);
}

// Narrows the range from both ends and copies what is left; text of blanks alone ends with first
// equal to last and gives an empty string. The unsigned cast keeps bytes from 0x80 up, which may
// be negative as char, from counting as blanks.
AnsiString Trim(const AnsiString& text) {
  const char* p = text.c_str();
  int first = 0;
  int last = text.Length();
  while (first < last && static_cast<unsigned char>(p[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(p[last - 1]) <= ' ') --last;
  return AnsiString(p + first, last - first);
}

AnsiString UpperCase(const AnsiString& text) {
  AnsiString result(text.c_str(), text.Length());
  for (int i = 1; i <= result.Length(); ++i) {
    const unsigned char c = static_cast<unsigned char>(result[i]);
    // A lead byte at the very end has no trail byte to skip; it is no lower-case letter and stays
    // as it is.
    if (IsLeadByte(c) && i < result.Length())
      ++i;  // A trail byte may look like "a".."z"; it is part of a wide character.
    else if (c >= 'a' && c <= 'z')
      result[i] = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

int AnsiCompareText(const AnsiString& a, const AnsiString& b) {
  return Compare(a, b, false);
}

int AnsiCompareStr(const AnsiString& a, const AnsiString& b) {
  return Compare(a, b, true);
}

// Remembers the last "." and forgets it at each "/": "a.tar.gz" gives ".gz", "dir.d/file" gives
// nothing.
AnsiString ExtractFileExt(const AnsiString& fileName) {
  const char* p = fileName.c_str();
  const int length = fileName.Length();
  int dot = -1;
  for (int i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (IsLeadByte(c) && i + 1 < length)
      ++i;
    else if (c == '/')
      dot = -1;
    else if (c == '.')
      dot = i;
  }
  return dot < 0 ? AnsiString() : AnsiString(p + dot, length - dot);
}

bool IsValidIdent(const AnsiString& text) {
  const char* p = text.c_str();
  // The test for empty text comes first, so p[0] is a real character. The casts matter because
  // isalpha is undefined for negative values.
  if (text.IsEmpty() || !(std::isalpha(static_cast<unsigned char>(p[0])) || p[0] == '_')) return false;
  for (int i = 1; i < text.Length(); ++i)
    if (!(std::isalnum(static_cast<unsigned char>(p[i])) || p[i] == '_')) return false;
  return true;
}

}  // namespace Sysutils
