#pragma once
#include "model/PrjDataID.h"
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

// The dictionary the record names: its project, data type and data name.
inline CPrjDataID GetPrjDataIDFromClassTreeViewData(const CEditClassTreeViewData& data) {
  return CPrjDataID(data.PrjName, data.DataName, data.DataType);
}

}  // namespace TUML
