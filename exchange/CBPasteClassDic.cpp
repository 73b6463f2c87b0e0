// Paste of "UmlClassModelList" class models into a class dictionary window.
#include <stdexcept>
#include <vector>

#include "Dialogs.h"
#include "app/commands/AppCommandModel.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "dialogs/MessageBox.h"
#include "exchange/CBCopyPaste.h"
#include "exchange/ClipboardData.h"
#include "forms/dialogs/EditClass.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/main/ReleasedForm.h"
#include "model/UmlData.h"
#include "model/classes/UmlClassModel.h"
#include "xml/dom/CXmlElement.h"

namespace {

using namespace TUML;

const char kPasteClassFunction[] = "PasteToChildWindow_ClassDic";
const char kSameNameQuestion[] =
    "貼り付け処理を行おうとしましたが同名のクラス・モデルが存在します。\n[はい]なら上書き、[いいえ]なら名前変更";
const char kRenameCancelled[] =
    "クラス情報の変更はキャンセルされました。\nこのクラスの貼り付け処理を行いませんでした。";

// Every class of the list, read before anything is asked or changed: an
// element that does not read refuses the whole paste.
std::vector<CUmlClassModel> ReadClasses(const zx::CXmlElement& list) {
  std::vector<CUmlClassModel> classes;
  // The restored data only checks the element.
  VisitClipboardObjects(list, kPasteClassFunction, [&classes](const zx::CXmlElement& element, CUmlData&) {
    classes.emplace_back();
    if (!classes.back().FromXML(zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(element))))
      RefuseClipboardData(__FILE__, __LINE__, kPasteClassFunction, "CUmlClassModelの作成失敗");
  });
  return classes;
}

// One change the undo makes: a class put back, or one removed.
struct TUndoStep {
  bool putBack;
  CUmlClassModel model;
  AnsiString name;
};

class CClassPaste {
 public:
  CClassPaste(Controls::TWinControl* parent, const CPrjDataNameID& dictionary)
      : m_Parent(parent), m_Dictionary(dictionary) {}

  void Paste(const CUmlClassModel& pasted) {
    const CUmlClassModel* existing = g_UmlApp->GetClassModel(m_Dictionary, pasted.GetName());
    if (!existing) {
      Apply(pasted, pasted.GetName(), {false, CUmlClassModel(), pasted.GetName()});
      return;
    }
    if (Vcl::MessageBox(m_Parent, kSameNameQuestion, AnsiString(), MB_YESNO) == IDYES) {
      Apply(pasted, existing->GetName(), {true, *existing, pasted.GetName()});
      return;
    }
    TReleasedForm<TfrmEditClass> dialog(new TfrmEditClass(m_Parent, pasted, m_Dictionary, false, true));
    if (dialog->ShowModal() != Controls::mrOk) {
      Dialogs::ShowMessage(kRenameCancelled);
      return;
    }
    const CUmlClassModel edited = dialog->m_resultModel;
    dialog.reset();
    // The name kept, or changed to one the dictionary holds: an overwrite.
    const CUmlClassModel* held = g_UmlApp->GetClassModel(m_Dictionary, edited.GetName());
    Apply(edited, edited.GetName(),
          held ? TUndoStep{true, *held, edited.GetName()} : TUndoStep{false, CUmlClassModel(), edited.GetName()});
  }

  // The pair: redo in paste order, undo in the reverse order.
  void Record() {
    CAppCommandListEditClassModel undo;
    for (auto step = m_Undo.rbegin(); step != m_Undo.rend(); ++step) {
      if (step->putBack)
        undo.AppendAddClassModel(m_Dictionary, step->model, step->name);
      else
        undo.AppendDeleteClassModel(m_Dictionary, step->name);
    }
    g_UmlApp->UndoRedoList().AddCommand(undo, m_Redo);
  }

 private:
  // Puts model in place of the class called name (or adds it); the steps
  // are noted only when that worked.
  void Apply(const CUmlClassModel& model, const AnsiString& name, TUndoStep undo) {
    CAppCommandAddClassModel command;
    command.m_sPrjName = m_Dictionary.GetProjectName();
    command.m_sDgmName = m_Dictionary.GetDataName();
    command.m_sUMLObj = name;
    command.m_ClassModel = model;
    if (!command.Execute()) {
      Dialogs::ShowMessage("コマンドの実行に失敗しました");
      return;
    }
    m_Redo.AppendAddClassModel(m_Dictionary, model, name);
    m_Undo.push_back(std::move(undo));
  }

  Controls::TWinControl* m_Parent;
  const CPrjDataNameID m_Dictionary;
  CAppCommandListEditClassModel m_Redo;
  std::vector<TUndoStep> m_Undo;
};

}  // namespace

bool PasteToChildWindow_ClassDic(Controls::TWinControl* parent, TfrmChildClassDictionary* pForm,
                                 const zx::CXmlElement& root) {
  ZEL_GUARD_BEGIN(kPasteClassFunction)
  if (!parent) {
    zel::PutLogEntry(__FILE__, __LINE__, kPasteClassFunction, "parent==NULL");
    throw std::invalid_argument("parent==NULL");
  }
  if (!pForm) {
    zel::PutLogEntry(__FILE__, __LINE__, kPasteClassFunction, "pForm==NULL");
    throw std::invalid_argument("pForm==NULL");
  }
  const zx::CXmlElement& list =
      CheckClipboardDataHeader(root, kCBDataTypeUmlClassModelList, kCBVersionOther, kPasteClassFunction);
  const CPrjDataNameID dictionary(pForm->PrjDataID().GetProjectName(), pForm->PrjDataID().GetDataName());
  if (!g_UmlApp->GetClassDictionaryByID(dictionary)) throw std::runtime_error("ディクショナリの取得に失敗しました");
  const std::vector<CUmlClassModel> classes = ReadClasses(list);
  CClassPaste paste(parent, dictionary);
  for (const CUmlClassModel& pasted : classes) paste.Paste(pasted);
  paste.Record();
  ZEL_RETHROW_GUARD_END()
  return true;
}
