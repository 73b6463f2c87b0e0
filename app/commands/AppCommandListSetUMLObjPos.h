#pragma once
#include <deque>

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
  // The z-order steps that turn the diagram's order now (front-most first)
  // back into the order before, for the inverse of a move, after its
  // parents: back-most first, each object that is not at its old place is
  // stepped back there. A container dropped into one in front of it is
  // brought forward with everything it holds, so the moved objects' own
  // steps alone would leave what they hold in front. IDs missing from
  // either order are passed over.
  void AppendZOrderSteps(const CPrjDataID& diagram, const std::deque<AnsiString>& before,
                         const std::deque<AnsiString>& now);
  void AppendSetUMLObjHierarchyParent(const CPrjDataID& diagram, const AnsiString& objectID,
                                      const AnsiString& parentID);

  AnsiString m_sPrjName;
  AnsiString m_sDgmType;
  AnsiString m_sDgmName;
};

}  // namespace TUML
