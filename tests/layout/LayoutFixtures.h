/*
 * Short builders for the layout tests' list entries, which hold nodes and edges in the same type,
 * and a check for exception texts.
 */
#pragma once

#include "layout/CNode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace layout_test {

inline zel::al::CNode Node(double left, double top, double right, double bottom,
                           bool fixed = false)
{
    zel::al::CNode n;
    n.left = left;
    n.top = top;
    n.right = right;
    n.bottom = bottom;
    n.fixed = fixed;
    return n;
}

inline zel::al::CNode Edge(int from, int to, int kind = 0)
{
    zel::al::CNode e;
    // This marks the entry as an edge; from and to are positions in the list.
    e.nodeType = zel::al::kEdgeEntry;
    e.from = from;
    e.to = to;
    // Stored in eight bits, so kind has to stay within -128 to 127.
    e.edgeKind = static_cast<std::int8_t>(kind);
    return e;
}

// Runs `call` and checks that it throws E with exactly the given text.
template <class E>
void ExpectThrowText(const std::function<void()>& call, const std::string& text)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), text);
    } catch (...) {
        ADD_FAILURE() << "another exception";
    }
}

}  // namespace layout_test
