/*
 * Draws a package as two overlapping rectangles and stores its name, size, name position and font.
 * Draw derives the tab's size from the name or from the box and leaves it in m_iTabWidth and
 * m_iTabHeight, which HitTest reads. After a resize or a new name, hits therefore still use the
 * old tab until the next drawing. The tab's size is not saved.
 */
#include "drawing/shapes/DrawPackage.h"

#include <algorithm>
#include <array>

#include "base/log/ZelGuard.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/DrawClass.h"
#include "drawing/shapes/RequiredKeys.h"
#include "drawing/shapes/ShapeTextLine.h"
#include "drawing/shapes/ViewFlags.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

constexpr int kTabTextWidth = 1000;
constexpr int kTabTextHeight = 600;
constexpr int kTabTextLeft = 500;
constexpr int kTabTextTop = 300;

}  // namespace

CDrawPackage::CDrawPackage() : CDrawStoredBox(MinWidth, MinHeight) {}

CDrawPackage::~CDrawPackage() = default;

AnsiString CDrawPackage::GetKindName() const { return "パッケージ"; }

void CDrawPackage::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  const int L = Left(), T = Top(), W = Width(), H = Height();
  CUmlScreenModel* screen = UmlScreen();
  CShapeTextLine line(*this, m_Font, screen, canvas, origin, area);
  // This result is what gets measured and drawn; m_sPackageName itself stays unchanged and is what
  // saving writes.
  const AnsiString name = CDrawClass::RelativePackage(m_sPackageName, screen);
  // Text sizes are scaled by 100 units a pixel. With the name in the body the tab is a third of
  // the width or so: W = 7000 gives 2310 + 1000 = 3310, which the next line raises to 3500. A long
  // name in the tab is cut off at 80 percent, here 5600.
  int tw = m_bViewPackagePos ? line.RawTextWidth(name) * 100 + kTabTextWidth : W * 33 / 100 + kTabTextWidth;
  tw = std::max(std::min(tw, W * 80 / 100), MinTabWidth);
  const int th = std::min(line.RawTextHeight(name) * 100 + kTabTextHeight, H * 50 / 100);
  // One pixel taller than th, so the tab reaches into the body: with th = 2500 it ends at 2600
  // while the body starts at 2500.
  DrawRect(canvas, origin, area, L, T, tw, th + 100);
  // The body's top edge covers the tab's bottom edge.
  DrawRect(canvas, origin, area, L, T + th, W, H - th);
  if (m_bViewPackagePos) {
    line.SetAlignH(1);
    line.SetAlignV(1);
    line.Draw(name, L + kTabTextLeft, T + kTabTextTop, tw - kTabTextTop, th - kTabTextTop);
  } else {
    line.SetAlignH(0);
    line.SetAlignV(0);
    line.Draw(name, L, T + th, W, H - th);
  }
  if (selected_) DrawFocusRect(canvas, origin);
  m_iTabWidth = tw;
  m_iTabHeight = th;
}

bool CDrawPackage::HitTest(int x, int y) {
  const int L = Left(), T = Top();
  // Edges are inclusive. A tab width of 0 would need x to be both at least L and at most L - 1, so
  // nothing matches before the first drawing. The gap to the right of the tab counts as a miss.
  const bool inTab = L <= x && x <= L + m_iTabWidth - 1 && T <= y && y <= T + m_iTabHeight - 1;
  const bool inBody = L <= x && x <= L + Width() - 1 && T + m_iTabHeight <= y && y <= T + Height() - 1;
  return inTab || inBody;
}

bool CDrawPackage::OnSaveInstance(TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawPackage::OnSaveInstance")
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawPackage);
    PropertyValue::SetText(list, PROP_PackageName, m_sPackageName);
    PropertyValue::SetInt(list, PROP_Width, Width());
    PropertyValue::SetInt(list, PROP_Height, Height());
    SaveViewFlags(list, PROP_ViewFlags, std::array<CViewFlag, 1>{{{PROP_ViewPackagePos, &m_bViewPackagePos}}});
    return m_Font.SaveFont(list, false);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawPackage::OnRestoreInstance(const TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawPackage::OnRestoreInstance")
    if (!CDrawColorObject::OnRestoreInstance(list)) return false;
    static const char* const keys[] = {PROP_PackageName, PROP_Width, PROP_Height};
    const zx::CXmlElement* values[3];
    if (!FindRequiredKeys(list, keys, values)) return false;
    m_sPackageName = PropertyValue::Text(values[0]);
    SetWidth(PropertyValue::Int(values[1]));
    SetHeight(PropertyValue::Int(values[2]));
    // The flag is not among the required keys above, and it is read only after they have all been
    // found.
    RestoreViewFlags(list, PROP_ViewFlags, std::array<CViewFlag, 1>{{{PROP_ViewPackagePos, &m_bViewPackagePos}}});
    return m_Font.RestoreFont(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
