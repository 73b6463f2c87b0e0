#pragma once
#include <cstddef>

#include "classes/Types.h"
#include "graphics/TColor.h"

namespace Graphics {
class TCanvas;
}

namespace TUML {

// Squares given in virtual units, converted with the origin, filled with
// fill and outlined in black, in their order; the pen mode is the caller's,
// and the brush and the pen colour are left as found.
void DrawFilledMarks(Graphics::TCanvas* canvas, const TPoint& origin, const TRect* marks, std::size_t count,
                     Graphics::TColor fill);

}  // namespace TUML
