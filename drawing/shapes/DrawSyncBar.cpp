/*
 * Implements both directions of the synchronisation bar with one set of code. Positions are worked
 * out as offsets along and across the bar, and At turns them into x and y according to vertical_.
 * Each change of length, whether by setter, drag or restore, passes through SetLength, which holds
 * the minimum. Drawing and hit testing share the rectangle from MakeRoundRect.
 */
#include "drawing/shapes/DrawSyncBar.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/log/ZelGuard.h"
#include "drawing/DrawRoundRect.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

using namespace DrawingObjectsCommon;

CDrawSyncBar::~CDrawSyncBar() = default;

void CDrawSyncBar::SetLength(int length) {
  // Calls the base setters directly, because this class's own SetWidth and SetHeight lead back
  // here.
  length = std::max(length, MinLength);
  if (vertical_)
    CDrawRectObjectIF::SetHeight(length);
  else
    CDrawRectObjectIF::SetWidth(length);
}

void CDrawSyncBar::SetWidth(int width) {
  if (!vertical_) SetLength(width);
}

void CDrawSyncBar::SetHeight(int height) {
  if (vertical_) SetLength(height);
}

TPoint CDrawSyncBar::At(int along, int across) const {
  return vertical_ ? TPoint(Left() + across, Top() + along) : TPoint(Left() + along, Top() + across);
}

void CDrawSyncBar::CheckIndex(int index, int count, const char* operation) const {
  if (index < 0 || index >= count) throw std::out_of_range(std::string(kind_->type) + "::" + operation);
}

void CDrawSyncBar::MakeRoundRect(CDrawRoundRect& rect) const {
  rect.SetLeft(Left());
  rect.SetTop(Top());
  rect.SetSize(Width(), Height());
  // A zero corner size keeps the bar's corners square.
  rect.corner_ = TPoint(0, 0);
  rect.SetInnerColor(OuterColor());
  rect.SetOuterColor(OuterColor());
}

void CDrawSyncBar::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  CDrawRoundRect bar;
  MakeRoundRect(bar);
  bar.Draw(canvas, origin, area);
  if (selected_) DrawFocusRect(canvas, origin);
}

bool CDrawSyncBar::HitTest(int x, int y) {
  CDrawRoundRect bar;
  MakeRoundRect(bar);
  return bar.HitTest(x, y);
}

TPoint CDrawSyncBar::CnnPnt(int index) const {
  CheckIndex(index, CnnPntCnt(), "CnnPnt");
  const int half = CnnPntCnt() / 2;
  // Five points leave four gaps: a length of 4000 gives a step of 1000. Index 7 then lies 2000
  // along and 700 across, opposite index 2.
  const int step = Length() / (half - 1);
  return index < half ? At(index * step, 0) : At((index - half) * step, Thickness - 100);
}

TPoint CDrawSyncBar::ResizePnt(int index) const {
  CheckIndex(index, ResizePntCnt(), "ResizePnt");
  return At(index == 0 ? 0 : Length() - 100, Thickness / 2);
}

CDrawObject::ObjectResizePntType CDrawSyncBar::ResizePntType(int) const { return vertical_ ? TopBottom : LeftRight; }

void CDrawSyncBar::DoResize(int index, int x, int y, int) {
  CheckIndex(index, ResizePntCnt(), "DoResize");
  // Both ends are taken before anything is set, as the undragged one must stay put. With a bar
  // from 0 to 4999, dragging the first end to 10000 swaps them into 4999 to 10000, a length of
  // 5002.
  int first = vertical_ ? Top() : Left();
  int last = first + Length() - 1;
  (index == 0 ? first : last) = vertical_ ? y : x;
  if (last < first) std::swap(first, last);
  if (vertical_)
    SetTop(first);
  else
    SetLeft(first);
  // Comes after the position, so a bar below the minimum is lengthened at its far end: 3000 to
  // 4999 becomes 3000 to 6999.
  SetLength(last - first + 1);
}

bool CDrawSyncBar::OnSaveInstance(TZelPropertyDataList* list) {
  // A named string keeps the text behind c_str() valid throughout the guarded block.
  const std::string function = std::string(kind_->type) + "::OnSaveInstance";
  ZEL_GUARD_BEGIN(function.c_str())
    if (!CDrawColorObject::OnSaveInstance(list)) return false;
    PropertyValue::SetText(list, PROP_ObjectType, kind_->type);
    // The key depends on the direction, and restoring must choose it the same way.
    PropertyValue::SetInt(list, vertical_ ? PROP_Height : PROP_Width, Length());
    return true;
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool CDrawSyncBar::OnRestoreInstance(const TZelPropertyDataList* list) {
  const std::string function = std::string(kind_->type) + "::OnRestoreInstance";
  ZEL_GUARD_BEGIN(function.c_str())
    if (!CDrawColorObject::OnRestoreInstance(list)) return false;
    const zx::CXmlElement* length = list->FindPropDataElement(vertical_ ? PROP_Height : PROP_Width);
    if (!length) return false;
    // A stored length below MinLength is raised to it here.
    SetLength(PropertyValue::Int(length));
    return true;
  ZEL_HANDLER_GUARD_END()
  return false;
}

}  // namespace TUML
