/*
 * Pins down the helpers that work on a whole list of layout entries: bounding rectangle, moving,
 * centres, and the segment between two entries. Nodes and edges share the type CNode, and an edge
 * names its ends by their indexes in the list, so the order of entries in a test matters. The
 * tests go from a single entry to the list, then to the segment between borders and the substitute
 * segment for overlapping entries, and end with refused input. Expected numbers are worked out by
 * hand, with y growing downward.
 */
#include "LayoutFixtures.h"

#include "base/geometry/ZelGeometry.h"
#include "layout/CSetupInfo.h"
#include "layout/LayoutList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using layout_test::Edge;
using layout_test::ExpectThrowText;
using layout_test::Node;
using zel::al::ALPointType;
using zel::al::ALRectType;
using zel::al::CNode;

// The fallback points go through pi and a square root, so points are compared within this margin
// instead of exactly.
constexpr double kPointRound = 1e-12;

void ExpectPoint(const ALPointType& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, kPointRound);
    EXPECT_NEAR(p.y, y, kPointRound);
}

// Compares exactly. That works because the tests use whole numbers, halves and quarters, whose
// sums a double stores without rounding.
void ExpectRect(const ALRectType& r, double left, double top, double right, double bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST(LayoutEntryTest, Defaults)
{
    const CNode n;
    EXPECT_EQ(n.nodeType, zel::al::kNodeEntry);
    EXPECT_FALSE(n.fixed);

    // The hand-worked moves in the step tests rest on these values, minDistance 0.9 and stepFactor
    // 0.1 among them, so a changed default breaks those tests too. naturalLength is not checked
    // here; the step tests set it themselves.
    const zel::al::CSetupInfo s;
    EXPECT_EQ(s.spring, 1.0);
    EXPECT_EQ(s.repulsion, 1.0);
    EXPECT_EQ(s.minDistance, 0.9);
    EXPECT_EQ(s.directionStrength, 1.0);
    EXPECT_EQ(s.directionFactor, 1.0);
    EXPECT_EQ(s.directionDistancePower, 1.0);
    EXPECT_EQ(s.directionAnglePower, 1.0);
    EXPECT_EQ(s.levelStrength, 1.0);
    EXPECT_EQ(s.stepFactor, 0.1);
}

TEST(LayoutEntryTest, MoveAndCenterOfANode)
{
    CNode n = Node(0, 0, 10, 20);
    n.Move(3, -2);
    ExpectRect({n.left, n.top, n.right, n.bottom}, 3, -2, 13, 18);
    n.Move(0.5, 0.25);
    ExpectRect({n.left, n.top, n.right, n.bottom}, 3.5, -1.75, 13.5, 18.25);
    // The centre follows the moved borders: (3.5 + 13.5) / 2 = 8.5 and (-1.75 + 18.25) / 2 = 8.25.
    ExpectPoint(n.NodeCenter(), 8.5, 8.25);

    CNode still = Node(0, 0, 10, 10, true);
    still.Move(1, 1);  // Move itself ignores fixed
    EXPECT_EQ(still.left, 1.0);
}

TEST(LayoutEntryTest, MoveAndCenterOfAnEdgeThrow)
{
    CNode e = Edge(0, 1);
    ExpectThrowText<std::runtime_error>([&] { e.Move(1, 1); },
                                        "ノードでないオブジェクトに対してMoveを呼び出しました");
    ExpectThrowText<std::runtime_error>([&] { e.Move(1.0, 1.0); },
                                        "ノードでないオブジェクトに対してMoveを呼び出しました");
    ExpectThrowText<std::runtime_error>(
        [&] { e.NodeCenter(); }, "ノードでないオブジェクトに対してNodeCenterを呼び出しました");
    // The refused calls must leave the edge's ends as they were.
    EXPECT_EQ(e.from, 0);
    EXPECT_EQ(e.to, 1);
}

TEST(LayoutListTest, RectBoundsTheNodes)
{
    // Starts at nines so that the empty list has to write the zero rectangle rather than leave the
    // output alone.
    ALRectType r{9, 9, 9, 9};
    zel::al::Rect({}, &r);
    ExpectRect(r, 0, 0, 0, 0);

    zel::al::Rect({Node(5, 6, 7, 8)}, &r);
    ExpectRect(r, 5, 6, 7, 8);

    // Left -5 and bottom 40 come from the fixed node, top 0 and right 30 from the last one, so
    // fixed nodes count and no single node gives the answer.
    const std::vector<CNode> list = {Node(10, 10, 20, 20), Edge(0, 1), Node(-5, 15, 12, 40, true),
                                     Node(0, 0, 30, 5)};
    zel::al::Rect(list, &r);
    ExpectRect(r, -5, 0, 30, 40);

    // An edge in front does not drag the rectangle to the origin.
    zel::al::Rect({Edge(1, 2), Node(10, 10, 20, 20), Node(30, 30, 40, 40)}, &r);
    ExpectRect(r, 10, 10, 40, 40);

    ExpectThrowText<std::invalid_argument>([&] { zel::al::Rect(list, nullptr); },
                                           "Rect : 引数が無効です rc==NULL");
}

TEST(LayoutListTest, MoveAllNodesMovesFixedNodesAndSkipsEdges)
{
    // The edge sits between the nodes, so the walk must pass over it and still reach entry 2. Its
    // third argument is the edgeKind read back below.
    std::vector<CNode> list = {Node(0, 0, 10, 10), Edge(0, 2, 5), Node(20, 20, 30, 30, true)};
    zel::al::MoveAllNodes(&list, 3, -2);
    ExpectRect({list[0].left, list[0].top, list[0].right, list[0].bottom}, 3, -2, 13, 8);
    // The fixed flag does not hold a node against a shift of the whole list: 20 + 3 = 23 and 20 -
    // 2 = 18.
    ExpectRect({list[2].left, list[2].top, list[2].right, list[2].bottom}, 23, 18, 33, 28);
    EXPECT_EQ(list[1].from, 0);
    EXPECT_EQ(list[1].to, 2);
    EXPECT_EQ(list[1].edgeKind, 5);

    ExpectThrowText<std::invalid_argument>([] { zel::al::MoveAllNodes(nullptr, 1, 1); },
                                           "MoveAllNodes : 引数が無効です list==NULL");
}

TEST(LayoutListTest, SegmentBetweenTwoBorders)
{
    // Different sizes: the edge's centre is the middle of the gap, not of the centres.
    const std::vector<CNode> list = {Node(0, 0, 10, 10), Node(20, 0, 40, 10), Edge(0, 1)};
    ExpectPoint(zel::al::Center(list, 0), 5, 5);
    ExpectPoint(zel::al::Center(list, 1), 30, 5);

    ALPointType sp;
    ALPointType ep;
    // Starts true, so the call has to clear it.
    bool fallback = true;
    zel::al::SegmentOfNodes(list, 0, 1, &sp, &ep, &fallback);
    ExpectPoint(sp, 10, 5);
    ExpectPoint(ep, 20, 5);
    EXPECT_FALSE(fallback);

    zel::al::SegmentOfNodes(list, 1, 0, &sp, &ep, &fallback);  // sp stays on entry a's side
    ExpectPoint(sp, 20, 5);
    ExpectPoint(ep, 10, 5);

    // Entry 2 is the edge, and its centre is the middle of the segment between its ends: (10 + 20)
    // / 2 = 15. The middle of the node centres 5 and 30 would be 17.5.
    ExpectPoint(zel::al::Center(list, 2), 15, 5);
    ExpectPoint(zel::al::CenterOfSegment(list, 0, 1), 15, 5);
}

TEST(LayoutListTest, SegmentBetweenANodeAndAnEdgeKeepsTheEdgeCentre)
{
    // The edge's centre is (15, 5); the third node lies below it.
    const std::vector<CNode> list = {Node(0, 0, 10, 10), Node(20, 0, 30, 10), Edge(0, 1),
                                     Node(10, 20, 20, 30)};
    ALPointType sp;
    ALPointType ep;
    bool fallback = true;
    // An edge has no border to stop at, so its end of the segment is its centre. The node's end is
    // where the line from (15, 25) to (15, 5) leaves the node, on its top border at y = 20.
    zel::al::SegmentOfNodes(list, 3, 2, &sp, &ep, &fallback);
    ExpectPoint(sp, 15, 20);
    ExpectPoint(ep, 15, 5);
    EXPECT_FALSE(fallback);

    zel::al::SegmentOfNodes(list, 2, 3, &sp, &ep, &fallback);
    ExpectPoint(sp, 15, 5);
    ExpectPoint(ep, 15, 20);
    EXPECT_FALSE(fallback);

    // An edge centre inside the node's rectangle has no border crossing.
    const std::vector<CNode> inside = {Node(0, 0, 10, 10), Node(20, 0, 30, 10), Edge(0, 1),
                                       Node(12, 0, 18, 10)};
    // The node's centre is (15, 5) as well, so the two entries share one point.
    zel::al::SegmentOfNodes(inside, 3, 2, &sp, &ep, &fallback);
    EXPECT_TRUE(fallback);
}

// Without a gap, the segment is replaced by one of length 2 * pi along the line through the two
// centres, around their midpoint truncated to whole numbers. sp lies on a's side. In the diagonal
// row the centres (5, 5) and (9, 9) give the midpoint (7, 7), and each end lies pi / sqrt(2) from
// it on both axes.
TEST(LayoutListTest, OverlappingNodesTakeTheFallbackSegment)
{
    struct Case {
        const char* name;
        CNode a;
        CNode b;
        double spx, spy, epx, epy;
    };
    const double pi = zel::PI;
    const Case cases[] = {
        // Touching borders overlap; the centres (5, 5) and (15, 5) meet at (10, 5).
        {"touching", Node(0, 0, 10, 10), Node(10, 0, 20, 10), 10 - pi, 5, 10 + pi, 5},
        // Identical centres: theta 0, sp toward +x.
        {"same centre", Node(0, 0, 10, 10), Node(2, 2, 8, 8), 5 + pi, 5, 5 - pi, 5},
        // The midpoint (-2.5, 2.5) is truncated toward zero to (-2, 2).
        {"truncated", Node(-5, 0, 0, 5), Node(-5, 0, 0, 5), -2 + pi, 2, -2 - pi, 2},
        {"diagonal", Node(0, 0, 10, 10), Node(4, 4, 14, 14), 7 - pi / std::sqrt(2.0),
         7 - pi / std::sqrt(2.0), 7 + pi / std::sqrt(2.0), 7 + pi / std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CNode> list = {c.a, c.b};
        ALPointType sp;
        ALPointType ep;
        // Starts false, so here the call has to set it.
        bool fallback = false;
        zel::al::SegmentOfNodes(list, 0, 1, &sp, &ep, &fallback);
        EXPECT_TRUE(fallback);
        ExpectPoint(sp, c.spx, c.spy);
        ExpectPoint(ep, c.epx, c.epy);
        // The ends stay this far apart even for identical centres, which gives the repulsion a
        // distance other than zero to divide by.
        EXPECT_NEAR(zel::Distance(sp.x, sp.y, ep.x, ep.y), 2 * pi, kPointRound);
    }
}

TEST(LayoutListTest, InvalidEntries)
{
    // Entries 2 and 3 are sound edges, 4 ends beyond the list and 5 ends on entry 3, itself an
    // edge. The calls below pick them by index, so adding or reordering entries changes what is
    // tested.
    const std::vector<CNode> list = {Node(0, 0, 10, 10), Node(20, 0, 30, 10), Edge(0, 1),
                                     Edge(1, 0),          Edge(0, 9),          Edge(0, 3)};
    CNode unknown = Node(0, 0, 1, 1);
    // A value that Center takes for neither a node nor an edge.
    unknown.nodeType = 2;
    const std::vector<CNode> withUnknown = {Node(0, 0, 10, 10), unknown};

    ALPointType sp;
    ALPointType ep;
    bool fallback = false;
    // Both edges are valid alone; it is the pair of two edges that has no segment.
    ExpectThrowText<std::runtime_error>(
        [&] { zel::al::SegmentOfNodes(list, 2, 3, &sp, &ep, &fallback); },
        "SegmentOfNodes : 内部エラー");
    ExpectThrowText<std::invalid_argument>(
        [&] { zel::al::SegmentOfNodes(list, 0, 1, &sp, nullptr, &fallback); },
        "SegmentOfNodes : 引数が異常 sp==NULL || ep==NULL");
    ExpectThrowText<std::invalid_argument>(
        [&] { zel::al::SegmentOfNodes(list, 0, 1, &sp, &ep, nullptr); },
        "SegmentOfNodes : 引数が異常 sp==NULL || ep==NULL");
    ExpectThrowText<std::runtime_error>([&] { zel::al::Center(withUnknown, 1); },
                                        "Center : 未知のノードタイプです");
    // The list has six entries, so 6 is the first index past its end.
    EXPECT_THROW(zel::al::Center(list, 6), std::out_of_range);
    EXPECT_THROW(zel::al::Center(list, -1), std::out_of_range);
    EXPECT_THROW(zel::al::Center(list, 4), std::out_of_range);  // its end is outside the list
    // An edge that ends on an edge is refused: such a chain could lead back to
    // itself and recurse without end.
    ExpectThrowText<std::runtime_error>([&] { zel::al::Center(list, 5); }, "Center : 内部エラー");
    // The edge is entry 1 and names entry 1 as its end, the shortest chain that leads back to
    // itself.
    const std::vector<CNode> loop = {Node(0, 0, 10, 10), Edge(0, 1)};
    ExpectThrowText<std::runtime_error>([&] { zel::al::Center(loop, 1); }, "Center : 内部エラー");
}

}  // namespace
