/*
 * Drives a dialog in which the chosen project decides which dictionaries are offered, and the
 * execute button reads project, dictionary and path afresh from the controls. The file is parsed
 * into a document and imported into an emptied copy of the dictionary, so the project's own data
 * stays as it is until a command puts the copy in its place. That command and its counterpart,
 * built beforehand from the old dictionary, form the undo step. Parser and importer lines gather
 * in one list, which fills the log at the end of the run.
 */
#include "forms/exchange/FrmImportXMI.h"

#include <deque>
#include <memory>
#include <stdexcept>

#include "app/commands/AppCommandAddDgm.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "exchange/XmiFileReader.h"
#include "forms/exchange/ExchangeFormParts.h"
#include "forms/main/MouseCursor.h"
#include "model/DocumentReading.h"
#include "model/UmlProject.h"
#include "model/classes/UmlClassDictionary.h"
#include "xml/dom/CXmlDocument.h"

using namespace exchangeform;

namespace {

// A command that puts a copy of the dictionary in place of the one id names.
std::unique_ptr<TUML::CAppCommandAddDgm> Replacement(const TUML::CPrjDataID& id,
                                                     TUML::CUmlClassDictionary* dictionary) {
  // Undo and redo are both built here while the old dictionary is still in the project, so both
  // carry its current position and the replacement keeps its place in the order.
  auto command = std::make_unique<TUML::CAppCommandAddDgm>();
  command->m_sPrjName = id.GetProjectName();
  command->m_sDgmType = id.GetDataType();
  command->m_sDgmName = id.GetDataName();
  command->SetProjectData(dictionary);
  command->m_iPos = g_UmlApp->ProjectDataPosition(id);
  return command;
}

}  // namespace

TfrmImportXMI::TfrmImportXMI(Classes::TComponent* Owner) : TForm(Owner) {
  ZEL_GUARD_BEGIN("TfrmImportXMI::TfrmImportXMI")
  SetUpDialog(this, "XMIからのインポート", 474, 370);
  // FormCreate works on the combo boxes and the path box made further down, so it is only attached
  // here and not called.
  OnCreate = [this](System::TObject* sender) { FormCreate(sender); };

  Label3 = AddLabel(this, "注意事項", 8, 8, 48, 12);
  Memo1 = AddNotice(this, 8, 24, 457, 81,
                    {"　ＸＭＩからのインポートは不完全です。現在のバージョンではダイアグラムを読み込む",
                     "ことは出来ません。",
                     "　クラスのモデル情報を読み込み、指定したプロジェクトの指定したクラス・ディクショナ",
                     "リに書き込みます。その際、クラス・ディクショナリは一旦クリアされてそこにクラスが新",
                     "規に追加されます。"});
  Label4 = AddLabel(this, "入力ファイル", 16, 112, 65, 12);
  edtFilePath = AddEdit(this, 16, 128, 409, 20);
  btnSaveFile = AddButton(this, "...", 432, 128, 25, 17, [this](System::TObject* s) { btnSaveFileClick(s); });
  Label2 = AddLabel(this, "書き込み先の選択", 16, 168, 94, 12);
  Label5 = AddLabel(this, "ﾌﾟﾛｼﾞｪｸﾄ", 60, 195, 45, 12, true);
  cmbProject = AddChoice(this, 120, 192, 145, 20);
  // A change of project refills the dictionary list, which would otherwise offer names of the
  // project chosen before.
  cmbProject->OnChange = [this](System::TObject* s) { cmbProjectChange(s); };
  Label1 = AddLabel(this, "ｸﾗｽ･ﾃﾞｨｸｼｮﾅﾘ", 32, 219, 73, 12, true);
  cmbDictionary = AddChoice(this, 120, 216, 145, 20);
  btnExecute = AddButton(this, "実行(&E)", 296, 247, 75, 25, [this](System::TObject* s) { btnExecuteClick(s); });
  btnClose = AddButton(this, "閉じる(&C)", 384, 247, 75, 25, [this](System::TObject* s) { btnCloseClick(s); });
  Label6 = AddLabel(this, "エラーログ", 16, 272, 54, 12);
  memErrLog = AddNotice(this, 16, 288, 449, 73, {});
  // Without word wrap each message stays on one line, and a long one is reached with the
  // horizontal scroll bar.
  memErrLog->SetScrollBars(Stdctrls::ssBoth);
  memErrLog->SetWordWrap(false);

  // The form owns the dialog object and frees it along with the controls.
  odgOpen = new Dialogs::TOpenDialog(this);
  odgOpen->SetFilter("XMIファイル(*.XMI)|*.XMI|全てのファイル(*.*)|*.*");
  ZEL_HANDLER_GUARD_END()
}

void TfrmImportXMI::FormCreate(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmImportXMI::FormCreate")
  cmbProject->GetItems()->Clear();
  for (const AnsiString& name : g_UmlApp->ProjectNames()) cmbProject->GetItems()->Add(name);
  const AnsiString active = g_UmlApp->ActiveProjectName();
  if (!active.IsEmpty()) {
    // A name that is not in the list gives index -1, which selects nothing.
    cmbProject->SetItemIndex(cmbProject->GetItems()->IndexOf(active));
    // Setting ItemIndex from code raises no OnChange in the VCL, so the dictionary list is filled
    // by a direct call.
    cmbProjectChange(cmbProject);
  }
  edtFilePath->SetText("");
  ZEL_HANDLER_GUARD_END()
}

void TfrmImportXMI::cmbProjectChange(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmImportXMI::cmbProjectChange")
  cmbDictionary->GetItems()->Clear();
  const TUML::CUmlProject* project = g_UmlApp->Project(cmbProject->GetText());
  // The list is already cleared here, so an unknown or empty project name leaves no dictionary to
  // choose.
  if (!project) return;
  std::deque<AnsiString> names;
  // A project without a container for class dictionaries leaves names empty and is treated like
  // one with an empty container.
  if (const TUML::CUmlObjectContainer* dictionaries = project->GetContainer(TUML::g_UmlClassDictionaryClassName))
    dictionaries->GetNameList(names);
  for (const AnsiString& name : names) cmbDictionary->GetItems()->Add(name);
  if (!names.empty()) cmbDictionary->SetItemIndex(0);
  ZEL_HANDLER_GUARD_END()
}

// Despite its name the button picks the file to read; cancelling the dialog leaves the path as it
// was.
void TfrmImportXMI::btnSaveFileClick(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmImportXMI::btnSaveFileClick")
  odgOpen->SetFileName(edtFilePath->GetText());
  if (odgOpen->Execute()) edtFilePath->SetText(odgOpen->GetFileName());
  ZEL_HANDLER_GUARD_END()
}

void TfrmImportXMI::btnExecuteClick(System::TObject*) {
  // Both are declared ahead of the guard because the log lines after it still read them.
  std::deque<AnsiString> messages;
  bool imported = false;
  ZEL_GUARD_BEGIN("TfrmImportXMI::btnExecuteClick")
  zel::bcb::CMouseCursor cursor(crHourGlass);
  const AnsiString projectName = cmbProject->GetText();
  // A missing choice ends the run by an exception before the file is read or the project changed.
  if (projectName.IsEmpty()) throw std::runtime_error("プロジェクトが選択されていません");
  const AnsiString dictionaryName = cmbDictionary->GetText();
  if (dictionaryName.IsEmpty()) throw std::runtime_error("ディクショナリが選択されていません");
  const TUML::CPrjDataID id(projectName, dictionaryName, TUML::g_UmlClassDictionaryClassName);
  TUML::CUmlClassDictionary* dictionary = g_UmlApp->GetClassDictionaryByID(id);
  if (!dictionary) throw std::runtime_error("クラス・ディクショナリが見つからなかった");
  // The dictionary as it was, before anything of the file is read.
  const std::unique_ptr<TUML::CAppCommandAddDgm> undo = Replacement(id, dictionary);

  const AnsiString path = edtFilePath->GetText();
  const std::unique_ptr<zx::CXmlDocument> doc = TUML::ReadXmiFile(path);
  // A null document gets an empty error list, so the loop below starts at -1 and does not run;
  // only the general error is raised then.
  const zx::CParseErrorList errors = doc ? doc->GetErrList() : zx::CParseErrorList();
  if (!doc || errors.GetCount() > 0) {
    // The errors are taken from last to first: with three of them the indexes run 2, 1, 0. They
    // have to be collected before the throw, or the log would lack the details.
    for (int i = errors.GetCount() - 1; i >= 0; --i)
      messages.push_back(TUML::DocumentReading::Narrow(errors.GetAt(i).MakeErrMsg()));
    throw std::runtime_error("ＸＭＩ読み込み中にエラー発生");
  }
  // Line breaks are converted before the import, which takes its texts from this document.
  doc->ConvertReturnCode(L"\r\n");

  // Assigning the whole dictionary and then clearing its items keeps whatever else the assignment
  // carries over, while the classes come from the file alone. The copy must outlive the redo
  // command, which is handed its address.
  TUML::CUmlClassDictionary copy;
  copy = *dictionary;
  copy._items.Clear();
  // When the import reports failure, the copy is dropped, the project is untouched and no undo
  // step is added; just the collected messages reach the log.
  if (TUML::CUmlApp::ImportFromXMI(copy, *doc, messages)) {
    const std::unique_ptr<TUML::CAppCommandAddDgm> redo = Replacement(id, &copy);
    // Recorded only once the replacement took place and reported as read
    // only then. A step that failed after the dictionary was replaced (its
    // window) must not leave the change without an undo: the former
    // dictionary goes back.
    if (redo->Execute()) {
      // The unique pointers keep ownership and both commands end with this handler; the list is
      // given the objects, not the pointers.
      g_UmlApp->UndoRedoList().AddCommand(*undo, *redo);
      Dialogs::ShowMessage(path + " を読み込みました。");
      imported = true;
    } else {
      g_UmlApp->UpdateProjectData(id, undo->m_pData, undo->m_iPos, false);
      Dialogs::ShowMessage("コマンドの実行に失敗しました");
    }
  }
  ZEL_HANDLER_GUARD_END()
  memErrLog->GetLines()->Clear();
  for (const AnsiString& line : messages) memErrLog->GetLines()->Add(line);
  // The success line appears only for an import without messages. One that succeeded with two
  // messages logs those two lines alone, and a failed run without messages leaves the log empty.
  if (imported && messages.empty()) memErrLog->GetLines()->Add("正常に終了しました");
}

void TfrmImportXMI::btnCloseClick(System::TObject*) { Close(); }
