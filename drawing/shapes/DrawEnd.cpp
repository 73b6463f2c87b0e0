/*
 * Builds both circles afresh from the node's position and colours on each draw, so no separate
 * geometry has to follow when the node moves.
 */
#include "drawing/shapes/DrawEnd.h"

#include "drawing/DrawEllipse.h"
#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

// CDrawFixedShape keeps a pointer to this entry, not a copy, so it must outlive the nodes.
const TKindInfo kEndKind = {DrawObjectType::CDrawEnd, "終了", IObjectView::kindEnd};

}  // namespace

CDrawEnd::CDrawEnd() : CDrawNode(kEndKind) {}

CDrawEnd::~CDrawEnd() = default;

void CDrawEnd::MakeEllipses(CDrawEllipse& ring, CDrawEllipse& dot) const {
  ring = Circle(InnerColor(), OuterColor());
  dot = ring;
  dot.SetSize(DotDiameter, DotDiameter);
  // (3200 - 2400) / 2 = 400 units of ring on each side.
  constexpr int offset = (Diameter - DotDiameter) / 2;
  dot.SetLeft(dot.Left() + offset);
  dot.SetTop(dot.Top() + offset);
  dot.SetInnerColor(OuterColor());
}

void CDrawEnd::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  CDrawEllipse ring, dot;
  MakeEllipses(ring, dot);
  ring.Draw(canvas, origin, area);
  dot.Draw(canvas, origin, area);
  if (selected_) DrawFocusRect(canvas, origin);
}

bool CDrawEnd::HitTest(int x, int y) { return Circle(InnerColor(), OuterColor()).HitTest(x, y); }

}  // namespace TUML
