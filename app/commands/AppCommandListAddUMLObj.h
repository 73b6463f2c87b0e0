#pragma once
#include "app/commands/AppCommandBases.h"

class TZelPropertyDataList;

namespace TUML {

class CPrjDataID;

// One property change of a drawing object as one step: the object put back
// from its property list, then the attribute type the change brought into
// a type list and the one it took out of one, inside one redraw bracket.
class CAppCommandListAddUMLObj : public CAppCommandDgmPosBase {
 public:
  // A type child only when both of its names are given.
  CAppCommandListAddUMLObj(const CPrjDataID& diagram, const AnsiString& objectID, const TZelPropertyDataList* data,
                           int zOrder, const AnsiString& newTypeListName, const AnsiString& newTypeName,
                           const AnsiString& oldTypeListName, const AnsiString& oldTypeName);
  CAppCommandListAddUMLObj* Clone() const override;
  bool Execute() override;
};

}  // namespace TUML
