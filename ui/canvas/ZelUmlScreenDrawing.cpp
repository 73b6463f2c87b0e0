#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Controls.h"
#include "Graphics.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/MarkDrawing.h"
#include "ui/canvas/PaintBoundsIndex.h"
#include "ui/canvas/UmlScreenContextIF.h"
#include "ui/canvas/ZelUmlScreen.h"

// Painting of the diagram: background, bands outside the image, grid,
// objects back to front, handles and marks, the point near the pointer and
// the overlay of the gesture in progress.
namespace {

using TUML::CDrawObject;

constexpr int kHatchStart = 3;
constexpr int kHatchStep = 6;
// The free-end frame keeps this much of an object's outline inverted; the
// inner rectangle is drawn only while at least one unit stays inside it.
constexpr int kFrameInset = 2;

// Through client pixels at the zoom and back, in 32 bits truncating toward
// zero; the wider intermediates only keep an overflow defined.
int ToCanvasUnit(int v, int origin, int zoom) {
  const auto d = static_cast<std::int32_t>((static_cast<std::int64_t>(v) - origin) / 100);
  const auto client = static_cast<std::int32_t>(static_cast<std::int64_t>(d) * zoom / 100);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(client) * 100 / zoom);
}

// The canvas rectangle (right and bottom exclusive) that paints every pixel
// of r as the view clips it: r's edges as objects are placed, the right and
// bottom ones no nearer than the view's clip. The round trip through client
// pixels can fall a unit or more short of it, which would leave the view's
// last column or row showing what an earlier painting left there.
TRect Covering(const TRect& canvasRect, const TRect& r, const TPoint& origin, double rate) {
  const auto clipEnd = [rate](int v, int from) {
    return static_cast<int>(std::clamp<double>(std::trunc((static_cast<double>(v) - from) / rate + 1.0), INT32_MIN,
                                               INT32_MAX));
  };
  const auto after = [](int v) { return v == INT32_MAX ? v : v + 1; };
  return TRect(canvasRect.Left, canvasRect.Top, std::max(after(canvasRect.Right), clipEnd(r.Right, origin.x)),
               std::max(after(canvasRect.Bottom), clipEnd(r.Bottom, origin.y)));
}

// Inclusive rectangles; touching counts.
bool Meet(const TRect& a, const TRect& b) {
  return a.Left <= b.Right && a.Right >= b.Left && a.Top <= b.Bottom && a.Bottom >= b.Top;
}

void Line(TCanvas* canvas, int x1, int y1, int x2, int y2) {
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

// Leaves the pen mode as it found it, also when drawing throws.
class TPenModeKeeper {
 public:
  TPenModeKeeper(TCanvas* canvas, TPenMode mode) : m_Pen(canvas->GetPen()), m_Mode(m_Pen->GetMode()) {
    m_Pen->SetMode(mode);
  }
  ~TPenModeKeeper() { m_Pen->SetMode(m_Mode); }
  TPenModeKeeper(const TPenModeKeeper&) = delete;
  TPenModeKeeper& operator=(const TPenModeKeeper&) = delete;

 private:
  TPen* m_Pen;
  TPenMode m_Mode;
};

// A figure drawn into a metafile shows no selection; its flag is back
// afterwards, also when its drawing throws.
class TUnselected {
 public:
  explicit TUnselected(CDrawObject* obj) : m_Obj(obj) { m_Obj->Selected(false); }
  ~TUnselected() { m_Obj->Selected(true); }
  TUnselected(const TUnselected&) = delete;
  TUnselected& operator=(const TUnselected&) = delete;

 private:
  CDrawObject* m_Obj;
};

// What the connection-point marks of the objects show in the gesture going on.
enum TCnnPntShow { kNoMarks, kPointMarks, kFrameMarks };

TCnnPntShow CnnPntShow(const TZelUmlScreen& screen) {
  switch (screen.GetRunMode()) {
    case TZelUmlScreen::rmNormal: {
      CDrawObject::ObjectResizePntType dragged;
      if (!screen.DraggingResizePntType(&dragged)) return kNoMarks;
      return dragged == CDrawObject::CnctEnd ? kPointMarks : dragged == CDrawObject::FreeEnd ? kFrameMarks : kNoMarks;
    }
    case TZelUmlScreen::rmCnct: return kPointMarks;
    case TZelUmlScreen::rmFreeCnct: return kFrameMarks;
    default: return kNoMarks;
  }
}

}  // namespace

TRect TZelUmlScreen::ToCanvas(const TRect& r, const TPoint& origin) const {
  return TRect(ToCanvasUnit(r.Left, origin.x, m_Zoom), ToCanvasUnit(r.Top, origin.y, m_Zoom),
               ToCanvasUnit(r.Right, origin.x, m_Zoom), ToCanvasUnit(r.Bottom, origin.y, m_Zoom));
}

void TZelUmlScreen::DefaultDrawFunction(System::TObject* sender, TCanvas* canvas, TRect r, TPoint origin) {
  if (!dynamic_cast<TZelUmlScreen*>(sender)) return;
  const bool meta = dynamic_cast<TMetafileCanvas*>(canvas) != nullptr;
  const int zoom = m_Zoom;
  // Outlines and rounding reach a pixel past an object's rectangle: the
  // objects within two pixels of the area are drawn too, clipped to it.
  const long long nearby = 2 * static_cast<long long>(std::ceil(m_ViewRate * 100.0 / zoom));
  const auto widen = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
  const auto reachOf = [&](const TRect& a) {
    return TRect(widen(a.Left - nearby), widen(a.Top - nearby), widen(a.Right + nearby), widen(a.Bottom + nearby));
  };
  const TRect reach = reachOf(r);

  // The screen's own layers are placed with the drawing origin and span r,
  // so a picture of any area shows them as the screen does. Painting parts,
  // they span r and a little more: the clip of a part rounds its right and
  // bottom edges outwards, and what it holds is drawn on fresh background.
  const long long past = nearby + static_cast<long long>(std::ceil(m_ViewRate));
  const TRect layers = PaintParts().empty() ? r : TRect(r.Left, r.Top, widen(r.Right + past), widen(r.Bottom + past));
  const TRect b = Covering(ToCanvas(layers, origin), layers, origin, m_ViewRate);
  TBrush* brush = canvas->GetBrush();
  TPen* pen = canvas->GetPen();
  brush->SetColor(clWhite);
  brush->SetStyle(bsSolid);
  pen->SetColor(clBlack);
  if (!meta) canvas->FillRect(b);

  const TRect& v = m_VirtualRect;
  const TRect bands[] = {TRect(v.Right + 1, INT32_MIN, INT32_MAX, INT32_MAX),
                         TRect(INT32_MIN, v.Bottom + 1, v.Right, INT32_MAX)};
  for (const TRect& band : bands) {
    const TRect i(std::max(layers.Left, band.Left), std::max(layers.Top, band.Top),
                  std::min(layers.Right, band.Right), std::min(layers.Bottom, band.Bottom));
    if (i.Left > i.Right || i.Top > i.Bottom) continue;
    const TRect c = Covering(ToCanvas(i, origin), i, origin, m_ViewRate);
    const TColor color = brush->GetColor();
    brush->SetColor(clGray);
    if (!meta) canvas->FillRect(c);
    brush->SetColor(color);
  }

  if (meta) {
    DrawFigures(canvas, r, origin);
    return;
  }
  // Painting only some parts of r, an object is drawn when it comes near one.
  std::vector<TRect> reaches;
  for (const TRect& part : PaintParts()) reaches.push_back(reachOf(part));

  const TColor penColor = pen->GetColor();
  pen->SetColor(clSilver);
  // The grid lines, near each part only: lines across all of the layers
  // would be walked pixel by pixel outside the parts too.
  if (reaches.empty()) reaches.push_back(reachOf(layers));
  for (const TRect& part : reaches) PaintGrid(canvas, layers, origin, b, part);
  if (PaintParts().empty()) reaches.clear();
  pen->SetColor(penColor);
  const auto near = [&](const TRect& bounds) {
    if (!Meet(bounds, reach)) return false;
    if (reaches.empty()) return true;
    for (const TRect& one : reaches)
      if (Meet(bounds, one)) return true;
    return false;
  };

  const RunModeType runMode = GetRunMode();
  // Asked once: the same for every object.
  const bool cnnPnts = CnnPntShow(*this) != kNoMarks;
  // Painting some parts through an index, only the objects it finds near
  // them are asked, in the same order. Not with the connection points
  // shown: a line's show wherever its rectangle, which spans the plane, is.
  std::vector<int> order;
  if (m_NearIndex && !reaches.empty() && !cnnPnts) {
    m_NearIndex->Near(*this, canvas, zoom, reaches, order);
  } else {
    order.resize(static_cast<std::size_t>(GetDrawObjectCount()));
    for (int i = 0; i < GetDrawObjectCount(); ++i) order[static_cast<std::size_t>(i)] = GetDrawObjectCount() - 1 - i;
  }

  TUML::CUmlScreenContextIF* context = ScreenContext();
  // Whether the marks of a selected object far away may still come near:
  // those of points near its bounds lie within the marks of their corners.
  const auto marksMayBeNear = [&](const CDrawObject* obj, const TRect& bounds) {
    switch (obj->PaintBoundsMarks()) {
      case CDrawObject::MarksInBounds: return false;
      case CDrawObject::MarksAnywhere: return true;
      case CDrawObject::MarksNearBounds: break;
    }
    // Bounds out where a mark's square would overflow: the marks are measured.
    constexpr int kRoom = INT32_MAX / 2;
    if (bounds.Left < -kRoom || bounds.Top < -kRoom || bounds.Right > kRoom || bounds.Bottom > kRoom) return true;
    return near(CDrawObject::MarksAround(bounds, zoom));
  };
  // Whether an object shows its handles, and where, is asked while it is at
  // hand: a second walk would fetch every object from memory again, and
  // drawing one object moves no other's marks. The handles lie within the
  // marks shown, which lie within the drawing rectangle: the marks are
  // measured once, and not at all where the object's bounds tell they are
  // far. Each object's place in the order comes with the end of its squares.
  std::vector<TRect> handleMarks;
  std::vector<std::pair<std::size_t, std::size_t>> handles;
  for (std::size_t at = 0; at < order.size(); ++at) {
    CDrawObject* obj = GetDrawObject(order[at]);
    const TRect bounds = obj->PaintBounds(canvas, zoom);
    const bool drawn = near(bounds);
    if (drawn) {
      // Parts of an object within the reach are drawn as well, clipped.
      obj->Draw(canvas, origin, reach);
      if (context && obj == context->GetHierarchyParentCandidate()) HatchDropTarget(canvas, obj, origin);
    }
    if (runMode == rmNormal && obj->selected_ && (drawn || marksMayBeNear(obj, bounds))) {
      const std::size_t first = handleMarks.size();
      TRect marks;
      if (obj->ResizeMarks(zoom, handleMarks, marks) > 0 && near(marks))
        handles.emplace_back(at, handleMarks.size());
      else
        handleMarks.resize(first);
    }
  }

  // Each object's connection points follow its handles.
  if (!cnnPnts) {
    TUML::DrawFilledMarks(canvas, origin, handleMarks.data(), handleMarks.size(), clGreen);
  } else {
    auto handle = handles.begin();
    std::size_t first = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
      CDrawObject* obj = GetDrawObject(order[at]);
      if (handle != handles.end() && handle->first == at) {
        TUML::DrawFilledMarks(canvas, origin, handleMarks.data() + first, handle->second - first, clGreen);
        first = handle->second;
        ++handle;
      }
      if (near(obj->DrawingRect(zoom))) DrawCnnPnt(obj, canvas, origin);
    }
  }

  // Through an index no object shows its connection points: none is near.
  if (!m_NearIndex) {
    // The pointer's position cannot fail to be known here.
    const TPoint p = ClientToVirtual(ImageScreenToClient(Mouse->GetCursorPos()));
    TUML::CDrawCnctInfo nearEnd;
    if (FindNearCnnPnt(AnsiString(), &nearEnd, p, nullptr)) DrawNearCnnPnt(canvas, origin, nearEnd);
  }

  if (context) context->OnDraw(canvas, origin, r);
}

void TZelUmlScreen::DrawFigures(TCanvas* canvas, const TRect& r, const TPoint& origin) {
  for (int index = GetDrawObjectCount() - 1; index >= 0; --index) {
    CDrawObject* obj = GetDrawObject(index);
    if (!Meet(obj->DrawingRect(m_Zoom), r)) continue;
    if (obj->selected_) {
      TUnselected unselected(obj);
      obj->Draw(canvas, origin, r);
    } else {
      obj->Draw(canvas, origin, r);
    }
  }
}

void TZelUmlScreen::PaintGrid(TCanvas* canvas, const TRect& r, const TPoint& origin, const TRect& b,
                              const TRect& within) {
  // A step below one pixel has no grid, as snapping has none.
  if (!GetGridVisible() || GetGridWidth() < 1) return;
  const long long g = GetGridWidth() * 100LL;
  // The first line of r at or after v.
  const auto from = [g](long long first, long long v) {
    return v <= first ? first : first + (v - first + g - 1) / g * g;
  };
  const TRect w = ToCanvas(within, origin);
  const int left = std::max(b.Left, w.Left);
  const int right = static_cast<int>(std::min<long long>(b.Right, w.Right + 1LL));
  const int top = std::max(b.Top, w.Top);
  const int bottom = static_cast<int>(std::min<long long>(b.Bottom, w.Bottom + 1LL));
  for (long long y = from(r.Top / g * g, within.Top); y <= std::min(r.Bottom, within.Bottom); y += g) {
    const int at = ToCanvasUnit(static_cast<int>(y), origin.y, m_Zoom);
    Line(canvas, left, at, right, at);
  }
  for (long long x = from(r.Left / g * g, within.Left); x <= std::min(r.Right, within.Right); x += g) {
    const int at = ToCanvasUnit(static_cast<int>(x), origin.x, m_Zoom);
    Line(canvas, at, top, at, bottom);
  }
}

void TZelUmlScreen::HatchDropTarget(TCanvas* canvas, const CDrawObject* obj, const TPoint& origin) {
  const TRect q = ToCanvas(obj->Rect(), origin);
  TPenModeKeeper inverting(canvas, pmNot);
  for (long long x = q.Left + kHatchStart; x <= q.Right; x += kHatchStep)
    Line(canvas, static_cast<int>(x), q.Top, static_cast<int>(x), q.Bottom + 1);
  for (long long y = q.Top + kHatchStart; y <= q.Bottom; y += kHatchStep)
    Line(canvas, q.Left, static_cast<int>(y), q.Right + 1, static_cast<int>(y));
}

void TZelUmlScreen::DrawCnnPnt(CDrawObject* obj, TCanvas* canvas, const TPoint& origin) {
  if (!obj) return;
  TCnnPntShow show = CnnPntShow(*this);
  // A line's ends are points whatever the gesture.
  if (show == kFrameMarks && obj->CnnPntStyle() == 1) show = kPointMarks;
  if (show == kNoMarks || !obj->CnnPntView()) return;
  if (show == kPointMarks) {
    obj->DrawCnnPnt(canvas, origin, m_Zoom);
    return;
  }
  const TRect q = ToCanvas(obj->Rect(), origin);
  TPenModeKeeper inverting(canvas, pmNot);
  canvas->Rectangle(q);
  if (q.Right - q.Left > 2 * kFrameInset && q.Bottom - q.Top > 2 * kFrameInset)
    canvas->Rectangle(q.Left + kFrameInset, q.Top + kFrameInset, q.Right - kFrameInset, q.Bottom - kFrameInset);
}
