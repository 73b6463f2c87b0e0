#pragma once
#include <cstdint>

#include "classes/Types.h"
#include "drawing/DrawColorObject.h"
#include "drawing/DrawRectObjectIF.h"

namespace TUML {

// A straight line from a start to an end point with an arrow head of its
// own type at each end, drawn in the outer colour with a line type (0 solid,
// 1 dashed 4 on 7 off, 2 dotted, 3 dash-dot, 4 dash-dot-dot, others keep the
// canvas's pen style) and a pen width in pixels. Its position and stored
// size enclose both points and both heads. Not selectable or movable by
// itself: the shape or connection line holding it answers for it.
class CDrawArrowLine : public CDrawColorObject, public CDrawRectObjectIF {
 public:
  CDrawArrowLine() = default;
  CDrawArrowLine(const CDrawArrowLine&) = default;
  CDrawArrowLine& operator=(const CDrawArrowLine&) = default;
  ~CDrawArrowLine() override;

  // Leaves the canvas's brush colour as the last head set it.
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  // Move both points by the difference; the size stays.
  void SetLeft(int left) override;
  void SetTop(int top) override;
  int Width() const override { return CDrawRectObjectIF::Width(); }
  int Height() const override { return CDrawRectObjectIF::Height(); }
  // Within 500 units of the segment; the heads do not count.
  bool HitTest(int x, int y) override { return NearSegment(x, y); }
  bool CanSelect() const override { return false; }
  bool CanMove() const override { return false; }
  int ResizePntCnt() const override { return 2; }
  // 0 the start, 1 the end; other indices throw std::invalid_argument.
  TPoint ResizePnt(int index) const override;
  ObjectResizePntType ResizePntType(int index) const override;
  void DoResize(int index, int x, int y, int zoom) override;
  // "StartArrow" and "EndArrow" with "x", "y" and "Type" are required.
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  virtual void SetStartPoint(int x, int y);
  virtual void SetEndPoint(int x, int y);
  virtual void SetStartArrowType(std::uint8_t type);
  virtual void SetEndArrowType(std::uint8_t type);
  // Leaves the rectangle alone.
  virtual void SetLineType(std::uint8_t type) { lineType_ = type; }

  const TPoint& StartPoint() const { return start_; }
  const TPoint& EndPoint() const { return end_; }
  std::uint8_t StartArrowType() const { return startArrow_; }
  std::uint8_t EndArrowType() const { return endArrow_; }
  std::uint8_t LineType() const { return lineType_; }
  int LineWidth() const { return lineWidth_; }
  void SetLineWidth(int width) { lineWidth_ = width; }

  // Position and size from the points and the heads; the points stay.
  void UpdateRect();
  // Within 500 units of the bare segment.
  bool NearSegment(int x, int y) const;

 private:
  // After a restore: the saved corner, where it lies within a unit of the
  // box the points and heads give.
  void KeepSavedCorner(int left, int top);
  void DrawHead(TCanvas* canvas, const TPoint& origin, std::uint8_t type, const TPoint& tip, const TPoint& other,
                bool atStart);

  TPoint start_;
  TPoint end_;
  std::uint8_t startArrow_ = 0;
  std::uint8_t endArrow_ = 0;
  std::uint8_t lineType_ = 0;
  int lineWidth_ = 1;
};

}  // namespace TUML
