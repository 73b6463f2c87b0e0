#pragma once
#include "system/AnsiString.h"

namespace TUML {

// The class a class-member tree shows, kept in the tree's Tag: the project,
// the dictionary's data type and name, and the class model's object ID.
struct CEditClassTreeViewData {
  AnsiString PrjName;
  AnsiString DataType;
  AnsiString DataName;
  AnsiString ObjID;
};

}  // namespace TUML
