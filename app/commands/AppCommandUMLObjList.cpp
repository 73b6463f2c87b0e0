/*
 * Deletes, selects or reorders the listed objects of a diagram. Each Execute gives its message and
 * one application call to ExecuteListCommand, which runs the position step first and shows the
 * message if either part fails. There is no redraw bracket and no log line here, unlike the
 * commands on a single object.
 */
#include "app/commands/AppCommandUMLObjList.h"

#include "Dialogs.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"

namespace TUML {

namespace {

// A failed position step counts as a failed operation.
template <class Operation>
bool ExecuteListCommand(CAppCommandUMLObjListBase& command, const char* message, Operation operation) {
  // The qualified call runs the base's position step without virtual dispatch; a plain Execute()
  // would enter the calling command again and recurse without end. The && keeps the operation from
  // running after a failed step.
  if (command.CAppCommandDgmPosBase::Execute() && operation(command.MakePrjDataID())) return true;
  Dialogs::ShowMessage(message);
  return false;
}

}  // namespace

CAppCommandDeleteUMLObj* CAppCommandDeleteUMLObj::Clone() const { return new CAppCommandDeleteUMLObj(*this); }

bool CAppCommandDeleteUMLObj::Execute() {
  return ExecuteListCommand(*this, "UMLオブジェクトの削除に失敗",
                            [this](const CPrjDataID& id) { return App().DeleteUMLObject(id, m_UMLObjList); });
}

CAppCommandSelectUMLObj* CAppCommandSelectUMLObj::Clone() const { return new CAppCommandSelectUMLObj(*this); }

bool CAppCommandSelectUMLObj::Execute() {
  return ExecuteListCommand(*this, "UMLオブジェクトの選択に失敗",
                            [this](const CPrjDataID& id) { return App().SelectUmlData(id, m_UMLObjList); });
}

CAppCommandSetUMLObjZOrder* CAppCommandSetUMLObjZOrder::Clone() const { return new CAppCommandSetUMLObjZOrder(*this); }

bool CAppCommandSetUMLObjZOrder::Execute() {
  return ExecuteListCommand(*this, "UMLオブジェクトのZオーダ変更に失敗", [this](const CPrjDataID& id) {
    return App().SetUMLObjectZOrder(id, m_UMLObjList, m_iZOrder);
  });
}

}  // namespace TUML
