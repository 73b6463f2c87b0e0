#pragma once
#include "drawing/shapes/DrawFramedText.h"

namespace TUML {

// The system boundary: a rectangle with its name inside, which the screen
// may make the hierarchy parent of the shapes placed in it.
class CDrawActorBox : public CDrawFramedText {
 public:
  CDrawActorBox();
  CDrawActorBox(const CDrawActorBox&) = default;
  CDrawActorBox& operator=(const CDrawActorBox&) = default;
  ~CDrawActorBox() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override {
    DrawMembers(canvas, origin, area, true);
  }
  bool CanHierarchyParent() const override { return true; }
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindActorBox; }
};

}  // namespace TUML
