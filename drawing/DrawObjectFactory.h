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

// The fixed connection points a figure of the kind offers, as a new one of
// it answers; -1 for a kind the factory does not build. A line offers none.
int CnnPntCountOfKind(const char* type);

}  // namespace TUML
