/*
 * Gives the run mode states their common tools: recording selection changes, setting the cursor,
 * repainting widened areas and drawing the band of a location gesture. They all reach the screen
 * through the context. The band is drawn by inverting, so the pen's mode is switched for it and
 * put back afterwards.
 */
#include "ui/canvas/UMLScreenState.h"

#include <algorithm>
#include <cstdint>

#include "Graphics.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

namespace {

// Virtual units to the paint's canvas units: through client pixels at the
// zoom and back, each step truncating toward zero in 32 bits.
int ToCanvasUnit(int v, int origin, int zoom) {
  // At zoom 75, v 1050 and origin 0 give 10, then 7 client pixels, then 9 canvas units. The zoom
  // must not be 0.
  const auto d = static_cast<std::int32_t>((static_cast<std::int64_t>(v) - origin) / 100);
  const auto client = static_cast<std::int32_t>(static_cast<std::int64_t>(d) * zoom / 100);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(client) * 100 / zoom);
}

TRect Normalised(TRect r) {
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
  return r;
}

}  // namespace

bool CUMLScreenState::Holds(const CDrawObject* obj) const { return m_pContext && m_pContext->m_pDragObject == obj; }

// Records the figure even if the flag already had this value. The next Prepare empties the record.
void CUMLScreenState::ChangeSelected(CDrawObject* obj, bool selected) {
  obj->Selected(selected);
  m_bSelectChanged = true;
  m_SelectChangedList.push_back(obj);
}

void CUMLScreenState::SetCursor(Controls::TCursor cursor) const {
  // The context's destructor clears m_pScreen before it deletes the states, and their resets still
  // call this.
  if (m_pContext && m_pContext->m_pScreen) m_pContext->m_pScreen->SetCursor(cursor);
}

void CUMLScreenState::RepaintArea(TRect r) const {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  screen->ModifyRectSize(r);
  screen->DoDrawImage(&r);
}

void CUMLScreenState::RepaintAreas(std::vector<TRect> areas) const {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  // Widened in this method's own copy; the caller's areas stay as they were.
  for (TRect& r : areas) screen->ModifyRectSize(r);
  screen->DoDrawImages(areas);
}

void CUMLScreenState::RepaintAreas(std::vector<TRect> areas, CPaintBoundsIndex& index) const {
  TZelUmlScreen* screen = m_pContext->m_pScreen;
  for (TRect& r : areas) screen->ModifyRectSize(r);
  screen->DoDrawImagesNear(areas, index);
}

TPoint CUMLScreenState::ToCanvas(const TPoint& p, const TPoint& origin) const {
  const int zoom = m_pContext->m_pScreen->GetZoom();
  return TPoint(ToCanvasUnit(p.x, origin.x, zoom), ToCanvasUnit(p.y, origin.y, zoom));
}

void CUMLScreenState::DrawSelectLocation(TCanvas* canvas, const TPoint& origin, bool active, const TPoint& p1,
                                         const TPoint& p2) const {
  if (!m_pContext || !active || !m_pContext->m_pScreen) return;
  const TZelUmlScreen* screen = m_pContext->m_pScreen;
  auto toCanvas = [&](const TPoint& p) { return ToCanvas(p, origin); };
  TPen* pen = canvas->GetPen();
  const TPenMode mode = pen->GetMode();
  pen->SetMode(pmNot);
  switch (screen->GetSelectLocationKind()) {
    case CUmlScreenModel::slkRect: {
      // Lets the band be dragged in either direction: x from 500 to 200 becomes 200 to 500, and
      // the far edge then moves to 400.
      TRect r = Normalised(TRect(p1.x, p1.y, p2.x, p2.y));
      // The band's far edges are the last units inside it.
      if (r.Left != r.Right) r.Right -= 100;
      if (r.Top != r.Bottom) r.Bottom -= 100;
      // A band narrower than 100 units has just turned over: 200 to 250 became 200 to 150, and is
      // put back in order as 150 to 200.
      r = Normalised(r);
      const TPoint a = toCanvas(TPoint(r.Left, r.Top));
      const TPoint b = toCanvas(TPoint(r.Right, r.Bottom));
      // The first corner is repeated to close the outline; 4 is the index of that last point.
      const TPoint outline[] = {a, TPoint(b.x, a.y), b, TPoint(a.x, b.y), a};
      canvas->Polyline(outline, 4);
      break;
    }
    case CUmlScreenModel::slkLine: {
      const TPoint a = toCanvas(p1);
      const TPoint b = toCanvas(p2);
      canvas->MoveTo(a.x, a.y);
      canvas->LineTo(b.x, b.y);
      break;
    }
    default:
      break;
  }
  pen->SetMode(mode);
}

}  // namespace TUML
