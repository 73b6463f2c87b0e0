/*
 * Keeps a polygon's corners in virtual coordinates and derives its other measures from them. Width
 * and height are computed from the corners on each call, while the position in the base class is a
 * stored copy of their smallest x and y. Code that replaces the corners therefore ends with
 * UpdatePosition, and SetLeft and SetTop shift the corners together with the position. Drawing and
 * hit testing both convert the corners to pixels before using them.
 */
#include "drawing/DrawPolygon.h"

#include <algorithm>

#include "Graphics.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/HookFailure.h"
#include "drawing/PropertyValue.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

const char kPoint[] = "Point";

// The smallest and the largest coordinates; points must not be empty.
TRect Bounds(const std::vector<TPoint>& points) {
  TRect r(points.front().x, points.front().y, points.front().x, points.front().y);
  for (const TPoint& p : points) Widen(r, p);
  return r;
}

std::vector<TPoint> Converted(const std::vector<TPoint>& points, const TPoint& origin) {
  std::vector<TPoint> out(points.size());
  CDrawObject::ConvertPoint(points.data(), static_cast<int>(points.size()), out.data(), origin);
  return out;
}

}  // namespace

CDrawPolygon::~CDrawPolygon() = default;

void CDrawPolygon::SetPoints(const TPoint* points, int count) {
  points_.assign(points, points + count);
  UpdatePosition();
}

// Calls the base class setters by name, because the overrides here would shift the corners as
// well. Without corners the position stays as it was.
void CDrawPolygon::UpdatePosition() {
  if (points_.empty()) return;
  const TRect r = Bounds(points_);
  CDrawObject::SetLeft(r.Left);
  CDrawObject::SetTop(r.Top);
}

// The distance must be taken before the base class stores the new position. With Left() 10 and
// corners at x 10 and 40, SetLeft(25) gives dx 15 and corners at 25 and 55.
void CDrawPolygon::SetLeft(int left) {
  const int dx = left - Left();
  for (TPoint& p : points_) p.x += dx;
  CDrawObject::SetLeft(left);
}

void CDrawPolygon::SetTop(int top) {
  const int dy = top - Top();
  for (TPoint& p : points_) p.y += dy;
  CDrawObject::SetTop(top);
}

// Both end coordinates count, so corners at x 10 and 40 give 31.
int CDrawPolygon::Width() const {
  if (points_.empty()) return 0;
  const TRect r = Bounds(points_);
  return r.Right - r.Left + 1;
}

int CDrawPolygon::Height() const {
  if (points_.empty()) return 0;
  const TRect r = Bounds(points_);
  return r.Bottom - r.Top + 1;
}

void CDrawPolygon::Draw(TCanvas* canvas, const TPoint& origin, const TRect&) {
  CCanvasColors colors(*this, canvas);
  if (points_.empty()) return;
  const std::vector<TPoint> pixels = Converted(points_, origin);
  // The canvas takes the index of the last point.
  canvas->Polygon(pixels.data(), static_cast<int>(pixels.size()) - 1);
}

bool CDrawPolygon::HitTest(int x, int y) {
  if (points_.empty()) return false;
  std::vector<TPoint> pixels = Converted(points_, TPoint(0, 0));
  const TRect box = Bounds(pixels);
  const TPoint p = ConvertPoint(TPoint(x, y), TPoint(0, 0));
  if (p.x < box.Left || p.x > box.Right || p.y < box.Top || p.y > box.Bottom) return false;
  // Corners and tested point are shifted by the same amount, so the region starts at (0, 0) and
  // the answer stays the same.
  for (TPoint& q : pixels) q = TPoint(q.x - box.Left, q.y - box.Top);
  return TShapeRegion::Polygon(pixels.data(), static_cast<int>(pixels.size()))
      .Contains(TPoint(p.x - box.Left, p.y - box.Top));
}

bool CDrawPolygon::OnRestoreInstance(const TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnRestoreInstance(list)) return false;
  points_.clear();
  for (const zx::CXmlElement* entry = list->FindPropDataElement(kPoint); entry;
       entry = entry->GetNextElement(L"dpdData")) {
    const zx::CXmlElement* x = list->FindPropDataElement(PROP_x, entry);
    const zx::CXmlElement* y = list->FindPropDataElement(PROP_y, entry);
    if (x && y) points_.emplace_back(PropertyValue::Int(x), PropertyValue::Int(y));
  }
  // If no entry was usable, this leaves the position the base class restored.
  UpdatePosition();
  return true;
} catch (...) {
  return ShowHookFailure();
}

bool CDrawPolygon::OnSaveInstance(TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnSaveInstance(list)) return false;
  // Must follow the base class call, which writes its own class name under the same key.
  PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawPolygon);
  zx::CXmlElement* property = list->FindPropElementEx(kPoint);
  for (const TPoint& p : points_) {
    zx::CXmlElement* entry = list->CreateStructArray(property);
    PropertyValue::SetInt(list, PROP_x, p.x, entry);
    PropertyValue::SetInt(list, PROP_y, p.y, entry);
  }
  return true;
} catch (...) {
  return ShowHookFailure();
}

}  // namespace TUML
