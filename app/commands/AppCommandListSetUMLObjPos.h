#pragma once
#include "app/commands/AppCommand.h"
#include "classes/Types.h"
#include "system/AnsiString.h"

namespace TUML {

class CPrjDataID;

// Positions of several objects as one step (aligning, centring,
// distributing).
class CAppCommandListSetUMLObjPos : public CAppCommand {
 public:
  CAppCommandListSetUMLObjPos* Clone() const override;
  bool Execute() override;

  void AppendSetUMLObjPos(const CPrjDataID& diagram, const AnsiString& objectID, const TPoint& pos);
};

// A move of several objects as one step: positions, parents and, in an
// inverse, the z-order steps that take each object back, inside one
// redraw bracket of the diagram. The children bring the window up.
class CAppCommandListMoveUMLObj : public CAppCommandListSetUMLObjPos {
 public:
  CAppCommandListMoveUMLObj(const AnsiString& prjName, const AnsiString& dgmType, const AnsiString& dgmName);
  CAppCommandListMoveUMLObj* Clone() const override;
  bool Execute() override;

  void AppendSetUMLObjZOrder(const CPrjDataID& diagram, const AnsiString& objectID, int zOrder);
  void AppendSetUMLObjHierarchyParent(const CPrjDataID& diagram, const AnsiString& objectID,
                                      const AnsiString& parentID);

  AnsiString m_sPrjName;
  AnsiString m_sDgmType;
  AnsiString m_sDgmName;
};

}  // namespace TUML
