#include "layout/LayoutStep.h"

#include "base/geometry/ZelGeometry.h"
#include "layout/CEdgeIndex.h"
#include "layout/LayoutList.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace zel::al {

namespace {

const CNode& At(const std::vector<CNode>& list, int index)
{
    return list.at(static_cast<std::size_t>(index));
}

bool IsMovable(const CNode& entry)
{
    return entry.nodeType == kNodeEntry && !entry.fixed;
}

void Add(CMoveSize* sum, const CMoveSize& term)
{
    sum->dx += term.dx;
    sum->dy += term.dy;
}

// Drops a component whose magnitude is below the limit.
double Floor(double value, double limit)
{
    return std::fabs(value) < limit ? 0.0 : value;
}

// Pushes the border point p away from the middle of the gap.
CMoveSize Repulsion(const ALPointType& p, const ALPointType& mid, const CSetupInfo& setup)
{
    if (setup.repulsion == 0.0) {
        return {};
    }
    double d = zel::Distance(p.x, p.y, mid.x, mid.y);
    if (d < setup.minDistance) {
        d = setup.minDistance;
    }
    const double f = setup.repulsion / (d * d);
    const double theta = zel::LineAngle(mid.x, mid.y, p.x, p.y);
    return {Floor(f * std::cos(theta), 0.1), Floor(f * std::sin(theta), 0.1)};
}

// Draws the border point p toward the edge's centre c, or pushes it away, so
// that it comes to rest at naturalLength from c.
CMoveSize Spring(const ALPointType& p, const ALPointType& c, const CSetupInfo& setup)
{
    if (setup.spring == 0.0) {
        return {};
    }
    double d = zel::Distance(p.x, p.y, c.x, c.y);
    if (d < 0.001) {
        d = 0.001;
    }
    const double f = setup.spring * std::log(d / setup.naturalLength);
    const double theta = zel::LineAngle(p.x, p.y, c.x, c.y);
    return {f * std::cos(theta), f * std::sin(theta)};
}

bool HasPreferredDirection(int edgeKind)
{
    return edgeKind >= 4 && edgeKind <= 8;
}

// Direction of an edge's second end seen from its first.
double PreferredAngle(int edgeKind)
{
    switch (edgeKind) {
    case 4:
    case 7:
        return zel::LineAngle(0.0, 0.0, 0.0, -1.0);  // straight up
    case 5:
    case 6:
        return zel::LineAngle(0.0, 0.0, -1.0, -1.0);  // up and to the left
    default:
        return zel::LineAngle(0.0, 0.0, 1.0, -1.0);  // up and to the right
    }
}

// Turns the border point p about c part of the way toward the preferred angle phi;
// the edge's second end aims at the opposite direction.
CMoveSize Direction(const ALPointType& p, bool isFromEnd, const ALPointType& c, double phi,
                    const CSetupInfo& setup)
{
    double d = zel::Distance(p.x, p.y, c.x, c.y);
    if (d < 1.0) {
        d = 1.0;
    }
    const double theta = zel::LineAngle(p.x, p.y, c.x, c.y);
    double delta = phi - theta;
    if (delta < -zel::PI) {
        delta += 2.0 * zel::PI;
    }
    if (delta > zel::PI) {
        delta -= 2.0 * zel::PI;
    }
    if (!isFromEnd) {
        delta = delta >= 0.0 ? delta - zel::PI : delta + zel::PI;
    }
    double r = setup.directionStrength * setup.directionFactor *
               std::pow(d, setup.directionDistancePower) *
               std::pow(std::fabs(delta), setup.directionAnglePower);
    if (r > d) {
        r = d;
    }
    if (r == 0.0) {
        return {};
    }
    double rx = 0.0;
    double ry = 0.0;
    zel::RotatePoint(p.x, p.y, c.x, c.y, delta, rx, ry);
    const double v[2] = {rx - p.x, ry - p.y};
    double m[2] = {v[0] * r / d, v[1] * r / d};
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(m[k]) > std::fabs(v[k])) {
            m[k] = v[k];
        }
        // A small turn still moves by a whole unit, so the layout does not stall.
        if (m[k] != 0.0 && std::fabs(m[k]) < 1.0) {
            m[k] = m[k] > 0.0 ? 1.0 : -1.0;
        }
    }
    return {m[0], m[1]};
}

// Pulls the from end's border point p1 vertically toward the level y = target.
CMoveSize Level(const ALPointType& p1, double target, const CSetupInfo& setup)
{
    const double gap = target - p1.y;
    double d = std::fabs(gap);
    if (d < setup.minDistance) {
        d = setup.minDistance;
    }
    double f = setup.levelStrength / d;
    if (f > std::fabs(gap)) {
        f = std::fabs(gap);  // never past the line
    }
    if (gap == 0.0) {
        return {};
    }
    return {0.0, gap > 0.0 ? f : -f};
}

// The moves of one pair; nextEdge(previous) answers the joining edge after
// `previous` in list order (the first for -1), or -1 when there is no more.
template <class NextEdge>
bool PairMoveSize(const std::vector<CNode>& list, int a, int b, const CSetupInfo& setup,
                  CMoveSize* ms1, CMoveSize* ms2, NextEdge nextEdge)
{
    if (ms1 == nullptr || ms2 == nullptr) {
        throw std::invalid_argument("CalcMoveSize : 引数が異常です ms1,ms2");
    }
    *ms1 = {};
    *ms2 = {};
    const bool aMovable = IsMovable(At(list, a));
    const bool bMovable = IsMovable(At(list, b));
    if (!aMovable && !bMovable) {
        return false;
    }
    int edge = nextEdge(-1);
    if (edge == -1) {
        CalcMoveSizeNoEdge(list, a, b, CenterOfSegment(list, a, b), setup, ms1, ms2);
        return true;
    }
    // Every joining edge works about the centre of the first one.
    const ALPointType center = Center(list, edge);
    for (; edge != -1; edge = nextEdge(edge)) {
        CMoveSize t1;
        CMoveSize t2;
        CalcMoveSizeHaveEdge(list, a, b, center, edge, setup, &t1, &t2);
        Add(ms1, t1);
        Add(ms2, t2);
    }
    return true;
}

}  // namespace

bool Execute(std::vector<CNode>* list, const CSetupInfo& setup)
{
    if (list == nullptr) {
        throw std::invalid_argument("Execute : 引数が無効です list==NULL");
    }
    std::vector<CNode>& entries = *list;
    const int n = static_cast<int>(entries.size());
    std::vector<CMoveSize> moves(entries.size());
    const CEdgeIndex index(entries);

    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const CEdgeIndex::Range joining = index.Joining(i, j);
            auto nextEdge = [next = joining.first, last = joining.last](int) mutable {
                return next == last ? -1 : *next++;
            };
            CMoveSize m1;
            CMoveSize m2;
            if (PairMoveSize(entries, i, j, setup, &m1, &m2, nextEdge)) {
                Add(&moves[static_cast<std::size_t>(i)], m1);
                Add(&moves[static_cast<std::size_t>(j)], m2);
            }
        }
        // Entry i has met every partner: move it now, before the pairs of i + 1.
        CMoveSize& move = moves[static_cast<std::size_t>(i)];
        if (move.dx == 0.0 && move.dy == 0.0) {
            continue;
        }
        move.dx = Floor(move.dx, 0.01);
        move.dy = Floor(move.dy, 0.01);
        entries[static_cast<std::size_t>(i)].Move(move.dx * setup.stepFactor,
                                                   move.dy * setup.stepFactor);
    }
    return true;
}

bool CalcMoveSize(const std::vector<CNode>& list, int a, int b, const CSetupInfo& setup,
                  CMoveSize* ms1, CMoveSize* ms2)
{
    return PairMoveSize(list, a, b, setup, ms1, ms2,
                        [&](int previous) { return FindEdge(list, a, b, previous + 1); });
}

int FindEdge(const std::vector<CNode>& list, int a, int b, int start)
{
    const int n = static_cast<int>(list.size());
    for (int i = start < 0 ? 0 : start; i < n; ++i) {
        const CNode& entry = list[static_cast<std::size_t>(i)];
        if (entry.nodeType == kEdgeEntry &&
            ((entry.from == a && entry.to == b) || (entry.from == b && entry.to == a))) {
            return i;
        }
    }
    return -1;
}

void CalcMoveSizeNoEdge(const std::vector<CNode>& list, int a, int b, const ALPointType& mid,
                        const CSetupInfo& setup, CMoveSize* ms1, CMoveSize* ms2)
{
    if (ms1 == nullptr || ms2 == nullptr) {
        throw std::invalid_argument(
            "CalcMoveSizeNoEdge : 引数が異常です ms1==NULL || ms2==NULL");
    }
    const CNode& first = At(list, a);
    const CNode& second = At(list, b);
    *ms1 = {};
    *ms2 = {};
    // An edge first in list order is not pushed; a node followed by an edge is
    // pushed off the edge's centre.
    if (first.nodeType == kEdgeEntry) {
        return;
    }
    ALPointType pa;
    ALPointType pb;
    bool fallback = false;
    SegmentOfNodes(list, a, b, &pa, &pb, &fallback);
    *ms1 = Repulsion(pa, mid, setup);
    *ms2 = Repulsion(pb, mid, setup);

    // A still entry hands its share to the other: the two point in opposite
    // directions, so the magnitudes add.
    if (!IsMovable(first)) {
        ms2->dx -= ms1->dx;
        ms2->dy -= ms1->dy;
        *ms1 = {};
    } else if (!IsMovable(second)) {
        ms1->dx -= ms2->dx;
        ms1->dy -= ms2->dy;
        *ms2 = {};
    }
}

void CalcMoveSizeHaveEdge(const std::vector<CNode>& list, int a, int b,
                          const ALPointType& center, int edge, const CSetupInfo& setup,
                          CMoveSize* ms1, CMoveSize* ms2)
{
    if (ms1 == nullptr || ms2 == nullptr) {
        throw std::invalid_argument(
            "CalcMoveSizeHaveEdge : 引数が異常です ms1==NULL || ms2==NULL");
    }
    const CNode& first = At(list, a);
    const CNode& second = At(list, b);
    const CNode& e = At(list, edge);

    ALPointType pa;
    ALPointType pb;
    bool fallback = false;
    SegmentOfNodes(list, a, b, &pa, &pb, &fallback);

    *ms1 = Spring(pa, center, setup);
    *ms2 = Spring(pb, center, setup);

    if (setup.directionStrength != 0.0 && HasPreferredDirection(e.edgeKind)) {
        const double phi = PreferredAngle(e.edgeKind);
        Add(ms1, Direction(pa, a == e.from, center, phi, setup));
        Add(ms2, Direction(pb, b == e.from, center, phi, setup));
    }

    if (setup.levelStrength != 0.0 && IsMovable(At(list, e.from))) {
        // The from end settles naturalLength below the to end, measured from the
        // first entry's border point down to its bottom.
        const bool fromIsFirst = e.from == a;
        const ALPointType& p1 = fromIsFirst ? pa : pb;
        const ALPointType& p2 = fromIsFirst ? pb : pa;
        const double h = first.bottom - pa.y;
        const double target = p2.y + h + setup.naturalLength;
        Add(fromIsFirst ? ms1 : ms2, Level(p1, target, setup));
    }

    // A still entry keeps no share here, unlike the repulsion.
    if (!IsMovable(first)) {
        *ms1 = {};
    }
    if (!IsMovable(second)) {
        *ms2 = {};
    }
}

}  // namespace zel::al
