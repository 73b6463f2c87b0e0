/*
 * Selects the objects that lie inside a dragged band and deselects the others. The band runs from
 * the press to the current pointer position, taken from m_ptVirtual rather than m_ptGrid. A
 * release compares each object on the screen with the band, reports the resulting list once
 * through OnChangeSelected and switches the screen to rmNormal; a band without extent, or a right
 * press, goes to GiveUp instead.
 */
#include "ui/canvas/UMLScreenStateSelectRectObj.h"

#include <algorithm>

#include "base/log/ZelGuard.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

CUMLScreenStateSelectRectObj::~CUMLScreenStateSelectRectObj() { Clear(); }

void CUMLScreenStateSelectRectObj::Clear() {
  m_bDragging = false;
  m_ptBand[0] = TPoint();
  m_ptBand[1] = TPoint();
  SetCursor(crDefault);
}

// The drag may go in any direction, so the corners are sorted: (80, 20) and (30, 60) give (30, 20,
// 80, 60).
TRect CUMLScreenStateSelectRectObj::Band() const {
  return TRect(std::min(m_ptBand[0].x, m_ptBand[1].x), std::min(m_ptBand[0].y, m_ptBand[1].y),
               std::max(m_ptBand[0].x, m_ptBand[1].x), std::max(m_ptBand[0].y, m_ptBand[1].y));
}

// Callers clear m_bDragging first, so the repaint here is told there is no band.
void CUMLScreenStateSelectRectObj::GiveUp() {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  screen->DoDrawImage(nullptr);
  if (screen->OnSelectedRectObjAbort) screen->OnSelectedRectObjAbort(screen);
}

void CUMLScreenStateSelectRectObj::OnMouseMove(TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateSelectRectObj::OnMouseMove")
  SetCursor(crCross);
  if (!m_bDragging) return;
  const TRect old = Band();
  m_ptBand[1] = m_pContext->m_ptVirtual;
  // Paints over the old band; the paint's overlay draws the new one.
  RepaintArea(UnionRect(old, Band()));
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateSelectRectObj::OnMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateSelectRectObj::OnMouseDown")
  if (Button == mbLeft) {
    // The switch to this mode inside the Normal state's press cleared it;
    // the coming release must find its press.
    m_pContext->m_bButtonDown = true;
    m_bDragging = true;
    m_ptBand[0] = m_ptBand[1] = m_pContext->m_ptVirtual;
  } else if (Button == mbRight) {
    m_bDragging = false;
    GiveUp();
  }
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateSelectRectObj::OnMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateSelectRectObj::OnMouseUp")
  if (Button != mbLeft) return;
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  m_ptBand[1] = m_pContext->m_ptVirtual;
  const TRect band = Band();
  // Only a band with neither width nor height is given up; one from (10, 10) to (50, 10) goes on
  // to the test below.
  if (band.Left == band.Right && band.Top == band.Bottom) {
    m_bDragging = false;
    GiveUp();
    return;
  }
  const int zoom = screen->GetZoom();
  CDrawObjectList selection;
  for (int i = 0; i < screen->GetDrawObjectCount(); ++i) {
    CDrawObject* obj = screen->GetDrawObject(i);
    const TRect r = obj->FitRect(zoom, false);
    // Edges may touch: a band (0, 0, 100, 100) takes an object at (10, 10, 100, 90) but not one at
    // (10, 10, 101, 90).
    if (band.Left <= r.Left && band.Top <= r.Top && r.Right <= band.Right && r.Bottom <= band.Bottom) {
      if (!obj->selected_) obj->Selected(true);
      selection.push_back(obj);
    } else if (obj->selected_) {
      obj->Selected(false);
    }
  }
  screen->DoDrawImage(nullptr);
  // The whole new selection, announced here rather than by the context.
  if (screen->OnChangeSelected) screen->OnChangeSelected(screen, selection);
  Clear();
  // Comes last because the switch puts another state in this one's place.
  screen->SetRunMode(CUmlScreenModel::rmNormal);
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateSelectRectObj::OnDraw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  DrawSelectLocation(canvas, origin, m_bDragging, m_ptBand[0], m_ptBand[1]);
}

}  // namespace TUML
