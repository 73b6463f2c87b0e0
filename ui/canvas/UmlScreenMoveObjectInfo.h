#pragma once
#include <deque>
#include <map>

#include "classes/Types.h"
#include "system/AnsiString.h"

namespace TUML {

class CDrawObject;

// An object's place before a move, from which the move can be undone.
struct CUmlScreenMoveObjectInfo {
  // Top-left corner in virtual units.
  TPoint Position;
  // Index in the screen's list; 0 is the front-most.
  int ZOrder = 0;
  // Empty for none.
  AnsiString ParentID;
};

using ObjectInfoList = std::deque<CUmlScreenMoveObjectInfo>;
// The objects of a drag with their places before it, by pointer.
using MoveObjectMap = std::map<CDrawObject*, CUmlScreenMoveObjectInfo>;

}  // namespace TUML
