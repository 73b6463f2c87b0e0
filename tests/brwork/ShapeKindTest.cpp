// What every shape of use case and activity diagrams and every annotation tells the
// screen and the object view about itself, and that a copy is a shape of
// its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FigureTestSupport.h"
#include "ShapeKinds.h"

using shapetest::Saved;
using shapetest::ShapeKinds;
using shapetest::TShapeKind;

// The rows are compared with ShapeKinds by position, so both tables must keep the same order. A
// new kind needs a row at the same place in each.
TEST(ShapeKindTest, KindsNamesAndWhatTheScreenMayDoWithThem) {
  const struct {
    const char* type;
    int kind;
    std::string name;
    bool select, parent;
    // Rows that leave this out mean true; the swimlane alone sets it to false.
    bool child = true;
  } cases[] = {
      {"CDrawActor", 2, "アクター", true, false},        {"CDrawService", 10, "ユースケース", true, false},
      {"CDrawActorBox", 0, "システム境界線", true, true}, {"CDrawMemo", 7, "メモ", true, false},
      {"CDrawTextArea", 15, "テキスト", true, false},     {"CDrawLine", 17, "直線", false, false},
      {"CDrawActivity", 1, "アクション状態", true, false}, {"CDrawDecision", 5, "条件分岐", true, false},
      {"CDrawStart", 11, "開始", true, false},            {"CDrawEnd", 6, "終了", true, false},
      {"CDrawSwimlane", 16, "スイムレーン", true, true, false},
      {"CDrawSyncBarH", 12, "水平同期バー", true, false}, {"CDrawSyncBarV", 13, "垂直同期バー", true, false},
      {"CDrawSendSig", 9, "シグナル送信", true, false},    {"CDrawRecvSig", 8, "シグナル受信", true, false},
  };
  std::set<int> kinds;
  // Must hold before the loop, which uses one index for both tables.
  ASSERT_EQ(std::size(cases), ShapeKinds().size());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const TShapeKind& k = ShapeKinds()[i];
    ASSERT_EQ(c.type, k.type);
    // A default shape is enough, as none of these answers should need configured values.
    const auto shape = k.blank();
    const auto* view = dynamic_cast<const TUML::IObjectView*>(shape.get());
    ASSERT_NE(nullptr, view) << c.type;
    EXPECT_EQ(c.kind, view->GetKind()) << c.type;
    EXPECT_EQ(c.name, view->GetKindName().c_str()) << c.type;
    // The insert reports false when an earlier kind already has this number.
    EXPECT_TRUE(kinds.insert(view->GetKind()).second) << c.type;
    EXPECT_EQ(c.select, shape->CanSelect()) << c.type;
    EXPECT_TRUE(shape->CanMove()) << c.type;
    EXPECT_EQ(c.parent, shape->CanHierarchyParent()) << c.type;
    EXPECT_EQ(c.child, shape->CanHierarchyChild()) << c.type;
    // Saving writes the shape's own kind, not a base's.
    EXPECT_NE(std::string::npos, Saved(*shape).find("<gpdProperty Name=\"ObjectType\"><dpdData Data=\"" + k.type + "\""))
        << c.type;
  }
}

// A font or text shared between the two would show up here: overwriting the source would then
// change what the copy saves.
TEST(ShapeKindTest, ACopySharesNothingWithItsSource) {
  for (const TShapeKind& k : ShapeKinds()) {
    SCOPED_TRACE(k.type);
    const auto source = k.configured();
    const std::string before = Saved(*source);
    const auto copy = k.copy(*source);
    EXPECT_EQ(before, Saved(*copy));
    // Everything of the source changes through its own operations.
    const auto blank = k.blank();
    // Restoring a default shape's list into the source replaces its configured values. The check
    // that its saved text really changed comes first, because without a change the last comparison
    // would prove nothing.
    const auto other = blank->SaveInstance();
    ASSERT_TRUE(source->RestoreInstance(other.Get()));
    ASSERT_NE(before, Saved(*source));
    EXPECT_EQ(before, Saved(*copy));
  }
}
