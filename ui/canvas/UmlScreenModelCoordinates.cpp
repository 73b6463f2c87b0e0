/*
 * Translates between pixels of the image control and the diagram's virtual units, 100 to a pixel
 * at zoom 100, and works out what a point hits, where it snaps and whether a drag scrolls the
 * view. Each conversion reads the view point and zoom afresh, so a kept client position stands for
 * another virtual point once the view has moved. The hit tests walk front-most-first lists and
 * stop at the first hit. SetRunMode passes the new mode to the interaction context, whose dragged
 * object in turn decides whether DragScroll acts.
 */
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Forms.h"
#include "Graphics.h"
#include "base/regex/CommFuncBCB.h"
#include "ui/canvas/UmlScreenContextIF.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenViewIF.h"

// Coordinates, hit tests, run mode, drag scrolling and grid snapping.
namespace TUML {

namespace {

// Per axis in 32 bits, truncating toward zero; the wider intermediate only
// keeps an overflow from being undefined.
int ToVirtual(int client, int viewPoint, int zoom) {
  // Cut to a whole pixel before scaling, so the result lies a multiple of 100 from the view point:
  // client 5 at zoom 150 gives 500 / 150 = 3, thus viewPoint + 300.
  const auto q = static_cast<std::int32_t>(static_cast<std::int64_t>(client) * 100 / zoom);
  return static_cast<std::int32_t>(viewPoint + static_cast<std::int64_t>(q) * 100);
}

// Not an exact inverse of ToVirtual, as both divisions drop their remainder: an offset of 300 at
// zoom 150 gives 3 * 150 / 100 = 4, though client 5 led to it.
int ToClient(int virt, int viewPoint, int zoom) {
  const auto d = static_cast<std::int32_t>((static_cast<std::int64_t>(virt) - viewPoint) / 100);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(d) * zoom / 100);
}

// In virtual units: 16 client pixels at zoom 100, 8 at zoom 50.
constexpr int ScrollStep = 1600;

}  // namespace

TPoint CUmlScreenModel::ClientToVirtual(const TPoint& p) const {
  const TPoint view = view_.GetViewPoint();
  const int zoom = Zoom();
  return TPoint(ToVirtual(p.x, view.x, zoom), ToVirtual(p.y, view.y, zoom));
}

TPoint CUmlScreenModel::VirtualToClient(const TPoint& p) const {
  const TPoint view = view_.GetViewPoint();
  const int zoom = Zoom();
  return TPoint(ToClient(p.x, view.x, zoom), ToClient(p.y, view.y, zoom));
}

// Corner by corner; the result is not normalised.
TRect CUmlScreenModel::ClientToVirtual(const TRect& r) const {
  return TRect(ClientToVirtual(r.TopLeft()), ClientToVirtual(r.BottomRight()));
}

TRect CUmlScreenModel::VirtualToClient(const TRect& r) const {
  return TRect(VirtualToClient(r.TopLeft()), VirtualToClient(r.BottomRight()));
}

void CUmlScreenModel::DrawFocusLine(TCanvas* canvas, const TPoint& p1, const TPoint& p2) const {
  TPen* pen = canvas->GetPen();
  // Saved before the branch because the canvas's pen is shared with other drawing; both paths end
  // by restoring it.
  const TPenMode mode = pen->GetMode();
  const TPenStyle style = pen->GetStyle();
  const int zoom = Zoom();
  auto toCanvas = [&](const TPoint& p) {
    const TPoint c = VirtualToClient(p);
    // Takes the zoom out again, leaving pixels at zoom 100 relative to the view point, already
    // rounded to client pixels.
    return TPoint(c.x * 100 / zoom, c.y * 100 / zoom);
  };
  const TPoint a = toCanvas(p1);
  const TPoint b = toCanvas(p2);
  if (zoom > 100) {
    // Enlarged, a dotted pen would show big blocks: dashes of device size instead.
    zel::bcb::DrawLineDDA(canvas, a.x, a.y, b.x, b.y, 7, 4);
  } else {
    pen->SetMode(pmXor);
    pen->SetStyle(psDot);
    canvas->MoveTo(a.x, a.y);
    canvas->LineTo(b.x, b.y);
  }
  pen->SetMode(mode);
  pen->SetStyle(style);
}

bool CUmlScreenModel::GetCnnPnt(const TPoint& p, CDrawObject*& obj, int& index) const {
  for (CDrawObject* candidate : objects_) {
    const int hit = candidate->HitTestCnnPnt(p.x, p.y, Zoom());
    if (hit >= 0) {
      obj = candidate;
      index = hit;
      return true;
    }
  }
  return false;
}

// An unselected object lying in front does not block the handle of a selected one. The rectangle
// and handle position are those at the moment of the hit.
bool CUmlScreenModel::GetResizePnt(const TPoint& p, CDrawObject*& obj, int& index, TRect& rect,
                                   TPoint& handle) const {
  // Only selected objects show handles: the kept selection, in list order,
  // spares a look at every object at each press and hover.
  for (CDrawObject* candidate : Selection()) {
    const int hit = candidate->HitTestResizePnt(p.x, p.y, Zoom());
    if (hit >= 0) {
      index = hit;
      obj = candidate;
      rect = candidate->Rect();
      handle = candidate->ResizePnt(hit);
      return true;
    }
  }
  return false;
}

CDrawObject* CUmlScreenModel::GetObjectAt(const TPoint& p) const {
  for (CDrawObject* candidate : objects_)
    if (candidate->HitTest(p.x, p.y)) return candidate;
  return nullptr;
}

void CUmlScreenModel::SetRunMode(RunModeType rm) {
  // Checked first, so a refused mode leaves the screen as it was.
  if (rm > rmSelectMiddlePnt) throw std::invalid_argument("rm is invalid");
  // Stored before the context and the handler are called, so both already read the new mode.
  // Setting the current mode again still rebuilds the state and fires the event.
  runMode_ = rm;
  if (rm == rmSelectRectObj) SetSelectLocationKind(slkRect);
  if (context_) context_->CreateScreenState(rm);
  if (OnChangeRunMode) OnChangeRunMode(sender_);
}

void CUmlScreenModel::SetSelectLocationKind(SelectLocationKindType kind) {
  if (kind != selectLocationKind_) selectLocationKind_ = kind;
}

bool CUmlScreenModel::DragScroll(int x, int y) {
  // Only a gesture on an object scrolls the view.
  if (context_ && !context_->DragObject()) return false;
  const TSize image = view_.GetImageSize();
  // The edges count as inside: x = 0 and x = image.cx do not scroll, x = -1 does. Each axis is
  // judged alone, so a corner scrolls diagonally.
  const int dx = x < 0 ? -ScrollStep : x > image.cx ? ScrollStep : 0;
  const int dy = y < 0 ? -ScrollStep : y > image.cy ? ScrollStep : 0;
  if (dx == 0 && dy == 0) return false;
  const TPoint view = view_.GetViewPoint();
  view_.SetViewRectLeftTop(TPoint(view.x + dx, view.y + dy));
  return true;
}

void CUmlScreenModel::ModifyRectSize(TRect& r) const {
  if (Zoom() >= 100) return;
  r.Left -= 100;
  r.Top -= 100;
  r.Right += 400;
  r.Bottom += 400;
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
}

bool CUmlScreenModel::IsGridAlignment(bool invert) const {
  if (!gridVisible_ || gridWidth_ < 1) return false;
  // invert reverses the setting for this one question; a hidden grid does not snap either way.
  return invert != gridAlignment_;
}

TPoint CUmlScreenModel::ConvertGridAlignment(const TPoint& p, bool invert) const {
  if (!IsGridAlignment(invert)) return p;
  const int g = gridWidth_ * 100;
  const int h = g / 2;
  // Adding half a step before the division rounds to a grid line: with width 16, g is 1600, so
  // 2400 goes to 3200 and 2399 to 1600. The wide sum cannot overflow.
  auto snap = [&](int c) { return static_cast<int>((static_cast<long long>(c) + h) / g * g); };
  return TPoint(snap(p.x), snap(p.y));
}

int CUmlScreenModel::DisplayDPI() { return Screen->GetPixelsPerInch(); }

TSize CUmlScreenModel::GetVirtualFitSize() const {
  // Measured from the origin, not from the left-most object; an empty list gives 0 by 0.
  TSize size(0, 0);
  for (const CDrawObject* obj : objects_) {
    const TRect r = obj->FitRect(Zoom(), false);
    size.cx = std::max(size.cx, r.Right);
    size.cy = std::max(size.cy, r.Bottom);
  }
  return size;
}

}  // namespace TUML
