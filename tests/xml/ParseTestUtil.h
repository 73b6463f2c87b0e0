#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "base/string/ZelStr.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseErrorList.h"

namespace parsetest {

// An error as "code@line:col" (positioned) or "code" (no position), so that
// tables of expected errors read like the input they describe.
inline std::string Describe(const zx::CParseError& error) {
  int code = -1;
  for (int c = 0; c <= 62; ++c) {
    if (zx::CParseError(static_cast<zx::CParseError::eError>(c)).GetErrMsg() == error.GetErrMsg()) {
      code = c;
      break;
    }
  }
  const zelstr::CZelStrW shown = error.MakeErrMsg();
  int line = 0, column = 0;
  char buf[64];
  if (std::swscanf(shown.c_str(), L"(%d,%d):", &line, &column) == 2) {
    std::snprintf(buf, sizeof buf, "%d@%d:%d", code, line, column);
  } else {
    std::snprintf(buf, sizeof buf, "%d", code);
  }
  return buf;
}

inline std::vector<std::string> Describe(const zx::CParseErrorList& errors) {
  std::vector<std::string> out;
  for (int i = 0; i < errors.GetCount(); ++i) out.push_back(Describe(errors.GetAt(i)));
  return out;
}

// Runs one production over text from start on a fresh parser.
template <class TProduction>
struct CRun {
  CRun(const wchar_t* text, int start = 0) {
    parser.SetSource(text);
    ok = production.Interpreter(parser, start, end);
    errors = Describe(parser.GetErrList());
  }
  zx::CParse parser;
  TProduction production;
  bool ok = false;
  int end = -1;
  std::vector<std::string> errors;
};

inline std::wstring W(const zelstr::CZelStrW& s) { return std::wstring(s.c_str(), s.Length()); }

}  // namespace parsetest
