/*
 * Adds and deletes types of a type list, alone or as children of one composite. The composite has
 * no target of its own: its Append methods aim each child at a type list, and its run leaves the
 * position step to the children.
 */
#include "app/commands/AppCommandAttType.h"

#include "Dialogs.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/CommandMessage.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"
#include "model/UmlAttTypeList.h"

namespace TUML {

CAppCommandAddAttType* CAppCommandAddAttType::Clone() const { return new CAppCommandAddAttType(*this); }

bool CAppCommandAddAttType::Execute() {
  // The lambda runs only after the position step succeeds, and the type is moved to m_iPos only
  // after the add succeeds.
  return ExecuteAddAt(
      *this, [this] { return App().AddAttType(MakePrjDataNameID(), m_AttType); }, "属性タイプの追加に失敗しました",
      m_AttType.GetName(), m_iPos);
}

CAppCommandDeleteAttType* CAppCommandDeleteAttType::Clone() const { return new CAppCommandDeleteAttType(*this); }

bool CAppCommandDeleteAttType::Execute() {
  if (!CAppCommandDgmPosBase::Execute()) return false;
  // Types deleted before a failing one stay deleted.
  for (const AnsiString& name : m_UMLObjList) {
    if (App().DeleteAttType(MakePrjDataNameID(), name)) continue;
    Dialogs::ShowMessage(name + "の削除に失敗しました");
    return false;
  }
  return true;
}

CAppCommandListAttType* CAppCommandListAttType::Clone() const { return new CAppCommandListAttType(*this); }

bool CAppCommandListAttType::Execute() { return ExecuteCollection(); }

void CAppCommandListAttType::AppendAddAttType(const CPrjDataNameID& typeList, const CUmlAttType& type, int pos) {
  // The name ID carries no document type, so the type list's class name is added to make the full
  // ID that ChildFor needs.
  auto child = ChildFor<CAppCommandAddAttType>(CPrjDataID(typeList, g_UmlAttTypeListClassName));
  child.m_AttType = type;
  child.m_iPos = pos;
  AppendChild(*this, child);
}

void CAppCommandListAttType::AppendDeleteAttType(const CPrjDataNameID& typeList, const AnsiString& typeName) {
  auto child = ChildFor<CAppCommandDeleteAttType>(CPrjDataID(typeList, g_UmlAttTypeListClassName));
  child.m_UMLObjList.push_back(typeName);
  AppendChild(*this, child);
}

}  // namespace TUML
