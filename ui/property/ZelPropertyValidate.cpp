// Checking one value text against its definition.
#include <locale.h>
#include <regex.h>

#include <cfloat>
#include <cstdarg>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "sysutils/SysUtilsNumbers.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace zel::propxml;

namespace {

bool HasAtt(const zx::CXmlElement& def, const wchar_t* name) { return def.IsExistAtt(name); }

zelstr::CZelStr AttText(const zx::CXmlElement& def, const wchar_t* name) {
  return zelstr::CZelStr(def.GetAttValue(name));
}

// Only the exact kTrue text counts as true; any other spelling is false.
bool AttIsTrue(const zx::CXmlElement& def, const wchar_t* name) {
  return def.GetAttValue(name) == zelstr::CZelStrW(kTrue);
}

// C atol on a platform whose long has 32 bits.
long ReadLong32(const zelstr::CZelStr& text) {
  // Where long has 64 bits, strtol can return more than 32 bits hold, so the value is clamped:
  // "3000000000" becomes 2147483647. Text without leading digits reads as 0.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return value;
}

// Declared apart from its body because GCC takes the format attribute on a declaration, not on a
// definition. It lets the compiler check the arguments of each call against the format text.
AnsiString Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
AnsiString Formatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  zelstr::CZelStr text;
  text.FormatV(format, args);
  va_end(args);
  return text;
}

// The value is read in 64 bits so that the full uint range, and numbers just outside it, can be
// compared without wrapping. A uint without limits accepts 4294967295 and refuses 4294967296 and
// -1 with the range message. On success message is left untouched.
bool CheckInteger(const AnsiString& value, const zx::CXmlElement& def, bool isUnsigned, AnsiString& message) {
  std::int64_t number = 0;
  try {
    number = StrToInt64(value);
  } catch (const EConvertError&) {
    message = value + " は整数ではありません";
    return false;
  }
  // A limit in the definition replaces the default on its own side only: an int with a minimum of
  // 1 and no maximum accepts 1 to 2147483647. Both ends are inclusive.
  const std::int64_t minimum = HasAtt(def, kMinData) ? std::strtoll(AttText(def, kMinData).c_str(), nullptr, 10)
                               : isUnsigned        ? 0
                                                   : INT32_MIN;
  const std::int64_t maximum = HasAtt(def, kMaxData) ? std::strtoll(AttText(def, kMaxData).c_str(), nullptr, 10)
                               : isUnsigned        ? UINT32_MAX
                                                   : INT32_MAX;
  if (number < minimum || number > maximum) {
    message = Formatted("%lld から %lld の間の値でなければなりません", static_cast<long long>(minimum),
                        static_cast<long long>(maximum));
    return false;
  }
  return true;
}

bool CheckDouble(const AnsiString& value, const zx::CXmlElement& def, AnsiString& message) {
  double number = 0;
  try {
    number = StrToFloat(value);
  } catch (const EConvertError&) {
    message = value + " は実数ではありません";
    return false;
  }
  // The lower default is -DBL_MAX because DBL_MIN is the smallest positive normal number and would
  // shut out zero and negatives.
  const double minimum = HasAtt(def, kMinData) ? std::atof(AttText(def, kMinData).c_str()) : -DBL_MAX;
  const double maximum = HasAtt(def, kMaxData) ? std::atof(AttText(def, kMaxData).c_str()) : DBL_MAX;
  if (number < minimum || number > maximum) {
    message = Formatted("%g から %g の間の値でなければなりません", minimum, maximum);
    return false;
  }
  return true;
}

// POSIX expressions see the Shift-JIS text byte by byte only in the C
// locale; the program's own locale may be a UTF-8 one.
class CByteLocaleScope {
 public:
  // uselocale changes the locale of the calling thread only and returns the one it replaces, which
  // the destructor puts back on every return path of CheckPattern.
  CByteLocaleScope() : m_previous(uselocale(CLocale())) {}
  ~CByteLocaleScope() { uselocale(m_previous); }
  CByteLocaleScope(const CByteLocaleScope&) = delete;
  CByteLocaleScope& operator=(const CByteLocaleScope&) = delete;

 private:
  static locale_t CLocale() {
    // Made on first use and kept for the life of the program, since each later scope installs the
    // same object.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
  }
  locale_t m_previous;
};

AnsiString RegErrorText(int code, const regex_t& reg) {
  char text[1024];
  regerror(code, &reg, text, sizeof(text));
  return text;
}

// The expression must cover the whole value, not just occur in it: "[0-9]*" against "12a" matches
// bytes 0 to 2 of 3 and is refused.
bool CheckPattern(const AnsiString& value, const zelstr::CZelStr& pattern, AnsiString& message) {
  CByteLocaleScope byteLocale;
  regex_t reg;
  // Flags of 0 select POSIX basic syntax, where groups are written with backslashed parentheses
  // and a bare + is an ordinary character.
  const int compiled = regcomp(&reg, pattern.c_str(), 0);
  if (compiled != 0) {
    // There is no regfree on this path, because a failed regcomp leaves nothing that may be freed.
    message = AnsiString("パターンのコンパイルに失敗\r\n") + RegErrorText(compiled, reg);
    return false;
  }
  regmatch_t matches[10];
  const int executed = regexec(&reg, value.c_str(), 10, matches, 0);
  if (executed != 0 && executed != REG_NOMATCH) {
    message = AnsiString("パターンマッチの実行に失敗\r\n") + RegErrorText(executed, reg);
    regfree(&reg);
    return false;
  }
  regfree(&reg);
  // REG_NOMATCH has to be tested first, as the offsets in matches mean something only after a
  // match.
  if (executed == REG_NOMATCH || matches[0].rm_so != 0 || matches[0].rm_eo != value.Length()) {
    message = Formatted("入力された値は正規表現 %s に一致しません", pattern.c_str());
    return false;
  }
  return true;
}

// The checks run in a fixed order and the first failure supplies the message. An empty value that
// is allowed still goes through the later checks, the pattern included.
bool CheckString(const AnsiString& value, const zx::CXmlElement& def, AnsiString& message) {
  if (AttIsTrue(def, kNotNull) && value.IsEmpty()) {
    message = "必須項目です。空文字列は入力できません。";
    return false;
  }
  // The limit counts bytes, so a limit of 10 admits five two-byte Shift-JIS characters.
  const long maxLen = HasAtt(def, kMaxLen) ? ReadLong32(AttText(def, kMaxLen)) : INT_MAX;
  if (value.Length() > maxLen) {
    message = Formatted("%d バイト以内でなければなりません", static_cast<int>(maxLen));
    return false;
  }
  if (!AttIsTrue(def, kCrLf)) {
    for (int i = 0; i < value.Length(); ++i) {
      // Looking at single bytes is enough, because the second byte of a Shift-JIS character is
      // never a line feed or carriage return.
      const char c = value.c_str()[i];
      if (c == '\n' || c == '\r') {
        message = "複数行の入力はできません";
        return false;
      }
    }
  }
  // A two-byte character becomes one wide character, so the lengths differ as soon as one is
  // present: "aあ" has 3 bytes but 2 wide characters. Half-width katakana take one byte and pass.
  if (HasAtt(def, kMbcs) && ReadLong32(AttText(def, kMbcs)) == 0 &&
      zelstr::CZelStrW(zelstr::CZelStr(value)).Length() != value.Length()) {
    message = "全角文字の入力はできません";
    return false;
  }
  if (HasAtt(def, kRegularExpression)) return CheckPattern(value, AttText(def, kRegularExpression), message);
  return true;
}

}  // namespace

// A null pDef leaves the type empty, which matches no type name and ends at the unknown-type
// message, so the branches that dereference pDef are never reached with null.
bool TZelPropertyDataList::Validate(AnsiString value, const zx::CXmlElement* pDef, AnsiString& message) const {
  const zelstr::CZelStrW type = pDef ? pDef->GetAttValue(kType) : zelstr::CZelStrW();
  if (type == zelstr::CZelStrW(L"int") || type == zelstr::CZelStrW(L"uint"))
    return CheckInteger(value, *pDef, type == zelstr::CZelStrW(L"uint"), message);
  if (type == zelstr::CZelStrW(L"double")) return CheckDouble(value, *pDef, message);
  if (type == zelstr::CZelStrW(L"string")) return CheckString(value, *pDef, message);
  if (type == zelstr::CZelStrW(kTypeStruct)) {
    message = "struct 型を検査しようとしました";
    return false;
  }
  message = "未知の型を検査しようとしました";
  return false;
}
