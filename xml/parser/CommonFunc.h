#pragma once
#include "base/string/ZelStr.h"

namespace zx {

class CXmlDtd;

// Line ends of a whole text as XML reads them: CR LF and a lone CR become LF.
void NormalizeRetCode(zelstr::CZelStrW& text);

// Line and column (both from 1) of the character at offset in a normalised
// text; offset may be the length (the column after the last character). A
// negative offset gives line 1, column 0.
void GetLineAndCol(const zelstr::CZelStrW& text, int offset, int& line, int& column);

// The character of one reference whose digits lie at first..last (what
// stands between "&#" and ";"): "x" then hexadecimal digits, or decimal
// digits. False for a character that is no digit of its base and for a value
// that is no XML character (U+0000, surrogates, U+FFFE, beyond U+10FFFF...).
bool CharRefCodePoint(const zelstr::CZelStrW& text, int first, int last, wchar_t& character);
// The same over units that hold first..last: wide text or UTF-16 units.
template <class Unit>
bool CharRefCodePoint(const Unit* s, int first, int last, wchar_t& character);

// That character as a text of one unit, or the empty text when the
// reference is invalid.
zelstr::CZelStrW ConvertNumToChar(const zelstr::CZelStrW& text, int first, int last);
// The text with every "&#...;" replaced by its character (an invalid one by
// nothing); a produced "&" never starts another reference.
zelstr::CZelStrW ConvertNumToChar(const zelstr::CZelStrW& text);
// The text with "&amp;", "&quot;", "&apos;", "&gt;" and "&lt;" replaced, in
// this order, each over the whole text.
zelstr::CZelStrW ConvertEntityToChar(const zelstr::CZelStrW& text);

// Expands every reference of an attribute value: character references, the
// five predefined entities and the internal general entities of pDtd (whose
// texts are not expanded again). False, with out unchanged, for a "&"
// without ";" and for an entity that pDtd (null allowed) does not define;
// the last two are logged.
bool ConvertReferenceForString(zelstr::CZelStrW& out, const zelstr::CZelStrW& in, const CXmlDtd* pDtd);

}  // namespace zx
