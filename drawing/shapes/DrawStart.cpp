#include "drawing/shapes/DrawStart.h"

#include "drawing/DrawEllipse.h"
#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const char kKindName[] = "開始";
const TKindInfo kStartKind = {DrawObjectType::CDrawStart, kKindName, IObjectView::kindStart};

}  // namespace

CDrawStart::CDrawStart() : CDrawNode(kStartKind) {}

CDrawStart::~CDrawStart() = default;

CDrawEllipse CDrawStart::MakeEllipse() const { return Circle(OuterColor(), OuterColor()); }

void CDrawStart::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  MakeEllipse().Draw(canvas, origin, area);
  if (selected_) DrawFocusRect(canvas, origin);
}

bool CDrawStart::HitTest(int x, int y) { return MakeEllipse().HitTest(x, y); }

}  // namespace TUML
