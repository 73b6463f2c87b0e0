/*
 * Compiles and runs POSIX extended expressions on Shift-JIS text by turning pattern and text into
 * UTF-8 first. Compile and Match each switch the calling thread to a UTF-8 locale for the length
 * of the library call and put the old one back on leaving, also when Fail throws. m_Compiled alone
 * tells whether m_Reg owns compiled data; Free, TakeOver and Match go by it.
 */
#include "base/regex/Reg.h"

#include <locale.h>

#include <stdexcept>
#include <string>

#include "base/string/CodeConv.h"
#include "base/string/ZelStr.h"

namespace zel::bcb {
namespace {

constexpr const char* kCompileFailed = "CReg::Compile : パターンのコンパイルに失敗\r\n%s";
constexpr const char* kMatchFailed = "CReg::Match : パターンマッチの実行に失敗\r\n%s";

[[noreturn]] void Fail(const char* format, const char* reason) {
  zelstr::CZelStr text;
  text.Format(format, reason);
  throw std::runtime_error(text.c_str());
}

[[noreturn]] void Fail(const char* format, int code, const regex_t* reg) {
  char message[1024];
  regerror(code, reg, message, sizeof message);
  Fail(format, message);
}

// The regular-expression functions read characters by the thread's locale;
// they run under UTF-8 whatever locale the program has set.
class Utf8Locale {
 public:
  explicit Utf8Locale(const char* failFormat) {
    // Created once, at the first use, and kept for the life of the process; if that creation
    // fails, each later use fails too.
    static const locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (utf8 == static_cast<locale_t>(0)) Fail(failFormat, "the locale C.UTF-8 is not available");
    m_Previous = uselocale(utf8);
  }
  ~Utf8Locale() { uselocale(m_Previous); }
  Utf8Locale(const Utf8Locale&) = delete;
  Utf8Locale& operator=(const Utf8Locale&) = delete;

 private:
  locale_t m_Previous;
};

std::string ToUtf8(const AnsiString& text) {
  std::string utf8;
  zelstr::ConvertCode(text.c_str(), static_cast<std::size_t>(text.Length()), zcc::ctMS932, zcc::ctUtf8, utf8);
  return utf8;
}

}  // namespace

CReg::CReg(const AnsiString& pattern) { Compile(pattern); }

CReg::CReg(CReg& other) { TakeOver(other); }

CReg::CReg(CReg&& other) { TakeOver(other); }

CReg& CReg::operator=(CReg& other) {
  if (&other != this) {
    Free();
    TakeOver(other);
  }
  return *this;
}

// other has a name and so is an lvalue here: this calls the CReg& overload above, not itself.
CReg& CReg::operator=(CReg&& other) { return *this = other; }

CReg::~CReg() { Free(); }

// Copies the regex_t as it stands and clears only the flag of the source, so that one object frees
// the data. Whatever this object held must be freed before, as operator= does.
void CReg::TakeOver(CReg& other) {
  m_Reg = other.m_Reg;
  m_Compiled = other.m_Compiled;
  other.m_Compiled = false;
}

void CReg::Compile(const AnsiString& pattern) {
  // The old pattern goes first and the flag is set only after regcomp succeeds, so a failed
  // compile leaves no pattern behind.
  Free();
  const std::string utf8 = ToUtf8(pattern);
  Utf8Locale locale(kCompileFailed);
  const int rc = regcomp(&m_Reg, utf8.c_str(), REG_EXTENDED);
  if (rc != 0) Fail(kCompileFailed, rc, &m_Reg);
  m_Compiled = true;
}

void CReg::Free() {
  if (!m_Compiled) return;
  regfree(&m_Reg);
  m_Compiled = false;
}

bool CReg::Match(const AnsiString& text) const {
  if (!m_Compiled) throw std::runtime_error("CReg::Match : パターンが未コンパイルです");
  const std::string utf8 = ToUtf8(text);
  Utf8Locale locale(kMatchFailed);
  regmatch_t found[3];
  const int rc = regexec(&m_Reg, utf8.c_str(), 3, found, 0);
  if (rc == REG_NOMATCH) return false;
  if (rc != 0) Fail(kMatchFailed, rc, &m_Reg);
  // regexec also finds matches inside the text, so the match must span all of it: "b" found in
  // "ab" starts at 1 and gives false. POSIX takes the longest match at the leftmost start, so
  // "a|ab" covers "ab" whole.
  return found[0].rm_so == 0 && static_cast<std::size_t>(found[0].rm_eo) == utf8.size();
}

AnsiString CReg::ConvToPerl(const AnsiString& wildcard) {
  // Every character that is special in an extended expression is escaped
  // (backslash first, so the inserted ones stay single); "-" and "}" are
  // literal there as they are. The wildcards come last, so the dots they
  // insert stay special.
  static const char* const kTable[][2] = {
      {"\\", "\\\\"}, {".", "\\."}, {"+", "\\+"}, {"(", "\\("}, {")", "\\)"},
      {"[", "\\["},   {"]", "\\]"}, {"^", "\\^"}, {"$", "\\$"}, {"|", "\\|"},
      {"{", "\\{"},   {"?", "."},   {"*", ".*"},
  };
  zelstr::CZelStr text(wildcard);
  // "*.t?t" becomes "*\.t?t" at the dot row, "*\.t.t" at the "?" row and ".*\.t.t" at the last.
  for (const auto& row : kTable) text.ReplaceAll(row[0], row[1]);
  return text;
}

}  // namespace zel::bcb
