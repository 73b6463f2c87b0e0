#pragma once
#include <functional>

#include "classes/Types.h"
#include "graphics/TColor.h"

namespace Graphics {
class TCanvas;
}

namespace TUML {

// Squares given in virtual units, converted with the origin, filled with
// fill and outlined in black; the pen mode is the caller's, and the brush
// and the pen colour are left as found.
void DrawFilledMarks(Graphics::TCanvas* canvas, const TPoint& origin, int count, Graphics::TColor fill,
                     const std::function<TRect(int)>& markOf);

}  // namespace TUML
