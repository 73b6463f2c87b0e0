/*
 * Checks the value that describes one end of a drawn line, and the table in which a line keeps its
 * ends by number. An end names an object and carries either a point index or a position; the
 * setters switch between the two, and reading the one not in use throws. The table tests store
 * ends through Line and read the numbers back with Ids, which follows FirstPntID and NextPntID.
 * RuntimeErrorOf turns a refusal into text, so that exact messages can be compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/canvas/DrawCnctIF.h"
#include "ui/canvas/DrawCnctInfo.h"

using TUML::CDrawCnctIF;
using TUML::CDrawCnctInfo;

namespace {

// Gives "(none)" when the call returns normally, so a missing exception shows up as a text
// mismatch. Exceptions of other types pass through and fail the test.
std::string RuntimeErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(none)";
}

TEST(DrawCnctInfoTest, ConstructorsGiveKindAndMembers) {
  // Without further arguments an end is of the point kind with index 0, so CnctPnt can be read at
  // once and does not throw.
  const CDrawCnctInfo empty;
  EXPECT_EQ(empty.ObjID(), "");
  EXPECT_EQ(empty.CnctPnt(), 0);
  const CDrawCnctInfo onObject("A");
  EXPECT_EQ(onObject.ObjID(), "A");
  EXPECT_EQ(onObject.CnctPnt(), 0);
  const CDrawCnctInfo atPoint("B", 3);
  EXPECT_EQ(atPoint.CnctPnt(), 3);
  const CDrawCnctInfo atPosition("C", TPoint(-5, 7));
  EXPECT_EQ(atPosition.Position(), TPoint(-5, 7));
  const CDrawCnctInfo copy(atPosition);
  EXPECT_EQ(copy.ObjID(), "C");
  EXPECT_EQ(copy.Position(), TPoint(-5, 7));
}

TEST(DrawCnctInfoTest, ReadingTheOtherKindIsRefused) {
  const CDrawCnctInfo atPoint("A", 2);
  const CDrawCnctInfo atPosition("A", TPoint(1, 2));
  EXPECT_EQ(RuntimeErrorOf([&] { atPoint.Position(); }), "CDrawCnctInfo::Position 端点の形式が座標ではありません");
  EXPECT_EQ(RuntimeErrorOf([&] { atPosition.CnctPnt(); }),
            "CDrawCnctInfo::CnctPnt 端点の形式が接続ポイントではありません");
}

TEST(DrawCnctInfoTest, SettersSwitchTheKind) {
  CDrawCnctInfo end("A", 4);
  end.SetPosition(TPoint(10, 20));
  EXPECT_EQ(end.Position(), TPoint(10, 20));
  EXPECT_THROW(end.CnctPnt(), std::runtime_error);
  end.SetCnctPnt(6);
  EXPECT_EQ(end.CnctPnt(), 6);
  EXPECT_THROW(end.Position(), std::runtime_error);
  CDrawCnctInfo assigned;
  assigned = end;
  EXPECT_EQ(assigned.ObjID(), "A");
  EXPECT_EQ(assigned.CnctPnt(), 6);
  // Self-assignment must leave the value whole; the comparison with end would show a lost ID or
  // kind.
  assigned = assigned;
  EXPECT_TRUE(assigned == end);
}

TEST(DrawCnctInfoTest, EqualityComparesIdKindAndOnlyThatKindsMember) {
  CDrawCnctInfo pointMovedAway("A", 2);
  // Going to a position and back leaves (9, 9) behind in an end of the point kind. It must still
  // equal CDrawCnctInfo("A", 2), because only the member of the current kind counts.
  pointMovedAway.SetPosition(TPoint(9, 9));
  pointMovedAway.SetCnctPnt(2);  // its stale position differs from ends[0]'s
  CDrawCnctInfo positionWithOtherIndex("A", 5);
  positionWithOtherIndex.SetPosition(TPoint(1, 2));
  const std::vector<CDrawCnctInfo> ends = {
      CDrawCnctInfo("A", 2),            CDrawCnctInfo("A", 3),           CDrawCnctInfo("a", 2),
      CDrawCnctInfo("A", TPoint(1, 2)), CDrawCnctInfo("A", TPoint(1, 3)), CDrawCnctInfo("A", TPoint(0, 2)),
      CDrawCnctInfo("B", TPoint(1, 2)), pointMovedAway,                   positionWithOtherIndex,
  };
  // Groups of equal ends; members of different groups differ.
  const std::vector<int> group = {0, 1, 2, 3, 4, 5, 6, 0, 3};
  // All 81 ordered pairs are compared, so symmetry and equality with itself are covered too.
  // Entries 7 and 8 share groups 0 and 3 with the ends they must equal, while "a" stands alone
  // because the ID is case-sensitive.
  for (size_t i = 0; i < ends.size(); ++i)
    for (size_t j = 0; j < ends.size(); ++j)
      EXPECT_EQ(ends[i] == ends[j], group[i] == group[j]) << i << " vs " << j;
}

// A line that keeps its ends in the base table, as the real lines do.
class Line : public CDrawCnctIF {
 public:
  void ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) override { SetCnctPnt(pntID, end); }
};

// NextPntID answers the last number with itself, and that is what ends the walk: -4, 0, 1, 9, then
// 9 again. As -1 means an empty table, this helper does not suit a table that uses -1 as a number.
std::vector<int> Ids(const CDrawCnctIF& line) {
  std::vector<int> ids;
  for (int id = line.FirstPntID(); id != -1;) {
    ids.push_back(id);
    const int next = line.NextPntID(id);
    if (next == id) break;
    id = next;
  }
  return ids;
}

TEST(DrawCnctIFTest, EmptyTable) {
  Line line;
  EXPECT_EQ(line.FirstPntID(), -1);
  EXPECT_EQ(line.CountPntID(), 0);
  // A number that is not in the table comes back unchanged, and deleting one is harmless.
  EXPECT_EQ(line.NextPntID(5), 5);
  EXPECT_FALSE(line.CnctPnt(0, nullptr));
  line.DeleteCnctPnt(3);
  EXPECT_TRUE(Ids(line).empty());
}

TEST(DrawCnctIFTest, IdsAreVisitedInAscendingOrder) {
  Line line;
  line.ChangeCnctPnt(1, CDrawCnctInfo("B"));
  line.ChangeCnctPnt(0, CDrawCnctInfo("A"));
  EXPECT_EQ(line.FirstPntID(), 0);
  EXPECT_EQ(line.NextPntID(0), 1);
  EXPECT_EQ(line.NextPntID(1), 1);
  EXPECT_EQ(line.NextPntID(7), 7);
  // Negative numbers and gaps are allowed; order follows the value, not the time of storing.
  line.SetCnctPnt(-4, CDrawCnctInfo("C"));
  line.SetCnctPnt(9, CDrawCnctInfo("D"));
  EXPECT_EQ(Ids(line), (std::vector<int>{-4, 0, 1, 9}));
  EXPECT_EQ(line.CountPntID(), 4);
  line.DeleteCnctPnt(0);
  EXPECT_EQ(Ids(line), (std::vector<int>{-4, 1, 9}));
  line.DeleteCnctPntAll();
  EXPECT_EQ(line.CountPntID(), 0);
}

TEST(DrawCnctIFTest, StoringAnIdAgainReplacesItsEnd) {
  Line line;
  line.SetCnctPnt(0, CDrawCnctInfo("A", 1));
  line.SetCnctPnt(0, CDrawCnctInfo("B", TPoint(3, 4)));
  EXPECT_EQ(line.CountPntID(), 1);
  CDrawCnctInfo out("untouched", 8);
  ASSERT_TRUE(line.CnctPnt(0, &out));
  EXPECT_TRUE(out == CDrawCnctInfo("B", TPoint(3, 4)));
  // A null target just asks whether the number is present.
  EXPECT_TRUE(line.CnctPnt(0, nullptr));
  // The target is refilled with known values, so the next check can show that a miss writes
  // nothing to it.
  out = CDrawCnctInfo("untouched", 8);
  EXPECT_FALSE(line.CnctPnt(1, &out));
  EXPECT_TRUE(out == CDrawCnctInfo("untouched", 8));
}

TEST(DrawCnctIFTest, DeleteDrawObjectMatchesTheIdExactly) {
  Line line;
  line.SetCnctPnt(0, CDrawCnctInfo("A"));
  line.SetCnctPnt(1, CDrawCnctInfo("a"));
  line.SetCnctPnt(2, CDrawCnctInfo("A", TPoint(1, 1)));
  // Both ends on "A" go, whatever their kind, and the remaining ones keep their numbers.
  line.DeleteDrawObject("A");
  EXPECT_EQ(Ids(line), (std::vector<int>{1}));
}

TEST(DrawCnctIFTest, CopiesAreIndependent) {
  Line line;
  line.SetCnctPnt(0, CDrawCnctInfo("A"));
  Line copy(line);
  Line assigned;
  assigned.SetCnctPnt(5, CDrawCnctInfo("Z"));
  // Assignment replaces the whole table, so number 5, stored just before, must disappear.
  assigned = line;
  line.DeleteCnctPntAll();
  EXPECT_EQ(Ids(copy), (std::vector<int>{0}));
  EXPECT_EQ(Ids(assigned), (std::vector<int>{0}));
}

// The base class reports no middle points and refuses each of the four operations on them with a
// message naming the method.
TEST(DrawCnctIFTest, BaseHasNoMiddlePoints) {
  Line line;
  EXPECT_EQ(line.MiddlePointCount(), 0);
  const std::pair<std::function<void()>, const char*> calls[] = {
      {[&] { line.SetMiddlePoint(0, TPoint(1, 1)); }, "CDrawCnctIF::SetMiddlePoint 未実装"},
      {[&] { line.MiddlePoint(0); }, "CDrawCnctIF::MiddlePoint 未実装"},
      {[&] { line.InsertMiddlePoint(0, TPoint(1, 1)); }, "CDrawCnctIF::InsertMiddlePoint 未実装"},
      {[&] { line.DeleteMiddlePoint(0); }, "CDrawCnctIF::DeleteMiddlePoint 未実装"},
  };
  for (const auto& [call, text] : calls) EXPECT_EQ(RuntimeErrorOf(call), text);
}

}  // namespace
