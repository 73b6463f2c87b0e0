/*
 * Keeps a frame and an inset text box in step by sending each move or resize through SetBounds.
 * Drawing then paints the two members as they stand.
 */
#include "drawing/shapes/DrawFramedText.h"

#include <algorithm>

#include "drawing/shapes/LentScreen.h"

namespace TUML {

CDrawFramedText::CDrawFramedText(const TTextKeys& keys) : CDrawOutlineShape(keys) {
  SetBounds(0, 0, DefaultWidth, DefaultHeight);
}

CDrawFramedText::~CDrawFramedText() = default;

void CDrawFramedText::SetBounds(int left, int top, int width, int height) {
  // Clamped before either member is placed: a width of 3000 becomes 5000, and the text box gets
  // 5000 - 200 = 4800.
  width = std::max(width, MinWidth);
  height = std::max(height, MinHeight);
  // Qualified calls, since this class's own SetLeft and SetTop call SetBounds and would recurse
  // without end.
  CDrawObject::SetLeft(left);
  CDrawObject::SetTop(top);
  frame_.SetLeft(left);
  frame_.SetTop(top);
  frame_.SetSize(width, height);
  textBox_.SetLeft(left + Inset);
  textBox_.SetTop(top + Inset);
  textBox_.SetWidth(width - 2 * Inset);
  textBox_.SetHeight(height - 2 * Inset);
}

void CDrawFramedText::DrawMembers(TCanvas* canvas, const TPoint& origin, const TRect& area, bool withFrame) {
  {
    const CLentScreen lent(textBox_, UmlScreen());
    if (withFrame) DrawInShapeColors(frame_, *this, canvas, origin, area);
    DrawInShapeColors(textBox_, *this, canvas, origin, area);
  }
  if (selected_) DrawFocusRect(canvas, origin);
}

}  // namespace TUML
