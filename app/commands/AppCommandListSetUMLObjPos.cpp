#include "app/commands/AppCommandListSetUMLObjPos.h"

#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandSetScreenRedraw.h"
#include "app/commands/AppCommandUMLObjList.h"

namespace TUML {

CAppCommandListSetUMLObjPos* CAppCommandListSetUMLObjPos::Clone() const {
  return new CAppCommandListSetUMLObjPos(*this);
}

bool CAppCommandListSetUMLObjPos::Execute() { return ExecuteCollection(); }

void CAppCommandListSetUMLObjPos::AppendSetUMLObjPos(const CPrjDataID& diagram, const AnsiString& objectID,
                                                     const TPoint& pos) {
  AppendObjectPos(*this, diagram, objectID, pos);
}

CAppCommandListMoveUMLObj::CAppCommandListMoveUMLObj(const AnsiString& prjName, const AnsiString& dgmType,
                                                     const AnsiString& dgmName)
    : m_sPrjName(prjName), m_sDgmType(dgmType), m_sDgmName(dgmName) {}

CAppCommandListMoveUMLObj* CAppCommandListMoveUMLObj::Clone() const { return new CAppCommandListMoveUMLObj(*this); }

bool CAppCommandListMoveUMLObj::Execute() {
  return CScreenRedrawBracket(CPrjDataID(m_sPrjName, m_sDgmName, m_sDgmType), "CAppCommandListMoveUMLObj::Execute")
      .Run([this] { return ExecuteCollection(); });
}

void CAppCommandListMoveUMLObj::AppendSetUMLObjZOrder(const CPrjDataID& diagram, const AnsiString& objectID,
                                                      int zOrder) {
  auto child = ChildFor<CAppCommandSetUMLObjZOrder>(diagram);
  child.InsertToUMLObjList(objectID, 0);
  child.m_iZOrder = zOrder;
  AppendChild(*this, child);
}

void CAppCommandListMoveUMLObj::AppendSetUMLObjHierarchyParent(const CPrjDataID& diagram, const AnsiString& objectID,
                                                               const AnsiString& parentID) {
  AppendObjectParent(*this, diagram, objectID, parentID);
}

}  // namespace TUML
