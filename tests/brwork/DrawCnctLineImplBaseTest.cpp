// What the routing base adds to the arrow line, through a route double.
#include <gtest/gtest.h>

#include <stdexcept>

#include "drawing/DrawCnctLineImplBase.h"
#include "ui/canvas/DrawCnctInfo.h"

using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLineImplBase;

namespace {

// A route whose label anchors are its arrow line's points; ends are stored only.
class CRouteDouble : public CDrawCnctLineImplBase {
 public:
  void ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) override { SetCnctPnt(pntID, end); }
  TPoint CnctPoint(int end) const override { return end == 0 ? StartPoint() : EndPoint(); }
  TPoint CenterPoint() const override { return TPoint(); }
  double CnctAngle(int) const override { return 0; }
};

}  // namespace

TEST(DrawCnctLineImplBaseTest, ACopyKeepsTheRouteAndEndsButNotTheParent) {
  // Only the address matters here; the screen is never touched.
  int screen = 0;
  CRouteDouble owner;
  owner.umlScreen_ = reinterpret_cast<TUML::CUmlScreenModel*>(&screen);
  CRouteDouble route;
  route.SetStartPoint(10, 20);
  route.SetEndArrowType(6);
  route.SetCnctPnt(1, CDrawCnctInfo());
  route.SetParentObject(&owner);
  EXPECT_EQ(&owner, route.ParentObject());
  EXPECT_EQ(owner.umlScreen_, route.UmlScreen());

  const CRouteDouble copy(route);
  EXPECT_EQ(nullptr, copy.ParentObject());
  EXPECT_EQ(nullptr, copy.UmlScreen());
  EXPECT_EQ(nullptr, copy.GetObjectA(""));
  EXPECT_EQ(TPoint(10, 20), copy.StartPoint());
  EXPECT_EQ(6, copy.EndArrowType());
  EXPECT_TRUE(copy.CnctPnt(1, nullptr));
  EXPECT_EQ(copy.CnctPoint(0), copy.VisibleCnctPoint(0));
}

TEST(DrawCnctLineImplBaseTest, SelectableStoresNothingAndFindsNoSegment) {
  CRouteDouble route;
  EXPECT_TRUE(route.CanSelect());
  TZelPropertyDataList* none = nullptr;
  EXPECT_FALSE(route.OnSaveInstance(none));
  EXPECT_FALSE(route.OnRestoreInstance(none));
  try {
    route.FindLine(TPoint(), nullptr, nullptr, nullptr);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("CDrawCnctLineImplBase::FindLine 未実装のメソッドを呼び出しました", e.what());
  }
  EXPECT_EQ(0, route.MiddlePointCount());
}
