/*
 * Lets the user drag a band between two grid points and hands both to the screen's
 * OnSelectedLocation handler. A left press sets both ends, moves during the drag shift only the
 * second, and the release sends the points before the state is cleared. m_bDragging decides
 * whether a move repaints and is passed on to the overlay drawing.
 */
#include "ui/canvas/UMLScreenStateRectPos.h"

#include "base/log/ZelGuard.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

CUMLScreenStateRectPos::~CUMLScreenStateRectPos() { Clear(); }

void CUMLScreenStateRectPos::Clear() {
  m_bDragging = false;
  m_ptBand[0] = TPoint();
  m_ptBand[1] = TPoint();
  SetCursor(crDefault);
}

void CUMLScreenStateRectPos::OnMouseMove(TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateRectPos::OnMouseMove")
  SetCursor(crCross);
  if (!m_bDragging) return;
  // Taken before the end moves: pressed at (10, 10) and dragged from (50, 40) to (30, 60), the
  // repaint covers (10, 10) to (50, 60).
  const TRect old = Spanned(m_ptBand[0], m_ptBand[1]);
  m_ptBand[1] = m_pContext->m_ptGrid;
  // Paints over the old band; the paint's overlay draws the new one.
  RepaintArea(UnionRect(old, Spanned(m_ptBand[0], m_ptBand[1])));
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateRectPos::OnMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateRectPos::OnMouseDown")
  if (Button == mbLeft) {
    // A press handed on after a mode switch arrives with the flag cleared.
    m_pContext->m_bButtonDown = true;
    m_bDragging = true;
    m_ptBand[0] = m_ptBand[1] = m_pContext->m_ptGrid;
  } else if (Button == mbRight) {
    TZelUmlScreen* screen = m_pContext->m_pScreen;
    // Cleared before the repaint, so that paint is told there is no band.
    m_bDragging = false;
    screen->DoDrawImage(nullptr);
    if (screen->OnSelectedLocationAbort) screen->OnSelectedLocationAbort(screen);
  }
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateRectPos::OnMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateRectPos::OnMouseUp")
  if (Button != mbLeft) return;
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  m_ptBand[1] = m_pContext->m_ptGrid;
  // Still dragging: the band shows at its final place.
  screen->DoDrawImage(nullptr);
  // The points go out in press order, start first, and before Clear zeroes them.
  if (screen->OnSelectedLocation) screen->OnSelectedLocation(screen, m_ptBand, 2);
  Clear();
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateRectPos::OnDraw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  DrawSelectLocation(canvas, origin, m_bDragging, m_ptBand[0], m_ptBand[1]);
}

}  // namespace TUML
