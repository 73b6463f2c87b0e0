// A member figure borrows its shape's screen only while it draws, also when
// its drawing throws.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "FigureTestSupport.h"
#include "RoutingTestSupport.h"
#include "Graphics.h"
#include "drawing/shapes/DrawingObjectsUseCase.h"
#include "drawing/shapes/LentScreen.h"

// The screen is noted inside the block, since unwinding destroys the lent object before the
// handler runs. Without that note the test would also pass if nothing had ever been lent. The
// object needs a name, as an unnamed temporary would end at its own semicolon. The copy must start
// without a screen too.
TEST(LentScreenTest, TheScreenIsTakenBackWhenTheMemberThrows) {
  routingtest::CStillView view;
  TUML::CUmlScreenModel screen(view, nullptr);
  figuretest::CPlainFigure member;
  TUML::CUmlScreenModel* seen = nullptr;
  try {
    const TUML::CLentScreen lent(member, &screen);
    seen = member.UmlScreen();
    throw std::runtime_error("drawing failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(&screen, seen);
  EXPECT_EQ(nullptr, member.UmlScreen());
  const figuretest::CPlainFigure copy(member);
  EXPECT_EQ(nullptr, copy.UmlScreen());
}

// Each shape is given the screen by hand, fails in Draw, and must leave its member with none. The
// lambdas return std::cref because a plain return would deduce a value and hand back a copy of the
// member, not the one inside the shape.
TEST(LentScreenTest, AShapeWhoseMemberFailsToDrawLeavesNoScreenWithItsMembers) {
  routingtest::CStillView view;
  TUML::CUmlScreenModel screen(view, nullptr);
  TUML::CDrawActor actor;
  TUML::CDrawMemo memo;
  TUML::CDrawActorBox boundary;
  TUML::CDrawTextArea text;
  text.SetText("文");
  const struct {
    const char* what;
    TUML::CDrawObject* shape;
    std::function<const TUML::CDrawObject&()> member;
  } cases[] = {
      {"actor", &actor, [&] { return std::cref(actor.Head()); }},
      {"memo", &memo, [&] { return std::cref(memo.TextBox()); }},
      {"system boundary", &boundary, [&] { return std::cref(boundary.TextBox()); }},
      {"free text", &text, [&] { return std::cref(text.TextBox()); }},
  };
  for (const auto& c : cases) {
    c.shape->umlScreen_ = &screen;
    // A canvas on no device refuses the first figure drawn on it.
    TCanvas deviceless;
    EXPECT_ANY_THROW(c.shape->Draw(&deviceless, TPoint(0, 0), TRect())) << c.what;
    EXPECT_EQ(nullptr, c.member().umlScreen_) << c.what;
    c.shape->umlScreen_ = nullptr;
  }
  const TUML::CDrawMemo copy(memo);
  EXPECT_EQ(nullptr, copy.TextBox().umlScreen_);
}
