/*
 * Draws, measures and stores the use case ellipse and its name. EllipsePoint turns an angle into a
 * point on the current outline, and both the connection points and the name's box are worked out
 * from it. The box is placed again on each draw, with the screen lent to it just for that time.
 * Saving and restoring let the ellipse go first, then handle the name and its font.
 */
#include "drawing/shapes/DrawService.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "base/geometry/ZelGeometry.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/LentScreen.h"
#include "drawing/shapes/RequiredKeys.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

// Connection points 0 to 7: from the top clockwise.
const double kPointAngles[] = {90, 45, 0, 315, 270, 225, 180, 135};
// Offset of the name's box from the point at 135 degrees.
constexpr int kNameOffset = 100;

}  // namespace

CDrawService::~CDrawService() = default;

AnsiString CDrawService::GetKindName() const { return "ユースケース"; }

// Each side is raised on its own: 3000 x 8000 becomes 10000 x 8000.
void CDrawService::SetSize(int width, int height) {
  CDrawEllipse::SetSize(std::max(width, MinWidth), std::max(height, MinHeight));
}

TPoint CDrawService::EllipsePoint(double degrees) const {
  double dx = 0, dy = 0;
  zel::EllipseAnglePoint(Left(), Top(), Left() + Width(), Top() + Height(), degrees, dx, dy);
  return TPoint(Left() + Width() / 2 + static_cast<int>(dx), Top() + Height() / 2 + static_cast<int>(dy));
}

void CDrawService::PlaceNameBox() {
  const TPoint p1 = EllipsePoint(135);
  const TPoint p2 = EllipsePoint(315);
  nameBox_.SetLeft(p1.x + kNameOffset);
  nameBox_.SetTop(p1.y + kNameOffset);
  nameBox_.SetWidth(p2.x - p1.x);
  nameBox_.SetHeight(p2.y - p1.y);
}

void CDrawService::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  CDrawEllipse::Draw(canvas, origin, area);
  {
    // Placing must come before drawing, since moving or sizing the ellipse leaves the box where it
    // was. The block ends the loan before the focus rectangle is drawn.
    const CLentScreen lent(nameBox_, UmlScreen());
    PlaceNameBox();
    DrawInShapeColors(nameBox_, *this, canvas, origin, area);
  }
  if (selected_) DrawFocusRect(canvas, origin);
}

TPoint CDrawService::CnnPnt(int index) const {
  // The check also keeps the index within the table of eight angles.
  if (index < 0 || index >= CnnPntCnt()) throw std::out_of_range("CDrawService::CnnPnt");
  return EllipsePoint(kPointAngles[index]);
}

void CDrawService::DoResize(int index, int x, int y, int) {
  const TRect r = DoResize_Rect(index, x, y);
  SetLeft(r.Left);
  SetTop(r.Top);
  // Right and bottom are inclusive, hence the + 1: 0 to 11999 is 12000 wide. The position is
  // already set when the minimum applies, so too small a drag grows to the right and down.
  SetSize(std::abs(r.Right - r.Left) + 1, std::abs(r.Bottom - r.Top) + 1);
}

bool CDrawService::OnSaveInstance(TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawService::OnSaveInstance")
    if (!CDrawEllipse::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawService);
    PropertyValue::SetText(list, PROP_ServiceName, GetText());
    return nameBox_.TextFont().SaveFont(list, false);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawService::OnRestoreInstance(const TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawService::OnRestoreInstance")
    if (!CDrawEllipse::OnRestoreInstance(list)) return false;
    static const char* const keys[] = {PROP_ServiceName};
    const zx::CXmlElement* values[1];
    // A list without the name leaves the name and font as they were, though the ellipse has
    // already read its part.
    if (!FindRequiredKeys(list, keys, values)) return false;
    SetText(PropertyValue::Text(values[0]));
    return nameBox_.TextFont().RestoreFont(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
