#pragma once
#include "app/commands/AppCommandBases.h"

namespace TUML {

class CPrjDataID;

// A new figure with its initial settings as one step: run mode, the new
// object, its place, parent, class and display switches, in the order
// appended, inside one redraw bracket of the diagram.
class CAppCommandListAddNewUMLObj : public CAppCommandUMLObjBase {
 public:
  CAppCommandListAddNewUMLObj* Clone() const override;
  bool Execute() override;

  // Run mode 0: select, move and resize.
  void AppendSetRunMode(const CPrjDataID& diagram);
  void AppendAddNewUMLObj(const CPrjDataID& diagram, const AnsiString& objectType, const AnsiString& objectID);
  void AppendSetUMLObjPos(const CPrjDataID& diagram, const AnsiString& objectID, int x, int y);
  void AppendSetUMLObjRect(const CPrjDataID& diagram, const AnsiString& objectID, TRect rect);
  void AppendSetUMLObjLinePos(const CPrjDataID& diagram, const AnsiString& objectID, const TPoint& start,
                              const TPoint& end);
  void AppendSetUMLObjHierarchyParent(const CPrjDataID& diagram, const AnsiString& objectID,
                                      const AnsiString& parentID);
  void AppendSetUMLObjClassName(const CPrjDataID& diagram, const AnsiString& objectID, const AnsiString& className,
                                const AnsiString& packageName);
  void AppendSetClassViewCtrlPackage(const CPrjDataID& diagram, const AnsiString& objectID, bool show);
  void AppendSetClassViewCtrlAttArea(const CPrjDataID& diagram, const AnsiString& objectID, bool show);
  void AppendSetClassViewCtrlAttType(const CPrjDataID& diagram, const AnsiString& objectID, bool show);
  void AppendSetClassViewCtrlMtdArea(const CPrjDataID& diagram, const AnsiString& objectID, bool show);
  void AppendSetClassViewCtrlMtdArg(const CPrjDataID& diagram, const AnsiString& objectID, bool show);
  void AppendSetClassViewCtrlMtdRet(const CPrjDataID& diagram, const AnsiString& objectID, bool show);
  void AppendJustFitObjSize(const CPrjDataID& diagram, const AnsiString& objectID);
  void AppendAutoCreateCnct(const CPrjDataID& diagram, const AnsiString& objectID);

 private:
  template <class Switch>
  void AppendSwitch(const CPrjDataID& diagram, const AnsiString& objectID, bool show);
};

}  // namespace TUML
