#pragma once

#include "layout/CNode.h"
#include "layout/CSetupInfo.h"
#include "layout/LayoutStep.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace layout_bench {

// The layout step as first written: every pair scans the whole list for its
// joining edges (CalcMoveSize through FindEdge), about n^3 visits. Kept only
// as the yardstick that the indexed zel::al::Execute must match bit for bit.
inline void ReferenceExecute(std::vector<zel::al::CNode>& list, const zel::al::CSetupInfo& setup)
{
    const int n = static_cast<int>(list.size());
    std::vector<zel::al::CMoveSize> moves(list.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            zel::al::CMoveSize m1;
            zel::al::CMoveSize m2;
            if (zel::al::CalcMoveSize(list, i, j, setup, &m1, &m2)) {
                moves[static_cast<std::size_t>(i)].dx += m1.dx;
                moves[static_cast<std::size_t>(i)].dy += m1.dy;
                moves[static_cast<std::size_t>(j)].dx += m2.dx;
                moves[static_cast<std::size_t>(j)].dy += m2.dy;
            }
        }
        zel::al::CMoveSize& move = moves[static_cast<std::size_t>(i)];
        if (move.dx == 0.0 && move.dy == 0.0) {
            continue;
        }
        if (std::fabs(move.dx) < 0.01) {
            move.dx = 0.0;
        }
        if (std::fabs(move.dy) < 0.01) {
            move.dy = 0.0;
        }
        list[static_cast<std::size_t>(i)].Move(move.dx * setup.stepFactor,
                                                move.dy * setup.stepFactor);
    }
}

// True when both lists hold the same rectangles to the last bit.
inline bool SameRectangles(const std::vector<zel::al::CNode>& x,
                           const std::vector<zel::al::CNode>& y)
{
    if (x.size() != y.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double a[4] = {x[i].left, x[i].top, x[i].right, x[i].bottom};
        const double b[4] = {y[i].left, y[i].top, y[i].right, y[i].bottom};
        if (std::memcmp(a, b, sizeof a) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace layout_bench
