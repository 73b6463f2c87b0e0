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

// A copy of a figure the factory builds, of its own kind (copied as it
// stands: no mediator, no screen); null for a kind it does not build.
std::unique_ptr<CDrawUMLBase> CopyDrawObject(const CDrawUMLBase& figure);

// The fixed connection points a figure of the kind offers, as a new one of
// it answers; -1 for a kind the factory does not build. A line offers none.
int CnnPntCountOfKind(const char* type);

}  // namespace TUML
