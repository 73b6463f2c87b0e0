#pragma once
#include <regex.h>

#include "system/AnsiString.h"

namespace zel::bcb {

// A POSIX extended regular expression over Shift-JIS texts. Pattern and
// text are matched as UTF-8 characters, so "." stands for one character,
// double-byte ones included, and no second byte is taken for a special
// character. Copying hands the compiled pattern over: the source is left
// without one.
class CReg {
 public:
  CReg() = default;
  // Throws as Compile.
  explicit CReg(const AnsiString& pattern);
  CReg(CReg& other);
  CReg(CReg&& other);
  CReg& operator=(CReg& other);
  CReg& operator=(CReg&& other);
  ~CReg();

  // Replaces any compiled pattern; throws std::runtime_error with the
  // system's message when the pattern does not compile, and then holds none.
  void Compile(const AnsiString& pattern);
  void Free();
  // True when the whole text matches; throws std::runtime_error without a
  // compiled pattern.
  bool Match(const AnsiString& text) const;

  // A file-name wildcard as a pattern for Compile: "?" one character, "*"
  // any characters, every other character literal.
  static AnsiString ConvToPerl(const AnsiString& wildcard);

 private:
  void TakeOver(CReg& other);

  regex_t m_Reg{};
  bool m_Compiled = false;
};

}  // namespace zel::bcb
