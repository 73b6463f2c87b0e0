#pragma once
#include "classes/Types.h"
#include "system/AnsiString.h"

namespace Graphics {

class TCanvas;

// Flags of DrawText (the Windows values).
constexpr unsigned DT_TOP = 0x0000;
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_NOPREFIX = 0x0800;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;
constexpr unsigned DT_PATH_ELLIPSIS = 0x4000;
constexpr unsigned DT_WORD_ELLIPSIS = 0x40000;

// Draws Text into Rect on the canvas, laid out by Format, in the canvas's
// font and brush (a solid brush fills the character cells only, a clear one
// leaves the background): lines broken at line
// ends and, with DT_WORDBREAK, at the width; one line placed by DT_VCENTER or
// DT_BOTTOM with DT_SINGLELINE; a line too wide shortened with "..." at its
// end (DT_END_ELLIPSIS, DT_WORD_ELLIPSIS) or in its middle (DT_PATH_ELLIPSIS:
// a path keeps its part after the last "\\" or "/" whole). "&" marks an access key and "&&" shows one
// "&", unless DT_NOPREFIX. Returns the height of the text.
int DrawText(TCanvas& Canvas, const AnsiString& Text, const TRect& Rect, unsigned Format);

}  // namespace Graphics

using Graphics::DT_BOTTOM;
using Graphics::DT_CENTER;
using Graphics::DT_END_ELLIPSIS;
using Graphics::DT_LEFT;
using Graphics::DT_NOPREFIX;
using Graphics::DT_PATH_ELLIPSIS;
using Graphics::DT_RIGHT;
using Graphics::DT_SINGLELINE;
using Graphics::DT_TOP;
using Graphics::DT_VCENTER;
using Graphics::DT_WORD_ELLIPSIS;
using Graphics::DT_WORDBREAK;
