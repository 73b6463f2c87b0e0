#include "layout/CLayoutStep.h"

#include "layout/CNode.h"
#include "layout/CRowPool.h"
#include "layout/CStepState.h"
#include "layout/PairMoves.h"

#include <cstddef>
#include <stdexcept>

namespace zel::al {

CLayoutStep::CLayoutStep(int threads)
{
    if (threads > 1) {
        pool_ = std::make_unique<CRowPool>(threads);
    }
}

CLayoutStep::~CLayoutStep() = default;

bool CLayoutStep::Execute(std::vector<CNode>* list, const CSetupInfo& setup)
{
    if (list == nullptr) {
        throw std::invalid_argument("Execute : 引数が無効です list==NULL");
    }
    std::vector<CNode>& entries = *list;
    const int n = static_cast<int>(entries.size());
    moves_.assign(entries.size(), CMoveSize{});
    shares_.resize(entries.size());
    counted_.resize(entries.size());
    CStepState state(entries, setup);
    // A list that can fail runs on this thread, so that it fails at the same pair.
    CRowPool* const pool = state.WellFormed() ? pool_.get() : nullptr;

    for (int i = 0; i < n; ++i) {
        // The pairs (i, j) read positions that no pair of the row changes.
        auto row = [&](int first, int last) {
            for (int j = first; j < last; ++j) {
                const auto k = static_cast<std::size_t>(j);
                CMoveSize other;
                counted_[k] = state.Pair(i, j, &shares_[k], &other) ? 1 : 0;
                if (counted_[k] != 0) {
                    Add(&moves_[k], other);
                }
            }
        };
        // An edge's row weighs nothing, so it is not worth handing out.
        if (pool != nullptr && entries[static_cast<std::size_t>(i)].nodeType == kNodeEntry) {
            pool->Run(i + 1, n, row);
        } else {
            row(i + 1, n);
        }
        // Entry i has met every partner: move it now, before the pairs of i + 1.
        CMoveSize& move = moves_[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < n; ++j) {
            if (counted_[static_cast<std::size_t>(j)] != 0) {
                Add(&move, shares_[static_cast<std::size_t>(j)]);
            }
        }
        state.Move(i, move);
    }
    return true;
}

}  // namespace zel::al
