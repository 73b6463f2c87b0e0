#pragma once
#include <vector>

#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace TUML {

// One object of a diagram as its saved list holds it, under its ID.
struct TSavedObject {
  AnsiString id;
  TZelPropertyDataList* list;
};

// Why the saved objects of a diagram cannot all stand on one screen: the
// object it is found in and what is wrong, as the user reads it.
struct TSavedObjectFault {
  AnsiString objectID;
  AnsiString reason;
};

// The deepest parent chain a diagram keeps: an object further down starts a
// chain of its own.
inline constexpr int kMaxHierarchyDepth = 100;

// The first connection line among the objects (IDs unique) whose kinds are
// out of range, or one of whose ends names no figure that can take it: the
// line itself, another line, no object, a figure without connection points
// or a connection point it lacks, an end number other than 0 and 1, or one
// end twice. False, with the fault, when there is one. In time proportional
// to the objects.
bool FindConnectionFault(const std::vector<TSavedObject>& objects, TSavedObjectFault& fault);

// Cuts the parent link of every object that closes a loop of parents or
// would stand deeper than kMaxHierarchyDepth, in the lists themselves;
// answers the IDs of the objects cut loose. In time proportional to the
// objects: the screen's walks of parent chains then always end soon.
std::vector<AnsiString> CutHierarchyLoops(const std::vector<TSavedObject>& objects);

// What an out-of-range line kind or relationship kind is, as the user reads it.
AnsiString LineKindFault(int kind);
AnsiString RerationshipKindFault(int kind);

}  // namespace TUML
