/*
 * Weighs the pairs of one layout step against cached data, and falls back to the checked
 * PairMoveSize when the list is malformed. The constructor validates the list, computes the edges'
 * centres and lists the edges at each node. Pair reads positions and cached centres without
 * changing them; Move shifts one entry and refreshes the centres that depend on it. Move must
 * therefore not overlap with Pair, and a node moved by other means would leave its edges' centres
 * stale.
 */
#include "layout/CStepState.h"

#include "layout/CNode.h"
#include "layout/CSetupInfo.h"
#include "layout/LayoutList.h"
#include "layout/PairMoves.h"

#include <cstddef>

namespace zel::al {

namespace {

bool IsNode(const std::vector<CNode>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() &&
           list[static_cast<std::size_t>(index)].nodeType == kNodeEntry;
}

bool IsWellFormed(const std::vector<CNode>& list)
{
    for (const CNode& entry : list) {
        if (entry.nodeType == kEdgeEntry) {
            if (!IsNode(list, entry.from) || !IsNode(list, entry.to)) {
                return false;
            }
        } else if (entry.nodeType != kNodeEntry) {
            return false;
        }
    }
    return true;
}

ALPointType Middle(const ALPointType& sp, const ALPointType& ep)
{
    return {(sp.x + ep.x) * 0.5, (sp.y + ep.y) * 0.5};  // as CenterOfSegment
}

}  // namespace

CStepState::CStepState(std::vector<CNode>& list, const CSetupInfo& setup)
    : list_(list), setup_(setup), index_(list), wellFormed_(IsWellFormed(list))
{
    if (!wellFormed_) {
        return;  // every pair takes the checked way and fails where the scan would
    }
    const std::size_t n = list.size();
    edgeCentre_.resize(n);
    edgesStart_.assign(n + 1, 0);
    for (const CNode& entry : list) {
        if (entry.nodeType == kEdgeEntry) {
            // Each edge is counted at both ends, one slot late. With nodes 0 and 1 joined by edge
            // 2, the counts 0 1 1 0 sum to the starts 0 1 2 2.
            ++edgesStart_[static_cast<std::size_t>(entry.from) + 1];
            // An edge from a node to itself is listed once; the filling loop below needs the same
            // test, or it would write past that node's share.
            if (entry.to != entry.from) {
                ++edgesStart_[static_cast<std::size_t>(entry.to) + 1];
            }
        }
    }
    for (std::size_t i = 1; i <= n; ++i) {
        edgesStart_[i] += edgesStart_[i - 1];
    }
    edgesOf_.resize(static_cast<std::size_t>(edgesStart_[n]));
    // The next free place of each node; a copy, because Move still needs the starts in edgesStart_
    // unchanged.
    std::vector<int> fill(edgesStart_.begin(), edgesStart_.end() - 1);
    for (std::size_t e = 0; e < n; ++e) {
        const CNode& entry = list[e];
        if (entry.nodeType != kEdgeEntry) {
            continue;
        }
        edgeCentre_[e] = Center(list, static_cast<int>(e));
        edgesOf_[static_cast<std::size_t>(fill[static_cast<std::size_t>(entry.from)]++)] =
            static_cast<int>(e);
        if (entry.to != entry.from) {
            edgesOf_[static_cast<std::size_t>(fill[static_cast<std::size_t>(entry.to)]++)] =
                static_cast<int>(e);
        }
    }
}

ALPointType CStepState::CentreOf(int index) const
{
    const CNode& entry = list_[static_cast<std::size_t>(index)];
    return entry.nodeType == kNodeEntry ? entry.NodeCenter()
                                        : edgeCentre_[static_cast<std::size_t>(index)];
}

bool CStepState::Pair(int a, int b, CMoveSize* ms1, CMoveSize* ms2) const
{
    if (!wellFormed_) {
        return PairMoveSize(list_, a, b, setup_, &index_, ms1, ms2);
    }
    *ms1 = {};
    *ms2 = {};
    const CNode& first = list_[static_cast<std::size_t>(a)];
    const CNode& second = list_[static_cast<std::size_t>(b)];
    if (!IsMovable(first) && !IsMovable(second)) {
        return false;
    }
    // An edge first in list order is not pushed, and no edge joins an edge.
    if (first.nodeType == kEdgeEntry) {
        return true;
    }
    ALPointType pa = CentreOf(a);
    ALPointType pb = CentreOf(b);
    bool fallback = false;
    ClipToBorders(first, second, &pa, &pb, &fallback);

    // In a well-formed list edges end only on nodes, so a pair with an edge second skips the
    // lookup and takes the repulsion branch through the empty range.
    const CEdgeIndex::Range joining = second.nodeType == kNodeEntry
                                          ? index_.Joining(a, b)
                                          : CEdgeIndex::Range{nullptr, nullptr};
    if (joining.first == joining.last) {
        RepulsionMoves(first, second, pa, pb, Middle(pa, pb), setup_, ms1, ms2);
        return true;
    }
    // Every joining edge works about the centre of the first one, measured from its
    // own from end; the other way round the clipping may round differently.
    ALPointType center = Middle(pa, pb);
    // A joining edge that does not start at a starts at b, so the segment is clipped again from b
    // to a, the order in which Center clips that edge.
    if (list_[static_cast<std::size_t>(*joining.first)].from != a) {
        ALPointType sp = second.NodeCenter();
        ALPointType ep = first.NodeCenter();
        ClipToBorders(second, first, &sp, &ep, &fallback);
        center = Middle(sp, ep);
    }
    for (const int* e = joining.first; e != joining.last; ++e) {
        const CNode& edge = list_[static_cast<std::size_t>(*e)];
        const bool fromMovable =
            setup_.levelStrength != 0.0 && IsMovable(list_[static_cast<std::size_t>(edge.from)]);
        CMoveSize t1;
        CMoveSize t2;
        EdgeMoves(first, second, a, b, edge, fromMovable, pa, pb, center, setup_, &t1, &t2);
        Add(ms1, t1);
        Add(ms2, t2);
    }
    return true;
}

void CStepState::Move(int i, CMoveSize move)
{
    // The early return also lets an edge with a zero sum pass, since CNode::Move throws for
    // anything but a node.
    if (move.dx == 0.0 && move.dy == 0.0) {
        return;
    }
    move.dx = Floor(move.dx, 0.01);
    move.dy = Floor(move.dy, 0.01);
    list_[static_cast<std::size_t>(i)].Move(move.dx * setup_.stepFactor,
                                            move.dy * setup_.stepFactor);
    if (!wellFormed_) {
        return;
    }
    const auto node = static_cast<std::size_t>(i);
    // Only edges ending at this entry can have a new centre; for an edge the range is empty, as no
    // edge ends on it.
    for (int k = edgesStart_[node]; k < edgesStart_[node + 1]; ++k) {
        const int e = edgesOf_[static_cast<std::size_t>(k)];
        edgeCentre_[static_cast<std::size_t>(e)] = Center(list_, e);
    }
}

}  // namespace zel::al
