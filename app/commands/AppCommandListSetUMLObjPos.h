#pragma once
#include "app/commands/AppCommand.h"
#include "classes/Types.h"
#include "system/AnsiString.h"

namespace TUML {

class CPrjDataID;

// Positions of several objects as one step (aligning, centring,
// distributing). The positions run containers first: a container moved
// carries what it holds, so an object placed before its container would
// be carried off its place (and undo would not put it back). An object
// that is not there stops the step before anything moves, so that a
// failure leaves the diagram as it was.
class CAppCommandListSetUMLObjPos : public CAppCommand {
 public:
  CAppCommandListSetUMLObjPos* Clone() const override;
  bool Execute() override;

  void AppendSetUMLObjPos(const CPrjDataID& diagram, const AnsiString& objectID, const TPoint& pos);

 protected:
  // The children in containers-first order, or false after running alone
  // the first child whose object is not on its screen (it fails with its
  // own message).
  bool Run();

 private:
  void PutContainersFirst();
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
