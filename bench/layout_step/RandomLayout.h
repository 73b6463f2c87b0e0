/*
 * Builds the input of the layout step benchmarks: a list of random rectangles and edges, and the
 * settings to run it with. The caller's seed drives every draw from one generator, so equal
 * arguments give equal lists within a build, while reordering the draws changes them.
 */
#pragma once

#include "layout/CNode.h"
#include "layout/CSetupInfo.h"

#include <cmath>
#include <random>
#include <vector>

namespace layout_bench {

// A diagram-like layout list: `nodes` rectangles scattered over a square, a few
// of them fixed, followed by about two edges per node of every kind.
inline std::vector<zel::al::CNode> MakeRandomLayout(int nodes, unsigned seed)
{
    std::mt19937 random(seed);
    // The side grows with the root of the node count to keep the density even: 100 nodes get a
    // side of 1500 and 900 nodes one of 4500, both 22500 of area per node.
    const double side = std::sqrt(static_cast<double>(nodes)) * 150.0;
    std::uniform_real_distribution<double> position(0.0, side);
    std::uniform_real_distribution<double> width(40.0, 120.0);
    std::uniform_real_distribution<double> height(30.0, 80.0);
    std::uniform_int_distribution<int> node(0, nodes - 1);
    std::uniform_int_distribution<int> kind(0, 8);
    std::bernoulli_distribution fixed(0.05);

    std::vector<zel::al::CNode> list;
    list.reserve(static_cast<std::size_t>(nodes) * 3);
    for (int i = 0; i < nodes; ++i) {
        zel::al::CNode n;
        n.left = position(random);
        n.top = position(random);
        n.right = n.left + width(random);
        n.bottom = n.top + height(random);
        n.fixed = fixed(random);
        list.push_back(n);
    }
    // With a single node the inner loop could never find a different end, so no edges are made.
    for (int i = 0; i < nodes * 2 && nodes > 1; ++i) {
        zel::al::CNode e;
        e.nodeType = zel::al::kEdgeEntry;
        e.from = node(random);
        do {
            e.to = node(random);
        } while (e.to == e.from);
        e.edgeKind = static_cast<std::int8_t>(kind(random));
        list.push_back(e);
    }
    return list;
}

inline zel::al::CSetupInfo BenchSetup()
{
    zel::al::CSetupInfo setup;
    setup.naturalLength = 100.0;
    return setup;
}

}  // namespace layout_bench
