#pragma once
#include "drawing/DrawColorObject.h"

namespace TUML {

// Lends a shape's screen to one of its member figures for the guard's life,
// so that a text member can size its font to the screen. The member is on
// no screen again afterwards, also when its drawing throws: a copy of the
// shape must never carry a screen that may be gone.
class CLentScreen {
 public:
  CLentScreen(CDrawObject& member, CUmlScreenModel* screen) : member_(member) { member_.umlScreen_ = screen; }
  ~CLentScreen() { member_.umlScreen_ = nullptr; }
  CLentScreen(const CLentScreen&) = delete;
  CLentScreen& operator=(const CLentScreen&) = delete;

 private:
  CDrawObject& member_;
};

// Draws a member figure in its shape's two colours.
inline void DrawInShapeColors(CDrawColorObject& member, const CDrawColorObject& shape, TCanvas* canvas,
                              const TPoint& origin, const TRect& area) {
  member.SetInnerColor(shape.InnerColor());
  member.SetOuterColor(shape.OuterColor());
  member.Draw(canvas, origin, area);
}

}  // namespace TUML
