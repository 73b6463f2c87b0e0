#pragma once
#include <vector>

#include "base/string/ZelStr.h"

namespace zel {

// Splits a command line (Shift-JIS) into its arguments by the rules of the
// Microsoft C run time, so a line written for the other platform means the
// same here:
// - arguments are separated by blanks and tabs outside double quotes;
// - a double quote starts or ends a quoted part, where blanks are kept; two
//   double quotes inside a quoted part give one literal double quote;
// - 2n backslashes before a double quote give n backslashes, and the quote
//   starts or ends a quoted part; 2n + 1 give n backslashes and a literal
//   double quote; backslashes before anything else are literal;
// - a backslash that is the second byte of a double-byte character is part
//   of that character.
// No other character is special: nothing is expanded or substituted.
std::vector<zelstr::CZelStr> SplitCommandLine(const char* commandLine);

}  // namespace zel
