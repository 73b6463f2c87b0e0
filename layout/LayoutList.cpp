#include "layout/LayoutList.h"

#include "base/geometry/ZelGeometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zel::al {

namespace {

bool Overlap(const CNode& a, const CNode& b)
{
    // Rectangles that only touch count as overlapping.
    return !(a.left > b.right || a.right < b.left || a.top > b.bottom || a.bottom < b.top);
}

// Where the segment from sp to ep leaves the node's rectangle, nearest to ep.
bool BorderPoint(const CNode& node, const ALPointType& sp, const ALPointType& ep,
                 ALPointType* out)
{
    return zel::RectSegmentCrossPoint(node.left, node.top, node.right, node.bottom, sp.x, sp.y,
                                      ep.x, ep.y, out->x, out->y);
}

}  // namespace

void Rect(const std::vector<CNode>& list, ALRectType* rc)
{
    if (rc == nullptr) {
        throw std::invalid_argument("Rect : 引数が無効です rc==NULL");
    }
    // Seeded with the first node, so that edges never widen the rectangle.
    bool seeded = false;
    ALRectType r;
    for (const CNode& node : list) {
        if (node.nodeType != kNodeEntry) {
            continue;
        }
        if (!seeded) {
            r = ALRectType{node.left, node.top, node.right, node.bottom};
            seeded = true;
            continue;
        }
        r.left = std::min(r.left, node.left);
        r.top = std::min(r.top, node.top);
        r.right = std::max(r.right, node.right);
        r.bottom = std::max(r.bottom, node.bottom);
    }
    *rc = r;
}

void MoveAllNodes(std::vector<CNode>* list, int dx, int dy)
{
    if (list == nullptr) {
        throw std::invalid_argument("MoveAllNodes : 引数が無効です list==NULL");
    }
    for (CNode& node : *list) {
        if (node.nodeType == kNodeEntry) {
            node.Move(dx, dy);
        }
    }
}

ALPointType Center(const std::vector<CNode>& list, int index)
{
    const CNode& entry = list.at(static_cast<std::size_t>(index));
    if (entry.nodeType == kNodeEntry) {
        return entry.NodeCenter();
    }
    if (entry.nodeType == kEdgeEntry) {
        // An edge must join nodes; an edge ending on an edge could lead back to
        // itself and recurse without end.
        if (list.at(static_cast<std::size_t>(entry.from)).nodeType != kNodeEntry ||
            list.at(static_cast<std::size_t>(entry.to)).nodeType != kNodeEntry) {
            throw std::runtime_error("Center : 内部エラー");
        }
        return CenterOfSegment(list, entry.from, entry.to);
    }
    throw std::runtime_error("Center : 未知のノードタイプです");
}

void SegmentOfNodes(const std::vector<CNode>& list, int a, int b, ALPointType* sp,
                    ALPointType* ep, bool* fallback)
{
    if (sp == nullptr || ep == nullptr || fallback == nullptr) {
        throw std::invalid_argument("SegmentOfNodes : 引数が異常 sp==NULL || ep==NULL");
    }
    *sp = Center(list, a);
    *ep = Center(list, b);
    const CNode& na = list.at(static_cast<std::size_t>(a));
    const CNode& nb = list.at(static_cast<std::size_t>(b));
    if (na.nodeType != kNodeEntry && nb.nodeType != kNodeEntry) {
        throw std::runtime_error("SegmentOfNodes : 内部エラー");
    }
    ClipToBorders(na, nb, sp, ep, fallback);
}

void ClipToBorders(const CNode& a, const CNode& b, ALPointType* sp, ALPointType* ep,
                   bool* fallback)
{
    *fallback = false;
    const bool aIsNode = a.nodeType == kNodeEntry;
    const bool bIsNode = b.nodeType == kNodeEntry;
    bool clipped = false;
    if (aIsNode && bIsNode) {
        ALPointType p;
        ALPointType q;
        clipped = !Overlap(a, b) && BorderPoint(a, *sp, *ep, &p) && BorderPoint(b, *sp, *ep, &q);
        if (clipped) {
            *sp = p;
            *ep = q;
        }
    } else if (aIsNode) {
        ALPointType p;
        clipped = BorderPoint(a, *sp, *ep, &p);
        if (clipped) {
            *sp = p;  // ep stays the edge's centre
        }
    } else {
        ALPointType q;
        clipped = BorderPoint(b, *sp, *ep, &q);
        if (clipped) {
            *ep = q;  // sp stays the edge's centre
        }
    }
    if (clipped) {
        return;
    }

    // A short segment about the centres' midpoint, its sp end on a's side, so that
    // overlapping entries still get a direction to push apart in.
    *fallback = true;
    const double theta = zel::LineAngle(ep->x, ep->y, sp->x, sp->y);
    const double mx = std::trunc((sp->x + ep->x) * 0.5);
    const double my = std::trunc((sp->y + ep->y) * 0.5);
    const double cx = zel::PI * std::cos(theta);
    const double cy = zel::PI * std::sin(theta);
    *sp = ALPointType{mx + cx, my + cy};
    *ep = ALPointType{mx - cx, my - cy};
}

ALPointType CenterOfSegment(const std::vector<CNode>& list, int a, int b)
{
    ALPointType sp;
    ALPointType ep;
    bool fallback = false;
    SegmentOfNodes(list, a, b, &sp, &ep, &fallback);
    return {(sp.x + ep.x) * 0.5, (sp.y + ep.y) * 0.5};
}

}  // namespace zel::al
