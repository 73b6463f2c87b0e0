#include "base/log/ZelGuard.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/UMLScreenStateNormal.h"
#include "ui/canvas/ZelUmlScreen.h"

// The Normal state's release: settles and reports what the drag did.
namespace TUML {

void CUMLScreenStateNormal::OnMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateNormal::OnMouseUp")
  CDrawObject* dragged = m_pContext->m_pDragObject;
  if (!dragged) {
    Clear();
    return;
  }
  if (Button != mbLeft) return;
  // Each report may run a handler that ends the gesture (removing a figure
  // it holds); the release stops there.
  ReportMove();
  if (m_bAborted) return;
  ReportHandle(dragged);
  if (m_bAborted) return;
  if (m_iMoveX == 0 && m_iMoveY == 0) Click(dragged, Shift);
  const bool hadCandidate = m_pHierarchyParent != nullptr;
  Clear();
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  screen->ClearCnnPnt(true);
  // The former drop target loses its hatching.
  if (hadCandidate) screen->DoDrawImage(nullptr);
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateNormal::ReportMove() {
  CDrawObjectList moved;
  ObjectInfoList oldinfo;
  for (const auto& [obj, info] : m_MoveObjects) {
    if (obj->Left() == info.Position.x && obj->Top() == info.Position.y) continue;
    moved.push_back(obj);
    oldinfo.push_back(info);
  }
  if (moved.empty()) return;
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  // Over no container the moved figures leave theirs.
  screen->ChangeHierarchyParent(moved, m_pHierarchyParent ? m_pHierarchyParent->ID() : AnsiString());
  if (screen->OnObjectMoved) screen->OnObjectMoved(screen, moved, oldinfo);
}

void CUMLScreenStateNormal::ReportHandle(CDrawObject* obj) {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  if (m_iInnerObjectID != -1) {
    const TPoint pos = obj->InnerObjectCurrentPosition(m_iInnerObjectID);
    if (!(pos == m_ptInnerInitPos) && screen->OnInnerObjectMoved) {
      screen->OnInnerObjectMoved(screen, obj, m_iInnerObjectID, m_ptInnerInitPos, pos.x - m_ptInnerInitPos.x,
                                 pos.y - m_ptInnerInitPos.y);
      if (m_bAborted) return;
    }
  }
  if (m_iResizePnt == -1) return;
  // Reported also when the handle stayed where it was.
  const CDrawObjectList list{obj};
  if (m_ciBefore.ObjID().IsEmpty()) {
    if (screen->OnObjectResized) screen->OnObjectResized(screen, list, m_rcOriginal, m_iResizePnt, m_ptOriginal);
  } else if (screen->OnObjectChangeCnnPnt) {
    screen->OnObjectChangeCnnPnt(screen, list, m_iResizePnt, m_ciBefore, m_ciAfter);
  }
}

void CUMLScreenStateNormal::Click(CDrawObject* obj, TShiftState Shift) {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  const int zoom = screen->GetZoom();
  if (Shift.Contains(ssShift)) {
    SelectWithRepaint(obj, !obj->selected_, zoom);
    return;
  }
  SelectAlone(obj, zoom);
}

}  // namespace TUML
