/*
 * Supplies what every drawing object inherits: mark geometry, hit tests, mark and frame drawing,
 * and the way to the owning screen. Derived classes give counts and points through virtual
 * methods; the code here turns each point into a square with MarkAt, then tests, unites or draws
 * these squares. Sizes stay in virtual units until ConvertPoint brings them to the canvas. The
 * default counts are zero, so the throwing point methods are reached only by a direct call or by a
 * class that overrides a count without its points.
 */
#include "ui/canvas/DrawObject.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "Graphics.h"
#include "base/geometry/ZelGeometry.h"
#include "base/regex/CommFuncBCB.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/canvas/MarkDrawing.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

std::uint64_t CSelectedFlag::writes_ = 0;

namespace {

// All four edges count as inside, as the rectangles are inclusive: 0 to 9 holds 9 but not 10.
bool Inside(const TRect& r, int x, int y) { return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom; }

// Grows box to hold p; the first point found is the box.
void Take(TRect& box, bool& found, const TPoint& p) {
  if (found)
    Widen(box, p);
  else
    box = TRect(p.x, p.y, p.x, p.y);
  found = true;
}

}  // namespace

// MarkAt sends only zooms 1 to 99 here, which keeps the division below from meeting zero. The
// square is scaled about its own centre, and the factor grows as the zoom falls: 200 at zoom 50,
// 400 at zoom 25.
TRect CDrawObject::ZoomedMarkAt(const TPoint& p, int halfSize, int zoom) {
  const TRect r(p.x - halfSize, p.y - halfSize, p.x + halfSize, p.y + halfSize);
  const double cx = r.Left + (r.Right - r.Left) / 2;
  const double cy = r.Top + (r.Bottom - r.Top) / 2;
  const double factor = 100.0 / (zoom * 0.01);
  double left, top, right, bottom;
  zel::ZoomPoint(r.Left, r.Top, cx, cy, factor, left, top);
  zel::ZoomPoint(r.Right, r.Bottom, cx, cy, factor, right, bottom);
  return TRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
}

// The destination must have room for count points. Each element is read before its own slot is
// written, so source and destination may be the same array.
void CDrawObject::ConvertPoint(const TPoint* source, int count, TPoint* destination, const TPoint& origin) {
  for (int i = 0; i < count; ++i) destination[i] = ConvertPoint(source[i], origin);
}

void CDrawObject::ConvertPoint(const TRect* source, int count, TRect* destination, const TPoint& origin) {
  for (int i = 0; i < count; ++i) destination[i] = ConvertPoint(source[i], origin);
}

// The last unit is inside, hence the - 1: Left 100 with Width 50 gives Right 149. A zero width
// gives a Right one below Left.
TRect CDrawObject::Rect() const {
  const int left = Left();
  const int top = Top();
  return TRect(left, top, left + Width() - 1, top + Height() - 1);
}

TRect CDrawObject::GetCnnPntArray(int index, int halfSize, int zoom) const {
  return MarkAt(CnnPnt(index), halfSize, zoom);
}

TRect CDrawObject::GetResizePntArray(int index, int halfSize, int zoom) const {
  return MarkAt(ResizePnt(index), halfSize, zoom);
}

// Gathers the bare points first and makes squares only for the corners of their box, so two marks
// are computed however many points there are. Handles count only while the object is selected,
// connection points only while they are shown.
bool CDrawObject::GetOtherRect(TRect& out, int zoom) const {
  bool found = false;
  TRect box;
  if (CnnPntView())
    for (int i = 0, n = CnnPntCnt(); i < n; ++i) Take(box, found, CnnPnt(i));
  if (selected_)
    for (int i = 0, n = ResizePntCnt(); i < n; ++i) Take(box, found, ResizePnt(i));
  if (found) out = MarksSpanning(box, zoom);
  return found;
}

// The figure alone when no marks are shown, otherwise grown to hold them, so the result changes
// with selection as well as with zoom.
TRect CDrawObject::DrawingRect(int zoom) const {
  TRect r = Rect();
  TRect marks;
  if (GetOtherRect(marks, zoom)) r = UnionRect(r, marks);
  return r;
}

TRect CDrawObject::FitRect(int zoom, bool figureOnly) const { return figureOnly ? Rect() : DrawingRect(zoom); }

TRect CDrawObject::PaintBounds(TCanvas*, int zoom) { return DrawingRect(zoom); }

void CDrawObject::PaintedParts(const TCanvas*, int zoom, std::vector<TRect>& out) const {
  out.push_back(DrawingRect(zoom));
}

// -1 means nothing was hit, as in the other hit tests.
int CDrawObject::HitTestInnerObject(int, int, int) const { return -1; }

void CDrawObject::MoveInnerObject(int, int, int, int) {}

// The default hit test never yields an inner object, so a class that reports one has to override
// this too.
TPoint CDrawObject::InnerObjectCurrentPosition(int) const {
  throw std::logic_error("InnerObjectCurrentPositionが未実装");
}

TPoint CDrawObject::CnnPnt(int) const { throw std::out_of_range("CDrawObject::CnnPnt"); }

// Where marks overlap, the lowest index wins. Whether the points are shown is not asked here.
int CDrawObject::HitTestCnnPnt(int x, int y, int zoom) const {
  for (int i = 0; i < CnnPntCnt(); ++i)
    if (Inside(GetCnnPntArray(i, MarkHalfSize, zoom), x, y)) return i;
  return -1;
}

TPoint CDrawObject::ResizePnt(int) const { throw std::out_of_range("CDrawObject::ResizePnt"); }

CDrawObject::ObjectResizePntType CDrawObject::ResizePntType(int) const {
  throw std::out_of_range("CDrawObject::ResizePntType");
}

// Answers for an unselected object as well; the selection is for the caller to check.
int CDrawObject::HitTestResizePnt(int x, int y, int zoom) const {
  for (int i = 0; i < ResizePntCnt(); ++i)
    if (Inside(GetResizePntArray(i, MarkHalfSize, zoom), x, y)) return i;
  return -1;
}

void CDrawObject::DoResize(int, int, int, int) { throw std::out_of_range("CDrawObject::DoResize(1)"); }

void CDrawObject::DoResizeEx(int, CDrawObject*, CDrawCnctInfo&, int) {
  throw std::out_of_range("CDrawObject::DoResizeEx");
}

void CDrawObject::SelectResizePnt(int) {}

// The whole coordinate range, meaning no limit. Right - Left overflows an int here, so its width
// must not be computed that way.
TRect CDrawObject::ClientRect() const { return TRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }

void CDrawObject::SetParentObject(CDrawObject*) {}

CDrawColleague* CDrawObject::Colleague() { return dynamic_cast<CDrawColleague*>(this); }

// Inline: asked at every handle of a rectangular figure, and only here.
inline void CDrawObject::CheckRectHandle(int index, const char* operation) const {
  // Beyond the eight a figure with more handles has no rectangle handle to give.
  if (index < 0 || index >= ResizePntCnt() || index >= ResizePntCnt_Rect()) throw std::out_of_range(operation);
}

// Handles run row by row from the top left, skipping the centre: 0 to 2 along the top, 3 left, 4
// right, 5 to 7 along the bottom. With Left 100 and Width 50 the columns lie at 100, 125 and 149.
TPoint CDrawObject::ResizePnt_Rect(int index) const {
  CheckRectHandle(index, "CDrawObject::ResizePnt_Rect");
  static const int column[] = {0, 1, 2, 0, 2, 0, 1, 2};
  static const int row[] = {0, 0, 0, 1, 1, 2, 2, 2};
  // Start, middle or last unit: only the side asked is measured.
  const auto along = [](int start, int extent, int at) {
    return at == 0 ? start : at == 1 ? start + extent / 2 : start + extent - 1;
  };
  return TPoint(along(Left(), Width(), column[index]), along(Top(), Height(), row[index]));
}

// Same numbering as ResizePnt_Rect; the two tables and the cases of DoResize_Rect must change
// together.
CDrawObject::ObjectResizePntType CDrawObject::ResizePntType_Rect(int index) const {
  CheckRectHandle(index, "CDrawObject::ResizePntType_Rect");
  static const ObjectResizePntType types[] = {Corner, TopBottom, Corner, LeftRight, LeftRight, Corner, TopBottom, Corner};
  return types[index];
}

// One switch moves the vertical side and the other the horizontal one, so a corner moves both and
// a middle handle one. A right or bottom edge ends one unit before the point: Left 100 with x 150
// gives Right 149.
TRect CDrawObject::DoResize_Rect(int index, int x, int y) const {
  CheckRectHandle(index, "CDrawObject::DoResize_Rect");
  TRect r = Rect();
  switch (index) {
    case 0: case 3: case 5: r.Left = x; break;
    case 2: case 4: case 7: r.Right = x - 1; break;
    default: break;
  }
  switch (index) {
    case 0: case 1: case 2: r.Top = y; break;
    case 5: case 6: case 7: r.Bottom = y - 1; break;
    default: break;
  }
  // A side dragged past its opposite turns the rectangle over: with Left 100, dragging the right
  // handle to x 40 gives Right 39, and the swap makes it 39 to 100.
  if (r.Right < r.Left) std::swap(r.Left, r.Right);
  if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
  return r;
}

void CDrawObject::DrawCnnPnt(TCanvas* canvas, const TPoint& origin, int zoom) const {
  std::vector<TRect> marks;
  for (int i = 0; i < CnnPntCnt(); ++i) marks.push_back(GetCnnPntArray(i, MarkHalfSize, zoom));
  DrawFilledMarks(canvas, origin, marks.data(), marks.size(), clRed);
}

// Adds to out without clearing it, so one list can gather the handles of several objects.
int CDrawObject::ResizeMarks(int zoom, std::vector<TRect>& out, TRect& shown) const {
  bool found = false;
  TRect box;
  const int count = ResizePntCnt();
  for (int i = 0; i < count; ++i) {
    const TPoint p = ResizePnt(i);
    out.push_back(MarkAt(p, MarkHalfSize, zoom));
    Take(box, found, p);
  }
  // Without handles shown stays untouched, even if connection points are visible.
  if (!found) return 0;
  if (CnnPntView())
    for (int i = 0, n = CnnPntCnt(); i < n; ++i) Take(box, found, CnnPnt(i));
  shown = MarksSpanning(box, zoom);
  return count;
}

void CDrawObject::DrawFocusRect(TCanvas* canvas, const TPoint& origin) const {
  TBrush* brush = canvas->GetBrush();
  TPen* pen = canvas->GetPen();
  // Everything changed below is saved here, the pen mode included, since pmNot left on would
  // invert whatever is drawn next.
  const TPenMode penMode = pen->GetMode();
  const TColor brushColor = brush->GetColor();
  const TColor penColor = pen->GetColor();
  const TBrushStyle brushStyle = brush->GetStyle();
  brush->SetColor(clWhite);
  pen->SetColor(clBlack);
  brush->SetStyle(bsSolid);
  pen->SetMode(pmNot);
  const TRect r = ConvertPoint(Rect(), origin);
  // The first corner is repeated at the end to close the frame.
  const TPoint corners[] = {TPoint(r.Left, r.Top), TPoint(r.Right, r.Top), TPoint(r.Right, r.Bottom),
                            TPoint(r.Left, r.Bottom), TPoint(r.Left, r.Top)};
  zel::bcb::DrawLinesDDA(canvas, corners, 5, 4, 2);
  pen->SetMode(penMode);
  // The colour goes back before the style, because setting a colour makes a clear brush solid.
  brush->SetColor(brushColor);
  pen->SetColor(penColor);
  brush->SetStyle(brushStyle);
}

// Climbs parent by parent until one has a screen, and gives null at the top. The chain of parents
// must not form a loop, or this would not end.
CUmlScreenModel* CDrawObject::UmlScreen() const {
  if (umlScreen_) return umlScreen_;
  const CDrawObject* parent = ParentObject();
  return parent ? parent->UmlScreen() : nullptr;
}

// The screen is told after the ID is stored, so an index rebuilt from then on sees the new one.
void CDrawObject::SetID(const AnsiString& id) {
  id_ = id;
  if (umlScreen_) umlScreen_->ForgetIDIndex();
}

CDrawObject* CDrawObject::GetObjectA(const AnsiString& id) const {
  const CUmlScreenModel* screen = UmlScreen();
  return screen ? screen->FindDrawObject(id) : nullptr;
}

// Call it after the parent has moved, with the corner it had before. A parent gone from (100, 100)
// to (130, 90) shifts the child by 30 and -10.
void CDrawObject::MoveHierarchyChild(const CDrawObject* parent, const TPoint& oldTopLeft) {
  const int dx = parent->Left() - oldTopLeft.x;
  const int dy = parent->Top() - oldTopLeft.y;
  SetLeft(Left() + dx);
  SetTop(Top() + dy);
}

}  // namespace TUML
