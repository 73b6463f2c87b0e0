/*
 * Keeps the stored box of class diagram shapes within its minimums and works out its connection
 * points. Dragging a handle ends in the virtual setters, where the limits are applied, so a
 * derived class that overrides them or MinHeight also governs resizing.
 */
#include "drawing/shapes/DrawStoredBox.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "drawing/DrawRoundRect.h"
#include "drawing/shapes/LentScreen.h"

namespace TUML {

namespace {

constexpr int kPointsPerSide = 5;
constexpr int kPointMargin = 1000;

}  // namespace

CDrawStoredBox::~CDrawStoredBox() = default;

bool CDrawStoredBox::HitTest(int x, int y) {
  return Left() <= x && x <= Left() + Width() - 1 && Top() <= y && y <= Top() + Height() - 1;
}

void CDrawStoredBox::DoResize(int index, int x, int y, int) {
  const TRect r = DoResize_Rect(index, x, y);
  SetLeft(r.Left);
  SetTop(r.Top);
  // The edges are inclusive: 0 to 4999 is 5000 wide. Left and top are already set, so a width or
  // height raised to its minimum extends the box right or down.
  SetWidth(std::abs(r.Right - r.Left) + 1);
  SetHeight(std::abs(r.Bottom - r.Top) + 1);
}

void CDrawStoredBox::SetWidth(int width) { CDrawRectObjectIF::SetWidth(std::max(width, minWidth_)); }

// Asks the virtual MinHeight rather than the field, so a derived class can supply its own limit.
void CDrawStoredBox::SetHeight(int height) { CDrawRectObjectIF::SetHeight(std::max(height, MinHeight())); }

TPoint CDrawStoredBox::SidePoint(int index, const char* owner) const {
  if (index < 0 || index >= 4 * kPointsPerSide) throw std::out_of_range(std::string(owner) + "::CnnPnt");
  const int l = Left(), t = Top(), r = l + Width() - 1, b = t + Height() - 1;
  // The margins come off both ends and four gaps remain: a width of 10000 gives steps of 2000 and
  // points at 1000, 3000, 5000, 7000 and 9000 from the left. Index 7 is side 1, k 2: the middle of
  // the right side.
  const int stepX = (Width() - 2 * kPointMargin) / (kPointsPerSide - 1);
  const int stepY = (Height() - 2 * kPointMargin) / (kPointsPerSide - 1);
  const int k = index % kPointsPerSide;
  switch (index / kPointsPerSide) {
    case 0: return TPoint(l + kPointMargin + k * stepX, t);
    case 1: return TPoint(r, t + kPointMargin + k * stepY);
    case 2: return TPoint(l + kPointMargin + k * stepX, b);
    default: return TPoint(l, t + kPointMargin + k * stepY);
  }
}

void CDrawStoredBox::DrawRect(TCanvas* canvas, const TPoint& origin, const TRect& area, int left, int top,
                              int width, int height) const {
  CDrawRoundRect rect;
  rect.SetLeft(left);
  rect.SetTop(top);
  rect.SetSize(width, height);
  DrawInShapeColors(rect, *this, canvas, origin, area);
}

}  // namespace TUML
