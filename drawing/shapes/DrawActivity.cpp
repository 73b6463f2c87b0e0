/*
 * Draws and hit-tests a box with elliptical ends, and places its connection points. Drawing and
 * hit testing each build a temporary outline from the current bounds, so both follow the same
 * shape and no stored outline can go stale.
 */
#include "drawing/shapes/DrawActivity.h"

#include "drawing/DrawObjectType.h"
#include "drawing/DrawRoundRect.h"
#include "drawing/DrawingObjectsCommon.h"

namespace TUML {

namespace {

const TKindInfo kActivityKind = {DrawObjectType::CDrawActivity, "アクション状態", IObjectView::kindActivity};

}  // namespace

CDrawActivity::CDrawActivity() : CDrawNamedBox(kActivityKind, DrawingObjectsCommon::PROP_ActivityName) {}

CDrawActivity::~CDrawActivity() = default;

void CDrawActivity::MakeRoundRect(CDrawRoundRect& outline) const {
  outline.SetLeft(Left());
  outline.SetTop(Top());
  outline.SetSize(Width(), Height());
  outline.corner_ = TPoint(SideInset, Height());
}

void CDrawActivity::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  CDrawRoundRect outline;
  MakeRoundRect(outline);
  DrawWithName(outline, canvas, origin, area, Left() + SideInset, Top() + TextTop, Width() - 2 * SideInset,
               Height() - 2 * TextTop);
}

bool CDrawActivity::HitTest(int x, int y) {
  CDrawRoundRect outline;
  MakeRoundRect(outline);
  return outline.HitTest(x, y);
}

TPoint CDrawActivity::CnnPnt(int index) const {
  CheckCnnPnt(index);
  const int perEdge = (CnnPntCnt() - 2) / 2;
  // The right end is inclusive: Left 0 and Width 9000 put point 1 at x = 8999.
  if (index < 2) return TPoint(index == 0 ? Left() : Left() + Width() - 1, Top() + Height() / 2);
  // The step is truncated before it is multiplied.
  const int step = (Width() - 2 * SideInset) / (perEdge - 1);
  // With eight points perEdge is 3, so indices 2 to 4 run along the top and 5 to 7 along the
  // bottom, both left to right. A width of 9001 gives a step of 5001 / 2 = 2500 and x offsets
  // 2000, 4500 and 7000.
  const int k = (index - 2) % perEdge;
  const int y = index < 2 + perEdge ? Top() : Top() + Height() - 1;
  return TPoint(Left() + SideInset + k * step, y);
}

}  // namespace TUML
