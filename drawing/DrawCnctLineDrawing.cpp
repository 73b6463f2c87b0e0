// The connection line on the screen: the route, the six labels around it,
// and the hit tests over both.
#include <array>

#include "Graphics.h"
#include "drawing/DrawCnctLabelIF.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplBase.h"
#include "drawing/DrawLineStr.h"
#include "ui/canvas/InclusiveRect.h"

namespace TUML {

namespace {

// The order labels answer hit tests.
constexpr int kLabelOrder[] = {0, 5, 1, 2, 3, 4};

bool Holds(const TRect& r, int x, int y) { return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom; }

}  // namespace

void CDrawCnctLine::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  CUmlScreenModel* screen = UmlScreen();
  if (!screen) return;
  // The routing is on the line's screen for this drawing only.
  struct CScreenFor {
    CDrawObject& impl;
    ~CScreenFor() { impl.umlScreen_ = nullptr; }
  } onScreen{*impl_};
  impl_->umlScreen_ = screen;
  const TRect route = impl_->PaintedRect();
  if (!(route.Left > area.Right || area.Left > route.Right || route.Top > area.Bottom || area.Top > route.Bottom)) {
    impl_->SetInnerColor(InnerColor());
    impl_->SetOuterColor(OuterColor());
    impl_->Selected(selected_);
    impl_->Draw(canvas, origin, area);
  }
  const CDrawCnctLabelIF* anchors = dynamic_cast<const CDrawCnctLabelIF*>(impl_.get());
  if (!anchors) return;

  CCnctLabelSizes::Sizes sizes;
  CCnctLabelSizes::Offsets offsets;
  LabelSizes(canvas, screen, screen->Zoom(), &sizes, &offsets, nullptr);
  FillLabels();
  std::array<TPoint, CCnctLabelSizes::kLabels> at;
  PlaceLabels(*anchors, sizes, at);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    CDrawLineStr* label = Label(static_cast<int>(i));
    label->SetWidth(sizes[i].cx);
    label->SetHeight(sizes[i].cy);
    SetLabelPosition(static_cast<int>(i), at[i]);
  }

  if (!DrawLabels(canvas, origin, area, -1) || !selected_) return;
  // Every label is framed, an empty one too, so that the user finds it.
  // One call for the frames of all the labels: with everything selected a
  // screen frames six labels of every line in view.
  std::array<TPoint, 5 * CCnctLabelSizes::kLabels> frames;
  std::size_t used = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Each label's rectangle as just placed, without asking the labels again.
    const int left = at[i].x + offsets[i].x, top = at[i].y + offsets[i].y;
    TRect r(left, top, left + sizes[i].cx - 1, top + sizes[i].cy - 1);
    // A frame lies within its label: one away from the area is clipped whole.
    if (r.Left > area.Right || area.Left > r.Right || r.Top > area.Bottom || area.Top > r.Bottom) continue;
    r = ConvertPoint(r, origin);
    TPoint* frame = frames.data() + used;
    frame[0] = TPoint(r.Left, r.Top);
    frame[1] = TPoint(r.Right, r.Top);
    frame[2] = TPoint(r.Right, r.Bottom);
    frame[3] = TPoint(r.Left, r.Bottom);
    frame[4] = frame[0];
    used += 5;
  }
  if (used == 0) return;
  TPen* pen = canvas->GetPen();
  const TColor kept = pen->GetColor();
  pen->SetColor(clGreen);
  std::array<int, CCnctLabelSizes::kLabels> counts;
  counts.fill(5);
  canvas->PolyPolyline(frames.data(), counts.data(), static_cast<int>(used / 5));
  // The pen ends where the sides of the last frame would have left it.
  canvas->MoveTo(frames[used - 1].x, frames[used - 1].y);
  pen->SetColor(kept);
}

bool CDrawCnctLine::HitTest(int x, int y) { return impl_->HitTest(x, y) || HitTestInnerObject(x, y, 100) != -1; }

int CDrawCnctLine::HitTestInnerObject(int x, int y, int) const {
  for (int i : kLabelOrder) {
    TRect r;
    if (LabelRect(i, r) && Holds(r, x, y)) return i;
  }
  return -1;
}

void CDrawCnctLine::MoveInnerObject(int index, int, int dx, int dy) {
  const TPoint offset = LabelOffset(index);
  SetLabelOffset(index, TPoint(offset.x + dx, offset.y + dy));
}

TPoint CDrawCnctLine::InnerObjectCurrentPosition(int index) const { return LabelOffset(index); }

TRect CDrawCnctLine::FitRect(int zoom, bool figureOnly) const {
  TRect r = impl_->FitRect(zoom, true);
  TRect more;
  if (!figureOnly && GetOtherRect(more, zoom)) r = UnionRect(r, more);
  // Laid out anew: a line off the view is not drawn, its labels not placed.
  bool any = false;
  if (!PlacedLabelsRect(more, any)) any = LabelRect(-1, more);
  if (any) r = UnionRect(r, more);
  return r;
}

}  // namespace TUML
