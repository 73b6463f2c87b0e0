#pragma once
// Shift-JIS test texts that the standard converters agree on.
#include <string>

// Every single-byte character (ASCII with its control codes, half-width
// katakana), then every JIS X 0208 character, in code order, in lines of 40.
// JIS X 0208 is what the C library's SHIFT_JIS converter reads in the
// double-byte rows.
std::string AllJisX0208ShiftJis(int* doubleByteCount = nullptr);
