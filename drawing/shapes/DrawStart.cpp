/*
 * Draws and hit-tests the initial node through a temporary ellipse, made anew on each call from
 * the node's current state.
 */
#include "drawing/shapes/DrawStart.h"

#include "drawing/DrawEllipse.h"
#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const TKindInfo kStartKind = {DrawObjectType::CDrawStart, "開始", IObjectView::kindStart};

}  // namespace

CDrawStart::CDrawStart() : CDrawNode(kStartKind) {}

CDrawStart::~CDrawStart() = default;

CDrawEllipse CDrawStart::MakeEllipse() const { return Circle(OuterColor(), OuterColor()); }

void CDrawStart::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  MakeEllipse().Draw(canvas, origin, area);
  if (selected_) DrawFocusRect(canvas, origin);
}

// Tests the same disc that Draw paints, so the two change together when MakeEllipse does.
bool CDrawStart::HitTest(int x, int y) { return MakeEllipse().HitTest(x, y); }

}  // namespace TUML
