/*
 * Shifts a node's rectangle and finds its centre; both throw std::runtime_error for an entry of
 * another type, before anything changes.
 */
#include "layout/CNode.h"

#include <stdexcept>

namespace zel::al {

template <class T>
void CNode::Move(T dx, T dy)
{
    if (nodeType != kNodeEntry) {
        throw std::runtime_error("ノードでないオブジェクトに対してMoveを呼び出しました");
    }
    const double x = static_cast<double>(dx);
    const double y = static_cast<double>(dy);
    left += x;
    right += x;
    top += y;
    bottom += y;
}

// The template's body is visible only here, so other argument types would fail to link.
template void CNode::Move<int>(int dx, int dy);
template void CNode::Move<double>(double dx, double dy);

ALPointType CNode::NodeCenter() const
{
    if (nodeType != kNodeEntry) {
        throw std::runtime_error("ノードでないオブジェクトに対してNodeCenterを呼び出しました");
    }
    return {(left + right) * 0.5, (top + bottom) * 0.5};
}

}  // namespace zel::al
