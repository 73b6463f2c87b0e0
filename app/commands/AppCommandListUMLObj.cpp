/*
 * Turns requests about a diagram into child commands and runs them as one step. The Append methods
 * only fill children in and hand them to AppendChild; nothing reaches the diagram before Execute
 * passes the whole list to ExecuteDiagramComposite. The ways of adding an object, from a property
 * list or from a finished figure, start in AddChild and differ in what they then put into the
 * child.
 */
#include "app/commands/AppCommandListUMLObj.h"

#include <memory>
#include <utility>

#include "app/commands/AppCommandAddCnct.h"
#include "app/commands/AppCommandAddUMLObj.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandMoveInnerObject.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "app/commands/ObjectCommandRun.h"
#include "drawing/DrawUMLBase.h"

namespace TUML {

CAppCommandListUMLObj* CAppCommandListUMLObj::Clone() const { return new CAppCommandListUMLObj(*this); }

bool CAppCommandListUMLObj::Execute() { return ExecuteDiagramComposite(*this, "CAppCommandListUMLObj::Execute"); }

void CAppCommandListUMLObj::AppendAddUMLObj(const CPrjDataID& diagram, const AnsiString& objectID,
                                            const TZelPropertyDataList& data, int zOrder, bool updateMediator) {
  // The temporary picks the && overload, which swaps the copy into the child and leaves the
  // caller's list alone. Passing data itself would pick this overload again and never end.
  AppendAddUMLObj(diagram, objectID, TZelPropertyDataList(data), zOrder, updateMediator);
}

namespace {

// Leaves both the property list and the figure unset; the overload that called it fills in exactly
// one of them.
std::unique_ptr<CAppCommandAddUMLObj> AddChild(const CPrjDataID& diagram, const AnsiString& objectID, int zOrder,
                                               bool updateMediator) {
  // Built in place: a copy of a built one would copy its property list too.
  auto child = std::make_unique<CAppCommandAddUMLObj>();
  AimAt(*child, diagram);
  child->m_sUMLObj = objectID;
  child->m_iZOrder = zOrder;
  child->m_bUpdateMediator = updateMediator;
  return child;
}

}  // namespace

// The swap gives data the new child's own list in exchange, so the caller's list no longer holds
// its old contents afterwards.
void CAppCommandListUMLObj::AppendAddUMLObj(const CPrjDataID& diagram, const AnsiString& objectID,
                                            TZelPropertyDataList&& data, int zOrder, bool updateMediator) {
  auto child = AddChild(diagram, objectID, zOrder, updateMediator);
  // Swapped in as it stands: a saved list has its defaults filled already.
  child->PropertyData().Swap(data);
  AppendChild(*this, std::move(child));
}

void CAppCommandListUMLObj::AppendAddUMLObj(const CPrjDataID& diagram, const AnsiString& objectID,
                                            std::unique_ptr<CDrawUMLBase> figure, int zOrder, bool updateMediator) {
  auto child = AddChild(diagram, objectID, zOrder, updateMediator);
  // The list has shown the window before its children run: thousands of
  // pasted figures need not bring it to the front one by one.
  child->m_bShowWindow = false;
  child->m_Figure.Keep(std::move(figure));
  AppendChild(*this, std::move(child));
}

void CAppCommandListUMLObj::AppendSelectUMLObj(const CPrjDataID& diagram, const std::deque<AnsiString>& objectIDs) {
  auto child = ChildFor<CAppCommandSelectUMLObj>(diagram);
  child.m_UMLObjList = objectIDs;
  AppendChild(*this, child);
}

void CAppCommandListUMLObj::AppendAddCnct(const CPrjDataID& diagram, const AnsiString& connectorID,
                                          const CDrawCnctInfo& start, const CDrawCnctInfo& end,
                                          CDrawCnctLine::LineKindType lineKind, std::uint8_t rerationshipKind) {
  auto child = ChildFor<CAppCommandAddCnct>(diagram, connectorID);
  child.m_StartCnctInfo = start;
  child.m_EndCnctInfo = end;
  child.m_LineKind = lineKind;
  child.m_RerationshipKind = rerationshipKind;
  AppendChild(*this, child);
}

// One child per object, so several deletions run as separate children of the step.
void CAppCommandListUMLObj::AppendDeleteUMLObj(const CPrjDataID& diagram, const AnsiString& objectID) {
  auto child = ChildFor<CAppCommandDeleteUMLObj>(diagram);
  child.m_UMLObjList.push_back(objectID);
  AppendChild(*this, child);
}

// The child's ID list stays empty, which its Execute takes as a request to recompute all
// relations.
void CAppCommandListUMLObj::AppendAddRerationshipToMediator(const CPrjDataID& diagram) {
  AppendChild(*this, ChildFor<CAppCommandAddRerationshipToMediator>(diagram));
}

// An empty objectIDs does not mean no work: the child then recomputes all relations, as with the
// overload above.
void CAppCommandListUMLObj::AppendAddRerationshipToMediator(const CPrjDataID& diagram,
                                                            const std::deque<AnsiString>& objectIDs) {
  auto child = ChildFor<CAppCommandAddRerationshipToMediator>(diagram);
  child.m_UMLObjList = objectIDs;
  AppendChild(*this, child);
}

}  // namespace TUML
