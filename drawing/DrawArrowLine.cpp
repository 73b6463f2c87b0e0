/*
 * Keeps a line's two points, its head types and the rectangle around them in step, and draws,
 * saves and restores the line. The setters for points and heads end in UpdateRect, which takes the
 * box from the same CArrowHead outlines that DrawHead paints, so bounds and picture agree. SetLeft
 * and SetTop work the other way round and shift the points with the corner. A restore runs through
 * the setters and then lets KeepSavedCorner settle the position.
 */
#include "drawing/DrawArrowLine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "Graphics.h"
#include "base/geometry/ZelGeometry.h"
#include "base/regex/CommFuncBCB.h"
#include "drawing/ArrowHead.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/HookFailure.h"
#include "drawing/PropertyValue.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

namespace {

using namespace DrawingObjectsCommon;

// OnSaveInstance writes these keys and OnRestoreInstance looks them up, so renaming one cuts off
// lines already saved.
const char kLineType[] = "LineType";
const char kStartArrow[] = "StartArrow";
const char kEndArrow[] = "EndArrow";
const char kType[] = "Type";
const char kLineWidth[] = "LineWidth";

const Graphics::TColor kWhite = Graphics::TColor(0x00FFFFFF);

// The three members of a saved end; all null unless every one is there.
struct SavedEnd {
  const zx::CXmlElement* x = nullptr;
  const zx::CXmlElement* y = nullptr;
  const zx::CXmlElement* type = nullptr;

  // A missing entry leaves the three pointers null, so Complete answers for it as for a missing
  // member. Ask Complete before reading through them.
  SavedEnd(const TZelPropertyDataList* list, const char* key) {
    const zx::CXmlElement* entry = list->FindPropDataElement(key);
    if (!entry) return;
    x = list->FindPropDataElement(PROP_x, entry);
    y = list->FindPropDataElement(PROP_y, entry);
    type = list->FindPropDataElement(kType, entry);
  }
  bool Complete() const { return x && y && type; }
};

// Writes the same three members that SavedEnd looks for; the two have to change together.
void SaveEnd(TZelPropertyDataList* list, const char* key, const TPoint& point, std::uint8_t type) {
  zx::CXmlElement* entry = list->CreateStruct(key);
  PropertyValue::SetInt(list, PROP_x, point.x, entry);
  PropertyValue::SetInt(list, PROP_y, point.y, entry);
  PropertyValue::SetInt(list, kType, type, entry);
}

void Stroke(TCanvas* canvas, const TPoint& from, const TPoint& to) {
  canvas->MoveTo(from.x, from.y);
  canvas->LineTo(to.x, to.y);
}

}  // namespace

CDrawArrowLine::~CDrawArrowLine() = default;

void CDrawArrowLine::SetStartPoint(int x, int y) {
  start_ = TPoint(x, y);
  UpdateRect();
}

void CDrawArrowLine::SetEndPoint(int x, int y) {
  end_ = TPoint(x, y);
  UpdateRect();
}

void CDrawArrowLine::SetStartArrowType(std::uint8_t type) {
  startArrow_ = type;
  UpdateRect();
}

void CDrawArrowLine::SetEndArrowType(std::uint8_t type) {
  endArrow_ = type;
  UpdateRect();
}

void CDrawArrowLine::UpdateRect() {
  TRect r(std::min(start_.x, end_.x), std::min(start_.y, end_.y), std::max(start_.x, end_.x),
          std::max(start_.y, end_.y));
  for (const TPoint& p : CArrowHead::Build(startArrow_, start_, end_, true).outline) Widen(r, p);
  for (const TPoint& p : CArrowHead::Build(endArrow_, end_, start_, false).outline) Widen(r, p);
  // The base setters are named outright, because this class's own SetLeft and SetTop would drag
  // the points along with the corner.
  CDrawObject::SetLeft(r.Left);
  CDrawObject::SetTop(r.Top);
  // Both edges belong to the box: ends at x 1000 and 3000 without heads give a width of 2001.
  CDrawRectObjectIF::SetWidth(r.Right - r.Left + 1);
  CDrawRectObjectIF::SetHeight(r.Bottom - r.Top + 1);
}

void CDrawArrowLine::SetLeft(int left) {
  // The distance must be taken before the base setter overwrites Left(): from 1000 to 1500, both
  // points gain 500. UpdateRect is not called, since the truncated head points could put the
  // corner just set a unit off.
  const int dx = left - Left();
  start_.x += dx;
  end_.x += dx;
  CDrawObject::SetLeft(left);
}

void CDrawArrowLine::SetTop(int top) {
  const int dy = top - Top();
  start_.y += dy;
  end_.y += dy;
  CDrawObject::SetTop(top);
}

bool CDrawArrowLine::NearSegment(int x, int y) const {
  // Coinciding ends leave no segment to measure against, so the distance to the single point is
  // taken. Exactly 500 still counts as near.
  const double distance = start_ == end_ ? zel::Distance(start_.x, start_.y, x, y)
                                         : zel::DistanceSegmentPoint(start_.x, start_.y, end_.x, end_.y, x, y);
  return distance <= 500;
}

TPoint CDrawArrowLine::ResizePnt(int index) const {
  if (index == 0) return start_;
  if (index == 1) return end_;
  throw std::invalid_argument("CDrawArrowLine::ResizePnt iIdxが範囲外");
}

// Unlike ResizePnt and DoResize, this accepts an index out of range.
CDrawObject::ObjectResizePntType CDrawArrowLine::ResizePntType(int) const { return Corner; }

void CDrawArrowLine::DoResize(int index, int x, int y, int) {
  if (index == 0) {
    // Going through the virtual setter recomputes the rectangle and lets an override in a derived
    // class see the drag.
    SetStartPoint(x, y);
  } else if (index == 1) {
    SetEndPoint(x, y);
  } else {
    throw std::invalid_argument("CDrawArrowLine::DoResize iIdxが範囲外");
  }
}

void CDrawArrowLine::Draw(TCanvas* canvas, const TPoint& origin, const TRect&) {
  TBrush* brush = canvas->GetBrush();
  TPen* pen = canvas->GetPen();
  // Read before the first change and put back at the end of Draw; a return added in between would
  // leave the canvas altered.
  const TBrushStyle brushStyle = brush->GetStyle();
  const Graphics::TColor penColor = pen->GetColor();
  const int penWidth = pen->GetWidth();
  const TPenStyle penStyle = pen->GetStyle();

  brush->SetStyle(bsClear);
  pen->SetColor(OuterColor());
  pen->SetWidth(lineWidth_);
  if (lineType_ <= psDashDotDot) pen->SetStyle(static_cast<TPenStyle>(lineType_));

  const TPoint from = ConvertPoint(start_, origin);
  const TPoint to = ConvertPoint(end_, origin);
  // Type 1 has its dashes laid by DrawLineDDA; the other types are one stroke that relies on the
  // pen's style.
  if (lineType_ == 1) {
    zel::bcb::DrawLineDDA(canvas, from.x, from.y, to.x, to.y, 7, 4);
  } else {
    Stroke(canvas, from, to);
  }

  // DrawHead sets only the brush colour, so pen and brush must be solid by now, or a dotted line
  // would get dotted, unfilled heads.
  if (pen->GetStyle() != psSolid) pen->SetStyle(psSolid);
  brush->SetStyle(bsSolid);
  DrawHead(canvas, origin, startArrow_, start_, end_, true);
  DrawHead(canvas, origin, endArrow_, end_, start_, false);

  brush->SetStyle(brushStyle);
  pen->SetColor(penColor);
  pen->SetStyle(penStyle);
  pen->SetWidth(penWidth);
}

void CDrawArrowLine::DrawHead(TCanvas* canvas, const TPoint& origin, std::uint8_t type, const TPoint& tip,
                              const TPoint& other, bool atStart) {
  const CArrowHead head = CArrowHead::Build(type, tip, other, atStart);
  // Type 0 and unknown types have no points. Returning here also leaves only the circles, 2 and 8,
  // for the default branch below.
  if (head.outline.empty()) return;
  std::vector<TPoint> pixels(head.outline.size());
  ConvertPoint(head.outline.data(), static_cast<int>(pixels.size()), pixels.data(), origin);
  switch (type) {
    case 1:
    case 3:
    case 6:
    case 7:
      canvas->GetBrush()->SetColor(type == 1 || type == 3 ? OuterColor() : kWhite);
      // The canvas takes the index of the last point.
      canvas->Polygon(pixels.data(), static_cast<int>(pixels.size()) - 1);
      break;
    case 4:
    case 5:
      Stroke(canvas, pixels[0], pixels[1]);
      Stroke(canvas, pixels[0], pixels[2]);
      break;
    default: {
      // 2 keeps the brush colour the canvas holds; 8 is white with a cross.
      if (type == 8) canvas->GetBrush()->SetColor(kWhite);
      // Ellipse leaves out the right and bottom edge of its box, so one pixel is added to reach
      // the second corner.
      canvas->Ellipse(pixels[0].x, pixels[0].y, pixels[1].x + 1, pixels[1].y + 1);
      if (type != 8) break;
      std::vector<TPoint> cross(head.cross.size());
      ConvertPoint(head.cross.data(), static_cast<int>(cross.size()), cross.data(), origin);
      // The four points are two separate strokes, the first across the line and the second along
      // it.
      Stroke(canvas, cross[0], cross[1]);
      Stroke(canvas, cross[2], cross[3]);
      break;
    }
  }
}

// The try around the whole body turns an exception into the result of ShowHookFailure. Both ends
// are checked before the first setter runs, so an incomplete one leaves the points, heads and line
// type as they were.
bool CDrawArrowLine::OnRestoreInstance(const TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnRestoreInstance(list)) return false;
  const SavedEnd start(list, kStartArrow);
  const SavedEnd end(list, kEndArrow);
  if (!start.Complete() || !end.Complete()) return false;
  if (const zx::CXmlElement* lineType = list->FindPropDataElement(kLineType)) {
    SetLineType(static_cast<std::uint8_t>(PropertyValue::Int(lineType)));
  }
  // These four setters each recompute the box; only after the last does it rest on both restored
  // points and both heads.
  SetStartPoint(PropertyValue::Int(start.x), PropertyValue::Int(start.y));
  SetEndPoint(PropertyValue::Int(end.x), PropertyValue::Int(end.y));
  SetStartArrowType(static_cast<std::uint8_t>(PropertyValue::Int(start.type)));
  SetEndArrowType(static_cast<std::uint8_t>(PropertyValue::Int(end.type)));
  const zx::CXmlElement* width = list->FindPropDataElement(kLineWidth);
  // Without a saved width the line gets 1, not the width it held before.
  lineWidth_ = width ? PropertyValue::Int(width) : 1;
  // Has to stay behind the setters, whose UpdateRect would replace the corner again.
  KeepSavedCorner(PropertyValue::Int(list->FindPropDataElement(PROP_x)),
                  PropertyValue::Int(list->FindPropDataElement(PROP_y)));
  return true;
} catch (...) {
  return ShowHookFailure();
}

void CDrawArrowLine::KeepSavedCorner(int left, int top) {
  // A move sets the corner and shifts the points by the same distance; the
  // heads' points, truncated toward zero, put the box computed again across
  // the origin up to a unit off. Kept, a moved line opens where it was
  // saved (and its undo moves it back exactly); farther off, the points
  // decide, as for any other saved corner.
  if (std::abs(left - Left()) <= 1) CDrawObject::SetLeft(left);
  // Each axis is decided alone: with a computed corner of (1000, 2000), a saved (999, 2040) keeps
  // 999 for the left, while the top stays 2000.
  if (std::abs(top - Top()) <= 1) CDrawObject::SetTop(top);
}

bool CDrawArrowLine::OnSaveInstance(TZelPropertyDataList* list) try {
  if (!CDrawColorObject::OnSaveInstance(list)) return false;
  PropertyValue::SetText(list, PROP_ObjectType, DrawObjectType::CDrawArrowLine);
  PropertyValue::SetInt(list, kLineType, lineType_);
  SaveEnd(list, kStartArrow, start_, startArrow_);
  SaveEnd(list, kEndArrow, end_, endArrow_);
  PropertyValue::SetInt(list, kLineWidth, lineWidth_);
  return true;
} catch (...) {
  return ShowHookFailure();
}

}  // namespace TUML
