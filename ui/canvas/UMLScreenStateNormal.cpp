#include "ui/canvas/UMLScreenStateNormal.h"

#include <cstdlib>
#include <vector>

#include "Graphics.h"
#include "base/log/ZelGuard.h"
#include "ui/canvas/ChangedAreas.h"
#include "ui/canvas/SelectionMarksArea.h"
#include "ui/canvas/DrawCnctIF.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/ZelUmlScreen.h"

// The Normal state's members, the pointer moves and the double click.
namespace TUML {

CUMLScreenStateNormal::~CUMLScreenStateNormal() { Clear(); }

bool CUMLScreenStateNormal::Holds(const CDrawObject* obj) const {
  return CUMLScreenState::Holds(obj) || obj == m_pHierarchyParent ||
         m_MoveObjects.count(const_cast<CDrawObject*>(obj)) != 0;
}

void CUMLScreenStateNormal::Clear() {
  ZEL_GUARD_BEGIN("CUMLScreenStateNormal::Clear")
  // A retired state's reset leaves the gesture of its successor alone.
  if (m_pContext->m_pState == this) m_pContext->m_pDragObject = nullptr;
  m_MoveObjects.clear();
  m_iMoveX = 0;
  m_iMoveY = 0;
  m_iInnerObjectID = -1;
  m_iResizePnt = -1;
  m_ciBefore = CDrawCnctInfo();
  m_ciAfter = CDrawCnctInfo();
  m_pHierarchyParent = nullptr;
  m_PaintIndex.Clear();
  SetCursor(crDefault);
  ZEL_RETHROW_GUARD_END()
}

void CUMLScreenStateNormal::ClearAllSelectedObjects(TZelUmlScreen* screen, int zoom) {
  ZEL_GUARD_BEGIN("CUMLScreenStateNormal::ClearAllSelectedObjects")
  CSelectionMarksArea marks(zoom);
  DeselectOthers(screen, marks);
  RepaintMarks(marks);
  ZEL_RETHROW_GUARD_END()
}

void CUMLScreenStateNormal::DeselectOthers(TZelUmlScreen* screen, CSelectionMarksArea& marks) {
  const CDrawObject* spared = m_pContext->m_pDragObject;
  // The selection the screen keeps, in list order: a click does not walk
  // every object of a large diagram.
  for (CDrawObject* obj : screen->GetSelectedList()) {
    if (obj == spared || !obj->selected_) continue;
    marks.Change(obj, [&] { ChangeSelected(obj, false); });
  }
}

// One repaint for the marks that go and the one that comes: each repaint
// shows the whole picture on screen again.
void CUMLScreenStateNormal::SelectAlone(CDrawObject* obj, int zoom) {
  CSelectionMarksArea marks(zoom);
  DeselectOthers(m_pContext->m_pScreen, marks);
  if (!obj->selected_) marks.Change(obj, [&] { ChangeSelected(obj, true); });
  RepaintMarks(marks);
}

void CUMLScreenStateNormal::SelectWithRepaint(CDrawObject* obj, bool selected, int zoom) {
  CSelectionMarksArea marks(zoom);
  marks.Change(obj, [&] { ChangeSelected(obj, selected); });
  RepaintMarks(marks);
}

void CUMLScreenStateNormal::RepaintMarks(const CSelectionMarksArea& marks) const {
  TRect area;
  if (marks.Area(area)) RepaintArea(area);
}

void CUMLScreenStateNormal::OnDblClickPre(TShiftState& Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateNormal::OnDblClickPre")
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  CDrawObject* clicked = screen->GetObjectAt(m_pContext->m_ptVirtual);
  if (!clicked) return;
  for (CDrawObject* obj : screen->GetSelectedList())
    if (obj != clicked && obj->selected_) obj->Selected(false);
  clicked->Selected(true);
  screen->DoDrawImage(nullptr);
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateNormal::OnMouseMove(TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateNormal::OnMouseMove")
  CDrawObject* dragged = m_pContext->m_pDragObject;
  const int zoom = m_pContext->m_pScreen->GetZoom();
  if (dragged && !Shift.Contains(ssLeft) && !Shift.Contains(ssRight) && !Shift.Contains(ssMiddle)) {
    // The button came up where the screen did not see it.
    m_pContext->DoAbort();
    return;
  }
  if (m_iResizePnt != -1 && dragged) {
    DragHandle(dragged, zoom);
    return;
  }
  if (m_iInnerObjectID != -1 && dragged) {
    DragInnerObject(dragged, zoom);
    return;
  }
  if (m_MoveObjects.empty()) Hover();
  if (dragged && Shift.Contains(ssLeft)) MoveStep(Shift, X, Y);
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateNormal::Hover() {
  CDrawObject* owner = nullptr;
  int index = -1;
  if (!m_pContext->m_pScreen->GetResizePnt(m_pContext->m_ptVirtual, owner, index, m_rcOriginal, m_ptOriginal)) {
    SetCursor(crDefault);
    return;
  }
  switch (owner->ResizePntType(index)) {
    case CDrawObject::Corner:
    case CDrawObject::CnctEnd:
    case CDrawObject::FreeEnd:
      SetCursor(crSizeAll);
      break;
    case CDrawObject::TopBottom:
      SetCursor(crSizeNS);
      break;
    case CDrawObject::LeftRight:
      SetCursor(crSizeWE);
      break;
    default:
      break;
  }
}

void CUMLScreenStateNormal::DragHandle(CDrawObject* obj, int zoom) {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  const TPoint grid = m_pContext->m_ptGrid;
  const auto type = obj->ResizePntType(m_iResizePnt);
  if (type != CDrawObject::CnctEnd && type != CDrawObject::FreeEnd) {
    obj->DoResize(m_iResizePnt, grid.x, grid.y, zoom);
    screen->FireColleagueUpdate(obj, nullptr);
    screen->DoDrawImage(nullptr);
    return;
  }
  screen->DrawCnnPnt(m_pContext->m_ptVirtual);
  CDrawCnctInfo nearEnd;
  // Over empty space the end stays at the point it last snapped to.
  if (!screen->FindNearCnnPnt(obj->ID(), &nearEnd, grid, obj)) return;
  CDrawObject* target = screen->FindDrawObject(nearEnd.ObjID());
  m_ciAfter = nearEnd;
  auto* line = dynamic_cast<CDrawCnctIF*>(obj);
  CDrawCnctInfo current;
  if (!line || !line->CnctPnt(m_iResizePnt, &current) || current == nearEnd) return;
  screen->SetRedraw(false);
  try {
    obj->DoResizeEx(m_iResizePnt, target, nearEnd, zoom);
    screen->FireColleagueUpdate(obj, nullptr);
  } catch (...) {
    screen->SetRedraw(true);
    throw;
  }
  screen->SetRedraw(true);
}

void CUMLScreenStateNormal::DragInnerObject(CDrawObject* obj, int zoom) {
  const TPoint now = obj->InnerObjectCurrentPosition(m_iInnerObjectID);
  const TPoint v = m_pContext->m_ptVirtual;
  const TPoint d = m_pContext->m_ptDownVirtual;
  const TPoint target(m_ptInnerInitPos.x + v.x - d.x, m_ptInnerInitPos.y + v.y - d.y);
  if (target == now) return;
  // Where the object painted before and paints after: an empty label's
  // frame too, and only strips of a long line.
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  CChangedAreas changed(*screen, screen->GetCanvas(), zoom);
  changed.WatchOne(obj);
  obj->MoveInnerObject(m_iInnerObjectID, zoom, target.x - now.x, target.y - now.y);
  std::vector<TRect> areas;
  if (changed.Areas(areas)) RepaintAreas(areas);
}

void CUMLScreenStateNormal::MoveStep(TShiftState Shift, int X, int Y) {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  CDrawObject* dragged = m_pContext->m_pDragObject;
  const int zoom = screen->GetZoom();
  SetCursor(m_MoveObjects.size() <= 1 ? crDrag : crMultiDrag);
  const TPoint down = m_pContext->m_ptDownVirtual;
  int dx = m_pContext->m_ptVirtual.x - down.x;
  int dy = m_pContext->m_ptVirtual.y - down.y;
  if (dx == 0 && dy == 0) return;
  if (screen->OnObjectMouseDown) {
    const auto mode = screen->GetRunMode();
    bool abort = false;
    screen->OnObjectMouseDown(screen, down, Shift, dragged, -1, abort);
    if (m_bAborted) return;
    if (abort) {
      if (screen->GetRunMode() != mode) m_pContext->m_pState->OnMouseDown(mbLeft, Shift, X, Y);
      return;
    }
  }
  if (!dragged->selected_) {
    if (!Shift.Contains(ssShift)) ClearAllSelectedObjects(screen, zoom);
    ChangeSelected(dragged, true);
    RepaintArea(dragged->DrawingRect(zoom));
  }
  // A new move measures the objects anew.
  if (m_MoveObjects.empty()) m_PaintIndex.Clear();
  // The selected objects that can move, front to back, and whether a
  // connection point shows: one pass over the screen serves the offset,
  // the areas, the moves and the repaint.
  std::vector<CDrawObject*> moving;
  bool cnnPntShown = false;
  for (int i = 0; i < screen->GetDrawObjectCount(); ++i) {
    CDrawObject* obj = screen->GetDrawObject(i);
    if (obj->selected_ && obj->CanMove()) moving.push_back(obj);
    cnnPntShown = cnnPntShown || obj->CnnPntView();
  }
  MoveOffset(moving, Shift, dx, dy);
  m_iMoveX = dx;
  m_iMoveY = dy;
  // What the move changes is repainted, not the whole view: the moved
  // objects, what they carry and the lines following them, where they were
  // and where they go, and the drop target's hatching that comes or goes.
  CChangedAreas changed(*screen, screen->GetCanvas(), zoom);
  changed.Watch(moving);
  changed.WatchOne(m_pHierarchyParent);
  for (CDrawObject* obj : moving) {
    // A child of a selected container moves only with it.
    if (screen->IsParentSelected(obj)) continue;
    const TPoint was(obj->Left(), obj->Top());
    auto it = m_MoveObjects.find(obj);
    if (it == m_MoveObjects.end()) {
      CUmlScreenMoveObjectInfo info;
      info.Position = was;
      info.ZOrder = screen->GetDrawObjectZOrder(obj);
      info.ParentID = obj->hierarchyParentID_;
      it = m_MoveObjects.emplace(obj, info).first;
    }
    // From the start position, so the grid's rounding never adds up.
    obj->SetLeft(it->second.Position.x + dx);
    obj->SetTop(it->second.Position.y + dy);
    screen->FireColleagueUpdate(obj, nullptr);
    screen->ChangeHierarchyObject(obj, was);
  }
  if (screen->IsHierarchyChildren(m_MoveObjects))
    m_pHierarchyParent = screen->FindHierarchyParent(m_pContext->m_ptVirtual, m_MoveObjects);
  changed.WatchOne(m_pHierarchyParent);
  m_PaintIndex.Changed(changed.Watched());
  // The mark of the nearest connection point follows the pointer anywhere.
  if (cnnPntShown) {
    screen->DoDrawImage(nullptr);
    return;
  }
  std::vector<TRect> areas;
  if (changed.Areas(areas)) RepaintAreas(areas, m_PaintIndex);
}

void CUMLScreenStateNormal::MoveOffset(const std::vector<CDrawObject*>& moving, TShiftState Shift, int& dx,
                                       int& dy) const {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  bool any = false;
  TRect u;
  for (const CDrawObject* obj : moving) {
    // The objects stand at the last offset; this is where the new one puts them.
    TRect r = obj->Rect();
    r.Offset(dx - m_iMoveX, dy - m_iMoveY);
    u = any ? UnionRect(u, r) : r;
    any = true;
  }
  if (!any) return;
  TRect u0 = u;
  u0.Offset(-dx, -dy);
  const bool alt = Shift.Contains(ssAlt);
  if (screen->IsGridAlignment(alt)) {
    // The union of the moved objects snaps, not the pointer.
    const TPoint corner = screen->ConvertGridAlignment(TPoint(u.Left, u.Top), alt);
    u.Offset(corner.x - u.Left, corner.y - u.Top);
    dx = u.Left - u0.Left;
    dy = u.Top - u0.Top;
  }
  if (Shift.Contains(ssShift)) {
    if (std::abs(u0.Left - u.Left) > std::abs(u0.Top - u.Top))
      dy = 0;
    else
      dx = 0;
  }
}

}  // namespace TUML
