/*
 * Checks one step of the layout, first as the moves a single pair of entries gives each other,
 * then as the whole step that adds such moves up and applies a fraction of them. The setup helpers
 * switch off terms, so that repulsion, spring, preferred direction and level can each be compared
 * with numbers worked out by hand. After that, random lists run through the library's step and
 * through threaded step objects, and the results must equal those of a plain reference step. The
 * last test covers refused input on both routes.
 */
#include "LayoutFixtures.h"

#include "base/geometry/ZelGeometry.h"
#include "bench/layout_step/RandomLayout.h"
#include "bench/layout_step/ReferenceStep.h"
#include "layout/CLayoutStep.h"
#include "layout/CSetupInfo.h"
#include "layout/LayoutStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using layout_test::Edge;
using layout_test::ExpectThrowText;
using layout_test::Node;
using zel::al::CMoveSize;
using zel::al::CNode;
using zel::al::CSetupInfo;

// Wider than the margin for points, since a move passes through logarithms, angles and divisions.
constexpr double kRound = 1e-9;
const double kLn2 = std::log(2.0);
const double kPi = zel::PI;

struct PairMoves {
    CMoveSize first;
    CMoveSize second;
};

// Expects CalcMoveSize to return true, so it suits pairs in which something can move; two fixed
// nodes return false. EXPECT is used because gtest's ASSERT macros cannot stand in a function that
// returns a value.
PairMoves Pair(const std::vector<CNode>& list, int a, int b, const CSetupInfo& setup)
{
    PairMoves m;
    EXPECT_TRUE(zel::al::CalcMoveSize(list, a, b, setup, &m.first, &m.second));
    return m;
}

void ExpectMove(const CMoveSize& m, double dx, double dy)
{
    EXPECT_NEAR(m.dx, dx, kRound);
    EXPECT_NEAR(m.dy, dy, kRound);
}

void ExpectUnmoved(const std::vector<CNode>& before, const std::vector<CNode>& after)
{
    EXPECT_TRUE(layout_bench::SameRectangles(before, after));
}

// The other settings keep their defaults, so repulsion, spring, direction and level all act at
// strength 1 unless a test turns them off.
CSetupInfo WithLength(double naturalLength)
{
    CSetupInfo s;
    s.naturalLength = naturalLength;
    return s;
}

// Only the terms of a joined pair that a test looks at.
CSetupInfo OnlySpring(double naturalLength)
{
    // Repulsion may stay at its default in these three helpers, because two nodes joined by an
    // edge do not repel each other: the spring row "at rest" expects a move of exactly nothing.
    CSetupInfo s = WithLength(naturalLength);
    s.directionStrength = 0.0;
    s.levelStrength = 0.0;
    return s;
}

CSetupInfo OnlyDirection()
{
    CSetupInfo s = WithLength(5.0);
    s.spring = 0.0;
    s.levelStrength = 0.0;
    return s;
}

CSetupInfo OnlyLevel(double naturalLength)
{
    CSetupInfo s = WithLength(naturalLength);
    s.spring = 0.0;
    s.directionStrength = 0.0;
    return s;
}

// Two nodes side by side with a gap of 10: border points (10, 5) and (20, 5),
// the edge's centre (15, 5).
std::vector<CNode> SideBySide(int from, int to, int kind)
{
    return {Node(0, 0, 10, 10), Node(20, 0, 30, 10), Edge(from, to, kind)};
}

TEST(LayoutStepTest, EmptyListAndSingleEntry)
{
    std::vector<CNode> empty;
    EXPECT_TRUE(zel::al::Execute(&empty, WithLength(10)));
    EXPECT_TRUE(empty.empty());

    // A single entry has no partner, so the step succeeds without moving it.
    std::vector<CNode> one = {Node(0, 0, 10, 10)};
    const std::vector<CNode> before = one;
    EXPECT_TRUE(zel::al::Execute(&one, WithLength(10)));
    ExpectUnmoved(before, one);
}

TEST(LayoutStepTest, FixedNodesAndEdgesStayPut)
{
    // The first two nodes overlap and both edges have a kind with a preferred direction, so there
    // would be plenty of movement if the nodes were not fixed.
    std::vector<CNode> list = {Node(0, 0, 10, 10, true), Node(2, 2, 12, 12, true),
                               Node(0, 100, 10, 110, true), Edge(0, 2, 4), Edge(1, 2, 8)};
    const std::vector<CNode> before = list;
    EXPECT_TRUE(zel::al::Execute(&list, WithLength(10)));
    ExpectUnmoved(before, list);
    // Starts at ones, so that the call has to write zeros even when it returns false.
    CMoveSize m1{1, 1};
    CMoveSize m2{1, 1};
    EXPECT_FALSE(zel::al::CalcMoveSize(list, 0, 2, WithLength(10), &m1, &m2));
    ExpectMove(m1, 0, 0);
    ExpectMove(m2, 0, 0);
}

TEST(LayoutStepTest, NodesWithTheSameCentreArePushedApartAlongX)
{
    std::vector<CNode> list = {Node(0, 0, 10, 10), Node(0, 0, 10, 10)};
    // Repulsion is the strength divided by the squared distance from the middle of the segment.
    // Nodes with one centre get the fallback segment, whose ends lie pi from its middle, hence 1 /
    // pi^2. Its first end points toward +x, so the first node goes right and the second left.
    const double f = 1.0 / (kPi * kPi);  // about 0.1013
    const PairMoves m = Pair(list, 0, 1, WithLength(10));
    ExpectMove(m.first, f, 0);
    ExpectMove(m.second, -f, 0);

    ASSERT_TRUE(zel::al::Execute(&list, WithLength(10)));
    // The step applies stepFactor, 0.1 by default, so a move of about 0.1013 shifts the node by
    // about 0.0101.
    EXPECT_NEAR(list[0].left, 0.1 * f, kRound);
    EXPECT_NEAR(list[0].right, 10 + 0.1 * f, kRound);
    EXPECT_NEAR(list[1].left, -0.1 * f, kRound);
    EXPECT_EQ(list[0].top, 0.0);
    EXPECT_EQ(list[1].top, 0.0);
}

TEST(LayoutStepTest, WeakDiagonalRepulsionIsDropped)
{
    // Each component is about 0.0716, below 0.1.
    std::vector<CNode> list = {Node(0, 0, 10, 10), Node(1, 1, 11, 11)};
    // The push is again 1 / pi^2, about 0.1013, but split over two axes it is 0.1013 / sqrt(2) on
    // each. The same push along x alone stays above 0.1 and is kept.
    const PairMoves m = Pair(list, 0, 1, WithLength(10));
    ExpectMove(m.first, 0, 0);
    ExpectMove(m.second, 0, 0);
    const std::vector<CNode> before = list;
    zel::al::Execute(&list, WithLength(10));
    ExpectUnmoved(before, list);
}

TEST(LayoutStepTest, AFixedNodeHandsItsRepulsionToTheOther)
{
    // The free node takes both shares, about 0.2026 in all, so the pair separates as fast as two
    // free nodes would.
    const double f = 1.0 / (kPi * kPi);
    PairMoves m = Pair({Node(0, 0, 10, 10, true), Node(0, 0, 10, 10)}, 0, 1, WithLength(10));
    ExpectMove(m.first, 0, 0);
    ExpectMove(m.second, -2 * f, 0);
    m = Pair({Node(0, 0, 10, 10), Node(0, 0, 10, 10, true)}, 0, 1, WithLength(10));
    ExpectMove(m.first, 2 * f, 0);
    ExpectMove(m.second, 0, 0);

    CSetupInfo off = WithLength(10);
    off.repulsion = 0.0;
    m = Pair({Node(0, 0, 10, 10), Node(0, 0, 10, 10)}, 0, 1, off);
    ExpectMove(m.first, 0, 0);
    ExpectMove(m.second, 0, 0);
}

TEST(LayoutStepTest, ANodeBeforeAnEdgeIsPushedOffTheEdgeCentre)
{
    // The edge's centre is (15, 5); the node's border point (15, 20) lies 15 below
    // it, so each end is 7.5 from the middle of the gap.
    std::vector<CNode> list = {Node(0, 0, 10, 10), Node(20, 0, 30, 10), Node(10, 20, 20, 30),
                               Edge(0, 1)};
    CSetupInfo strong = WithLength(10);
    // At the default strength the push would be 1 / 56.25, about 0.018, under the 0.1 at which
    // weak repulsion is dropped. With 100 it is about 1.78, and doubled about 3.56.
    strong.repulsion = 100.0;
    const double f = 100.0 / (7.5 * 7.5);
    PairMoves m = Pair(list, 2, 3, strong);
    ExpectMove(m.first, 0, 2 * f);  // the node takes the edge's share too
    ExpectMove(m.second, 0, 0);

    // With the edge first in list order the pair does not repel.
    std::swap(list[2], list[3]);
    // The swap leaves entries 0 and 1, the edge's ends, in place, so the edge needs no renumbering
    // and the order of the pair is all that differs.
    m = Pair(list, 2, 3, strong);
    ExpectMove(m.first, 0, 0);
    ExpectMove(m.second, 0, 0);
}

TEST(LayoutStepTest, SpringDrawsTowardTheNaturalLength)
{
    // The pull is spring * ln(distance / naturalLength), with the distance taken from the border
    // point to the edge's centre. Stretched gives ln(5 / 2.5) = ln 2 toward the other node,
    // compressed gives ln(5 / 10) = -ln 2 away from it.
    struct Case {
        const char* name;
        double naturalLength;
        double spring;
        double dx;  // of the first node; the second gets the opposite
    };
    // Each border point lies 5 from the edge's centre.
    const Case cases[] = {
        {"at rest", 5.0, 1.0, 0.0},
        {"stretched", 2.5, 1.0, kLn2},
        {"compressed", 10.0, 1.0, -kLn2},
        {"stronger", 2.5, 3.0, 3 * kLn2},
        {"off", 2.5, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSetupInfo s = OnlySpring(c.naturalLength);
        s.spring = c.spring;
        const PairMoves m = Pair(SideBySide(0, 1, 0), 0, 1, s);
        ExpectMove(m.first, c.dx, 0);
        ExpectMove(m.second, -c.dx, 0);
    }
}

TEST(LayoutStepTest, PreferredDirectionOfEachEdgeKind)
{
    // The offset on each axis of a point 5 away from the edge's centre on a diagonal.
    const double h = 5.0 / std::sqrt(2.0);
    struct Case {
        const char* name;
        int from;
        int to;
        int kind;
        double dx;  // move of node 0; node 1 gets the opposite
        double dy;
    };
    // Each end turns around the edge's centre (15, 5) at its distance of 5. For kind 4 the from
    // end goes from (10, 5) to (15, 10), a move of (5, 5), and the to end from (20, 5) to (15, 0).
    // For kind 8 the from end heads for (15 - h, 5 + h). Kinds 4 to 8 have a preferred direction;
    // 3 and 9 check both sides of that range.
    const Case cases[] = {
        // Both ends turn by more than d, so they go the whole way: the to end up.
        {"kind 4", 0, 1, 4, 5, 5},
        {"kind 7", 0, 1, 7, 5, 5},
        {"kind 4 reversed", 1, 0, 4, 5, -5},
        {"kind 5", 0, 1, 5, 5 + h, h},
        {"kind 6", 0, 1, 6, 5 + h, h},
        // A turn of pi/4 goes the fraction pi/4 of the way.
        {"kind 8", 0, 1, 8, (5 - h) * kPi / 4, h * kPi / 4},
        {"kind 0", 0, 1, 0, 0, 0},
        {"kind 3", 0, 1, 3, 0, 0},
        {"kind 9", 0, 1, 9, 0, 0},
        {"kind -1", 0, 1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PairMoves m = Pair(SideBySide(c.from, c.to, c.kind), 0, 1, OnlyDirection());
        ExpectMove(m.first, c.dx, c.dy);
        ExpectMove(m.second, -c.dx, -c.dy);
    }

    // Kind 4 would move both nodes by 5 on each axis, so zeros here show that the strength scales
    // the whole term.
    CSetupInfo off = OnlyDirection();
    off.directionStrength = 0.0;
    const PairMoves m = Pair(SideBySide(0, 1, 4), 0, 1, off);
    ExpectMove(m.first, 0, 0);
    ExpectMove(m.second, 0, 0);
}

TEST(LayoutStepTest, SmallDirectionComponentsBecomeWholeUnits)
{
    // r = 0.3 makes each component 0.3 (or -0.3) before it is raised to 1.
    CSetupInfo s = OnlyDirection();
    // The turn is pi / 2 and the distance 5, so this factor makes r = 0.3. That is 0.3 / 5 = 0.06
    // of the full move (5, 5), or 0.3 on each axis. Raising it to a whole unit keeps the sign, as
    // the second node shows.
    s.directionFactor = 0.3 / (5.0 * kPi / 2);
    const PairMoves m = Pair(SideBySide(0, 1, 4), 0, 1, s);
    ExpectMove(m.first, 1, 1);
    ExpectMove(m.second, -1, -1);
}

TEST(LayoutStepTest, LevelPullsTheFromEndBelowTheToEnd)
{
    // The level term moves the from node alone, toward a line below the to node, with
    // levelStrength divided by the distance to that line. The pull works from both sides: in the
    // "far below" row the line is at 10 + 5 = 15 and the node's top at 50, so it goes up by 1/35.
    // On the line itself the move is zero, not a division by zero.
    struct Case {
        const char* name;
        std::vector<CNode> list;
        double naturalLength;
        CMoveSize first;
        CMoveSize second;
    };
    const Case cases[] = {
        // From first: the target is the to end's border point (y 5) plus the from
        // node's own 5 down to its bottom plus 10; 15 away, so the pull is 1/15.
        {"from first", SideBySide(0, 1, 0), 10.0, {0, 1.0 / 15}, {0, 0}},
        // To first: the target is the to node's bottom (10) plus naturalLength.
        {"to first, far below",
         {Node(0, 0, 10, 10), Node(0, 50, 10, 60), Edge(1, 0, 2)},
         5.0,
         {0, 0},
         {0, -1.0 / 35}},
        // 0.5 short of the target: 1 / minDistance is more, so the move stops at the line.
        {"to first, near the line",
         {Node(0, 0, 10, 10), Node(0, 20.5, 10, 30.5), Edge(1, 0, 0)},
         11.0,
         {0, 0},
         {0, 0.5}},
        {"on the line", {Node(0, 0, 10, 10), Node(0, 20, 10, 30), Edge(1, 0, 0)}, 10.0, {0, 0},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PairMoves m = Pair(c.list, 0, 1, OnlyLevel(c.naturalLength));
        ExpectMove(m.first, c.first.dx, c.first.dy);
        ExpectMove(m.second, c.second.dx, c.second.dy);

        // The same pair without the level term must stand still, which shows that the moves above
        // come from nothing else.
        CSetupInfo off = OnlyLevel(c.naturalLength);
        off.levelStrength = 0.0;
        const PairMoves none = Pair(c.list, 0, 1, off);
        ExpectMove(none.first, 0, 0);
        ExpectMove(none.second, 0, 0);
    }
}

TEST(LayoutStepTest, AFixedFromNodeGetsNoLevelAndNoMove)
{
    // With naturalLength 2.5 the level line for node 0 is at 5 + 5 + 2.5 = 12.5, which is 7.5
    // below its border point.
    const CSetupInfo s = WithLength(2.5);
    std::vector<CNode> list = SideBySide(0, 1, 4);
    const PairMoves free = Pair(list, 0, 1, s);
    // spring ln 2, direction (5, 5), level 1/7.5 down
    ExpectMove(free.first, kLn2 + 5, 5 + 1 / 7.5);
    ExpectMove(free.second, -kLn2 - 5, -5);

    // Unlike repulsion, the moves from an edge are not handed over: the free node gets exactly
    // what it got before, and the fixed node's share is lost.
    list[0].fixed = true;
    const PairMoves held = Pair(list, 0, 1, s);
    ExpectMove(held.first, 0, 0);
    EXPECT_EQ(held.second.dx, free.second.dx);
    EXPECT_EQ(held.second.dy, free.second.dy);
}

TEST(LayoutStepTest, EveryJoiningEdgeCounts)
{
    const CSetupInfo s = WithLength(2.5);
    const PairMoves once = Pair(SideBySide(0, 1, 8), 0, 1, s);
    std::vector<CNode> twice = SideBySide(0, 1, 8);
    twice.push_back(Edge(0, 1, 8));
    const PairMoves m = Pair(twice, 0, 1, s);
    // Exact equality is fair here, since adding a number to itself in binary floating point does
    // not round.
    EXPECT_EQ(m.first.dx, 2 * once.first.dx);
    EXPECT_EQ(m.first.dy, 2 * once.first.dy);
    EXPECT_EQ(m.second.dx, 2 * once.second.dx);
    EXPECT_EQ(m.second.dy, 2 * once.second.dy);
}

TEST(LayoutStepTest, SmallAccumulatedMovesAreDropped)
{
    // Only the level term acts, with exactly levelStrength / minDistance.
    struct Case {
        double levelStrength;
        bool moves;
    };
    // The two values sit on both sides of the limit: an accumulated move of 0.01 is kept and one
    // of 0.009 is dropped. The limit applies before stepFactor, as the kept move shifts the node
    // by just 0.001.
    for (const Case& c : {Case{0.009, false}, Case{0.01, true}}) {
        SCOPED_TRACE(c.levelStrength);
        std::vector<CNode> list = {Node(0, 0, 10, 10), Node(0, 20.5, 10, 30.5), Edge(1, 0, 0)};
        CSetupInfo s = OnlyLevel(11.0);
        // Both nodes stand before the edge in the list and would be pushed off its centre, which
        // would hide the level term.
        s.repulsion = 0.0;
        // The node is 0.5 short of its line at 10 + 11 = 21. The distance is raised to
        // minDistance, so 1.0 makes the pull equal to levelStrength, too small to be cut off at
        // the line.
        s.minDistance = 1.0;
        s.levelStrength = c.levelStrength;
        const std::vector<CNode> before = list;
        ASSERT_TRUE(zel::al::Execute(&list, s));
        EXPECT_EQ(list[1].top, c.moves ? 20.5 + c.levelStrength * s.stepFactor : 20.5);
        EXPECT_EQ(list[1].left, 0.0);
        EXPECT_EQ(list[0].top, 0.0);
    }
}

TEST(LayoutStepTest, FindEdgeInEitherDirection)
{
    // The last argument of FindEdge is the index where the search starts, itself included: from 0
    // it finds entry 2, from 3 entry 4, from 5 nothing, which is -1. Passing the last result plus
    // one therefore walks through all edges that join a pair.
    const std::vector<CNode> list = {Node(0, 0, 1, 1), Node(5, 5, 6, 6), Edge(1, 0),
                                     Node(9, 9, 10, 10), Edge(0, 1), Edge(0, 3)};
    EXPECT_EQ(zel::al::FindEdge(list, 0, 1, 0), 2);
    EXPECT_EQ(zel::al::FindEdge(list, 1, 0, 0), 2);
    EXPECT_EQ(zel::al::FindEdge(list, 0, 1, 3), 4);
    EXPECT_EQ(zel::al::FindEdge(list, 0, 1, 5), -1);
    EXPECT_EQ(zel::al::FindEdge(list, 3, 0, 0), 5);
    EXPECT_EQ(zel::al::FindEdge(list, 1, 3, 0), -1);
}

// The list with its entries reordered, edges following their ends.
std::vector<CNode> Shuffled(const std::vector<CNode>& list, unsigned seed)
{
    // place[i] is the new index of entry i. The generator is seeded, so a failing seed gives the
    // same order again in the next run of the same build.
    std::vector<int> place(list.size());
    std::iota(place.begin(), place.end(), 0);
    std::shuffle(place.begin(), place.end(), std::mt19937(seed));
    std::vector<CNode> out(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        CNode entry = list[i];
        if (entry.nodeType == zel::al::kEdgeEntry) {
            // Ends are indexes into the list, so they go through the same mapping as the entries;
            // otherwise the edges would join other entries.
            entry.from = place[static_cast<std::size_t>(entry.from)];
            entry.to = place[static_cast<std::size_t>(entry.to)];
        }
        out[static_cast<std::size_t>(place[i])] = entry;
    }
    return out;
}

// A random list with what random lists seldom hold: a node on top of another,
// a loop, and a pair joined both ways.
std::vector<CNode> Awkward(unsigned seed)
{
    std::vector<CNode> list = layout_bench::MakeRandomLayout(40, seed);
    // Puts a copy of node 0 right behind it, with the same rectangle. The standard lets insert
    // take an element of the vector itself.
    list.insert(list.begin() + 1, list[0]);
    for (CNode& entry : list) {
        if (entry.nodeType == zel::al::kEdgeEntry) {
            // The inserted copy moved the entries from index 1 on up by one, so an end at 3
            // becomes 4 while an end at 0 stays with the original.
            entry.from += entry.from >= 1 ? 1 : 0;
            entry.to += entry.to >= 1 ? 1 : 0;
        }
    }
    // Added after the renumbering, so these ends count in the list as it is now.
    list.push_back(Edge(5, 5, 4));
    list.push_back(Edge(2, 3, 8));
    list.push_back(Edge(3, 2, 5));
    return list;
}

TEST(LayoutStepTest, EveryStepMatchesTheScanningStepToTheLastBit)
{
    // One threaded step object for every list, so that its threads serve many steps.
    zel::al::CLayoutStep twoThreads(2);
    zel::al::CLayoutStep eightThreads(8);
    // One name and one call for each way of running the step, so that all of them go through the
    // same comparison.
    struct Step {
        const char* name;
        std::function<void(std::vector<CNode>*)> run;
    };
    const Step steps[] = {
        {"library", [](std::vector<CNode>* list) {
             ASSERT_TRUE(zel::al::Execute(list, layout_bench::BenchSetup()));
         }},
        {"two threads", [&](std::vector<CNode>* list) {
             ASSERT_TRUE(twoThreads.Execute(list, layout_bench::BenchSetup()));
         }},
        {"eight threads", [&](std::vector<CNode>* list) {
             ASSERT_TRUE(eightThreads.Execute(list, layout_bench::BenchSetup()));
         }},
    };
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // Shuffling matters because the order of a node and an edge decides whether they repel, so
        // the mixed lists reach cases that an orderly list may not.
        const std::vector<CNode> layouts[] = {
            layout_bench::MakeRandomLayout(40, seed),
            Shuffled(layout_bench::MakeRandomLayout(40, seed), seed),
            Shuffled(Awkward(seed), seed),
        };
        for (const std::vector<CNode>& start : layouts) {
            std::vector<CNode> scanned = start;
            // Several steps, so that nodes come close and overlap.
            for (int step = 0; step < 3; ++step) {
                layout_bench::ReferenceExecute(scanned, layout_bench::BenchSetup());
            }
            // Guards the comparison below: if the reference moved nothing, a step that does
            // nothing would pass as well.
            EXPECT_FALSE(layout_bench::SameRectangles(scanned, start));
            for (const Step& s : steps) {
                SCOPED_TRACE(s.name);
                // A fresh copy for each way of running, so that one result does not feed the next.
                std::vector<CNode> list = start;
                for (int step = 0; step < 3; ++step) {
                    s.run(&list);
                }
                // Floating-point sums depend on the order of adding, so sharing the pairs among
                // threads must not change the order in which an entry's moves are summed.
                EXPECT_TRUE(layout_bench::SameRectangles(list, scanned));
            }
        }
    }
}

TEST(LayoutStepTest, FailuresAndTheirTexts)
{
    const std::vector<CNode> list = SideBySide(0, 1, 4);
    const CSetupInfo s = WithLength(10);
    CMoveSize m;
    ExpectThrowText<std::invalid_argument>(
        [&] { zel::al::CalcMoveSize(list, 0, 1, s, &m, nullptr); },
        "CalcMoveSize : 引数が異常です ms1,ms2");
    ExpectThrowText<std::invalid_argument>(
        [&] { zel::al::CalcMoveSizeNoEdge(list, 0, 1, {}, s, nullptr, &m); },
        "CalcMoveSizeNoEdge : 引数が異常です ms1==NULL || ms2==NULL");
    // The argument 2 is the index of the joining edge, a valid one here, so the null output is the
    // sole reason to refuse.
    ExpectThrowText<std::invalid_argument>(
        [&] { zel::al::CalcMoveSizeHaveEdge(list, 0, 1, {}, 2, s, &m, nullptr); },
        "CalcMoveSizeHaveEdge : 引数が異常です ms1==NULL || ms2==NULL");

    CMoveSize m2;
    // The list has three entries, so 3 is just past the end. The next calls try a negative index
    // and an edge index beyond the list.
    EXPECT_THROW(zel::al::CalcMoveSize(list, 0, 3, s, &m, &m2), std::out_of_range);
    EXPECT_THROW(zel::al::CalcMoveSizeNoEdge(list, -1, 1, {}, s, &m, &m2), std::out_of_range);
    EXPECT_THROW(zel::al::CalcMoveSizeHaveEdge(list, 0, 1, {}, 7, s, &m, &m2),
                 std::out_of_range);

    // Invalid entries surface through the step, on one thread or several.
    zel::al::CLayoutStep threaded(4);
    // A null pointer stands for the library's free function. The cast gives both elements one
    // type, which the braced list needs to be deduced.
    for (zel::al::CLayoutStep* step : {static_cast<zel::al::CLayoutStep*>(nullptr), &threaded}) {
        SCOPED_TRACE(step == nullptr ? "library" : "threaded");
        auto execute = [&](std::vector<CNode>* entries) {
            return step == nullptr ? zel::al::Execute(entries, s) : step->Execute(entries, s);
        };
        // Takes the entries by value, so the calls below can pass a braced list and still give the
        // step something it may change.
        auto run = [&](std::vector<CNode> entries) { execute(&entries); };
        ExpectThrowText<std::invalid_argument>([&] { execute(nullptr); },
                                               "Execute : 引数が無効です list==NULL");
        // The edge's end 9 lies outside the list of two. With threads the exception has to be
        // carried to the calling thread: one that leaves a thread's function ends the program
        // instead of reaching this check.
        EXPECT_THROW(run({Node(0, 0, 10, 10), Edge(0, 9)}), std::out_of_range);
        CNode unknown = Node(20, 0, 30, 10);
        unknown.nodeType = 2;
        ExpectThrowText<std::runtime_error>([&] { run({Node(0, 0, 10, 10), unknown}); },
                                            "Center : 未知のノードタイプです");
        // The edge is entry 1 and ends on itself, which Center refuses instead of recursing.
        ExpectThrowText<std::runtime_error>([&] { run({Node(0, 0, 10, 10), Edge(0, 1)}); },
                                            "Center : 内部エラー");
    }
}

}  // namespace
