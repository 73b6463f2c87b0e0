#pragma once
// A text of a dump file for a person to compare: UTF-8, with backslash,
// CR, LF and TAB written as escapes, so that one field stays on its line
// between its tabs.
#include <string>

#include "bridge/QtText.h"
#include "system/AnsiString.h"

namespace testsupport {

inline std::string DumpField(const AnsiString& text) {
  const std::string utf8 = Vcl::ToQString(text).toStdString();
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace testsupport
