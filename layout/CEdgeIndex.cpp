/*
 * Answers which edges join two entries by sorting the links once and grouping them by their lower
 * end. The constructor drops unusable edges, sorts the rest and turns counts per row into offsets;
 * a lookup then binary-searches a single row.
 */
#include "layout/CEdgeIndex.h"

#include <algorithm>
#include <tuple>

namespace zel::al {

CEdgeIndex::CEdgeIndex(const std::vector<CNode>& list)
    : rowStart_(list.size() + 1, 0)
{
    struct Link {
        int low;
        int high;
        int edge;
    };
    std::vector<Link> links;
    const int n = static_cast<int>(list.size());
    for (int e = 0; e < n; ++e) {
        const CNode& entry = list[static_cast<std::size_t>(e)];
        if (entry.nodeType != kEdgeEntry) {
            continue;
        }
        const int low = std::min(entry.from, entry.to);
        const int high = std::max(entry.from, entry.to);
        // An edge whose ends are equal or outside the list joins no pair.
        if (low < 0 || high >= n || low == high) {
            continue;
        }
        links.push_back({low, high, e});
    }
    // The edge index breaks ties, so parallel edges come out in list order; the ascending high
    // ends within a row are what the search in Joining relies on.
    std::sort(links.begin(), links.end(), [](const Link& x, const Link& y) {
        return std::tie(x.low, x.high, x.edge) < std::tie(y.low, y.high, y.edge);
    });
    high_.reserve(links.size());
    edge_.reserve(links.size());
    for (const Link& link : links) {
        ++rowStart_[static_cast<std::size_t>(link.low) + 1];
        high_.push_back(link.high);
        edge_.push_back(link.edge);
    }
    // Counts sit one slot late, so the running sum yields starts: for four entries with links
    // (0,2), (0,3) and (1,2), 0 2 1 0 0 becomes 0 2 3 3 3.
    for (std::size_t i = 1; i < rowStart_.size(); ++i) {
        rowStart_[i] += rowStart_[i - 1];
    }
}

CEdgeIndex::Range CEdgeIndex::Joining(int a, int b) const
{
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    const int* edges = edge_.data();
    if (low < 0 || static_cast<std::size_t>(high) + 1 >= rowStart_.size()) {
        return {edges, edges};
    }
    const auto row = static_cast<std::size_t>(low);
    const auto first = high_.begin() + static_cast<std::ptrdiff_t>(rowStart_[row]);
    const auto last = high_.begin() + static_cast<std::ptrdiff_t>(rowStart_[row + 1]);
    const auto found = std::equal_range(first, last, high);
    return {edges + (found.first - high_.begin()), edges + (found.second - high_.begin())};
}

}  // namespace zel::al
