// Paste into the focused control: plain text into text controls and a
// grid's open editor, attribute types into the type list.
#include <memory>
#include <set>
#include <string>

#include "Clipbrd.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "StdCtrls.h"
#include "app/commands/AppCommandAttType.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "base/string/ZelStr.h"
#include "exchange/CBCopyPaste.h"
#include "exchange/ClipboardData.h"
#include "exchange/ComboBoxOf.h"
#include "exchange/PropertyInputCommit.h"
#include "forms/tools/ProjectCommands.h"
#include "model/PrjDataID.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"
#include "sysutils/SysUtilsText.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelGridComboBoxInput.h"
#include "ui/property/ZelGridInplaceEdit.h"
#include "xml/dom/CXmlElement.h"

namespace {

using namespace TUML;

const char kPasteTypesFunction[] = "PasteToNormalControl";

bool HasText() { return Clipboard()->HasFormat(Clipbrd::CF_TEXT); }

AnsiString Attribute(const zx::CXmlElement& element, const wchar_t* name) {
  return AnsiString(zelstr::CZelStr(element.GetAttValue(name)).c_str());
}

// The "UmlTypeList" child of an accepted tree; the header is refused
// otherwise.
const zx::CXmlElement& TypeListOf(const zx::CXmlElement& root) {
  const zelstr::CZelStr applicationType(root.GetAttValue(L"ApplicationType"));
  const zelstr::CZelStr dataType(root.GetAttValue(L"DataType"));
  if (dataType != zelstr::CZelStr(zelstr::CZelStrW(kCBDataTypeUmlTypeList))) {
    zelstr::CZelStr text;
    text.Format("データ形式が違う(ApplicationType=%s , DataType=%s)", applicationType.c_str(), dataType.c_str());
    RefuseClipboardData(__FILE__, __LINE__, kPasteTypesFunction, text.c_str());
  }
  return CheckClipboardDataHeader(root, kCBDataTypeUmlTypeList, kCBVersionOther, kPasteTypesFunction);
}

// The clipboard's types into the active type list as one undo step. Every
// type is read and checked before anything changes; the step is recorded
// only when it ran, and a run that failed half-way is undone.
void PasteTypes() {
  const std::unique_ptr<zx::CXmlElement> root = ReadClipboardFormat(CUmlApp::CBFormatAttTypeList());
  if (!root) return;
  const zx::CXmlElement& list = TypeListOf(*root);
  CPrjDataID target;
  if (!g_UmlApp->GetActiveMDIChildPrjDataID(&target)) throw std::runtime_error("ダイアグラム情報の取得に失敗");
  // Another kind of document (the association dictionary's list has the
  // focus) takes no types: its commands would open a type list window
  // over it before they fail.
  if (target.GetDataType() != g_UmlAttTypeListClassName || !g_UmlApp->AttTypeList(target)) {
    Dialogs::ShowMessage("コマンドの実行に失敗しました");
    return;
  }
  CAppCommandListAttType redo;
  CAppCommandListAttType undo;
  // The state before the paste is put back once per name, however often it comes.
  std::set<std::string> restored;
  for (const zx::CXmlBaseObject* node : list.m_childList.m_list) {
    if (node->GetClassType() != zx::xctElement) continue;
    const auto& element = static_cast<const zx::CXmlElement&>(*node);
    if (!(element.m_name == L"Type")) continue;
    CUmlAttType type;
    type.SetName(Attribute(element, L"Name"));
    type._impName = Attribute(element, L"ImpName");
    type._comment = Attribute(element, L"Comment");
    const AnsiString name = type.GetName();
    zel::PutLogEntry(__FILE__, __LINE__, kPasteTypesFunction, "Name=%s, ImpName=%s, Comment=%s", name.c_str(),
                     type._impName.c_str(), type._comment.c_str());
    // A name the list could not hold would fail after earlier types were in.
    if (name.IsEmpty() || Trim(name) != name) {
      zelstr::CZelStr text;
      text.Format("属性タイプ名が不正(Name=%s)", name.c_str());
      RefuseClipboardData(__FILE__, __LINE__, kPasteTypesFunction, text.c_str());
    }
    redo.AppendAddAttType(target, type);
    if (!restored.insert(name.c_str()).second) continue;
    if (const CUmlAttType* existing = g_UmlApp->AttType(target, name))
      undo.AppendAddAttType(target, *existing);
    else
      undo.AppendDeleteAttType(target, name);
  }
  if (!RunAndRecord(g_UmlApp->UndoRedoList(), undo, redo)) undo.Execute();
}

}  // namespace

bool PasteToNormalControl(Controls::TWinControl* parent, Controls::TWinControl* control) {
  ZEL_GUARD_BEGIN(kPasteTypesFunction)
  if (auto* grid = dynamic_cast<TZelGrid*>(control); grid && grid->CurrentInputControl()) {
    Controls::TWinControl* editor = grid->CurrentInputControl();
    if (auto* combo = dynamic_cast<TZelGridComboBoxInput*>(editor); combo && HasText())
      combo->PasteFromClipboard();
    else if (auto* edit = dynamic_cast<TZelGridInplaceEdit*>(editor); edit && HasText())
      edit->PasteFromClipboard();
    return true;
  }
  if (auto* edit = dynamic_cast<Stdctrls::TCustomEdit*>(control)) {
    CommitPropertyInputFor(control);
    if (HasText()) edit->PasteFromClipboard();
    return true;
  }
  if (auto* combo = ComboBoxOf(control)) {
    CommitPropertyInputFor(control);
    if (HasText()) combo->PasteFromClipboard();
    return true;
  }
  if (dynamic_cast<Comctrls::TListView*>(control)) {
    CommitPropertyInput();
    PasteTypes();
    return true;
  }
  ZEL_RETHROW_GUARD_END()
  return false;
}
