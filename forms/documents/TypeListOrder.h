#pragma once
#include "system/AnsiString.h"

namespace TUML {

// The order of the type table: byte values compared as unsigned, a text
// that starts the other first; case-sensitive, the same in every locale.
// Negative, 0 or positive.
int CompareTypeTexts(const AnsiString& a, const AnsiString& b);

}  // namespace TUML
