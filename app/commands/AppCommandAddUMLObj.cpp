#include "app/commands/AppCommandAddUMLObj.h"

#include <utility>

#include "Dialogs.h"
#include "app/core/IAppCommandTarget.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/DrawUMLBase.h"
#include "model/PrjDataID.h"
#include "model/UmlData.h"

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

CAppCommandAddUMLObj::CKeptFigure::CKeptFigure() = default;
CAppCommandAddUMLObj::CKeptFigure::CKeptFigure(const CKeptFigure& other) : figure_(other.Copy()) {}
CAppCommandAddUMLObj::CKeptFigure& CAppCommandAddUMLObj::CKeptFigure::operator=(const CKeptFigure& other) {
  if (this != &other) figure_ = other.Copy();
  return *this;
}
CAppCommandAddUMLObj::CKeptFigure::~CKeptFigure() = default;
void CAppCommandAddUMLObj::CKeptFigure::Keep(std::unique_ptr<CDrawUMLBase> figure) { figure_ = std::move(figure); }
std::unique_ptr<CDrawUMLBase> CAppCommandAddUMLObj::CKeptFigure::Copy() const {
  return figure_ ? CopyDrawObject(*figure_) : nullptr;
}

bool CAppCommandAddUMLObj::Execute() {
  if (m_Figure.Kept()) {
    // A kind the factory cannot copy fails silently, as a list that does not restore.
    std::unique_ptr<CDrawUMLBase> copy = m_Figure.Copy();
    if (!copy) return false;
    if (!CAppCommandDgmPosBase::Execute()) return false;
    if (App().UpdateUmlObject(MakePrjDataID(), std::move(copy), m_iZOrder, m_bUpdateMediator)) return true;
    Dialogs::ShowMessage("UMLデータの追加・更新失敗");
    return false;
  }
  // The stored list is lent to the data for this run instead of copied, and
  // comes back unchanged after it: undo and redo run the command again.
  CUmlData data;
  if (!data.ExchangeInstance(m_PropertyData)) return false;
  struct TLentList {
    CUmlData& data;
    TZelPropertyDataList& list;
    ~TLentList() { data.GetPropertyDataList().Swap(list); }
  } lent{data, m_PropertyData};
  if (!CAppCommandDgmPosBase::Execute()) return false;
  if (App().UpdateUmlData(MakePrjDataID(), m_sUMLObj, data, m_iZOrder, m_bUpdateMediator)) return true;
  Dialogs::ShowMessage("UMLデータの追加・更新失敗");
  return false;
}

}  // namespace TUML
