/*
 * Builds a stick figure with a name below it out of a head, four lines and a text label. SetBounds
 * is the one place that lays these members out; the setters, resizing and restoring all end there,
 * so the members stay in step with the shape's own bounds. Drawing and hit testing then pass
 * through the members, while the connection points mix the bounds with the ends of the laid-out
 * lines.
 */
#include "drawing/shapes/DrawActor.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/log/ZelGuard.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/LentScreen.h"
#include "drawing/shapes/RequiredKeys.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

const char kBadHandle[] = "CDrawActor::ResizePnt : iIdxが不正です";

// Offsets of the figure in whole pixels, some one unit less.
constexpr int kTopMargin = 500;
constexpr int kHeadWidth = 3999;
constexpr int kHeadHeight = 3500;
constexpr int kHalfFigure = 2000;
// This level and the two below are measured from the top of the head, not from the top of the
// shape, which lies kTopMargin higher.
constexpr int kArmsLevel = 4750;
constexpr int kHipLevel = 5999;
constexpr int kFeetLevel = 8499;
// The name gets the height below the feet less the margins above and below.
constexpr int kNameReserve = 8500 + 500;
// Distance of the hand, foot and head points from the figure.
constexpr int kGap = 500;

void SetLine(CDrawArrowLine& line, int x1, int y1, int x2, int y2) {
  line.SetStartPoint(x1, y1);
  line.SetEndPoint(x2, y2);
}

}  // namespace

CDrawActor::CDrawActor() {
  nameLabel_.SetAlignV(1);
  SetBounds(0, 0, DefaultWidth, DefaultHeight);
}

CDrawActor::~CDrawActor() = default;

AnsiString CDrawActor::GetKindName() const { return "アクター"; }

// Takes the sizes as given: the minimum sizes are kept by the callers. A height of 12000 puts the
// name 8999 below the top and leaves it 12000 - 9000 = 3000 high.
void CDrawActor::SetBounds(int left, int top, int width, int height) {
  // The base setters are named explicitly here and at the end, because this class's own setters
  // call SetBounds and would recurse without end.
  CDrawObject::SetLeft(left);
  CDrawObject::SetTop(top);
  const int headTop = top + kTopMargin;
  // The figure keeps its width and is centred, so a wider shape only gains room at the sides and
  // for the name.
  const int headLeft = left + (width - FigureWidth) / 2;
  head_.SetLeft(headLeft);
  head_.SetTop(headTop);
  head_.SetSize(kHeadWidth, kHeadHeight);
  const int cx = headLeft + kHalfFigure;
  SetLine(body_, cx, headTop + kHeadHeight, cx, headTop + kHipLevel);
  SetLine(arms_, headLeft, headTop + kArmsLevel, headLeft + kHeadWidth, headTop + kArmsLevel);
  SetLine(leftLeg_, cx, headTop + kHipLevel, headLeft, headTop + kFeetLevel);
  SetLine(rightLeg_, cx, headTop + kHipLevel, headLeft + kHeadWidth, headTop + kFeetLevel);
  nameLabel_.SetLeft(left);
  nameLabel_.SetTop(headTop + kFeetLevel);
  nameLabel_.SetWidth(width);
  nameLabel_.SetHeight(height - kNameReserve);
  CDrawRectObjectIF::SetWidth(width);
  CDrawRectObjectIF::SetHeight(height);
}

// Gives pointers into this very object, built anew on each call, so a copied actor never reaches
// the members of its source. Draw follows this order, the name last.
std::array<CDrawColorObject*, 6> CDrawActor::Members() {
  return {&head_, &body_, &arms_, &leftLeg_, &rightLeg_, &nameLabel_};
}

void CDrawActor::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }

void CDrawActor::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }

// Widths below the default are raised to it, also when they come from a saved list.
void CDrawActor::SetWidth(int width) { SetBounds(Left(), Top(), std::max(width, DefaultWidth), Height()); }

void CDrawActor::SetHeight(int height) { SetBounds(Left(), Top(), Width(), std::max(height, DefaultHeight)); }

void CDrawActor::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  CUmlScreenModel* screen = UmlScreen();
  for (CDrawColorObject* member : Members()) {
    // Lives to the end of the loop body, so the loan covers the member's whole drawing.
    const CLentScreen lent(*member, screen);
    DrawInShapeColors(*member, *this, canvas, origin, area);
  }
  if (selected_) DrawFocusRect(canvas, origin);
}

// The gaps between the limbs count as a hit only where some member claims the point itself.
bool CDrawActor::HitTest(int x, int y) {
  const auto members = Members();
  return std::any_of(members.begin(), members.end(), [x, y](CDrawColorObject* m) { return m->HitTest(x, y); });
}

// Takes its width from the arms, so a name box wider than the figure reaches beyond it. The
// heights of head, body, one leg and name are stacked; the arms add nothing because they cross the
// body.
TRect CDrawActor::VisibleTermRect() const {
  const int left = arms_.Left();
  const int top = head_.Top();
  return TRect(left, top, left + arms_.Width() - 1,
               top + head_.Height() + body_.Height() + rightLeg_.Height() + nameLabel_.Height() - 1);
}

// Order: top, left and right of the head, left and right hand, left and right foot, bottom. With
// Left 0 and Width 6000 the centre is 3000, and the points beside the head stand at 3000 - 1999 -
// 500 = 501 and 5499.
TPoint CDrawActor::CnnPnt(int index) const {
  if (index < 0 || index >= CnnPntCnt()) throw std::out_of_range("CDrawActor::CnnPnt");
  const int cx = Left() + Width() / 2;
  const int headMiddle = Top() + kHeadHeight / 2;
  switch (index) {
    case 0: return TPoint(cx, Top());
    case 1: return TPoint(cx - kHeadWidth / 2 - kGap, headMiddle);
    case 2: return TPoint(cx + kHeadWidth / 2 + kGap, headMiddle);
    case 3: return TPoint(arms_.StartPoint().x - kGap, arms_.StartPoint().y);
    case 4: return TPoint(arms_.EndPoint().x + kGap, arms_.EndPoint().y);
    case 5: return TPoint(leftLeg_.EndPoint().x - kGap, leftLeg_.EndPoint().y);
    case 6: return TPoint(rightLeg_.EndPoint().x + kGap, rightLeg_.EndPoint().y);
    case 7: return TPoint(cx, Top() + Height());
  }
  // Reached only when CnnPntCnt admits an index that has no case, so the count and the switch must
  // change together.
  throw std::logic_error("CDrawActor::CnnPnt switch の処理に漏れがある");
}

// The handle numbers are shared with ResizePntType and DoResize: a change of order here must be
// made in all three.
TPoint CDrawActor::ResizePnt(int index) const {
  if (index < 0 || index >= ResizePntCnt()) throw std::out_of_range("CDrawActor::ResizePnt");
  const int cx = Left() + Width() / 2, cy = Top() + Height() / 2;
  const int right = Left() + Width() - 1, bottom = Top() + Height() - 1;
  switch (index) {
    case 0: return TPoint(Left(), cy);
    case 1: return TPoint(right, cy);
    case 2: return TPoint(Left(), Top());
    case 3: return TPoint(cx, Top());
    case 4: return TPoint(right, Top());
    case 5: return TPoint(Left(), bottom);
    case 6: return TPoint(cx, bottom);
    case 7: return TPoint(right, bottom);
  }
  throw std::logic_error(kBadHandle);
}

CDrawObject::ObjectResizePntType CDrawActor::ResizePntType(int index) const {
  if (index < 0 || index >= ResizePntCnt()) throw std::out_of_range("CDrawActor::ResizePntType");
  switch (index) {
    case 0:
    case 1: return LeftRight;
    case 3:
    case 6: return TopBottom;
    case 2:
    case 4:
    case 5:
    case 7: return Corner;
  }
  throw std::logic_error("CDrawActor::ResizePntType : iIdxが不正です");
}

// Works on inclusive edges, hence the 1 taken off for right and bottom and added back for the
// sizes. An unknown handle throws before SetBounds, leaving the shape as it was.
void CDrawActor::DoResize(int index, int x, int y, int) {
  int left = Left(), right = Left() + Width() - 1, top = Top(), bottom = Top() + Height() - 1;
  switch (index) {
    case 0: left = x; break;
    case 1: right = x; break;
    case 2: left = x, top = y; break;
    case 3: top = y; break;
    case 4: right = x, top = y; break;
    case 5: left = x, bottom = y; break;
    case 6: bottom = y; break;
    case 7: right = x, bottom = y; break;
    default: throw std::logic_error(kBadHandle);
  }
  // A handle dragged past the opposite edge turns the box over: edges 0 and 5999 with the left one
  // moved to 9000 become 5999 and 9000, a width of 3002 before the minimum applies.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // A box too small grows to the right and downwards, whichever handle was dragged; left and top
  // stay put.
  if (right - left + 1 < FigureWidth) right = left + FigureWidth - 1;
  if (bottom - top + 1 < DefaultHeight) bottom = top + DefaultHeight - 1;
  SetBounds(left, top, right - left + 1, bottom - top + 1);
}

bool CDrawActor::OnSaveInstance(TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawActor::OnSaveInstance")
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawActor);
    PropertyValue::SetInt(list, PROP_Width, Width());
    PropertyValue::SetInt(list, PROP_Height, Height());
    PropertyValue::SetText(list, PROP_ActorName, GetName());
    // The font's own answer decides the result, after the other values are already in the list.
    return nameLabel_.TextFont().SaveFont(list, false);
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawActor::OnRestoreInstance(const TZelPropertyDataList* list) {
  ZEL_GUARD_BEGIN("CDrawActor::OnRestoreInstance")
    if (!CDrawColorObject::OnRestoreInstance(list)) return false;
    // values is filled in the order of keys, so the indices below depend on this order.
    static const char* const keys[] = {PROP_Width, PROP_Height, PROP_ActorName};
    const zx::CXmlElement* values[3];
    // Checked before the first setter, so a failed lookup leaves size and name unchanged.
    if (!FindRequiredKeys(list, keys, values)) return false;
    // Going through the setters applies the minimum sizes and lays the members out again.
    SetWidth(PropertyValue::Int(values[0]));
    SetHeight(PropertyValue::Int(values[1]));
    SetName(PropertyValue::Text(values[2]));
    return nameLabel_.TextFont().RestoreFont(list);
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
