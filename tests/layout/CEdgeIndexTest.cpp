/*
 * Checks the edge index against repeated FindEdge calls on one mixed list of nodes and edges. The
 * fixed seed gives the same list on each run with the same library.
 */
#include "LayoutFixtures.h"

#include "layout/CEdgeIndex.h"
#include "layout/LayoutStep.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using zel::al::CNode;

TEST(CEdgeIndexTest, AgreesWithScanningTheList)
{
    // Duplicates, both directions, self-loops and ends outside the list included.
    std::mt19937 random(7);
    // Ends of -2 and -1 name no entry.
    std::uniform_int_distribution<int> end(-2, 25);
    std::vector<CNode> list;
    for (int i = 0; i < 24; ++i) {
        if (random() % 2 == 0) {
            list.push_back(layout_test::Node(i, i, i + 1, i + 1));
        } else {
            list.push_back(layout_test::Edge(end(random), end(random)));
        }
    }
    // These guarantee a self-loop and an edge each way between 0 and 1, whatever was drawn.
    list.push_back(layout_test::Edge(3, 3));
    list.push_back(layout_test::Edge(0, 1));
    list.push_back(layout_test::Edge(1, 0));

    const zel::al::CEdgeIndex index(list);
    const int n = static_cast<int>(list.size());
    // The list has 24 + 3 = 27 entries, so the queries run from -1 to 27, one beyond either end.
    for (int a = -1; a <= n; ++a) {
        for (int b = -1; b <= n; ++b) {
            if (a == b) {
                continue;
            }
            std::vector<int> scanned;
            for (int e = zel::al::FindEdge(list, a, b, 0); e != -1;
                 e = zel::al::FindEdge(list, a, b, e + 1)) {
                scanned.push_back(e);
            }
            const zel::al::CEdgeIndex::Range range = index.Joining(a, b);
            // Compares order as well as content: the index must list edges by ascending position.
            EXPECT_EQ(std::vector<int>(range.first, range.last), scanned) << a << ", " << b;
        }
    }
}

}  // namespace
