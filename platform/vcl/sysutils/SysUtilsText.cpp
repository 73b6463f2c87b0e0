// Text helpers of SysUtils.
#include <QtCore/QCollator>
#include <QtCore/QLocale>

#include "bridge/QtText.h"
#include "sysutils/SysUtilsText.h"
#include "sysutils/TextCollation.h"

namespace Sysutils {
namespace {

int Compare(const AnsiString& a, const QString& qa, const AnsiString& b, const QString& qb,
            Qt::CaseSensitivity sensitivity) {
  thread_local QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
  collator.setCaseSensitivity(sensitivity);
  const int result = collator.compare(qa, qb);
  if (result != 0 || sensitivity == Qt::CaseInsensitive) return result;
  // Texts the collation holds equal are still told apart when case matters.
  return a < b ? -1 : b < a ? 1 : 0;
}

int Compare(const AnsiString& a, const AnsiString& b, Qt::CaseSensitivity sensitivity) {
  return Compare(a, Vcl::ToQString(a), b, Vcl::ToQString(b), sensitivity);
}

}  // namespace

int AnsiCompareStr(const AnsiString& a, const QString& qa, const AnsiString& b, const QString& qb) {
  return Compare(a, qa, b, qb, Qt::CaseSensitive);
}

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
    if (IsLeadByte(c) && i < result.Length())
      ++i;  // A trail byte may look like "a".."z"; it is part of a wide character.
    else if (c >= 'a' && c <= 'z')
      result[i] = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

int AnsiCompareText(const AnsiString& a, const AnsiString& b) {
  return Compare(a, b, Qt::CaseInsensitive);
}

int AnsiCompareStr(const AnsiString& a, const AnsiString& b) {
  return Compare(a, b, Qt::CaseSensitive);
}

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

}  // namespace Sysutils
