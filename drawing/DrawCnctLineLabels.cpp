// The connection line's six labels: their texts, their sizes measured once
// for as long as texts, font and scale stay, where they lie around the
// route, and the bounds of what the line paints.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Graphics.h"
#include "base/geometry/ZelGeometry.h"
#include "drawing/DrawCnctLabelIF.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplBase.h"
#include "drawing/RoutePath.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

namespace {

// One pixel in virtual units at zoom 100.
constexpr int kUnit = 100;
constexpr double kToDegrees = 180.0 / M_PI;
enum : int { kNameLabel = 0, kStereotypeLabel = 5 };
enum : int { kTopSide = 0, kRightSide = 1, kBottomSide = 2, kLeftSide = 3 };
// Strips of a moved route are this many pixels across; their margin holds
// a selected route's double width and the pixels a slanting line steps to.
constexpr int kStripPixels = 32;
constexpr int kStripMarginPixels = 3;

// Lower bound alone when the upper one is empty or the same.
AnsiString MultiplicityText(const AnsiString& lower, const AnsiString& upper) {
  if (upper.IsEmpty() || upper == lower) return lower;
  return lower + ".." + upper;
}

// The side a line leaving at angle heads to.
int HeadingSide(double angle) {
  const double g = angle * kToDegrees;
  if (g <= 45 || g >= 315) return kRightSide;
  if (g <= 135) return kTopSide;
  if (g <= 225) return kLeftSide;
  return kBottomSide;
}

int Clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

TRect Grown(const TRect& r, long long dx, long long dy) {
  return TRect(Clamped(r.Left - dx), Clamped(r.Top - dy), Clamped(r.Right + dx), Clamped(r.Bottom + dy));
}

}  // namespace

void CDrawCnctLine::FillLabels() {
  std::array<AnsiString, CCnctLabelSizes::kLabels> texts;
  texts[kNameLabel] = associationName_;
  texts[kStereotypeLabel] = stereotype_.IsEmpty() ? AnsiString() : "<<" + stereotype_ + ">>";
  for (int end = 0; end < 2; ++end) {
    texts[static_cast<std::size_t>(1 + end)] = MultiplicityText(multiplicity_[end * 2], multiplicity_[end * 2 + 1]);
    texts[static_cast<std::size_t>(3 + end)] = role_[static_cast<std::size_t>(end)];
  }
  for (int i = 0; i < CCnctLabelSizes::kLabels; ++i) {
    SetLabelFont(i, labelFont_);
    SetLabelString(i, texts[static_cast<std::size_t>(i)]);
  }
}

void CDrawCnctLine::SetLabelOffset(int index, const TPoint& offset) {
  CDrawLabelIF::SetLabelOffset(index, offset);
  ++labelRevision_;
}

void CDrawCnctLine::LabelSizes(TCanvas* canvas, CUmlScreenModel* screen, int zoom, CCnctLabelSizes::Sizes* out,
                               CCnctLabelSizes::Offsets* outOffsets, TSize* outReach) {
  const int dpi = screen->GetDPI();
  if (labelSizes_.Fit(labelRevision_, labelFont_, *canvas, dpi, zoom)) {
    if (out) *out = labelSizes_.Get();
    if (outOffsets) *outOffsets = labelSizes_.GetOffsets();
    if (outReach) *outReach = labelSizes_.Reach();
    return;
  }
  FillLabels();
  FitLabels(canvas, screen);
  CCnctLabelSizes::Sizes sizes;
  CCnctLabelSizes::Offsets offsets;
  // Every label lies beside its anchor, the centre of the route or one of
  // its ends, within the widest label, the two middle ones stacked with
  // the tallest, and the gaps PlaceLabels leaves; then its offset moves it.
  long long widest = 0, tallest = 0, dx = 0, dy = 0;
  for (int i = 0; i < CCnctLabelSizes::kLabels; ++i) {
    const TSize size(LabelWidth(i), LabelHeight(i));
    sizes[static_cast<std::size_t>(i)] = size;
    widest = std::max<long long>(widest, size.cx);
    tallest = std::max<long long>(tallest, size.cy);
    const TPoint offset = LabelOffset(i);
    offsets[static_cast<std::size_t>(i)] = offset;
    dx = std::max(dx, std::llabs(static_cast<long long>(offset.x)));
    dy = std::max(dy, std::llabs(static_cast<long long>(offset.y)));
  }
  const long long stacked = static_cast<long long>(sizes[kNameLabel].cy) + sizes[kStereotypeLabel].cy + tallest;
  const long long gaps = 20 * kUnit;
  // Halved limits: the reach is added to coordinates in 64 bits and clamped.
  const TSize reach(Clamped(std::min<long long>(widest + gaps + dx, INT32_MAX / 2)),
                    Clamped(std::min<long long>(stacked + gaps + dy, INT32_MAX / 2)));
  // A picture for a file measures its own way; the screen's sizes stay.
  if (!dynamic_cast<TMetafileCanvas*>(canvas))
    labelSizes_.Remember(labelRevision_, labelFont_, *canvas, dpi, zoom, sizes, offsets, reach);
  if (out) *out = sizes;
  if (outOffsets) *outOffsets = offsets;
  if (outReach) *outReach = reach;
}

void CDrawCnctLine::PlaceLabels(const CDrawCnctLabelIF& anchors, const CCnctLabelSizes::Sizes& sizes,
                                std::array<TPoint, CCnctLabelSizes::kLabels>& at) const {
  const int u = kUnit;
  const bool hasName = !associationName_.IsEmpty();
  const bool hasStereotype = !stereotype_.IsEmpty();
  const double a = anchors.CnctAngle(2) * kToDegrees;
  const TPoint c = anchors.CenterPoint();
  const int w0 = sizes[kNameLabel].cx, h0 = sizes[kNameLabel].cy;
  const int w5 = sizes[kStereotypeLabel].cx, h5 = sizes[kStereotypeLabel].cy;
  if (a <= 45 || (135 <= a && a <= 225) || a >= 315) {
    const int nameTop = c.y - 2 * u - h0;
    at[kNameLabel] = TPoint(c.x - w0 / 2, nameTop);
    at[kStereotypeLabel] = TPoint(c.x - w5 / 2, hasName ? nameTop + h0 + 4 * u : nameTop - 2 * u - h5);
  } else {
    const TPoint name(c.x + 3 * u, c.y - h0 / 2 - (hasName && hasStereotype ? h0 / 2 : 0));
    at[kNameLabel] = name;
    at[kStereotypeLabel] = TPoint(name.x, name.y + (hasName ? h0 + u : 0));
  }

  for (int end = 0; end < 2; ++end) {
    const std::size_t m = static_cast<std::size_t>(1 + end), r = static_cast<std::size_t>(3 + end);
    TPoint q;
    int side = kRightSide;
    EndLabelSide(anchors.VisibleCnctPoint(end), anchors.CnctAngle(end), end, &q, &side);
    const int wM = sizes[m].cx, hM = sizes[m].cy, wR = sizes[r].cx, hR = sizes[r].cy;
    switch (side) {
      case kRightSide:
        at[m] = TPoint(q.x + 17 * u, q.y - hM - 4 * u);
        at[r] = TPoint(q.x + 16 * u, q.y + 4 * u);
        break;
      case kLeftSide:
        at[m] = TPoint(q.x - wM - 16 * u, q.y - hM - 4 * u);
        at[r] = TPoint(q.x - wR - 16 * u, q.y + 4 * u);
        break;
      case kBottomSide:
        at[m] = TPoint(q.x - wM - 4 * u, q.y + 16 * u);
        at[r] = TPoint(q.x + 4 * u, q.y + 16 * u);
        break;
      default:
        at[m] = TPoint(q.x - wM - 4 * u, q.y - hM - 15 * u);
        at[r] = TPoint(q.x + 4 * u, q.y - hR - 15 * u);
        break;
    }
  }
}

void CDrawCnctLine::EndLabelSide(const TPoint& p, double angle, int end, TPoint* outPoint, int* outSide) const {
  *outPoint = p;
  CDrawCnctInfo info;
  const CDrawObject* figure = CnctPnt(end, &info) ? GetObjectA(info.ObjID()) : nullptr;
  if (!figure) {
    // Beside the line's own end rather than at the diagram's corner.
    *outSide = kRightSide;
    return;
  }
  const TRect r = figure->FitRect(100, true);
  const TPoint corners[5] = {{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}, {r.Left, r.Top}};
  double d[4];
  int best = 0;
  for (int k = 0; k < 4; ++k) {
    d[k] = zel::DistanceSegmentPoint(corners[k].x, corners[k].y, corners[k + 1].x, corners[k + 1].y, p.x, p.y);
    if (d[k] < d[best]) best = k;
  }
  for (int k = 0; k < 4; ++k) {
    if (k == best || d[k] != d[best]) continue;
    // At a corner: the side the line heads to wins, and so does the bottom.
    if (k == HeadingSide(angle) || k == kBottomSide) best = k;
    break;
  }
  *outSide = best;
}


bool CDrawCnctLine::PlacedLabelsRect(TRect& out, bool& any) const {
  const auto* anchors = dynamic_cast<const CDrawCnctLabelIF*>(impl_.get());
  if (!anchors || !labelSizes_.Knows(labelRevision_, labelFont_)) return false;
  const CCnctLabelSizes::Sizes& sizes = labelSizes_.Get();
  std::array<TPoint, CCnctLabelSizes::kLabels> at;
  PlaceLabels(*anchors, sizes, at);
  // A multiplicity shows when either bound has a text.
  const bool shown[CCnctLabelSizes::kLabels] = {
      !associationName_.IsEmpty(),
      !multiplicity_[0].IsEmpty() || !multiplicity_[1].IsEmpty(),
      !multiplicity_[2].IsEmpty() || !multiplicity_[3].IsEmpty(),
      !role_[0].IsEmpty(),
      !role_[1].IsEmpty(),
      !stereotype_.IsEmpty()};
  any = false;
  for (int i = 0; i < CCnctLabelSizes::kLabels; ++i) {
    if (!shown[i]) continue;
    const TPoint offset = LabelOffset(i);
    const TPoint& p = at[static_cast<std::size_t>(i)];
    const TSize& size = sizes[static_cast<std::size_t>(i)];
    const TRect one(p.x + offset.x, p.y + offset.y, p.x + offset.x + size.cx - 1, p.y + offset.y + size.cy - 1);
    out = any ? UnionRect(out, one) : one;
    any = true;
  }
  return true;
}

TRect CDrawCnctLine::PaintBounds(TCanvas* canvas, int zoom) {
  CUmlScreenModel* screen = UmlScreen();
  if (!screen || !canvas) return DrawingRect(zoom);
  TSize reach;
  LabelSizes(canvas, screen, zoom, nullptr, nullptr, &reach);
  return Grown(impl_->PaintedRect(), reach.cx, reach.cy);
}

CDrawObject::MarksPlace CDrawCnctLine::PaintBoundsMarks() const {
  return impl_->PaintedRectHoldsPoints() ? MarksNearBounds : MarksAnywhere;
}

void CDrawCnctLine::PaintedParts(const TCanvas* canvas, int zoom, std::vector<TRect>& out) const {
  const CUmlScreenModel* screen = UmlScreen();
  const auto* anchors = dynamic_cast<const CDrawCnctLabelIF*>(impl_.get());
  if (!screen || !anchors || zoom < 1 ||
      !labelSizes_.FitOn(labelRevision_, labelFont_, canvas, screen->GetDPI(), zoom)) {
    out.push_back(DrawingRect(zoom));
    return;
  }
  const int pixel = (kUnit * 100 + zoom - 1) / zoom;
  const int margin = kStripMarginPixels * pixel;
  std::vector<CRoutePath> routes;
  impl_->PaintedRoutes(routes);
  for (const CRoutePath& route : routes) route.Strips(*impl_, kStripPixels * pixel, margin, out);

  const CCnctLabelSizes::Sizes& sizes = labelSizes_.Get();
  std::array<TPoint, CCnctLabelSizes::kLabels> at;
  PlaceLabels(*anchors, sizes, at);
  for (int i = 0; i < CCnctLabelSizes::kLabels; ++i) {
    const TPoint offset = LabelOffset(i);
    const TPoint& p = at[static_cast<std::size_t>(i)];
    const TSize& size = sizes[static_cast<std::size_t>(i)];
    const long long left = static_cast<long long>(p.x) + offset.x, top = static_cast<long long>(p.y) + offset.y;
    // The frame of a selected label lies on its edges.
    out.push_back(Grown(TRect(Clamped(left), Clamped(top), Clamped(left + size.cx - 1), Clamped(top + size.cy - 1)),
                        margin, margin));
  }
  if (CnnPntView())
    for (int i = 0; i < CnnPntCnt(); ++i) out.push_back(GetCnnPntArray(i, MarkHalfSize, zoom));
  if (selected_)
    for (int i = 0; i < ResizePntCnt(); ++i) out.push_back(GetResizePntArray(i, MarkHalfSize, zoom));
}

}  // namespace TUML
