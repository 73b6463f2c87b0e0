#pragma once
#include "graphics/TColor.h"
#include "graphics/TGraphicsObject.h"

namespace Graphics {

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Fills shapes. A hatched brush draws its lines in Color and leaves the
// rest as it was; a clear brush fills nothing.
class TBrush : public TGraphicsObject {
 public:
  TColor GetColor() const { return m_Color; }
  // A clear brush becomes solid when it gets a colour, as in the VCL.
  void SetColor(TColor color);
  TBrushStyle GetStyle() const { return m_Style; }
  void SetStyle(TBrushStyle style);
  void Assign(Classes::TPersistent* Source) override;

 private:
  TColor m_Color = clWhite;
  TBrushStyle m_Style = bsSolid;
};

}  // namespace Graphics

using Graphics::bsBDiagonal;
using Graphics::bsClear;
using Graphics::bsCross;
using Graphics::bsDiagCross;
using Graphics::bsFDiagonal;
using Graphics::bsHorizontal;
using Graphics::bsSolid;
using Graphics::bsVertical;
using Graphics::TBrush;
using Graphics::TBrushStyle;
