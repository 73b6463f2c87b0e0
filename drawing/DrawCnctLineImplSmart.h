#pragma once
#include <cstdint>
#include <deque>

#include "drawing/DrawCnctLineImplBase.h"
#include "drawing/SmartVector.h"

namespace TUML {

// A route laid out by itself as axis-parallel segments: out of the start
// figure through its nearest side, around the margins of both end figures
// and into the end figure. Every change of an end point or an arrow head
// rebuilds the whole route; the moves of one notification cost one route.
class CDrawCnctLineImplSmart : public CDrawCnctLineImplBase {
 public:
  // This routing marks its unplaced ends apart from the others.
  static constexpr int Unset = -65536;
  // Room kept around each end figure.
  static constexpr int Margin = 1500;
  // Steps of one route search before it gives up for the straight line.
  static constexpr int MaxSearchSteps = 64;

  CDrawCnctLineImplSmart();
  CDrawCnctLineImplSmart(const CDrawCnctLineImplSmart&) = default;
  ~CDrawCnctLineImplSmart() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  TRect FitRect(int zoom, bool figureOnly) const override;
  bool HitTest(int x, int y) override;
  bool HasCnnPnt() const override { return true; }
  int CnnPntCnt() const override { return 0; }
  TPoint CnnPnt(int index) const override;
  int HitTestCnnPnt(int x, int y, int zoom) const override;
  int ResizePntCnt() const override { return 2; }
  TPoint ResizePnt(int index) const override;
  ObjectResizePntType ResizePntType(int) const override { return CnctEnd; }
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

  // The route from the start point to the end point.
  const std::deque<TPoint>& Points() const { return points_; }
  bool Suspended() const { return suspended_; }
  bool RouteRequested() const { return routeRequested_; }

  // Lengths along the segments' axes.
  int SumLinesLength(int count) const;
  int IndexAt(int length) const;
  // The point at a length walked along the straight segments.
  TPoint PointAt(int length) const;

  // Rebuilds the route from the end points and the end figures; while
  // suspended it only notes that a route is wanted.
  void MakeLines();
  void SuspendMakeLines();
  // Ends a suspension and routes once when a route was asked for meanwhile.
  void ResumeMakeLines();

  // The first segment at an end: from pt out of the margin rect through
  // the nearest side; rect must hold pt.
  static CSmartVector MakeInitLine(const TPoint& pt, const TRect& rect, const TRect& otherRect);
  // The next segment from current toward target's end point.
  static CSmartVector MakeNextLine(const CSmartVector& current, const CSmartVector& target);
  // The segment touches rect while pt lies outside it.
  static bool IsCrossRect(const CSmartVector& segment, const TRect& rect, const TPoint& pt);
  // The point one unit outside the side of rect that direction faces.
  static TPoint OutsidePoint(const TRect& rect, std::uint8_t direction, const TPoint& pt);

 private:
  CRoutePath Path() const;
  // The rectangle the route keeps around an end; false when the end has no
  // entry or its figure is not on the screen.
  bool EndRect(int id, TRect& rect) const;
  // Why a route search gave up for the straight line (one bit each).
  enum TFallback : std::uint8_t { fbNone = 0, fbOutsideMargin = 1, fbUnbounded = 2 };
  // The route search between the two margins; fbNone when it found one.
  TFallback Search(const TRect& startMargin, const TRect& endMargin);
  void MakeStraight();
  // The bounds of the points, with the heads that are set.
  void UpdateRouteRect();

  std::deque<TPoint> points_;
  bool suspended_ = false;
  bool routeRequested_ = false;
  // The reasons this line has logged: a line dragged along while its search
  // keeps giving up would otherwise log on every move.
  std::uint8_t loggedFallbacks_ = fbNone;
};

}  // namespace TUML
