/*
 * Draws, hit-tests, saves and restores an ellipse kept as a bounding box. Drawing and hit test
 * both take their pixels from PixelBox, so a click is judged against the same box that was
 * painted. Restoring sets the size through the virtual SetSize, which lets a derived shape follow
 * it.
 */
#include "drawing/DrawEllipse.h"

#include <algorithm>
#include <cstdlib>

#include "Graphics.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/HookFailure.h"
#include "drawing/PropertyValue.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

using namespace DrawingObjectsCommon;

// Corners (300, 50) and (100, 250) give left 100, top 50 and a size of 200 by 200. The box then
// ends at 299 and 249, as its last unit is Left + Width - 1.
CDrawEllipse::CDrawEllipse(int x1, int y1, int x2, int y2, Graphics::TColor inner, Graphics::TColor outer)
    : CDrawColorObject(inner, outer), CDrawRectObjectIF(std::abs(x2 - x1), std::abs(y2 - y1)) {
  SetLeft(std::min(x1, x2));
  SetTop(std::min(y1, y2));
}

CDrawEllipse::~CDrawEllipse() = default;

// The base setters are named in full: SetWidth and SetHeight of this class call SetSize, so the
// plain names would recurse without end.
void CDrawEllipse::SetSize(int width, int height) {
  CDrawRectObjectIF::SetWidth(width);
  CDrawRectObjectIF::SetHeight(height);
}

TRect CDrawEllipse::PixelBox(const TPoint& origin) const {
  return ConvertPoint(Rect(), origin);
}

void CDrawEllipse::Draw(TCanvas* canvas, const TPoint& origin, const TRect&) {
  // Has to live until the ellipse is drawn; its destructor puts the canvas colours back.
  CCanvasColors colors(*this, canvas);
  const TRect r = PixelBox(origin);
  canvas->Ellipse(r.Left, r.Top, r.Right, r.Bottom);
}

bool CDrawEllipse::HitTest(int x, int y) {
  const TRect r = PixelBox(TPoint(0, 0));
  const TPoint p = ConvertPoint(TPoint(x, y), TPoint(0, 0));
  if (p.x < r.Left || p.x > r.Right || p.y < r.Top || p.y > r.Bottom) return false;
  // The region is built at (0, 0), so the point is shifted by the box's corner. Both edges belong
  // to the box, hence the + 1: pixels 10 to 19 are 10 wide.
  return TShapeRegion::Ellipse(TRect(0, 0, r.Right - r.Left + 1, r.Bottom - r.Top + 1))
      .Contains(TPoint(p.x - r.Left, p.y - r.Top));
}

bool CDrawEllipse::OnRestoreInstance(const TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnRestoreInstance(list)) return false;
  const zx::CXmlElement* width = list->FindPropDataElement(PROP_Width);
  const zx::CXmlElement* height = list->FindPropDataElement(PROP_Height);
  // Both values are looked up before the size changes, so a list with only one of them leaves the
  // old size.
  if (!width || !height) return false;
  SetSize(PropertyValue::Int(width), PropertyValue::Int(height));
  return true;
} catch (...) {
  return ShowHookFailure();
}

bool CDrawEllipse::OnSaveInstance(TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnSaveInstance(list)) return false;
  PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawEllipse);
  PropertyValue::SetInt(list, PROP_Width, Width());
  PropertyValue::SetInt(list, PROP_Height, Height());
  return true;
} catch (...) {
  return ShowHookFailure();
}

}  // namespace TUML
