#include "layout/PairMoves.h"

#include "base/geometry/ZelGeometry.h"
#include "layout/CNode.h"
#include "layout/CSetupInfo.h"

#include <cmath>

namespace zel::al {

namespace {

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
    if (std::fabs(f) < 0.1) {
        return {};  // neither component can reach 0.1: spare the angle
    }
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

}  // namespace

bool IsMovable(const CNode& entry)
{
    return entry.nodeType == kNodeEntry && !entry.fixed;
}

void RepulsionMoves(const CNode& first, const CNode& second, const ALPointType& pa,
                    const ALPointType& pb, const ALPointType& mid, const CSetupInfo& setup,
                    CMoveSize* ms1, CMoveSize* ms2)
{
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

void EdgeMoves(const CNode& first, const CNode& second, int a, int b, const CNode& edge,
               bool fromMovable, const ALPointType& pa, const ALPointType& pb,
               const ALPointType& center, const CSetupInfo& setup, CMoveSize* ms1,
               CMoveSize* ms2)
{
    *ms1 = Spring(pa, center, setup);
    *ms2 = Spring(pb, center, setup);

    if (setup.directionStrength != 0.0 && HasPreferredDirection(edge.edgeKind)) {
        const double phi = PreferredAngle(edge.edgeKind);
        Add(ms1, Direction(pa, a == edge.from, center, phi, setup));
        Add(ms2, Direction(pb, b == edge.from, center, phi, setup));
    }

    if (setup.levelStrength != 0.0 && fromMovable) {
        // The from end settles naturalLength below the to end, measured from the
        // first entry's border point down to its bottom.
        const bool fromIsFirst = edge.from == a;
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

void Add(CMoveSize* sum, const CMoveSize& term)
{
    sum->dx += term.dx;
    sum->dy += term.dy;
}

double Floor(double value, double limit)
{
    return std::fabs(value) < limit ? 0.0 : value;
}

}  // namespace zel::al
