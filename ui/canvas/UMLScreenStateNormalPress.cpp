#include "base/log/ZelGuard.h"
#include "ui/canvas/DrawCnctIF.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/UMLScreenStateNormal.h"
#include "ui/canvas/ZelUmlScreen.h"

// The Normal state's press: what the gesture that starts here acts on.
namespace TUML {

void CUMLScreenStateNormal::OnMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateNormal::OnMouseDown")
  if (Button == mbMiddle) return;
  if (Button == mbRight) {
    PressRight(Shift);
    return;
  }
  // The second press of a double click: the double click handles it.
  if (Shift.Contains(ssDouble)) return;
  CUMLScreenContext* context = m_pContext;
  TZelUmlScreen* screen = context->m_pScreen;
  context->m_bButtonDown = true;
  context->m_pDragObject = nullptr;
  m_iResizePnt = -1;
  const TPoint at = context->m_ptVirtual;
  if (screen->GetResizePnt(at, context->m_pDragObject, m_iResizePnt, m_rcOriginal, m_ptOriginal)) {
    PressHandle(Button, Shift, X, Y);
    return;
  }
  CDrawObject* obj = screen->GetObjectAt(at);
  if (!obj) {
    PressCanvas(Button, Shift, X, Y);
    return;
  }
  context->m_pDragObject = obj;
  const int zoom = screen->GetZoom();
  m_iInnerObjectID = obj->HitTestInnerObject(at.x, at.y, zoom);
  // A figure alone: the moves and the release decide between a move and a click.
  if (m_iInnerObjectID == -1) return;
  m_ptInnerInitPos = obj->InnerObjectCurrentPosition(m_iInnerObjectID);
  SelectAlone(obj, zoom);
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateNormal::PressRight(TShiftState Shift) {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  CDrawObject* pressed = screen->GetObjectAt(m_pContext->m_ptVirtual);
  if (!pressed) return;
  if (!Shift.Contains(ssShift)) {
    for (CDrawObject* obj : screen->GetSelectedList())
      if (obj != pressed && obj->selected_) ChangeSelected(obj, false);
  }
  const bool was = pressed->selected_;
  pressed->Selected(true);
  m_SelectChangedList.push_back(pressed);
  if (!was) m_bSelectChanged = true;
  screen->DoDrawImage(nullptr);
}

void CUMLScreenStateNormal::PressHandle(TMouseButton Button, TShiftState Shift, int X, int Y) {
  CUMLScreenContext* context = m_pContext;
  TZelUmlScreen* screen = context->m_pScreen;
  CDrawObject* owner = context->m_pDragObject;
  const auto type = owner->ResizePntType(m_iResizePnt);
  if (auto* line = dynamic_cast<CDrawCnctIF*>(owner); line && (type == CDrawObject::CnctEnd ||
                                                              type == CDrawObject::FreeEnd)) {
    // An unknown end leaves both empty: the release reports a resize then.
    CDrawCnctInfo end;
    line->CnctPnt(m_iResizePnt, &end);
    m_ciBefore = end;
    m_ciAfter = end;
    return;
  }
  if (!screen->OnObjectMouseDown) return;
  const auto mode = screen->GetRunMode();
  bool abort = false;
  screen->OnObjectMouseDown(screen, context->m_ptVirtual, Shift, owner, m_iResizePnt, abort);
  if (m_bAborted) return;
  // Taken over: the state of the new mode gets the same press.
  if (abort && screen->GetRunMode() != mode) context->m_pState->OnMouseDown(Button, Shift << ssLeft, X, Y);
}

void CUMLScreenStateNormal::PressCanvas(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  for (CDrawObject* obj : screen->GetSelectedList())
    if (obj->selected_) ChangeSelected(obj, false);
  screen->DoDrawImage(nullptr);
  // The band starts at this press.
  screen->SetRunMode(CUmlScreenModel::rmSelectRectObj);
  m_pContext->m_pState->OnMouseDown(Button, Shift, X, Y);
}

}  // namespace TUML
