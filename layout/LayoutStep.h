#pragma once

#include "layout/ALTypes.h"
#include "layout/CNode.h"
#include "layout/CSetupInfo.h"

#include <vector>

namespace zel::al {

// One step of the force-directed layout: every unordered pair of entries is
// weighed once, and each movable node is moved by its summed forces times
// setup.stepFactor. Returns true; failures are exceptions. Runs on the calling
// thread; CLayoutStep gives the same bits on several.
bool Execute(std::vector<CNode>* list, const CSetupInfo& setup);

// The parts of a step, one pair at a time.

// The moves that the pair (a, b) gives to a (ms1) and b (ms2), finding the joining
// edges by scanning the list; false when neither entry is movable.
bool CalcMoveSize(const std::vector<CNode>& list, int a, int b, const CSetupInfo& setup,
                  CMoveSize* ms1, CMoveSize* ms2);

// The first edge at or after start that joins a and b in either direction; -1 when none.
int FindEdge(const std::vector<CNode>& list, int a, int b, int start);

// The repulsion of a pair that no edge joins; mid is the middle of the gap between them.
void CalcMoveSizeNoEdge(const std::vector<CNode>& list, int a, int b, const ALPointType& mid,
                        const CSetupInfo& setup, CMoveSize* ms1, CMoveSize* ms2);

// The spring, direction and level terms of one edge joining a and b, about center.
void CalcMoveSizeHaveEdge(const std::vector<CNode>& list, int a, int b,
                          const ALPointType& center, int edge, const CSetupInfo& setup,
                          CMoveSize* ms1, CMoveSize* ms2);

}  // namespace zel::al
