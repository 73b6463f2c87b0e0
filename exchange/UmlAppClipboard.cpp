// The application object's side of the clipboard exchange: the private
// formats and the writers that build a payload from an open window.
#include <memory>

#include "Clipbrd.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/ITypeListWindow.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "drawing/DrawUMLBase.h"
#include "exchange/ClipboardData.h"
#include "forms/TForm.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

namespace {

zelstr::CZelStrW Wide(const AnsiString& text) { return zelstr::CZelStrW(zelstr::CZelStr(text)); }

// The object's saved list; empty, logged, when it cannot be saved.
CDrawSerializeIF::TPropertyListHandle SavedList(CDrawSerializeIF& object, const char* function) {
  CDrawSerializeIF::TPropertyListHandle saved = object.SaveInstance();
  if (!saved.Get()) zel::PutLogEntry(__FILE__, __LINE__, function, "プロパティリストの保存に失敗");
  return saved;
}

// Appends a copy of the root of the object's saved list; false, logged,
// when it cannot be saved.
bool AppendSaved(CDrawSerializeIF& object, zx::CXmlElement& list, const char* function) {
  const CDrawSerializeIF::TPropertyListHandle saved = SavedList(object, function);
  if (!saved.Get()) return false;
  list.m_childList.PushBack(saved->GetDataRoot());
  return true;
}

// An unselected object goes with the selection when everything it depends
// on is selected and none of that is its own container: a line between
// two selected figures.
bool GoesWithSelection(TZelUmlScreen& screen, const CDrawUMLBase& object) {
  std::deque<AnsiString> related;
  object.Relationship(related);
  if (related.empty()) return false;
  const CDrawObject* parent =
      object.hierarchyParentID_.IsEmpty() ? nullptr : screen.FindDrawObject(object.hierarchyParentID_);
  for (const AnsiString& id : related) {
    const CDrawObject* found = screen.FindDrawObject(id);
    if (!found || !found->selected_ || found == parent) return false;
  }
  return true;
}

}  // namespace

unsigned int CUmlApp::CBFormatAttTypeList() { return RegisterClipboardFormat("BrantisAttTypeList"); }

unsigned int CUmlApp::CBFormatUMLObjects() { return RegisterClipboardFormat("BrantisUMLObjects"); }

unsigned int CUmlApp::CBFormatClassModelList() { return RegisterClipboardFormat("BrantisClassModelList"); }

bool CUmlApp::CreateCBDataFromDiagram(const CPrjDataID& id, Clipbrd::HGLOBAL& block) {
  static const char kFunction[] = "CUmlApp::CreateCBDataFromDiagram";
  Forms::TForm* form = nullptr;
  if (!FindMDIChild(id, form)) return false;
  std::unique_ptr<zx::CXmlElement> root = NewClipboardData(kCBVersionUmlObjList, kCBDataTypeUmlObjList);
  auto* window = dynamic_cast<IDocumentWindow*>(form);
  TZelUmlScreen* screen = window ? window->GetScreen() : nullptr;
  if (!screen) {
    zel::PutLogEntry(__FILE__, __LINE__, kFunction, "スクリーンの取得に失敗(PrjName=%s, DgmType=%s, DgmName=%s)",
                     id.GetProjectName().c_str(), id.GetDataType().c_str(), id.GetDataName().c_str());
    return false;
  }
  // Each object's list written as soon as it is saved and let go: thousands
  // of trees are neither copied once more nor all held at once.
  const auto writeItems = [&](const TClipboardItemSink& write) {
    for (int i = 0; i < screen->GetDrawObjectCount(); ++i) {
      auto* object = dynamic_cast<CDrawUMLBase*>(screen->GetDrawObject(i));
      if (!object) {
        zel::PutLogEntry(__FILE__, __LINE__, kFunction, "CDrawUMLObject以外のオブジェクトが選択されている");
        return false;
      }
      if (!object->selected_ && !GoesWithSelection(*screen, *object)) continue;
      const CDrawSerializeIF::TPropertyListHandle saved = SavedList(*object, kFunction);
      if (!saved.Get()) return false;
      write(saved->GetDataRoot());
    }
    return true;
  };
  return MakeClipboardDataBlock(*root, writeItems, block, kFunction);
}

bool CUmlApp::CreateCBDataFromAttTypeList(const CPrjDataNameID& id, Clipbrd::HGLOBAL& block) {
  static const char kFunction[] = "CUmlApp::CreateCBDataFromAttTypeList";
  ITypeListWindow* window = nullptr;
  if (!FindChildTypeList(CPrjDataID(id, g_UmlAttTypeListClassName), window)) return false;
  std::unique_ptr<zx::CXmlElement> root = NewClipboardData(kCBVersionOther, kCBDataTypeUmlTypeList);
  zx::CXmlElement& list = *root->GetFirstChildElement();
  for (int row = 0; row < window->TypeRowCount(); ++row) {
    if (!window->TypeRowSelected(row)) continue;
    const AnsiString name = window->TypeRowCaption(row);
    const CUmlAttType* type = AttType(id, name);
    // A row the list does not back cannot be written as it is shown.
    if (!type) {
      zel::PutLogEntry(__FILE__, __LINE__, kFunction, "属性タイプが見つからない(Name=%s)", name.c_str());
      return false;
    }
    auto element = std::make_unique<zx::CXmlElement>(nullptr);
    element->SetName(L"Type");
    element->AddAtt(L"Name", Wide(type->GetName()));
    element->AddAtt(L"ImpName", Wide(type->_impName));
    element->AddAtt(L"Comment", Wide(type->_comment));
    list.m_childList.PushBack(std::move(element));
  }
  return MakeClipboardDataBlock(*root, block, kFunction);
}

bool CUmlApp::CreateCBDataFromClassDictionary(const CPrjDataID& id, Clipbrd::HGLOBAL& block) {
  static const char kFunction[] = "CUmlApp::CreateCBDataFromClassDictionary";
  TfrmChildClassDictionary* window = nullptr;
  if (!FindChildClassDictionary(id, window)) return false;
  std::unique_ptr<zx::CXmlElement> root = NewClipboardData(kCBVersionOther, kCBDataTypeUmlClassModelList);
  CUmlClassModel* model = window->SelectedClassModel();
  if (!model) return false;
  if (!AppendSaved(*model, *root->GetFirstChildElement(), kFunction)) return false;
  return MakeClipboardDataBlock(*root, block, kFunction);
}

bool CUmlApp::FindChildClassDictionary(const CPrjDataID& id, TfrmChildClassDictionary*& window) {
  if (!g_MainWindowServices) return false;
  for (int i = 0; i < g_MainWindowServices->MDIChildCount(); ++i) {
    auto* dictionary = dynamic_cast<TfrmChildClassDictionary*>(g_MainWindowServices->MDIChildren(i));
    if (!dictionary) continue;
    window = dictionary;
    if (dictionary->PrjDataID() == id) return true;
  }
  return false;
}

}  // namespace TUML
