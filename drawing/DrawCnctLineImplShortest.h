#pragma once
#include "drawing/DrawCnctLineImplBase.h"

namespace TUML {

// One straight segment between the connection points of the two end
// figures: the routing every new connection line starts with.
class CDrawCnctLineImplShortest : public CDrawCnctLineImplBase {
 public:
  CDrawCnctLineImplShortest() = default;
  CDrawCnctLineImplShortest(const CDrawCnctLineImplShortest&) = default;
  ~CDrawCnctLineImplShortest() override;

  // Twice as wide while selected; the width is 1 afterwards.
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  // Positions 0 to 10000 along the segment stand for connection points.
  bool HasCnnPnt() const override { return true; }
  int CnnPntCnt() const override { return 0; }
  TPoint CnnPnt(int index) const override;
  // -1 off the segment; 10000 at or beyond its length.
  int HitTestCnnPnt(int x, int y, int zoom) const override;
  int ResizePntCnt() const override { return 2; }
  // The painted rectangle is the box of both points and heads; a saved
  // corner kept on restoring may put it a unit off.
  bool PaintedRectHoldsPoints() const override { return true; }
  TPoint ResizePnt(int index) const override;
  ObjectResizePntType ResizePntType(int) const override { return CnctEnd; }
  void DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int zoom) override;
  void OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID, void* data) override;
  void OnChanged(CDrawColleague* source, bool deleted, void* data) override;
  void ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) override;
  TPoint CnctPoint(int end) const override;
  TPoint CenterPoint() const override;
  double CnctAngle(int which) const override;
};

}  // namespace TUML
