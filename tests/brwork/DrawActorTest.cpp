// The actor's layout, its own points and handles, its sizes and its errors.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "ShapeTestSupport.h"
#include "drawing/shapes/DrawActor.h"

using shapetest::Box;
using TUML::CDrawActor;

// Each part is placed from the actor's box, so the numbers chain: the head starts at 500 and is
// 3500 high, so the body starts at 4000; the legs start where the body ends, at 6499, and stop at
// 8999, where the name begins. VisibleTermRect gives the part that shows: 4499 is the arms' right
// end and 10600 the actor's bottom.
TEST(DrawActorTest, ANewActorLaysOutItsFigureAndName) {
  const CDrawActor actor;
  EXPECT_EQ(TRect(0, 0, 5000, 10600), Box(actor));
  EXPECT_EQ(TRect(500, 500, 3999, 3500), Box(actor.Head()));
  EXPECT_EQ(TPoint(2500, 4000), actor.Body().StartPoint());
  EXPECT_EQ(TPoint(2500, 6499), actor.Body().EndPoint());
  EXPECT_EQ(TPoint(500, 5250), actor.Arms().StartPoint());
  EXPECT_EQ(TPoint(4499, 5250), actor.Arms().EndPoint());
  EXPECT_EQ(TPoint(2500, 6499), actor.LeftLeg().StartPoint());
  EXPECT_EQ(TPoint(500, 8999), actor.LeftLeg().EndPoint());
  EXPECT_EQ(TPoint(2500, 6499), actor.RightLeg().StartPoint());
  EXPECT_EQ(TPoint(4499, 8999), actor.RightLeg().EndPoint());
  EXPECT_EQ(TRect(0, 8999, 5000, 1600), Box(actor.NameLabel()));
  EXPECT_TRUE(actor.GetName().IsEmpty());
  EXPECT_EQ(TRect(500, 500, 4499, 10600), actor.VisibleTermRect());
}

TEST(DrawActorTest, PointsAndHandlesOfANewActor) {
  const CDrawActor actor;
  // By index: 0 is the middle of the top, 1 and 2 flank the head at half its height (3500 / 2 =
  // 1750), 3 and 4 lie at arm height, 5 and 6 at the top of the name, 7 at the middle of the
  // bottom. Point 7 uses the full height 10600, while the bottom handles below use 10599.
  const std::vector<TPoint> points = {{2500, 0},    {1, 1750},    {4999, 1750}, {0, 5250},
                                      {4999, 5250}, {0, 8999},    {4999, 8999}, {2500, 10600}};
  ASSERT_EQ(8, actor.CnnPntCnt());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(points[i], actor.CnnPnt(i)) << i;

  // Handles 0 and 1 sit at half the actor's height, 10600 / 2 = 5300, not at the arms' 5250. Then
  // come three along the top and three along the bottom. Right and bottom handles lie at size
  // minus one.
  const struct {
    TPoint at;
    TUML::CDrawObject::ObjectResizePntType kind;
  } handles[] = {{{0, 5300}, TUML::CDrawObject::LeftRight},  {{4999, 5300}, TUML::CDrawObject::LeftRight},
                 {{0, 0}, TUML::CDrawObject::Corner},        {{2500, 0}, TUML::CDrawObject::TopBottom},
                 {{4999, 0}, TUML::CDrawObject::Corner},     {{0, 10599}, TUML::CDrawObject::Corner},
                 {{2500, 10599}, TUML::CDrawObject::TopBottom}, {{4999, 10599}, TUML::CDrawObject::Corner}};
  ASSERT_EQ(8, actor.ResizePntCnt());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(handles[i].at, actor.ResizePnt(i)) << i;
    EXPECT_EQ(handles[i].kind, actor.ResizePntType(i)) << i;
  }
}

// The figure is 4000 wide with its margins left out, so at width 8000 its left is (8000 - 4000) /
// 2 = 2000. The name takes the full width and the added height: 20000 - 8999 - 1 = 11000.
TEST(DrawActorTest, SizingMovesTheFigureAndNeverScalesIt) {
  CDrawActor actor;
  actor.SetWidth(8000);
  EXPECT_EQ(TRect(2000, 500, 3999, 3500), Box(actor.Head()));
  EXPECT_EQ(4000, actor.Body().StartPoint().x);
  EXPECT_EQ(TRect(0, 8999, 8000, 1600), Box(actor.NameLabel()));
  actor.SetHeight(20000);
  EXPECT_EQ(TRect(2000, 500, 3999, 3500), Box(actor.Head()));
  EXPECT_EQ(TRect(0, 8999, 8000, 11000), Box(actor.NameLabel()));
  // Points 1 and 2 stay half the head's height below the actor's top.
  actor.SetLeft(1000);
  actor.SetTop(-700);
  EXPECT_EQ(TRect(3000, -200, 3999, 3500), Box(actor.Head()));
  // The centre is now 1000 + 8000 / 2 = 5000; half the head's width (1999) and a margin of 500
  // lead to x = 2501.
  EXPECT_EQ(TPoint(5000 - 1999 - 500, -700 + 1750), actor.CnnPnt(1));
  EXPECT_EQ(TPoint(5000, -700 + 20000), actor.CnnPnt(7));

  // A drag keeps the opposite edge and counts both border units: handle 0 at 9000 passes the right
  // edge 4999, which becomes the left, and the width is 9000 - 4999 + 1 = 4002. The smallest width
  // is 5000 for SetWidth but 4000 for a drag. Handle 3 at 5000 would leave a height of 5600, so
  // 10600 applies and the top stays at 5000. Handle 0 ignores its y of 77.
  const struct {
    const char* what;
    std::function<void(CDrawActor&)> size;
    TRect box;
  } cases[] = {
      {"SetWidth below the smallest", [](CDrawActor& a) { a.SetWidth(3000); }, {0, 0, 5000, 10600}},
      {"SetHeight below the smallest", [](CDrawActor& a) { a.SetHeight(100); }, {0, 0, 5000, 10600}},
      {"SetBounds applies no minimum", [](CDrawActor& a) { a.SetBounds(10, 20, 300, 400); }, {10, 20, 300, 400}},
      {"handle 1 dragged left to 2000", [](CDrawActor& a) { a.DoResize(1, 2000, 0, 100); }, {0, 0, 4000, 10600}},
      {"handle 1 dragged through the left edge", [](CDrawActor& a) { a.DoResize(1, -3000, 0, 100); },
       {-3000, 0, 4000, 10600}},
      {"handle 0 dragged past the right edge", [](CDrawActor& a) { a.DoResize(0, 9000, 77, 100); },
       {4999, 0, 4002, 10600}},
      {"handle 2 up and left", [](CDrawActor& a) { a.DoResize(2, -1000, -1000, 100); }, {-1000, -1000, 6000, 11600}},
      {"handle 3 down to less than the smallest height", [](CDrawActor& a) { a.DoResize(3, 0, 5000, 100); },
       {0, 5000, 5000, 10600}},
      {"handle 6 down", [](CDrawActor& a) { a.DoResize(6, 0, 20000, 100); }, {0, 0, 5000, 20001}},
      {"handle 7 through the top-left corner", [](CDrawActor& a) { a.DoResize(7, -20000, -30000, 100); },
       {-20000, -30000, 20001, 30001}},
  };
  for (const auto& c : cases) {
    CDrawActor a;
    c.size(a);
    EXPECT_EQ(c.box, Box(a)) << c.what;
    // The figure stays centred in the width at its fixed size.
    EXPECT_EQ(c.box.Left + (c.box.Right - 4000) / 2, a.Head().Left()) << c.what;
    // Holds even for the box 300 wide, where the figure sticks out on both sides.
    EXPECT_EQ(3999, a.Head().Width()) << c.what;
  }
  // The flipped box is exactly 4000 wide, so no margin is left and the arms begin at its left
  // edge.
  CDrawActor dragged;
  dragged.DoResize(1, -3000, 0, 100);
  EXPECT_EQ(-3000, dragged.Arms().StartPoint().x);
}

TEST(DrawActorTest, BadIndicesThrowTheirTextsAndChangeNothing) {
  const struct {
    const char* what;
    std::function<void(CDrawActor&)> call;
    // Compared with typeid of the caught object, so the exact class counts: std::out_of_range
    // derives from std::logic_error, and a plain catch could not tell them apart.
    const std::type_info& type;
    std::string text;
  } cases[] = {
      {"CnnPnt(-1)", [](CDrawActor& a) { a.CnnPnt(-1); }, typeid(std::out_of_range), "CDrawActor::CnnPnt"},
      {"CnnPnt(8)", [](CDrawActor& a) { a.CnnPnt(8); }, typeid(std::out_of_range), "CDrawActor::CnnPnt"},
      {"ResizePnt(8)", [](CDrawActor& a) { a.ResizePnt(8); }, typeid(std::out_of_range), "CDrawActor::ResizePnt"},
      {"ResizePnt(-1)", [](CDrawActor& a) { a.ResizePnt(-1); }, typeid(std::out_of_range), "CDrawActor::ResizePnt"},
      {"ResizePntType(8)", [](CDrawActor& a) { a.ResizePntType(8); }, typeid(std::out_of_range),
       "CDrawActor::ResizePntType"},
      {"DoResize(8)", [](CDrawActor& a) { a.DoResize(8, 1, 1, 100); }, typeid(std::logic_error),
       "CDrawActor::ResizePnt : iIdxが不正です"},
      {"DoResize(-1)", [](CDrawActor& a) { a.DoResize(-1, 1, 1, 100); }, typeid(std::logic_error),
       "CDrawActor::ResizePnt : iIdxが不正です"},
  };
  for (const auto& c : cases) {
    CDrawActor actor;
    try {
      c.call(actor);
      ADD_FAILURE() << c.what << " did not throw";
    } catch (const std::exception& e) {
      EXPECT_EQ(c.type, typeid(e)) << c.what;
      EXPECT_EQ(c.text, e.what()) << c.what;
    }
    // The index has to be refused before any edge moves.
    EXPECT_EQ(TRect(0, 0, 5000, 10600), Box(actor)) << c.what;
  }
  const CDrawActor actor;
  EXPECT_EQ(TPoint(2500, 10600), actor.CnnPnt(actor.CnnPntCnt() - 1));
}

// The two misses lie inside the actor's box, so the box alone does not decide. The leg is hit with
// some tolerance: at y 8500 its line runs at about x 899, and the point is at 1000.
TEST(DrawActorTest, EveryMemberIsHitButNotTheSpaceBesideThem) {
  CDrawActor actor;
  const struct {
    TPoint at;
    bool hit;
  } cases[] = {
      {{2500, 2250}, true},   // the head
      {{2500, 5000}, true},   // the body
      {{800, 5250}, true},    // an arm
      {{1000, 8500}, true},   // a leg
      {{200, 9500}, true},    // the name
      {{200, 200}, false},    // above the left arm
      {{4800, 3000}, false},  // beside the head
  };
  for (const auto& c : cases) EXPECT_EQ(c.hit, actor.HitTest(c.at.x, c.at.y)) << c.at.x << "," << c.at.y;
}
