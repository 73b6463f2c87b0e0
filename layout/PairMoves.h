#pragma once

#include "layout/ALTypes.h"

#include <vector>

namespace zel::al {

class CEdgeIndex;
class CNode;
struct CSetupInfo;

// CalcMoveSize, finding the joining edges in the index, or by scanning the list
// when index is null.
bool PairMoveSize(const std::vector<CNode>& list, int a, int b, const CSetupInfo& setup,
                  const CEdgeIndex* index, CMoveSize* ms1, CMoveSize* ms2);

// The forces of one pair once its border points are known: pa on the first
// entry's border, pb on the second's. Shared by the public pair operations and
// the step, so that both give the same bits.

// The repulsion of a pair that no edge joins; mid is the middle of the gap.
void RepulsionMoves(const CNode& first, const CNode& second, const ALPointType& pa,
                    const ALPointType& pb, const ALPointType& mid, const CSetupInfo& setup,
                    CMoveSize* ms1, CMoveSize* ms2);

// The spring, direction and level terms of one edge joining the pair (a, b), about
// center; fromMovable tells whether the edge's from entry may move (false spares the
// level term).
void EdgeMoves(const CNode& first, const CNode& second, int a, int b, const CNode& edge,
               bool fromMovable, const ALPointType& pa, const ALPointType& pb,
               const ALPointType& center, const CSetupInfo& setup, CMoveSize* ms1,
               CMoveSize* ms2);

// A node that is not fixed.
bool IsMovable(const CNode& entry);

void Add(CMoveSize* sum, const CMoveSize& term);

// Drops a component whose magnitude is below the limit.
double Floor(double value, double limit);

}  // namespace zel::al
