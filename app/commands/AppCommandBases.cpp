/*
 * Supplies the shared steps that concrete commands build on: identifiers made from the stored
 * names, access to the global application objects, and the window and position steps. The position
 * step calls the window step first and stops if it fails. Derived commands call these base Execute
 * methods explicitly before their own operation.
 */
#include "app/commands/AppCommandBases.h"

#include <stdexcept>

#include "app/core/IAppCommandTarget.h"
#include "app/core/IProjectData.h"
#include "app/core/IUIFacade.h"
#include "model/PrjDataID.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

CPrjID CAppCommandPrjBase::MakePrjID() const { return CPrjID(m_sPrjName); }

CPrjDataID CAppCommandDgmBase::MakePrjDataID() const { return CPrjDataID(MakePrjID(), m_sDgmName, m_sDgmType); }

CPrjDataTypeID CAppCommandDgmBase::MakePrjDataTypeID() const { return CPrjDataTypeID(MakePrjID(), m_sDgmType); }

CPrjDataNameID CAppCommandDgmBase::MakePrjDataNameID() const { return CPrjDataNameID(MakePrjID(), m_sDgmName); }

IAppCommandTarget& CAppCommandPrjBase::App() {
  if (!g_AppCommandTarget) throw std::runtime_error("g_AppCommandTarget==NULL");
  return *g_AppCommandTarget;
}

IProjectData& CAppCommandPrjBase::ProjectData() {
  if (!g_ProjectData) throw std::runtime_error("g_ProjectData==NULL");
  return *g_ProjectData;
}

IUIFacade& CAppCommandPrjBase::Facade() {
  if (!g_UIFacade) throw std::runtime_error("g_UIFacade==NULL");
  return *g_UIFacade;
}

bool CAppCommandDgmBase::IsNamed() const {
  return !m_sPrjName.IsEmpty() && !m_sDgmType.IsEmpty() && !m_sDgmName.IsEmpty();
}

bool CAppCommandDgmBase::ShowTargetWindow(bool openIfClosed) const {
  const CPrjDataID id = MakePrjDataID();
  // A closed window gives false here when it may not be opened, the same result as a failed show.
  if (!App().IsChildWindowOpen(id) && !openIfClosed) return false;
  return App().ShowChildWindow(id);
}

bool CAppCommandDgmBase::Execute() {
  // Skipping the window step counts as success, so the command's own operation still runs.
  if (!m_bShowWindow || !IsNamed()) return true;
  return ShowTargetWindow(true);
}

bool IsTypeListOrDictionary(const AnsiString& dataType) {
  return dataType == "CUmlAttTypeList" || dataType == "CUmlAssociationDictionary" || dataType == "CUmlClassDictionary";
}

bool CAppCommandDgmPosBase::Execute() {
  if (!CAppCommandDgmBase::Execute()) return false;
  const CPrjDataID id = MakePrjDataID();
  // The modified mark depends only on the names, so it is set even when m_bShowWindow is false.
  if (IsNamed() && !App().SetProjectDataModified(id, true)) return false;
  // Only both coordinates together mean no scrolling: (NoViewPos, 40) would still go on to the
  // scroll.
  if (m_ptViewPos.x == NoViewPos && m_ptViewPos.y == NoViewPos) return true;
  // These documents have no diagram screen to scroll.
  if (IsTypeListOrDictionary(m_sDgmType)) return true;
  // No screen is no failure: the application object has logged it.
  if (TZelUmlScreen* screen = App().UMLScreen(id)) screen->SetViewRectLeftTop(m_ptViewPos);
  return true;
}

void PlaceItem(const CAppCommandDgmBase& command, const AnsiString& itemName, int pos) {
  if (pos >= 0) CAppCommandPrjBase::App().SetProjectDataItemPosition(command.MakePrjDataID(), itemName, pos);
}

void CAppCommandUMLObjListBase::InsertToUMLObjList(const AnsiString& id, int idx) {
  // idx may equal the size, which appends: with three IDs, 0 to 3 are accepted here, while UMLObj
  // accepts only 0 to 2.
  if (idx < 0 || idx > static_cast<int>(m_UMLObjList.size()))
    throw std::out_of_range("CAppCommandUMLObjListBase::InsertToUMLObjList");
  m_UMLObjList.insert(m_UMLObjList.begin() + idx, id);
}

AnsiString CAppCommandUMLObjListBase::UMLObj(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(m_UMLObjList.size()))
    throw std::out_of_range("CAppCommandUMLObjListBase::UMLObj");
  return m_UMLObjList[idx];
}

}  // namespace TUML
