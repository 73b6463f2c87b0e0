#pragma once
#include <array>

#include "drawing/DrawCnctLineImplBase.h"

namespace TUML {

// A route with one movable break point between the connection points of
// its end figures. The break point starts at the ends' midpoint, returns
// there when an end is re-attached (not when its figure is renamed),
// follows when both end figures move together, and can be dragged by its
// handle.
class CDrawCnctLineImplBreak : public CDrawCnctLineImplBase {
 public:
  // Every point starts unset.
  CDrawCnctLineImplBreak();
  CDrawCnctLineImplBreak(const CDrawCnctLineImplBreak&) = default;
  ~CDrawCnctLineImplBreak() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  TRect FitRect(int zoom, bool figureOnly) const override;
  bool HitTest(int x, int y) override;
  bool HasCnnPnt() const override { return true; }
  int CnnPntCnt() const override { return 0; }
  TPoint CnnPnt(int index) const override;
  int HitTestCnnPnt(int x, int y, int zoom) const override;
  // 0 the start, 1 the end, 2 the break point (the only one to drag freely).
  int ResizePntCnt() const override { return 3; }
  TPoint ResizePnt(int index) const override;
  ObjectResizePntType ResizePntType(int index) const override { return index == 2 ? Corner : CnctEnd; }
  void DoResize(int index, int x, int y, int zoom) override;
  void DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int zoom) override;
  void OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID, void* data) override;
  void SetStartPoint(int x, int y) override;
  void SetEndPoint(int x, int y) override;
  void SetStartArrowType(std::uint8_t type) override;
  void SetEndArrowType(std::uint8_t type) override;
  void OnChanged(CDrawColleague* source, bool deleted, void* data) override;
  void ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) override;
  TPoint CnctPoint(int end) const override;
  TPoint CenterPoint() const override;
  double CnctAngle(int which) const override;
  void PaintedRoutes(std::vector<CRoutePath>& out) const override;
  // The heads lie along the segments, not along the line from end to end.
  TRect PaintedRect() const override;
  void SetMiddlePoint(int index, const TPoint& point) override;
  TPoint MiddlePoint(int index) const override;
  int MiddlePointCount() const override { return 1; }

  // The truncated lengths of the first count segments (0 to 2).
  int SumLinesLength(int count) const;
  // The segment holding the route length len.
  int IndexAt(int len) const;
  // The point at route length len.
  TPoint PointAt(int len) const;
  // Sets the ends and puts the break point at their truncated midpoint.
  void InitMiddlePoint(const TPoint& start, const TPoint& end);
  // The arrow line's rectangle widened to hold the break point.
  void UpdateLineRect();

 private:
  CRoutePath Path() const;

  std::array<TPoint, 3> points_;
};

}  // namespace TUML
