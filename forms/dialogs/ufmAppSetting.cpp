/*
 * Moves settings between a private copy and the controls of the options dialog, then from the copy
 * to the running program. FormShow fills the controls from m_Setting, and btnOKClick has
 * StoreAndApply write them back one by one, apply the result and save it. Before a step
 * StoreAndApply notes its page, control and name in the m_Item members, which btnOKClick reads
 * when the step throws. The recent file list is the exception to this path: its clear button
 * changes m_Setting at once, before OK.
 */
#include "forms/dialogs/ufmAppSetting.h"

#include <deque>
#include <stdexcept>

#include "Buttons.h"
#include "SysUtils.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "base/process/ExecutableSearch.h"
#include "forms/dialogs/AppSettingKeys.h"
#include "forms/dialogs/InputCheck.h"
#include "forms/dialogs/RefusalReport.h"
#include "forms/main/FontNameList.h"
#include "forms/main/ToolWindows.h"

using namespace TUML::appsetting;

// These texts are also the front part of the font keys in the settings, so a changed text makes
// the lookups here and in SetFontToWindow ask for a different key.
const char* const kFontWindowNames[5] = {"オブジェクトビュー", "クラスビュー", "プロパティエディタ",
                                         "クラス情報（メイン画面用）", "プロジェクトビュー"};

// The controls must be built before the template list is cleared. Without g_AppSetting the copy
// stays as its default constructor leaves it.
TfrmAppSetting::TfrmAppSetting(Classes::TComponent* Owner, TUML::IToolWindows& tools) : TForm(Owner), m_Tools(tools) {
  BuildControls();
  if (g_AppSetting) m_Setting = *g_AppSetting;
  lbxTemplateFiles->GetItems()->Clear();
}

// The handlers reach the controls through this form's members.
TfrmAppSetting::~TfrmAppSetting() { BeforeDestruction(); }

void TfrmAppSetting::FormShow(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::FormShow")
  edtMRUFileCount->SetText(Sysutils::IntToStr(m_Setting.ValueInt(kRecent, kRecentMax, -1)));
  FillRecentFiles();
  // edtJPEGQuality is not filled here, because a move of the track bar reaches it through
  // tbrJPEGQualityChange.
  tbrJPEGQuality->SetPosition(m_Setting.ValueInt(kPicture, kJpegQuality, -1));
  edtUndoRedoMax->SetText(Sysutils::IntToStr(m_Setting.ValueInt(kUndo, kUndoMax, -1)));
  edtDoxygenExeFilePath->SetText(m_Setting.ValueStr(kReverse, kDoxygenPath, -1));
  lbxTemplateFiles->GetItems()->Clear();
  const int templates = m_Setting.ValueCount(kForward, kTemplates);
  for (int i = 0; i < templates; ++i) lbxTemplateFiles->GetItems()->Add(m_Setting.ValueStr(kForward, kTemplates, i));
  std::deque<AnsiString> names;
  GetFontNameList(names);
  // The name lists have to be filled before the next loop, which searches them for the saved font.
  for (int row = 0; row < 5; ++row) {
    cmbFontName[row]->GetItems()->Clear();
    for (const AnsiString& name : names) cmbFontName[row]->GetItems()->Add(name);
  }
  for (int row = 0; row < 5; ++row) {
    const AnsiString window = kFontWindowNames[row];
    const AnsiString name = m_Setting.ValueStr(kFonts, window + kFontNameKey, -1);
    const AnsiString size = m_Setting.ValueStr(kFonts, window + kFontSizeKey, -1);
    int found = -1;
    // The comparison ignores case and stops at the first match. A saved font that is not in the
    // list leaves found at -1, so the box shows no choice and StoreAndApply refuses the row until
    // one is picked.
    for (int i = 0; found < 0 && i < cmbFontName[row]->GetItems()->GetCount(); ++i)
      if (Sysutils::AnsiCompareText(cmbFontName[row]->GetItems()->GetStrings(i), name) == 0) found = i;
    cmbFontName[row]->SetItemIndex(found);
    cmbFontSize[row]->SetItemIndex(cmbFontSize[row]->GetItems()->IndexOf(size));
  }
  pgcMain->SetActivePage(tbsMRUFile);
  ZEL_HANDLER_GUARD_END()
}

// Reads the dialog's copy, so the list shows a clearing that OK has not yet applied.
void TfrmAppSetting::FillRecentFiles() {
  lbxMRUFileList->GetItems()->Clear();
  const int count = m_Setting.ValueCount(kRecent, kRecentFiles);
  for (int i = 0; i < count; ++i) lbxMRUFileList->GetItems()->Add(m_Setting.ValueStr(kRecent, kRecentFiles, i));
}

// A refused step names where it stands, brings that page up and keeps the
// dialog open; what the copy took before it stays in the copy.
void TfrmAppSetting::btnOKClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::btnOKClick")
  m_ItemPage = nullptr;
  m_ItemControl = nullptr;
  m_ItemName = AnsiString();
  try {
    StoreAndApply();
    SetModalResult(Controls::mrOk);
  } catch (const std::exception& e) {
    TUML::ReportRefusal(m_ItemPage, m_ItemControl, TUML::InputCheckMessage(TUML::CFieldRefusal{-1, m_ItemName, e.what()}));
  }
  ZEL_HANDLER_GUARD_END()
}

// The order matters: values go into the copy first, then the copy is trimmed, applied, used for
// the fonts and saved. item has to be called ahead of the step it describes, or a failure would be
// reported at the previous control.
void TfrmAppSetting::StoreAndApply() {
  const auto item = [this](Comctrls::TTabSheet* page, Controls::TWinControl* control, const AnsiString& name) {
    m_ItemPage = page;
    m_ItemControl = control;
    m_ItemName = name;
  };
  item(tbsMRUFile, edtMRUFileCount, "最大保持数");
  // The text goes in as typed, without a conversion here, so input that is no number is left to
  // the settings' own check.
  m_Setting.SetValueStr(edtMRUFileCount->GetText(), kRecent, kRecentMax, -1);
  item(tbsSaveGraphic, tbrJPEGQuality, "JPEG画質");
  m_Setting.SetValueInt(tbrJPEGQuality->GetPosition(), kPicture, kJpegQuality, -1);
  item(tbsUndoRedo, edtUndoRedoMax, "最大回数");
  m_Setting.SetValueStr(edtUndoRedoMax->GetText(), kUndo, kUndoMax, -1);
  item(tbsReverseEngineering, edtDoxygenExeFilePath, "Doxygen実行ファイル");
  m_Setting.SetValueStr(edtDoxygenExeFilePath->GetText(), kReverse, kDoxygenPath, -1);
  for (int row = 0; row < 5; ++row) {
    const AnsiString window = kFontWindowNames[row];
    const struct {
      Stdctrls::TComboBox* box;
      const char* itemSuffix;
      const char* key;
    } columns[] = {{cmbFontName[row], "のフォント名", kFontNameKey}, {cmbFontSize[row], "のフォントサイズ", kFontSizeKey}};
    for (const auto& column : columns) {
      item(tbsFonts, column.box, window + column.itemSuffix);
      // An index of -1 means that nothing is chosen. For the second row's size box the refusal is
      // reported under "クラスビューのフォントサイズ".
      if (column.box->GetItemIndex() < 0) throw std::runtime_error("未選択です");
      m_Setting.SetValueStr(column.box->GetText(), kFonts, window + column.key, -1);
    }
  }
  // The steps left name the dialog itself: they belong to no page.
  item(nullptr, nullptr, "環境オプション");
  const int most = m_Setting.ValueInt(kRecent, kRecentMax, -1);
  // Entries are dropped from the end, so the remaining indexes do not shift. With 12 files and a
  // maximum of 10, indexes 11 and 10 go; the test against 0 ends the loop even if the maximum were
  // negative.
  for (int count = m_Setting.ValueCount(kRecent, kRecentFiles); count > most && count > 0; --count)
    m_Setting.EraseValue(kRecent, kRecentFiles, count - 1);
  if (!g_UmlApp->ApplySetting(m_Setting))
    throw std::runtime_error("アプリケーションクラスに対する設定の適用に失敗しました。");
  // SetFontToWindow reads g_AppSetting and not m_Setting, so it has to come after ApplySetting.
  m_Tools.SetFontToWindow();
  // Saving comes last: when it fails, the program already runs with the new settings and fonts,
  // and the dialog stays open with the message.
  if (!m_Setting.SaveToFile(g_UmlApp->SettingFilePath())) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmAppSetting::btnOKClick", "設定の保存に失敗");
    throw std::runtime_error("設定の保存に失敗しました");
  }
}

void TfrmAppSetting::btnMRUFileListClearClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::btnMRUFileListClearClick")
  const int count = m_Setting.ValueCount(kRecent, kRecentFiles);
  // Index 0 is erased each time because the later entries move down: three files take three
  // rounds. The count is read beforehand, as it shrinks during the loop.
  for (int i = 0; i < count; ++i) m_Setting.EraseValue(kRecent, kRecentFiles, 0);
  FillRecentFiles();
  ZEL_HANDLER_GUARD_END()
}

void TfrmAppSetting::tbrJPEGQualityChange(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::tbrJPEGQualityChange")
  edtJPEGQuality->SetText(Sysutils::IntToStr(tbrJPEGQuality->GetPosition()));
  ZEL_HANDLER_GUARD_END()
}

// Cancelling the file dialog leaves the typed path alone, and a chosen path enters m_Setting only
// with OK.
void TfrmAppSetting::bbtOpenDoxygenConfigFileClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::bbtOpenDoxygenConfigFileClick")
  if (odgDoxygenConfigFile->Execute()) edtDoxygenExeFilePath->SetText(odgDoxygenConfigFile->GetFileName());
  ZEL_HANDLER_GUARD_END()
}

// Here Doxygen is looked for on PATH; only a program found there is
// proposed, and it is not started.
void TfrmAppSetting::btnGetAutoDoxygenPathClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmAppSetting::btnGetAutoDoxygenPathClick")
  static const char kNotFound[] = "取得できませんでした。手動で設定してください。";
  zelstr::CZelStr found;
  try {
    found = zel::SearchExecutableOnPath("doxygen");
  } catch (...) {
    Dialogs::ShowMessage(kNotFound);
    // Thrown on so that the guard around the handler still gets the fault after the user was told.
    throw;
  }
  // An empty result means that the search ran but found no program; the edit then keeps its text.
  if (found.Length() == 0)
    Dialogs::ShowMessage(kNotFound);
  else
    edtDoxygenExeFilePath->SetText(found.c_str());
  ZEL_HANDLER_GUARD_END()
}
