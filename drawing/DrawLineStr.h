#pragma once
#include "drawing/DrawTextFigure.h"

namespace TUML {

// The one-line text: a single line fitted into its rectangle and shortened
// with "..." when too long; line ends in it are not broken. The name line of
// shapes and the label of connection lines. Its list keeps no "AlignV".
class CDrawLineStr : public CDrawTextFigure {
 public:
  CDrawLineStr();
  CDrawLineStr(const CDrawLineStr&) = default;
  CDrawLineStr& operator=(const CDrawLineStr&) = default;
  ~CDrawLineStr() override;

  // Nothing without a screen. Codes other than 0-2 centre.
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;

  // Pixels of text in this font as drawn on this object's screen; 1 when
  // the object lies on no screen.
  int TextWidth(TCanvas* canvas, const AnsiString& text) const;
  int TextHeight(TCanvas* canvas, const AnsiString& text) const;
};

}  // namespace TUML
