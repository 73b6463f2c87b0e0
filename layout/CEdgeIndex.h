#pragma once

#include "layout/CNode.h"

#include <cstddef>
#include <vector>

namespace zel::al {

// The edges joining each pair of entries, built once per layout step so that a
// pair finds its edges without scanning the whole list.
class CEdgeIndex {
public:
    explicit CEdgeIndex(const std::vector<CNode>& list);

    // The list indices of the edges joining a and b (either order), ascending;
    // [first, last) is empty when none does.
    struct Range {
        const int* first;
        const int* last;
    };
    Range Joining(int a, int b) const;

private:
    // Links sorted by (low end, high end, edge), kept as two parallel columns.
    std::vector<std::size_t> rowStart_;  // first link of each low end, then one past the last
    std::vector<int> high_;
    std::vector<int> edge_;
};

}  // namespace zel::al
