/*
 * Turns one command line into arguments in a single forward pass. The outer loop skips blanks and
 * starts an argument; the inner one extends it up to a blank outside quotes or the end of the
 * line. An unclosed quote therefore runs to the end.
 */
#include "base/process/CommandLine.h"

#include <string>

#include "base/string/ShiftJis.h"

namespace zel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<zelstr::CZelStr> SplitCommandLine(const char* commandLine) {
  std::vector<zelstr::CZelStr> args;
  if (commandLine == nullptr) return args;
  const char* p = commandLine;
  for (;;) {
    while (IsBlank(*p)) ++p;
    if (*p == '\0') break;
    std::string arg;
    bool quoted = false;
    while (*p != '\0' && (quoted || !IsBlank(*p))) {
      if (*p == '\\') {
        std::size_t count = 0;
        while (p[count] == '\\') ++count;
        if (p[count] == '"') {
          // Three backslashes and a quote give 3 / 2 = 1 backslash and a literal quote; after two,
          // the quote is left for the next round, which toggles quoted.
          arg.append(count / 2, '\\');
          p += count;
          if (count % 2 == 1) {
            arg += '"';
            ++p;
          }
        } else {
          arg.append(count, '\\');
          p += count;
        }
      } else if (*p == '"') {
        if (quoted && p[1] == '"') {
          arg += '"';
          p += 2;
        } else {
          quoted = !quoted;
          ++p;
        }
      } else {
        const std::size_t len = zelstr::sjis::CharLen(p);
        arg.append(p, len);
        p += len;
      }
    }
    // Added even when empty, so a lone pair of quotes makes an empty argument.
    args.emplace_back(arg.data(), static_cast<int>(arg.size()));
  }
  return args;
}

}  // namespace zel
