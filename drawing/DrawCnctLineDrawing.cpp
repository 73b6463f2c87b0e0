// The connection line on the screen: the route, the six labels around it,
// and the hit tests over both.
#include <cmath>

#include "Graphics.h"
#include "base/geometry/ZelGeometry.h"
#include "drawing/DrawCnctLabelIF.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplBase.h"
#include "model/classes/UmlAssociation.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/InclusiveRect.h"

namespace TUML {

namespace {

// One pixel in virtual units.
constexpr int u = 100;
constexpr double kDegrees = 180.0 / M_PI;
enum : int { kName = 0, kStereotype = 5 };
// The order labels take their font and answer hit tests.
constexpr int kLabelOrder[] = {0, 5, 1, 2, 3, 4};
enum TSide : int { sideTop = 0, sideRight = 1, sideBottom = 2, sideLeft = 3 };

// Lower bound alone when the upper one is empty or the same.
AnsiString MultiplicityText(const AnsiString& lower, const AnsiString& upper) {
  if (upper.IsEmpty() || upper == lower) return lower;
  return lower + ".." + upper;
}

bool Holds(const TRect& r, int x, int y) { return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom; }

// The side a line leaving at angle heads to.
int DirectionSide(double angle) {
  const double g = angle * kDegrees;
  if (g <= 45 || g >= 315) return sideRight;
  if (g <= 135) return sideTop;
  if (g <= 225) return sideLeft;
  return sideBottom;
}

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
  const TRect route = impl_->Rect();
  if (!(route.Left > area.Right || area.Left > route.Right || route.Top > area.Bottom || area.Top > route.Bottom)) {
    impl_->SetInnerColor(InnerColor());
    impl_->SetOuterColor(OuterColor());
    impl_->Selected(selected_);
    impl_->Draw(canvas, origin, area);
  }
  const CDrawCnctLabelIF* anchors = dynamic_cast<const CDrawCnctLabelIF*>(impl_.get());
  if (!anchors) return;

  CUmlAssociation model;
  SetToAssociationModel(&model);
  for (int i : kLabelOrder) SetLabelFont(i, labelFont_);
  SetLabelString(kName, model.GetAssociationName());
  SetLabelString(kStereotype, model._stereotype.IsEmpty() ? AnsiString() : "<<" + model._stereotype + ">>");
  for (int end = 0; end < 2; ++end) {
    SetLabelString(1 + end, MultiplicityText(model._multiplicity[end][0], model._multiplicity[end][1]));
    SetLabelString(3 + end, model._role[end]);
  }
  FitLabels(canvas, screen);

  const bool hasName = !LabelString(kName).IsEmpty();
  const bool hasStereotype = !LabelString(kStereotype).IsEmpty();
  const double a = anchors->CnctAngle(2) * kDegrees;
  const TPoint c = anchors->CenterPoint();
  const int w0 = LabelWidth(kName), h0 = LabelHeight(kName);
  const int w5 = LabelWidth(kStereotype), h5 = LabelHeight(kStereotype);
  if (a <= 45 || (135 <= a && a <= 225) || a >= 315) {
    const int nameTop = c.y - 2 * u - h0;
    SetLabelPosition(kName, TPoint(c.x - w0 / 2, nameTop));
    SetLabelPosition(kStereotype,
                     TPoint(c.x - w5 / 2, hasName ? nameTop + h0 + 4 * u : nameTop - 2 * u - h5));
  } else {
    const TPoint name(c.x + 3 * u, c.y - h0 / 2 - (hasName && hasStereotype ? h0 / 2 : 0));
    SetLabelPosition(kName, name);
    SetLabelPosition(kStereotype, TPoint(name.x, name.y + (hasName ? h0 + u : 0)));
  }

  for (int end = 0; end < 2; ++end) {
    const int m = 1 + end, r = 3 + end;
    TPoint q;
    int side = sideRight;
    EndLabelSide(anchors->VisibleCnctPoint(end), anchors->CnctAngle(end), end, &q, &side);
    const int wM = LabelWidth(m), hM = LabelHeight(m), wR = LabelWidth(r), hR = LabelHeight(r);
    switch (side) {
      case sideRight:
        SetLabelPosition(m, TPoint(q.x + 17 * u, q.y - hM - 4 * u));
        SetLabelPosition(r, TPoint(q.x + 16 * u, q.y + 4 * u));
        break;
      case sideLeft:
        SetLabelPosition(m, TPoint(q.x - wM - 16 * u, q.y - hM - 4 * u));
        SetLabelPosition(r, TPoint(q.x - wR - 16 * u, q.y + 4 * u));
        break;
      case sideBottom:
        SetLabelPosition(m, TPoint(q.x - wM - 4 * u, q.y + 16 * u));
        SetLabelPosition(r, TPoint(q.x + 4 * u, q.y + 16 * u));
        break;
      default:
        SetLabelPosition(m, TPoint(q.x - wM - 4 * u, q.y - hM - 15 * u));
        SetLabelPosition(r, TPoint(q.x + 4 * u, q.y - hR - 15 * u));
        break;
    }
  }

  if (!DrawLabels(canvas, origin, area, -1) || !selected_) return;
  // Every label is framed, an empty one too, so that the user finds it.
  TPen* pen = canvas->GetPen();
  const TColor kept = pen->GetColor();
  pen->SetColor(clGreen);
  for (int i = 0; i < LabelCount(); ++i) {
    TRect r;
    if (!LabelRect(i, r)) continue;
    // A frame lies within its label: one away from the area is clipped whole.
    if (r.Left > area.Right || area.Left > r.Right || r.Top > area.Bottom || area.Top > r.Bottom) continue;
    r = ConvertPoint(r, origin);
    canvas->MoveTo(r.Left, r.Top);
    canvas->LineTo(r.Right, r.Top);
    canvas->LineTo(r.Right, r.Bottom);
    canvas->LineTo(r.Left, r.Bottom);
    canvas->LineTo(r.Left, r.Top);
  }
  pen->SetColor(kept);
}

void CDrawCnctLine::EndLabelSide(const TPoint& p, double angle, int end, TPoint* outPoint, int* outSide) const {
  *outPoint = p;
  CDrawCnctInfo info;
  const CDrawObject* figure = CnctPnt(end, &info) ? GetObjectA(info.ObjID()) : nullptr;
  if (!figure) {
    // Beside the line's own end rather than at the diagram's corner.
    *outSide = sideRight;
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
    if (k == DirectionSide(angle) || k == sideBottom) best = k;
    break;
  }
  *outSide = best;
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
  if (LabelRect(-1, more)) r = UnionRect(r, more);
  return r;
}

}  // namespace TUML
