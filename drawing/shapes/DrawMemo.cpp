#include "drawing/shapes/DrawMemo.h"

#include <algorithm>

#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/shapes/LentScreen.h"

namespace TUML {

namespace {

// The content after the size, and the font with its style.
const CDrawOutlineShape::TTextKeys kMemoKeys = {DrawObjectType::CDrawMemo, DrawingObjectsCommon::PROP_MemoContent,
                                                false, true};

// The folded corner: 20 pixels wide, 15 high less one unit.
constexpr int kFoldWidth = 2000;
constexpr int kFoldHeight = 1499;
// Of the text from the left, right and bottom edges.
constexpr int kTextMargin = 300;
// The text starts two units below the fold.
constexpr int kTextTop = kFoldHeight + 2;
// Of the height: what lies above the text and the bottom margin.
constexpr int kTextReserve = 1800;

}  // namespace

CDrawMemo::CDrawMemo() : CDrawOutlineShape(kMemoKeys) { SetMemoSize(DefaultWidth, DefaultHeight); }

CDrawMemo::~CDrawMemo() = default;

AnsiString CDrawMemo::GetKindName() const { return "メモ"; }

void CDrawMemo::SetMemoSize(int w, int h) {
  const int l = Left(), t = Top();
  const TPoint outline[] = {TPoint(l, t), TPoint(l, t + h - 1), TPoint(l + w - 1, t + h - 1),
                            TPoint(l + w - 1, t + kFoldHeight), TPoint(l + w - kFoldWidth - 1, t)};
  outline_.SetPoints(outline, 5);
  const TPoint fold[] = {TPoint(l + w - kFoldWidth, t), TPoint(l + w - kFoldWidth - 1, t + kFoldHeight),
                         TPoint(l + w - 1, t + kFoldHeight)};
  fold_.SetPoints(fold, 3);
  textBox_.SetLeft(l + kTextMargin);
  textBox_.SetTop(t + kTextTop);
  textBox_.SetWidth(w - 2 * kTextMargin);
  textBox_.SetHeight(h - kTextReserve);
}

void CDrawMemo::SetWidth(int width) { SetMemoSize(std::max(width, MinWidth), Height()); }

void CDrawMemo::SetHeight(int height) { SetMemoSize(Width(), std::max(height, MinHeight)); }

void CDrawMemo::SetLeft(int left) {
  const int dx = left - Left();
  CDrawObject::SetLeft(left);
  outline_.SetLeft(outline_.Left() + dx);
  fold_.SetLeft(fold_.Left() + dx);
  textBox_.SetLeft(textBox_.Left() + dx);
}

void CDrawMemo::SetTop(int top) {
  const int dy = top - Top();
  CDrawObject::SetTop(top);
  outline_.SetTop(outline_.Top() + dy);
  fold_.SetTop(fold_.Top() + dy);
  textBox_.SetTop(textBox_.Top() + dy);
}

void CDrawMemo::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  {
    const CLentScreen lent(textBox_, UmlScreen());
    DrawInShapeColors(outline_, *this, canvas, origin, area);
    DrawInShapeColors(textBox_, *this, canvas, origin, area);
    DrawInShapeColors(fold_, *this, canvas, origin, area);
  }
  if (selected_) DrawFocusRect(canvas, origin);
}

}  // namespace TUML
