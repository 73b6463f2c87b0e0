#pragma once
#include <memory>
#include <vector>

#include "base/container/SmallVector.h"

// Copying helpers of the production nodes, which copy what they hold deeply.
namespace zx {

// A new node copied from the held one, or null.
template <class T>
std::unique_ptr<T> CopyNode(const std::unique_ptr<T>& pNode) {
  return pNode ? std::unique_ptr<T>(new T(*pNode)) : std::unique_ptr<T>();
}

// The items in one block: lists are gathered first, since the small vector
// reallocates on every insertion and long lists must not pay for that.
template <class T>
void AssignAll(zel::CSmallVector<T>& dst, const std::vector<T>& src) {
  dst.resize(0, T());
  dst.resize(static_cast<unsigned>(src.size()), T());
  for (unsigned i = 0; i < dst.size(); ++i) dst[i] = src[i];
}

}  // namespace zx
