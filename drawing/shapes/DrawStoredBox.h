#pragma once
#include "app/core/IObjectView.h"
#include "drawing/DrawColorObject.h"
#include "drawing/DrawRectObjectIF.h"

namespace TUML {

// A shape of class diagrams whose box is its stored width and height, hit
// anywhere inside, resized by the eight standard handles and never smaller
// than its minimums. It can lie inside a hierarchy parent.
class CDrawStoredBox : public CDrawColorObject, public CDrawRectObjectIF, public IObjectView {
 public:
  CDrawStoredBox(const CDrawStoredBox&) = default;
  CDrawStoredBox& operator=(const CDrawStoredBox&) = default;
  ~CDrawStoredBox() override;

  int Width() const override { return CDrawRectObjectIF::Width(); }
  int Height() const override { return CDrawRectObjectIF::Height(); }
  // Within the box, right and bottom inclusive.
  bool HitTest(int x, int y) override;
  int ResizePntCnt() const override { return ResizePntCnt_Rect(); }
  TPoint ResizePnt(int index) const override { return ResizePnt_Rect(index); }
  ObjectResizePntType ResizePntType(int index) const override { return ResizePntType_Rect(index); }
  // The dragged rectangle, through the setters so that the minimums apply.
  void DoResize(int index, int x, int y, int zoom) override;
  bool CanHierarchyChild() const override { return true; }

  // Raised to the minimums.
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  virtual int MinHeight() const { return minHeight_; }

 protected:
  CDrawStoredBox(int minWidth, int minHeight) : minWidth_(minWidth), minHeight_(minHeight) {}
  // Five points on each side of the box, a margin from the corners: top
  // and bottom from left to right, right and left from top to bottom.
  // std::out_of_range "<owner>::CnnPnt" outside 0..19.
  TPoint SidePoint(int index, const char* owner) const;
  // A plain rectangle in the shape's colours.
  void DrawRect(TCanvas* canvas, const TPoint& origin, const TRect& area, int left, int top, int width,
                int height) const;

 private:
  int minWidth_;
  int minHeight_;
};

}  // namespace TUML
