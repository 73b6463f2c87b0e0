#pragma once
#include <vector>

#include "drawing/DrawCnctLineImplBase.h"

namespace TUML {

// A free polyline through the middle points the user places. Each end is
// anchored at a free position on its figure (or, kept from another line
// kind, at a connection point) and drawn only from the border of the
// figure's visible-terminal rectangle outward; the hidden piece inside is
// shown dashed while the owning line is selected. End ids above 1 mean 1.
class CDrawCnctLineImplAbout : public CDrawCnctLineImplBase {
 public:
  // Both anchors unset, no middle points.
  CDrawCnctLineImplAbout();
  CDrawCnctLineImplAbout(const CDrawCnctLineImplAbout&) = default;
  ~CDrawCnctLineImplAbout() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  TRect FitRect(int zoom, bool figureOnly) const override;
  bool HitTest(int x, int y) override;
  bool HasCnnPnt() const override { return true; }
  int CnnPntCnt() const override { return 0; }
  TPoint CnnPnt(int index) const override;
  int HitTestCnnPnt(int x, int y, int zoom) const override;
  // 0 the start anchor, 1 to k the middle points, k + 1 the end anchor.
  int ResizePntCnt() const override { return MiddlePointCount() + 2; }
  TPoint ResizePnt(int index) const override;
  ObjectResizePntType ResizePntType(int index) const override;
  void DoResize(int index, int x, int y, int zoom) override;
  void DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int zoom) override;
  void SelectResizePnt(int index) override;
  void OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID, void* data) override;
  void SetStartPoint(int x, int y) override;
  void SetEndPoint(int x, int y) override;
  void SetStartArrowType(std::uint8_t type) override;
  void SetEndArrowType(std::uint8_t type) override;
  bool FindLine(const TPoint& pt, TPoint* segStart, TPoint* segEnd, int* segIndex) override;
  void OnChanged(CDrawColleague* source, bool deleted, void* data) override;
  void ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) override;
  bool CnctPnt(int pntID, CDrawCnctInfo* out) const override;
  TPoint CnctPoint(int end) const override;
  TPoint CenterPoint() const override;
  double CnctAngle(int which) const override;
  TPoint VisibleCnctPoint(int end) const override { return VisibleTermPos(end); }
  // The drawn route, and the stored one holding the hidden pieces shown
  // while the line is selected.
  void PaintedRoutes(std::vector<CRoutePath>& out) const override;
  // The drawn ends' heads stand apart from the stored ends.
  TRect PaintedRect() const override;
  void SetMiddlePoint(int index, const TPoint& point) override;
  TPoint MiddlePoint(int index) const override;
  int MiddlePointCount() const override { return static_cast<int>(points_.size()) - 2; }
  void InsertMiddlePoint(int index, const TPoint& point) override;
  void DeleteMiddlePoint(int index) override;
  // All middle points at once, in place of those held: a restored line of
  // many points in time proportional to them.
  void SetMiddlePoints(const std::vector<TPoint>& points);

  // The end's anchor on its figure; false when the figure is not on the
  // screen. A null out or an end without entry is refused.
  bool TerminalPoint(int end, TPoint* out) const;
  // Where the drawn line meets the end's figure: the anchor clipped at the
  // figure's visible-terminal rectangle. Without its figure (deleted, or
  // not on the screen) the stored anchor.
  TPoint VisibleTermPos(int end) const;
  // Lengths and positions along the drawn segments.
  int SumLinesLength(int count) const;
  int IndexAt(int len) const;
  TPoint PointAt(int len) const;
  // The arrow line's rectangle widened over every route point.
  void UpdateLineRect();

 protected:
  bool FigurePoint(int id, TPoint& point) const override;

 private:
  // The stored points, and the drawn ones: the ends at their visible terminals.
  CRoutePath Stored() const;
  CRoutePath Drawn() const;

  std::vector<TPoint> points_;
};

}  // namespace TUML
