#pragma once
#include "system/AnsiString.h"

// Whether the whole text is a number in radix that fits 32 bits and lies
// within min and max (both inclusive). It reads as strtol does: leading
// white space and one sign, then digits; anything after them fails. An
// empty text reads as 0.
bool IsIntegerInRange(const AnsiString& text, int min, int max, int radix);
