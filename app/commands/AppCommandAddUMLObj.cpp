#include "app/commands/AppCommandAddUMLObj.h"

#include "Dialogs.h"
#include "app/core/IAppCommandTarget.h"
#include "base/refcnt/ZelRefCnt.h"
#include "model/PrjDataID.h"
#include "model/UmlData.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

CAppCommandAddNewUMLObj* CAppCommandAddNewUMLObj::Clone() const { return new CAppCommandAddNewUMLObj(*this); }

bool CAppCommandAddNewUMLObj::Execute() {
  if (!CAppCommandDgmPosBase::Execute()) return false;
  // The application object may hand out another ID; ours stays as asked.
  AnsiString objectID = m_sUMLObj;
  if (App().CreateUmlData(MakePrjDataID(), m_sObjectType, objectID)) return true;
  Dialogs::ShowMessage("UMLデータの追加失敗");
  return false;
}

CAppCommandAddUMLObj* CAppCommandAddUMLObj::Clone() const { return new CAppCommandAddUMLObj(*this); }

bool CAppCommandAddUMLObj::Execute() {
  // Restored from a copy: the stored list serves every later run unchanged.
  zel::CZelRefCnt<zx::CXmlElement*> element(new zx::CXmlElement(nullptr));
  m_PropertyData.SaveInstance(element.Get(), nullptr);
  CUmlData data;
  if (!data.RestoreInstance(element)) return false;
  if (!CAppCommandDgmPosBase::Execute()) return false;
  if (App().UpdateUmlData(MakePrjDataID(), m_sUMLObj, data, m_iZOrder, m_bUpdateMediator)) return true;
  Dialogs::ShowMessage("UMLデータの追加・更新失敗");
  return false;
}

}  // namespace TUML
