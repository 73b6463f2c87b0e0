/*
 * Runs the connection gesture from press to release. OnMouseDown stores the start end, OnMouseMove
 * stretches the line, and OnMouseUp searches for the other end and fires OnCnnPnt. m_bConnecting
 * is true only in between, and OnDraw and Holds depend on it as well. The derived class decides
 * through SearchPoint which position is used.
 */
#include "ui/canvas/UMLScreenStateLineGesture.h"

#include "base/log/ZelGuard.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

namespace {

// Where an end lies on its figure: a connection point, or an offset from the top-left corner.
TPoint EndPoint(const CDrawObject* obj, const CDrawCnctInfo& ci) {
  // With the figure's corner at (1000, 2000), an offset of (300, 50) gives (1300, 2050).
  if (!ci.IsPosition()) return obj->CnnPnt(ci.CnctPnt());
  const TPoint offset = ci.Position();
  return TPoint(obj->Left() + offset.x, obj->Top() + offset.y);
}

}  // namespace

CUMLScreenStateLineGesture::CUMLScreenStateLineGesture(CUMLScreenContext* pContext, const Names& names)
    : CUMLScreenState(pContext), m_Names(names) {
  // Clear must not call SearchPoint, which has no implementation yet while this constructor runs,
  // nor any longer in the destructor.
  Clear();
}

CUMLScreenStateLineGesture::~CUMLScreenStateLineGesture() { Clear(); }

void CUMLScreenStateLineGesture::Clear() {
  m_bConnecting = false;
  m_ptLine[0] = m_ptLine[1] = TPoint();
  m_ciLine[0] = m_ciLine[1] = CDrawCnctInfo();
  SetCursor(crDefault);
}

// Only the start figure counts; the other end is looked up again at the release.
bool CUMLScreenStateLineGesture::Holds(const CDrawObject* obj) const {
  return m_bConnecting && obj->ID() == m_ciLine[0].ObjID();
}

bool CUMLScreenStateLineGesture::FindEnd(const AnsiString& skipID, CDrawCnctInfo& ci) const {
  ci = CDrawCnctInfo();
  return m_pContext->m_pScreen->FindNearCnnPnt(skipID, &ci, SearchPoint(), nullptr);
}

void CUMLScreenStateLineGesture::OnMouseMove(TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN(m_Names.move)
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  screen->DrawCnnPnt(m_pContext->m_ptVirtual);
  // The start figure's own ends do not invite a release; the search only picks the cursor.
  CDrawCnctInfo ci;
  SetCursor(FindEnd(m_ciLine[0].ObjID(), ci) ? crHandPoint : crCross);
  if (!Shift.Contains(ssLeft) || !m_bConnecting) return;
  // Taken before the end moves, so one repaint removes the old line and shows the new one.
  const TRect old = Spanned(m_ptLine[0], m_ptLine[1]);
  m_ptLine[1] = SearchPoint();
  RepaintArea(UnionRect(old, Spanned(m_ptLine[0], m_ptLine[1])));
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateLineGesture::OnMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN(m_Names.down)
  if (Button != mbLeft) return;
  // A press handed on after a mode switch arrives with the flag cleared.
  m_pContext->m_bButtonDown = true;
  CDrawCnctInfo ci;
  // A press that finds no end leaves m_bConnecting false, and the moves and release after it draw
  // and report nothing.
  if (!FindEnd(AnsiString(), ci)) return;
  const CDrawObject* obj = m_pContext->m_pScreen->FindDrawObject(ci.ObjID());
  if (!obj) return;
  m_bConnecting = true;
  m_ptLine[0] = m_ptLine[1] = EndPoint(obj, ci);
  // Both ends start equal, so a release that finds no end compares equal in OnMouseUp and reports
  // nothing.
  m_ciLine[0] = m_ciLine[1] = ci;
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateLineGesture::OnMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN(m_Names.up)
  if (Button != mbLeft || !m_bConnecting) return;
  // Ends the gesture on every path, a failure included.
  struct ClearAtEnd {
    CUMLScreenStateLineGesture* state;
    ~ClearAtEnd() { state->Clear(); }
  } clearAtEnd{this};
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  // Cleared before the repaint so that OnDraw leaves the line out; the points are still needed for
  // its area.
  m_bConnecting = false;
  RepaintArea(Spanned(m_ptLine[0], m_ptLine[1]));
  CDrawCnctInfo ci;
  if (FindEnd(AnsiString(), ci)) m_ciLine[1] = ci;
  if (m_ciLine[1] == m_ciLine[0]) return;
  CDrawObject* start = screen->FindDrawObject(m_ciLine[0].ObjID());
  CDrawObject* end = screen->FindDrawObject(m_ciLine[1].ObjID());
  // If the event changes the run mode, this state is retired but lives until Finish, so clearAtEnd
  // can still reset it.
  if (start && end && screen->OnCnnPnt) screen->OnCnnPnt(screen, start, m_ciLine[0], end, m_ciLine[1]);
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateLineGesture::OnDraw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  if (m_pContext->m_pScreen && m_bConnecting) m_pContext->m_pScreen->DrawFocusLine(canvas, m_ptLine[0], m_ptLine[1]);
}

}  // namespace TUML
