/*
 * Draws, hit tests and stores a rectangle whose corners may be rounded. Position comes from the
 * drawing object and size from the stored width and height; both are converted to pixels for each
 * use, while the corner size is only divided by 100.
 */
#include "drawing/DrawRoundRect.h"

#include "Graphics.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/HookFailure.h"
#include "drawing/PropertyValue.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

const char kCornerW[] = "CornerW";
const char kCornerH[] = "CornerH";

}  // namespace

CDrawRoundRect::~CDrawRoundRect() = default;

void CDrawRoundRect::SetSize(int width, int height) {
  SetWidth(width);
  SetHeight(height);
}

void CDrawRoundRect::Draw(TCanvas* canvas, const TPoint& origin, const TRect&) {
  CCanvasColors colors(*this, canvas);
  const TRect r =
      ConvertPoint(TRect(Left(), Top(), Left() + Width() + 99, Top() + Height() + 99), origin);
  // The corner is in pixels as it stands: no origin, no zoom.
  if (corner_.x != 0 || corner_.y != 0)
    canvas->RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner_.x / 100, corner_.y / 100);
  else
    canvas->Rectangle(r);
}

bool CDrawRoundRect::HitTest(int x, int y) {
  const TRect r = ConvertPoint(TRect(Left(), Top(), Left() + Width(), Top() + Height()), TPoint(0, 0));
  const TPoint p = ConvertPoint(TPoint(x, y), TPoint(0, 0));
  if (p.x < r.Left || p.x > r.Right || p.y < r.Top || p.y > r.Bottom) return false;
  // The division drops fractions, so a corner of (50, 50) rounds nothing and the whole rectangle
  // is hit, edges included. A corner of (800, 600) goes on to the region test with 8 and 6.
  if (corner_.x / 100 == 0 && corner_.y / 100 == 0) return true;
  // The region starts at (0, 0): for a rectangle from x 10 to 50 it spans 0 to 40, and a point at
  // 10 is tested as 0.
  return TShapeRegion::RoundRect(TRect(0, 0, r.Right - r.Left, r.Bottom - r.Top), corner_.x / 100, corner_.y / 100)
      .Contains(TPoint(p.x - r.Left, p.y - r.Top));
}

bool CDrawRoundRect::OnRestoreInstance(const TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnRestoreInstance(list)) return false;
  const zx::CXmlElement* width = list->FindPropDataElement(PROP_Width);
  const zx::CXmlElement* height = list->FindPropDataElement(PROP_Height);
  const zx::CXmlElement* cornerW = list->FindPropDataElement(kCornerW);
  const zx::CXmlElement* cornerH = list->FindPropDataElement(kCornerH);
  // Checked before anything is set, so a list lacking one of the four leaves size and corner
  // unchanged.
  if (!width || !height || !cornerW || !cornerH) return false;
  SetSize(PropertyValue::Int(width), PropertyValue::Int(height));
  corner_ = TPoint(PropertyValue::Int(cornerW), PropertyValue::Int(cornerH));
  return true;
} catch (...) {
  return ShowHookFailure();
}

bool CDrawRoundRect::OnSaveInstance(TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnSaveInstance(list)) return false;
  // Replaces the class name the base class call wrote under this key.
  PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawRoundRect);
  PropertyValue::SetInt(list, PROP_Width, Width());
  PropertyValue::SetInt(list, PROP_Height, Height());
  PropertyValue::SetInt(list, kCornerW, corner_.x);
  PropertyValue::SetInt(list, kCornerH, corner_.y);
  return true;
} catch (...) {
  return ShowHookFailure();
}

}  // namespace TUML
