#pragma once
#include "system/AnsiString.h"

namespace Sysutils {

// The first byte of a double-byte Shift-JIS character.
inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Without the control characters and blanks at both ends.
AnsiString Trim(const AnsiString& text);
// "a" to "z" become upper case; the bytes of double-byte characters stay.
AnsiString UpperCase(const AnsiString& text);
// Comparisons in the user's (Japanese) sort order: below 0, 0 or above 0.
// AnsiCompareText ignores case.
int AnsiCompareText(const AnsiString& a, const AnsiString& b);
int AnsiCompareStr(const AnsiString& a, const AnsiString& b);
// The file name's extension with its period: from the last "." after the
// last "/"; empty when there is none. Trail bytes of double-byte characters
// are never taken for either.
AnsiString ExtractFileExt(const AnsiString& fileName);
// A letter or "_", then letters, digits and "_" (ASCII): what a component
// name may be.
bool IsValidIdent(const AnsiString& text);

}  // namespace Sysutils

using Sysutils::AnsiCompareStr;
using Sysutils::AnsiCompareText;
using Sysutils::ExtractFileExt;
using Sysutils::IsValidIdent;
using Sysutils::Trim;
using Sysutils::UpperCase;
