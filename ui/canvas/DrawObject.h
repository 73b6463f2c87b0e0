#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "classes/Types.h"
#include "system/AnsiString.h"

namespace Graphics {
class TCanvas;
}
using Graphics::TCanvas;

namespace TUML {

class CDrawCnctInfo;
class CDrawColleague;
class CUmlScreenModel;

// An object's selected flag, read as a bool. Every write, a copy's too,
// is counted: a screen keeps the list of its selected objects and looks
// again only when the count has moved.
class CSelectedFlag {
 public:
  CSelectedFlag() = default;
  CSelectedFlag(const CSelectedFlag& other) : on_(other.on_) {}
  CSelectedFlag& operator=(const CSelectedFlag& other) { return *this = other.on_; }
  CSelectedFlag& operator=(bool on) {
    on_ = on;
    ++writes_;
    return *this;
  }
  operator bool() const { return on_; }

  // Writes to any object's flag so far.
  static std::uint64_t Writes() { return writes_; }

 private:
  bool on_ = false;
  static std::uint64_t writes_;
};

// The base of everything a diagram shows. Coordinates are virtual units
// (100 to a pixel at zoom 100); rectangles are inclusive: Right and Bottom
// are the last unit inside.
class CDrawObject {
 public:
  enum ObjectResizePntType : std::uint8_t { Corner = 0, TopBottom = 1, LeftRight = 2, CnctEnd = 3, FreeEnd = 4 };

  // Half size of every mark and handle square.
  static constexpr int MarkHalfSize = 400;

  CDrawObject() = default;
  CDrawObject(const CDrawObject&) = default;
  CDrawObject& operator=(const CDrawObject&) = default;
  virtual ~CDrawObject() = default;

  virtual void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) = 0;
  virtual const AnsiString& ID() const { return id_; }
  virtual void SetID(const AnsiString& id);
  virtual int Left() const { return position_.x; }
  virtual int Top() const { return position_.y; }
  virtual void SetLeft(int left) { position_.x = left; }
  virtual void SetTop(int top) { position_.y = top; }
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual TRect DrawingRect(int zoom) const;
  virtual TRect FitRect(int zoom, bool figureOnly) const;
  // Holds everything Draw paints on this canvas at the zoom: a screen leaves
  // out the objects whose bounds miss the area it paints. By default the
  // drawing rectangle.
  virtual TRect PaintBounds(TCanvas* canvas, int zoom);
  // Where the marks shown while the object is selected lie: within
  // PaintBounds, as the drawing rectangle holds them; among the marks of
  // the points of PaintBounds grown by a unit; or anywhere. A screen asks
  // for no marks of a selected object whose bounds tell they are far.
  enum MarksPlace : std::uint8_t { MarksInBounds, MarksNearBounds, MarksAnywhere };
  virtual MarksPlace PaintBoundsMarks() const { return MarksInBounds; }
  // Rectangles that together hold everything the object and its marks paint
  // on this canvas, as it lies now, for repainting what a change touches; by
  // default the drawing rectangle. Text is measured as last painted there.
  virtual void PaintedParts(const TCanvas* canvas, int zoom, std::vector<TRect>& out) const;
  virtual TRect VisibleTermRect() const { return Rect(); }
  virtual bool HitTest(int x, int y) = 0;
  virtual bool CanSelect() const { return true; }
  virtual void Selected(bool selected) { selected_ = selected; }
  virtual bool CanMove() const { return true; }
  virtual int HitTestInnerObject(int x, int y, int zoom) const;
  virtual void MoveInnerObject(int index, int zoom, int dx, int dy);
  virtual TPoint InnerObjectCurrentPosition(int index) const;
  virtual bool HasCnnPnt() const { return CnnPntCnt() != 0; }
  virtual int CnnPntCnt() const { return 0; }
  virtual TPoint CnnPnt(int index) const;
  virtual int HitTestCnnPnt(int x, int y, int zoom) const;
  virtual bool CnnPntView() const { return cnnPntView_; }
  virtual void SetCnnPntView(bool view) { cnnPntView_ = view; }
  virtual std::uint8_t CnnPntStyle() const { return 0; }
  virtual int ResizePntCnt() const { return 0; }
  virtual TPoint ResizePnt(int index) const;
  virtual ObjectResizePntType ResizePntType(int index) const;
  virtual int HitTestResizePnt(int x, int y, int zoom) const;
  virtual void DoResize(int index, int x, int y, int zoom);
  virtual void DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int zoom);
  virtual void SelectResizePnt(int index);
  virtual TRect ClientRect() const;
  virtual bool CanHierarchyParent() const { return false; }
  virtual bool CanHierarchyChild() const { return false; }
  virtual CDrawObject* ParentObject() { return nullptr; }
  virtual const CDrawObject* ParentObject() const { return nullptr; }
  virtual void SetParentObject(CDrawObject* parent);
  // The object as a colleague of a mediator, null when it is none: asked of
  // thousands of objects when relations are rebuilt, where a search of the
  // classes at each would cost more than the rest.
  virtual CDrawColleague* Colleague();

  // Virtual units to canvas units, truncating toward zero.
  static int ConvertPoint(int value, int origin) { return (value - origin) / 100; }
  static TPoint ConvertPoint(const TPoint& point, const TPoint& origin) {
    return TPoint(ConvertPoint(point.x, origin.x), ConvertPoint(point.y, origin.y));
  }
  // Anchored at the converted Left and Top, with the absolute extent scaled:
  // n units across cover n / 100 pixels, rounded up.
  static TRect ConvertPoint(const TRect& rect, const TPoint& origin) {
    const auto scaled = [](int from, int to) { return (std::abs(to - from) + 1 + 99) / 100 - 1; };
    const int left = ConvertPoint(rect.Left, origin.x);
    const int top = ConvertPoint(rect.Top, origin.y);
    return TRect(left, top, left + scaled(rect.Left, rect.Right), top + scaled(rect.Top, rect.Bottom));
  }
  static void ConvertPoint(const TPoint* source, int count, TPoint* destination, const TPoint& origin);
  static void ConvertPoint(const TRect* source, int count, TRect* destination, const TPoint& origin);

  // The square of a mark at p; below zoom 100 it keeps its size in pixels.
  // Its edges move with p and never against it.
  static TRect MarkAt(const TPoint& p, int halfSize, int zoom) {
    if (zoom < 1 || zoom > 99) return TRect(p.x - halfSize, p.y - halfSize, p.x + halfSize, p.y + halfSize);
    return ZoomedMarkAt(p, halfSize, zoom);
  }
  // The union of the marks of every point of box: the marks of its
  // corners span it, as the edges of a mark move with its point.
  static TRect MarksSpanning(const TRect& box, int zoom) {
    const TRect first = MarkAt(TPoint(box.Left, box.Top), MarkHalfSize, zoom);
    const TRect last = MarkAt(TPoint(box.Right, box.Bottom), MarkHalfSize, zoom);
    return TRect(first.Left, first.Top, last.Right, last.Bottom);
  }
  // Holds the marks of every point of r grown by a unit. For an r within
  // half the coordinate range.
  static TRect MarksAround(const TRect& r, int zoom) {
    return MarksSpanning(TRect(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1), zoom);
  }
  TRect GetCnnPntArray(int index, int halfSize, int zoom) const;
  TRect GetResizePntArray(int index, int halfSize, int zoom) const;
  TRect Rect() const;
  // The union of the marks shown now; false (out untouched) when none.
  bool GetOtherRect(TRect& out, int zoom) const;

  // The standard eight handles of a rectangular figure.
  int ResizePntCnt_Rect() const { return 8; }
  TPoint ResizePnt_Rect(int index) const;
  ObjectResizePntType ResizePntType_Rect(int index) const;
  // The rectangle after dragging the handle to (x, y); the object stays as it is.
  TRect DoResize_Rect(int index, int x, int y) const;

  void DrawCnnPnt(TCanvas* canvas, const TPoint& origin, int zoom) const;
  // Appends the squares of the handles, in virtual units, and returns how
  // many. With any, shown becomes the union of these and the marks of the
  // connection points shown: what GetOtherRect tells of a selected object.
  int ResizeMarks(int zoom, std::vector<TRect>& out, TRect& shown) const;
  // The selection frame in inverting dashes: drawing it twice removes it.
  void DrawFocusRect(TCanvas* canvas, const TPoint& origin) const;

  // The owning screen, else the nearest parent's.
  CUmlScreenModel* UmlScreen() const;
  // The front-most object of that screen with exactly this ID; null when none.
  CDrawObject* GetObjectA(const AnsiString& id) const;

  void MoveHierarchyChild(const CDrawObject* parent, const TPoint& oldTopLeft);

  // Read and written directly by the screen.
  CSelectedFlag selected_;
  bool locked_ = false;
  // Set by the screen that shows the object; null while on none.
  CUmlScreenModel* umlScreen_ = nullptr;
  AnsiString hierarchyParentID_;

 private:
  void CheckRectHandle(int index, const char* operation) const;
  static TRect ZoomedMarkAt(const TPoint& p, int halfSize, int zoom);

  TPoint position_;
  bool cnnPntView_ = false;
  AnsiString id_;
};

}  // namespace TUML
