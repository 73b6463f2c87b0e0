// The Edit menu's copy, cut and paste: which control or document window
// takes them.
#include "exchange/CBCopyPaste.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "ActnList.h"
#include "Clipbrd.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "exchange/ClipboardData.h"
#include "exchange/ComboBoxOf.h"
#include "exchange/PropertyInputCommit.h"
#include "forms/tools/ProjectCommands.h"
#include "forms/diagram/FrmChildDgm.h"
#include "forms/documents/FrmChildAssociationDictionary.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/documents/FrmChildTypeList.h"
#include "model/PrjDataID.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelGridComboBoxInput.h"
#include "ui/property/ZelGridInplaceEdit.h"
#include "xml/dom/CXmlElement.h"

namespace {

using TUML::CUmlApp;

// Logs before it throws, under the file, line and function the caller passes in, so the entry
// points at the entry function rather than at this helper. As it never returns, code after the
// null check may use parent freely.
[[noreturn]] void RefuseNullParent(const char* file, int line, const char* function) {
  zel::PutLogEntry(file, line, function, "%s", "parent==NULL");
  throw std::invalid_argument("parent==NULL");
}

// Null stands both for no main window services and for no active child, so callers need just one
// test.
Forms::TForm* ActiveChild() { return g_MainWindowServices ? g_MainWindowServices->ActiveMDIChild() : nullptr; }

// A text control's own cut or copy of its selection as plain text.
template <class TControl>
void CutOrCopy(TControl& control, bool cut) {
  if (cut)
    control.CutToClipboard();
  else
    control.CopyToClipboard();
}

// The block is built before the clipboard is touched, so a failure up to there leaves the earlier
// clipboard content in place. The delete of a cut comes last, once the clipboard has the data.
void CopyTypeList(bool cut) {
  TUML::CPrjDataID id;
  if (!g_UmlApp->GetActiveMDIChildPrjDataID(&id)) {
    Dialogs::ShowMessage("子ウィンドウの取得に失敗");
    return;
  }
  Clipbrd::HGLOBAL block;
  if (!g_UmlApp->CreateCBDataFromAttTypeList(id, block)) {
    Dialogs::ShowMessage("クリップボードデータの作成に失敗");
    return;
  }
  Clipboard()->SetAsHandle(CUmlApp::CBFormatAttTypeList(), std::move(block));
  if (!cut) return;
  // Calls the handler directly with the action as sender, unlike the Execute calls in
  // CopyDocument. If the cast fails, the types stay in the list and the cut has worked as a copy.
  if (auto* window = dynamic_cast<TfrmChildTypeList*>(ActiveChild()))
    window->actDeleteExecute(window->actDelete);
  else
    Dialogs::ShowMessage("属性タイプリストのMDI子ウィンドウを取得出来ませんでした。");
}

// Empties the clipboard and, while it is held open, puts the block the
// writer makes under the format as its only one. A failed writer leaves it
// empty.
template <class TWrite>
bool PlaceDocumentData(unsigned int format, TWrite write) {
  bool written = false;
  Clipboard()->Clear();
  Clipboard()->Open();
  try {
    Clipbrd::HGLOBAL block;
    written = write(block);
    if (written) Clipboard()->SetAsHandle(format, std::move(block));
  } catch (...) {
    // An exception from the writer or from SetAsHandle must not leave the clipboard open, since
    // other programs could not use it then.
    Clipboard()->Close();
    throw;
  }
  Clipboard()->Close();
  // Shown only after Close, so the clipboard is not held while the user reads the message.
  if (!written) Dialogs::ShowMessage("クリップボードデータ(独自XML形式)の作成に失敗");
  return written;
}

void CopyDocument(bool cut) {
  Forms::TForm* child = ActiveChild();
  if (!child) {
    Dialogs::ShowMessage("不明");
    return;
  }
  // Comes before the data is built, so that input still pending in the property editor can be part
  // of the copy.
  TUML::CommitPropertyInput();
  TUML::CPrjDataID id;
  if (!g_UmlApp->GetActiveMDIChildPrjDataID(&id)) {
    Dialogs::ShowMessage("子ウィンドウの取得に失敗");
    return;
  }
  if (auto* diagram = dynamic_cast<TfrmChildDgm*>(child)) {
    // On false the user has already seen the message, and returning here keeps a cut from deleting
    // objects that were never copied.
    if (!PlaceDocumentData(CUmlApp::CBFormatUMLObjects(),
                           [&](Clipbrd::HGLOBAL& block) { return g_UmlApp->CreateCBDataFromDiagram(id, block); }))
      return;
    // The window's own delete, behind its enable rule.
    if (cut) diagram->actDelete->Execute();
    return;
  }
  if (auto* dictionary = dynamic_cast<TfrmChildClassDictionary*>(child)) {
    if (!PlaceDocumentData(CUmlApp::CBFormatClassModelList(), [&](Clipbrd::HGLOBAL& block) {
          return g_UmlApp->CreateCBDataFromClassDictionary(id, block);
        }))
      return;
    // Execute updates the action first and does nothing while it is off.
    if (cut) dictionary->actDeleteClassModel->Execute();
    return;
  }
  Dialogs::ShowMessage("不明");
}

}  // namespace

void Copy(Controls::TWinControl* parent, bool cut) {
  ZEL_GUARD_BEGIN("Copy")
  if (!parent) RefuseNullParent(__FILE__, __LINE__, "Copy");
  Controls::TWinControl* focused = Screen->GetActiveControl();
  if (!focused) {
    CopyDocument(cut);
    return;
  }
  // A grid without an open editor is not handled here and goes on to the tests below.
  if (auto* grid = dynamic_cast<TZelGrid*>(focused); grid && grid->CurrentInputControl()) {
    Controls::TWinControl* editor = grid->CurrentInputControl();
    if (auto* combo = dynamic_cast<TZelGridComboBoxInput*>(editor))
      CutOrCopy(*combo, cut);
    else if (auto* edit = dynamic_cast<TZelGridInplaceEdit*>(editor))
      CutOrCopy(*edit, cut);
    // Also reached when the editor is of neither kind; nothing is copied then, and the document
    // window is not tried.
    return;
  }
  if (auto* edit = dynamic_cast<Stdctrls::TCustomEdit*>(focused)) {
    TUML::CommitPropertyInputFor(focused);
    CutOrCopy(*edit, cut);
    return;
  }
  if (auto* combo = TUML::ComboBoxOf(focused)) {
    TUML::CommitPropertyInputFor(focused);
    CutOrCopy(*combo, cut);
    return;
  }
  if (auto* list = dynamic_cast<Comctrls::TListView*>(focused)) {
    TUML::CommitPropertyInput();
    // Both conditions must hold: the type list with nothing selected gets the same messages as an
    // unsupported list view.
    if (list->GetName() == "lsvTypeList" && list->GetSelCount() > 0) {
      CopyTypeList(cut);
    } else {
      Dialogs::ShowMessage("未実装エラー：コピー処理に対応していないリストビューでコピーしました");
      Dialogs::ShowMessage("開発元へご連絡ください");
    }
    return;
  }
  // Focus on any other kind of control means the copy is of the active document.
  CopyDocument(cut);
  ZEL_RETHROW_GUARD_END()
}

void Paste(Controls::TWinControl* parent) {
  ZEL_GUARD_BEGIN("Paste")
  if (!parent) RefuseNullParent(__FILE__, __LINE__, "Paste");
  // PasteToNormalControl answers true for a control of its kinds even with nothing to paste, so a
  // focused edit with no text on the clipboard does not let the paste through to the document.
  if (Controls::TWinControl* focused = Screen->GetActiveControl(); focused && PasteToNormalControl(parent, focused))
    return;
  if (Forms::TForm* child = ActiveChild(); child && PasteToChildWindow(parent, child)) return;
  Dialogs::ShowMessage("クリップボードの処理対象が無い");
  ZEL_RETHROW_GUARD_END()
}

bool PasteToChildWindow(Controls::TWinControl* parent, Forms::TForm* window) {
  ZEL_GUARD_BEGIN("PasteToChildWindow")
  TUML::CommitPropertyInput();
  // The diagram format wins; the target checks the data type itself.
  const unsigned int objects = CUmlApp::CBFormatUMLObjects();
  // With neither format present this picks the class model one; a null tree from the read then
  // gives false, and Paste reports that nothing took it.
  const unsigned int format = Clipboard()->HasFormat(objects) ? objects : CUmlApp::CBFormatClassModelList();
  const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardFormat(format);
  if (!root) return false;
  // The diagram paste takes elements out of the tree, so it gets it writable; the class dictionary
  // only reads it.
  if (auto* diagram = dynamic_cast<TfrmChildDgm*>(window)) return PasteToChildWindow_ChildDgm(diagram, *root);
  if (auto* dictionary = dynamic_cast<TfrmChildClassDictionary*>(window))
    return PasteToChildWindow_ClassDic(parent, dictionary, *root);
  // Falls through to false, so Paste shows its own message after this one.
  if (dynamic_cast<TfrmChildAssociationDictionary*>(window)) Dialogs::ShowMessage("未実装 association");
  ZEL_RETHROW_GUARD_END()
  return false;
}
