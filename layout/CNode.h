#pragma once

#include "layout/ALTypes.h"

#include <cstdint>

namespace zel::al {

// One entry of a layout list: a node (an object's rectangle) or an edge
// joining two nodes of the same list by their indices.
class CNode {
public:
    CNode() = default;

    // Moves a node's rectangle; defined for int and double. Fixed nodes move too:
    // keeping them still is the layout step's business.
    template <class T>
    void Move(T dx, T dy);

    ALPointType NodeCenter() const;

    std::int8_t nodeType = 0;  // 0 node, 1 edge

    // Node part.
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    // Edge part.
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int8_t edgeKind = 0;  // 4 to 8 carry a preferred direction

    bool fixed = false;  // read for nodes only
};

// Entry kinds of nodeType.
inline constexpr std::int8_t kNodeEntry = 0;
inline constexpr std::int8_t kEdgeEntry = 1;

}  // namespace zel::al
