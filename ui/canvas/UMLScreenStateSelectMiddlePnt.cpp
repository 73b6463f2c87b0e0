/*
 * Drags the middle point of a three-point line while its two neighbours stay put. The press copies
 * the neighbours from the screen, so they must be set there first; moves and the release replace
 * only the middle point with the pointer's grid point. IsStraight serves both the overlay's colour
 * and the flag given to OnEndMiddlePnt, so the user sees during the drag what a release would
 * report.
 */
#include "ui/canvas/UMLScreenStateSelectMiddlePnt.h"

#include <algorithm>

#include "Graphics.h"
#include "base/geometry/ZelGeometry.h"
#include "base/log/ZelGuard.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

namespace {

constexpr double kStraightDistance = 500.0;

}  // namespace

CUMLScreenStateSelectMiddlePnt::CUMLScreenStateSelectMiddlePnt(CUMLScreenContext* pContext)
    : CUMLScreenState(pContext) {
  Clear();
}

CUMLScreenStateSelectMiddlePnt::~CUMLScreenStateSelectMiddlePnt() { Clear(); }

void CUMLScreenStateSelectMiddlePnt::Clear() {
  m_bDragging = false;
  for (TPoint& p : m_ptLine) p = TPoint();
  SetCursor(crDefault);
}

// With neighbours (0, 0) and (2000, 0), a middle point at (900, 300) is 300 away and counts as
// straight; at (900, 500) it is exactly at the limit and does not.
bool CUMLScreenStateSelectMiddlePnt::IsStraight() const {
  if (!m_pContext || !m_pContext->m_pScreen) return false;
  const TPoint& a = m_ptLine[0];
  const TPoint& m = m_ptLine[1];
  const TPoint& b = m_ptLine[2];
  return zel::DistanceSegmentPoint(a.x, a.y, b.x, b.y, m.x, m.y) < kStraightDistance;
}

void CUMLScreenStateSelectMiddlePnt::OnMouseMove(TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateSelectMiddlePnt::OnMouseMove")
  SetCursor(crCross);
  if (!m_bDragging) return;
  const TPoint& at = m_pContext->m_ptGrid;
  // Moving the bend changes both segments, so the area takes in both neighbours and the old and
  // new middle points. The old one must be added before it is overwritten.
  TRect r(m_ptLine[0].x, m_ptLine[0].y, m_ptLine[0].x, m_ptLine[0].y);
  Widen(r, m_ptLine[1]);
  Widen(r, m_ptLine[2]);
  Widen(r, at);
  m_ptLine[1] = at;
  RepaintArea(r);
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateSelectMiddlePnt::OnMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateSelectMiddlePnt::OnMouseDown")
  if (Button != mbLeft) return;
  // The switch to this mode inside the Normal state's press cleared it.
  m_pContext->m_bButtonDown = true;
  const TZelUmlScreen* screen = m_pContext->m_pScreen;
  m_bDragging = true;
  m_ptLine[0] = screen->MiddlePntBefore;
  m_ptLine[1] = m_pContext->m_ptGrid;
  m_ptLine[2] = screen->MiddlePntAfter;
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateSelectMiddlePnt::OnMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("CUMLScreenStateSelectMiddlePnt::OnMouseUp")
  if (Button != mbLeft) return;
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  m_ptLine[1] = m_pContext->m_ptGrid;
  // Still dragging: the feedback shows at its final place.
  screen->DoDrawImage(nullptr);
  const bool straight = IsStraight();
  if (screen->OnEndMiddlePnt) screen->OnEndMiddlePnt(screen, m_ptLine[1], straight);
  Clear();
  ZEL_HANDLER_GUARD_END()
}

void CUMLScreenStateSelectMiddlePnt::OnDraw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  if (!m_pContext->m_pScreen || !m_bDragging) return;
  TPoint line[3];
  for (int i = 0; i < 3; ++i) line[i] = ToCanvas(m_ptLine[i], origin);
  TPen* pen = canvas->GetPen();
  // The pen belongs to the canvas, so its mode and colour are saved here and put back after
  // drawing.
  const TPenMode mode = pen->GetMode();
  const TColor color = pen->GetColor();
  pen->SetMode(pmCopy);
  // Tested on the stored points, not the shifted canvas ones, to agree with the test at the
  // release.
  const bool straight = IsStraight();
  pen->SetColor(straight ? clRed : clBlue);
  // Straight: the segment without the bend.
  if (straight) line[1] = line[2];
  canvas->Polyline(line, 2);
  pen->SetColor(color);
  pen->SetMode(mode);
}

}  // namespace TUML
