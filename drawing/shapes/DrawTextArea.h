#pragma once
#include "drawing/shapes/DrawFramedText.h"

namespace TUML {

// The free text: wrapped text whose frame is never drawn, though a click
// anywhere inside it hits.
class CDrawTextArea : public CDrawFramedText {
 public:
  CDrawTextArea();
  CDrawTextArea(const CDrawTextArea&) = default;
  CDrawTextArea& operator=(const CDrawTextArea&) = default;
  ~CDrawTextArea() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override {
    DrawMembers(canvas, origin, area, false);
  }
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindTextArea; }
};

}  // namespace TUML
