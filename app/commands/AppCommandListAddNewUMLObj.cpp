/*
 * Builds up the creation of a figure as a list of child commands and runs them as one. An Append
 * method makes a child aimed at the given diagram, fills in its values and adds it to the end of
 * the list; the diagram itself is not changed until Execute. The order of the calls is the order
 * of the run, so the object has to be appended before the steps that name its ID.
 */
#include "app/commands/AppCommandListAddNewUMLObj.h"

#include "app/commands/AppCommandAddUMLObj.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandSetClassViewCtrl.h"
#include "app/commands/AppCommandSetRunMode.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/commands/ObjectCommandRun.h"

namespace TUML {

CAppCommandListAddNewUMLObj* CAppCommandListAddNewUMLObj::Clone() const {
  return new CAppCommandListAddNewUMLObj(*this);
}

// Shares its run with CAppCommandListAddUMLObj; the string names which of the two is running. The
// Append methods pass the diagram to the children and assign none of this command's own target
// fields.
bool CAppCommandListAddNewUMLObj::Execute() {
  return ExecuteDiagramComposite(*this, "CAppCommandListAddNewUMLObj::Execute");
}

// Takes no object ID, because the mode is set for the diagram and not for one figure.
void CAppCommandListAddNewUMLObj::AppendSetRunMode(const CPrjDataID& diagram) {
  auto child = ChildFor<CAppCommandSetRunMode>(diagram);
  child.m_RunMode = CUmlScreenModel::rmNormal;
  AppendChild(*this, child);
}

// The caller chooses objectID, which is what lets the later steps name the object before it
// exists.
void CAppCommandListAddNewUMLObj::AppendAddNewUMLObj(const CPrjDataID& diagram, const AnsiString& objectType,
                                                     const AnsiString& objectID) {
  auto child = ChildFor<CAppCommandAddNewUMLObj>(diagram, objectID);
  child.m_sObjectType = objectType;
  AppendChild(*this, child);
}

// The child is built by the same helper the position and move lists use, so a change to
// AppendObjectPos reaches those commands too.
void CAppCommandListAddNewUMLObj::AppendSetUMLObjPos(const CPrjDataID& diagram, const AnsiString& objectID, int x,
                                                     int y) {
  AppendObjectPos(*this, diagram, objectID, TPoint(x, y));
}

void CAppCommandListAddNewUMLObj::AppendSetUMLObjRect(const CPrjDataID& diagram, const AnsiString& objectID,
                                                      TRect rect) {
  auto child = ChildFor<CAppCommandSetUMLObjRect>(diagram, objectID);
  child.m_rcRect = rect;
  AppendChild(*this, child);
}

// Both ends travel in one child, so a line is placed by a single step.
void CAppCommandListAddNewUMLObj::AppendSetUMLObjLinePos(const CPrjDataID& diagram, const AnsiString& objectID,
                                                         const TPoint& start, const TPoint& end) {
  auto child = ChildFor<CAppCommandSetUMLObjLinePos>(diagram, objectID);
  child.m_ptStart = start;
  child.m_ptEnd = end;
  AppendChild(*this, child);
}

// objectID is the one that receives a parent. The two IDs have the same type, so swapped arguments
// would still compile.
void CAppCommandListAddNewUMLObj::AppendSetUMLObjHierarchyParent(const CPrjDataID& diagram, const AnsiString& objectID,
                                                                 const AnsiString& parentID) {
  AppendObjectParent(*this, diagram, objectID, parentID);
}

void CAppCommandListAddNewUMLObj::AppendSetUMLObjClassName(const CPrjDataID& diagram, const AnsiString& objectID,
                                                           const AnsiString& className, const AnsiString& packageName) {
  auto child = ChildFor<CAppCommandSetUMLObjClassName>(diagram, objectID);
  child.m_sClassName = className;
  child.m_sPackageName = packageName;
  AppendChild(*this, child);
}

// Switch is the child command type and must have an m_bViewCtrl member. For example,
// AppendSetClassViewCtrlAttArea with show false appends a CAppCommandSetClassViewCtrlAttArea whose
// m_bViewCtrl is false. The body is visible only in this source file, so a new method that uses it
// has to be defined here as well.
template <class Switch>
void CAppCommandListAddNewUMLObj::AppendSwitch(const CPrjDataID& diagram, const AnsiString& objectID, bool show) {
  auto child = ChildFor<Switch>(diagram, objectID);
  child.m_bViewCtrl = show;
  AppendChild(*this, child);
}

// This and the five methods after it differ only in the child type they choose. A switch that is
// not appended gets no step in the run.
void CAppCommandListAddNewUMLObj::AppendSetClassViewCtrlPackage(const CPrjDataID& diagram, const AnsiString& objectID,
                                                                bool show) {
  AppendSwitch<CAppCommandSetClassViewCtrlPackage>(diagram, objectID, show);
}

void CAppCommandListAddNewUMLObj::AppendSetClassViewCtrlAttArea(const CPrjDataID& diagram, const AnsiString& objectID,
                                                                bool show) {
  AppendSwitch<CAppCommandSetClassViewCtrlAttArea>(diagram, objectID, show);
}

void CAppCommandListAddNewUMLObj::AppendSetClassViewCtrlAttType(const CPrjDataID& diagram, const AnsiString& objectID,
                                                                bool show) {
  AppendSwitch<CAppCommandSetClassViewCtrlAttType>(diagram, objectID, show);
}

void CAppCommandListAddNewUMLObj::AppendSetClassViewCtrlMtdArea(const CPrjDataID& diagram, const AnsiString& objectID,
                                                                bool show) {
  AppendSwitch<CAppCommandSetClassViewCtrlMtdArea>(diagram, objectID, show);
}

void CAppCommandListAddNewUMLObj::AppendSetClassViewCtrlMtdArg(const CPrjDataID& diagram, const AnsiString& objectID,
                                                               bool show) {
  AppendSwitch<CAppCommandSetClassViewCtrlMtdArg>(diagram, objectID, show);
}

void CAppCommandListAddNewUMLObj::AppendSetClassViewCtrlMtdRet(const CPrjDataID& diagram, const AnsiString& objectID,
                                                               bool show) {
  AppendSwitch<CAppCommandSetClassViewCtrlMtdRet>(diagram, objectID, show);
}

// The child carries no value beyond its target, so it works from the object as it stands when its
// turn comes. Settings meant to count for it have to be appended earlier.
void CAppCommandListAddNewUMLObj::AppendJustFitObjSize(const CPrjDataID& diagram, const AnsiString& objectID) {
  AppendChild(*this, ChildFor<CAppCommandJustFitObjSize>(diagram, objectID));
}

// Also carries only its target, so its place among the appended steps matters in the same way.
void CAppCommandListAddNewUMLObj::AppendAutoCreateCnct(const CPrjDataID& diagram, const AnsiString& objectID) {
  AppendChild(*this, ChildFor<CAppCommandAutoCreateCnct>(diagram, objectID));
}

}  // namespace TUML
