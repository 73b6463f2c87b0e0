#pragma once
// Wide text in a clipboard block as Windows keeps it: UTF-16 little-endian
// code units and one zero unit after them. Our wide text is UTF-32, so the
// conversion happens here, characters beyond U+FFFF as surrogate pairs.
#include <cstddef>
#include <string>

#include "clipbrd/TClipboard.h"

namespace Clipbrd {

// 2 × (code units) + 2 bytes. A wide character that is no Unicode scalar
// value (a surrogate or beyond U+10FFFF) becomes U+FFFD.
HGLOBAL MakeWideTextBlock(const wchar_t* text, std::size_t length);
// The size in bytes of the block MakeWideTextBlock makes of the text.
std::size_t WideTextBlockSize(const wchar_t* text, std::size_t length);
// Appends the text's units, converted as above and without the zero unit,
// to a block being made piece by piece.
void AppendWideText(TGlobalBlock& block, const wchar_t* text, std::size_t length);

// Why a block is not wide text.
enum class TWideTextFault { None, OddSize, NoTerminator };

// The text up to the first zero unit, never reading past the block's end;
// an unpaired surrogate becomes U+FFFD. A block of an odd size or without a
// zero unit is no such text: text is left empty.
TWideTextFault ReadWideTextBlock(const TGlobalBlock& block, std::wstring& text);
// The same in two steps, for a reader that decodes into a buffer of its
// own: the units before the first zero unit (at least as many as the
// characters they make) or the fault, then the characters of those units
// written to out, their count answered; lineEnd, where given, tells whether
// a CR or LF was among them.
TWideTextFault WideTextUnits(const TGlobalBlock& block, std::size_t& units);
std::size_t DecodeWideText(const TGlobalBlock& block, std::size_t units, wchar_t* out, bool* lineEnd = nullptr);

}  // namespace Clipbrd
