#pragma once
#include "drawing/DrawTextFigure.h"

namespace TUML {

// The text box: a text of several lines broken to the box's width at
// zoom 100 and aligned inside the box; every paragraph takes at least one
// row, an empty one too, and at most 4000 rows are shown.
class CDrawBoxStr : public CDrawTextFigure {
 public:
  // The most rows a text box shows.
  static constexpr int MaxLines = 4000;

  CDrawBoxStr();
  CDrawBoxStr(const CDrawBoxStr&) = default;
  CDrawBoxStr& operator=(const CDrawBoxStr&) = default;
  ~CDrawBoxStr() override;

  // Nothing without a screen. Vertical codes other than 0 and 1 align to
  // the bottom, horizontal codes other than 0 and 2 to the left.
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
};

}  // namespace TUML
