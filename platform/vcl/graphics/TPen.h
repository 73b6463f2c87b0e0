#pragma once
#include "graphics/TColor.h"
#include "graphics/TGraphicsObject.h"

namespace Graphics {

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// How the pen combines with what is already there: the pen colour (copy),
// the inverted background (not), pen XOR background, or the inverse of that.
enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor };

class TPen : public TGraphicsObject {
 public:
  TColor GetColor() const { return m_Color; }
  void SetColor(TColor color);
  // Logical units, which the canvas's mapping scales (pixels at 1 : 1); 0 is
  // one pixel at any scale. Styles other than solid and clear apply to pens
  // one pixel wide on the device: wider pens draw solid.
  int GetWidth() const { return m_Width; }
  void SetWidth(int width);
  TPenStyle GetStyle() const { return m_Style; }
  void SetStyle(TPenStyle style);
  TPenMode GetMode() const { return m_Mode; }
  void SetMode(TPenMode mode);
  void Assign(Classes::TPersistent* Source) override;

 private:
  TColor m_Color = clBlack;
  int m_Width = 1;
  TPenStyle m_Style = psSolid;
  TPenMode m_Mode = pmCopy;
};

}  // namespace Graphics

using Graphics::pmCopy;
using Graphics::pmNot;
using Graphics::pmNotXor;
using Graphics::pmXor;
using Graphics::psClear;
using Graphics::psDash;
using Graphics::psDashDot;
using Graphics::psDashDotDot;
using Graphics::psDot;
using Graphics::psInsideFrame;
using Graphics::psSolid;
using Graphics::TPen;
using Graphics::TPenMode;
using Graphics::TPenStyle;
