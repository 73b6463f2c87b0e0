#pragma once
#include "drawing/shapes/DrawFramedText.h"

namespace TUML {

// The swimlane: a rectangle with its name inside, which the screen may make
// the hierarchy parent of the shapes placed in it and which is never a
// child itself. Its own moves and sizes never move the children.
class CDrawSwimlane : public CDrawFramedText {
 public:
  CDrawSwimlane();
  CDrawSwimlane(const CDrawSwimlane&) = default;
  CDrawSwimlane& operator=(const CDrawSwimlane&) = default;
  ~CDrawSwimlane() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override {
    DrawMembers(canvas, origin, area, true);
  }
  bool CanHierarchyParent() const override { return true; }
  bool CanHierarchyChild() const override { return false; }
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindSwimlane; }
};

}  // namespace TUML
