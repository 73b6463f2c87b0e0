#pragma once
#include <memory>

class TZelPropertyDataList;

namespace TUML {

class CDrawUMLBase;

// The figure a saved list describes, built by the class its "ObjectType"
// names and restored from the list; null for a kind that is no figure, a
// list without a kind, or a list the figure refuses. Everything, the ID
// included, comes from the list.
std::unique_ptr<CDrawUMLBase> CreateDrawObject(const TZelPropertyDataList& list);

}  // namespace TUML
