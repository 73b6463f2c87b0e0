// A member figure borrows its shape's screen only while it draws, also when
// its drawing throws.
#include <gtest/gtest.h>

#include <stdexcept>

#include "FigureTestSupport.h"
#include "RoutingTestSupport.h"
#include "drawing/shapes/LentScreen.h"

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
