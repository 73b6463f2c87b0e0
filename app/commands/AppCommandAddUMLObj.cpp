#include "app/commands/AppCommandAddUMLObj.h"

#include <utility>

#include "Dialogs.h"
#include "app/core/IAppCommandTarget.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/DrawUMLBase.h"
#include "model/PrjDataID.h"
#include "model/UmlData.h"
#include "ui/canvas/ZelUmlScreen.h"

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

TZelPropertyDataList& CAppCommandAddUMLObj::PropertyData() {
  return m_PropertyData ? *m_PropertyData : m_PropertyData.emplace();
}

CAppCommandAddUMLObj::CKeptFigure::CKeptFigure() = default;
CAppCommandAddUMLObj::CKeptFigure::CKeptFigure(const CKeptFigure& other)
    : figure_(other.Copy()),
      lent_(other.lent_),
      lentSelected_(other.lentSelected_),
      lentCnnPntView_(other.lentCnnPntView_) {}
CAppCommandAddUMLObj::CKeptFigure& CAppCommandAddUMLObj::CKeptFigure::operator=(const CKeptFigure& other) {
  if (this != &other) {
    figure_ = other.Copy();
    lent_ = other.lent_;
    lentSelected_ = other.lentSelected_;
    lentCnnPntView_ = other.lentCnnPntView_;
  }
  return *this;
}
CAppCommandAddUMLObj::CKeptFigure::~CKeptFigure() = default;
void CAppCommandAddUMLObj::CKeptFigure::Keep(std::unique_ptr<CDrawUMLBase> figure) {
  figure_ = std::move(figure);
  lent_ = false;
}
std::unique_ptr<CDrawUMLBase> CAppCommandAddUMLObj::CKeptFigure::Copy() const {
  return figure_ ? CopyDrawObject(*figure_) : nullptr;
}

bool CAppCommandAddUMLObj::TakeBackLentFigure() {
  // A closed window opens, as the undo would open it, and shows the figure again.
  TZelUmlScreen* screen = App().UMLScreen(MakePrjDataID());
  const auto* shown = screen ? dynamic_cast<const CDrawUMLBase*>(screen->FindDrawObject(m_sUMLObj)) : nullptr;
  std::unique_ptr<CDrawUMLBase> copy = shown ? CopyDrawObject(*shown) : nullptr;
  if (!copy) return false;
  copy->umlScreen_ = nullptr;
  copy->selected_ = m_Figure.lentSelected_;
  copy->SetCnnPntView(m_Figure.lentCnnPntView_);
  m_Figure.Keep(std::move(copy));
  return true;
}

void CAppCommandAddUMLObj::KeepForRedo() {
  if (m_Figure.Lent()) TakeBackLentFigure();
}

bool CAppCommandAddUMLObj::PlaceKeptFigure() {
  if (!CAppCommandDgmPosBase::Execute()) return false;
  // Lent by an earlier run that was not undone: the figure shown is the kept one.
  if (m_Figure.Lent() && !TakeBackLentFigure()) {
    Dialogs::ShowMessage("UMLデータの追加・更新失敗");
    return false;
  }
  const bool selected = m_Figure.figure_->selected_;
  const bool cnnPntView = m_Figure.figure_->CnnPntView();
  if (!App().UpdateUmlObject(MakePrjDataID(), m_Figure.figure_, m_iZOrder, m_bUpdateMediator)) {
    Dialogs::ShowMessage("UMLデータの追加・更新失敗");
    return false;
  }
  m_Figure.lent_ = true;
  m_Figure.lentSelected_ = selected;
  m_Figure.lentCnnPntView_ = cnnPntView;
  return true;
}

bool CAppCommandAddUMLObj::Execute() {
  if (m_Figure.Kept()) return PlaceKeptFigure();
  // The stored list is lent to the data for this run instead of copied, and
  // comes back unchanged after it: undo and redo run the command again.
  CUmlData data;
  if (!data.ExchangeInstance(PropertyData())) return false;
  struct TLentList {
    CUmlData& data;
    TZelPropertyDataList& list;
    ~TLentList() { data.GetPropertyDataList().Swap(list); }
  } lent{data, *m_PropertyData};
  if (!CAppCommandDgmPosBase::Execute()) return false;
  if (App().UpdateUmlData(MakePrjDataID(), m_sUMLObj, data, m_iZOrder, m_bUpdateMediator)) return true;
  Dialogs::ShowMessage("UMLデータの追加・更新失敗");
  return false;
}

}  // namespace TUML
