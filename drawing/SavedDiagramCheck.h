#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace TUML {

class CDrawUMLBase;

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

// The ranges of what a diagram's objects keep. Coordinates and sizes are
// virtual units (100 to a pixel at zoom 100 %): 100,000 pixels either way,
// so that the sums the drawing, hit tests, routing and scrolling make of a
// few of them, and their canvas units at any zoom, stay well inside 32 bits.
// Font sizes are points (or, negative, pixels) as the font dialog takes
// them; line widths pixels.
inline constexpr int kMaxCoordinate = 10000000;
inline constexpr int kMaxFontSize = 1638;
inline constexpr int kMaxLineWidth = 100;

// The first value among the objects' lists outside the range its use can
// take: a coordinate, size, font size or line width, wherever in the list
// it stands (middle points, line ends and labels included); a connection
// line's own x and y may also be the unbounded corner it saves. False, with
// the fault naming the key, the value and the range, when there is one.
bool FindValueFault(const std::vector<TSavedObject>& objects, TSavedObjectFault& fault);
// The same for one object: a list checked just after it was made is still
// in the cache.
bool FindValueFault(const TSavedObject& object, TSavedObjectFault& fault);
// Whether the object tells itself what the checks read of its saved list,
// without saving it: a connection line, or a shape of constant size (its
// list holds the base values alone), each of whose values FindValueFault
// reads stands in range. Those of a line are its corner, the positions of
// its free ends, the middle points of its kind, its label font's size and
// the offset of every label (also of the empty ones its list leaves out).
// True only where FindValueFault would find nothing in that list; false
// for other kinds, where it may find something and where the object does
// not answer: its saved list then tells.
bool AnswersUnsaved(const CDrawUMLBase& object);

// The first connection line among the objects (IDs unique) whose kinds are
// out of range, or one of whose ends names no figure that can take it: the
// line itself, another line, no object, a figure without connection points
// or a connection point it lacks, an end number other than 0 and 1, or one
// end twice. False, with the fault, when there is one. In time proportional
// to the objects.
bool FindConnectionFault(const std::vector<TSavedObject>& objects, TSavedObjectFault& fault);

// What the connection check reads of one object's list (SavedDiagramCheck.cpp).
struct TConnectionFacts;

// The same check made object by object: each list is read as it is added
// (a list just made is still in the cache), the lines are judged once all
// objects are in.
class CConnectionCheck {
 public:
  // Room for that many objects: the facts move as the list grows.
  explicit CConnectionCheck(std::size_t objects = 0);
  CConnectionCheck(const CConnectionCheck&) = delete;
  CConnectionCheck& operator=(const CConnectionCheck&) = delete;
  ~CConnectionCheck();

  void Add(const TSavedObject& object);
  // The same for an object AnswersUnsaved accepts, read from the object
  // itself as its saved list would give it.
  void Add(const AnsiString& id, const CDrawUMLBase& object);
  // As FindConnectionFault over the objects added, in their order.
  bool Find(TSavedObjectFault& fault) const;

 private:
  std::vector<TConnectionFacts> objects_;
  // The stored text of each end ID read from an object: a figure with
  // several lines is converted once.
  std::unordered_map<std::string, AnsiString> storedEndIDs_;
};

// Cuts the parent link of every object that closes a loop of parents or
// would stand deeper than kMaxHierarchyDepth, in the lists themselves;
// answers the IDs of the objects cut loose. In time proportional to the
// objects: the screen's walks of parent chains then always end soon.
std::vector<AnsiString> CutHierarchyLoops(const std::vector<TSavedObject>& objects);

// The same judged from each object's ID and the parent ID its list holds
// (HierarchyParentIDOf), the lists let go already: answers the positions
// of the objects to cut loose, in the order CutHierarchyLoops cuts them.
struct TObjectParent {
  AnsiString id;
  AnsiString parentID;
};
std::vector<std::size_t> FindHierarchyCuts(const std::vector<TObjectParent>& objects);
// The parent ID a saved list holds, as CutHierarchyLoops reads it.
AnsiString HierarchyParentIDOf(const TZelPropertyDataList& list);
// The same of the list the object would save, read from the object.
AnsiString HierarchyParentIDOf(const CDrawUMLBase& object);

// What an out-of-range line kind or relationship kind is, as the user reads it.
AnsiString LineKindFault(int kind);
AnsiString RerationshipKindFault(int kind);

}  // namespace TUML
