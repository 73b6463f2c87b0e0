#pragma once
#include "classes/Types.h"
#include "graphics/TColor.h"

namespace Graphics {
class TCanvas;
}

namespace Extctrls {

// Draws Width one-pixel frames inside Rect, top and left in TopColor, bottom
// and right in BottomColor, and shrinks Rect by the frames.
void Frame3D(Graphics::TCanvas* Canvas, TRect& Rect, Graphics::TColor TopColor,
             Graphics::TColor BottomColor, int Width);

}  // namespace Extctrls

using Extctrls::Frame3D;
