/*
 * The font itself holds the colour, so there is no second copy to keep in step.
 */
#include "drawing/DrawTextObjectIF.h"

#include "graphics/TFont.h"

namespace TUML {

CDrawTextObjectIF::~CDrawTextObjectIF() = default;

Graphics::TColor CDrawTextObjectIF::FontColor() const { return font_.Font()->GetColor(); }

void CDrawTextObjectIF::SetFontColor(const Graphics::TColor& color) { font_.Font()->SetColor(color); }

}  // namespace TUML
