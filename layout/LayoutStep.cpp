/*
 * Offers the layout step as plain functions, and weighs single pairs with their indices checked.
 * Execute hands the whole step to a CLayoutStep made for that call. CalcMoveSize goes through
 * PairMoveSize, which gathers the edges joining the pair and sends it either to CalcMoveSizeNoEdge
 * or, once per edge, to CalcMoveSizeHaveEdge, summing the results. The pair functions only read
 * the list, so applying the moves is left to the caller.
 */
#include "layout/LayoutStep.h"

#include "layout/CEdgeIndex.h"
#include "layout/CLayoutStep.h"
#include "layout/LayoutList.h"
#include "layout/PairMoves.h"

#include <cstddef>
#include <stdexcept>

namespace zel::al {

namespace {

// A negative index turns into a huge unsigned value, so at() throws std::out_of_range for it as
// for one past the end.
const CNode& At(const std::vector<CNode>& list, int index)
{
    return list.at(static_cast<std::size_t>(index));
}

}  // namespace

bool Execute(std::vector<CNode>* list, const CSetupInfo& setup)
{
    // One thread: the library step starts no threads and takes no locks.
    return CLayoutStep().Execute(list, setup);
}

bool PairMoveSize(const std::vector<CNode>& list, int a, int b, const CSetupInfo& setup,
                  const CEdgeIndex* index, CMoveSize* ms1, CMoveSize* ms2)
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
    // The joining edges in list order, from the index or by scanning the list.
    const CEdgeIndex::Range joining =
        index != nullptr ? index->Joining(a, b) : CEdgeIndex::Range{nullptr, nullptr};
    const int* next = joining.first;
    // Steps to the next joining edge, or -1 at the end. A scan resumes behind previous: with
    // joining edges 4 and 7 the calls give 4, 7 and -1. With an index the cursor next keeps the
    // place and previous is ignored.
    auto nextEdge = [&](int previous) {
        if (index == nullptr) {
            return FindEdge(list, a, b, previous + 1);
        }
        return next == joining.last ? -1 : *next++;
    };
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

// Passing no index makes the call scan the list for its edges, so the cost of one pair grows with
// the list.
bool CalcMoveSize(const std::vector<CNode>& list, int a, int b, const CSetupInfo& setup,
                  CMoveSize* ms1, CMoveSize* ms2)
{
    return PairMoveSize(list, a, b, setup, nullptr, ms1, ms2);
}

int FindEdge(const std::vector<CNode>& list, int a, int b, int start)
{
    const int n = static_cast<int>(list.size());
    // A negative start counts as 0, and a start at or past the end finds nothing.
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
        // Returning before SegmentOfNodes also spares a pair of two edges the exception thrown
        // there.
        return;
    }
    ALPointType pa;
    ALPointType pb;
    bool fallback = false;
    SegmentOfNodes(list, a, b, &pa, &pb, &fallback);
    RepulsionMoves(first, second, pa, pb, mid, setup, ms1, ms2);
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

    // With levelStrength at zero the from end is not looked up, so an index outside the list does
    // not throw here.
    const bool fromMovable = setup.levelStrength != 0.0 && IsMovable(At(list, e.from));
    EdgeMoves(first, second, a, b, e, fromMovable, pa, pb, center, setup, ms1, ms2);
}

}  // namespace zel::al
