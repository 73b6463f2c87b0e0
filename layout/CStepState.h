#pragma once

#include "layout/ALTypes.h"
#include "layout/CEdgeIndex.h"

#include <vector>

namespace zel::al {

class CNode;
struct CSetupInfo;

// What one layout step keeps while it runs: the joining edges of every pair and,
// for a well-formed list, the centre of every edge, kept current as the nodes move,
// so that a pair clips its segment once and no pair asks for an edge's centre anew.
// Pair only reads, so the pairs of one row may be weighed on several threads.
class CStepState {
public:
    CStepState(std::vector<CNode>& list, const CSetupInfo& setup);

    // Every entry a node or an edge joining two nodes of the list: no pair can fail.
    bool WellFormed() const { return wellFormed_; }

    // CalcMoveSize of (a, b), a < b, at the current positions; the same bits.
    bool Pair(int a, int b, CMoveSize* ms1, CMoveSize* ms2) const;

    // Ends entry i's row: drops the small components of its summed move, moves it
    // by the move times stepFactor and brings its edges' centres along.
    void Move(int i, CMoveSize move);

private:
    ALPointType CentreOf(int index) const;

    std::vector<CNode>& list_;
    const CSetupInfo& setup_;
    const CEdgeIndex index_;
    bool wellFormed_ = true;
    std::vector<ALPointType> edgeCentre_;  // by entry; read for edges only
    std::vector<int> edgesStart_;          // by node: its first place in edgesOf_
    std::vector<int> edgesOf_;             // the edges at each node, node after node
};

}  // namespace zel::al
