/*
 * Lets the user edit a class dictionary's name, language and note, and the two path lists used for
 * reverse engineering. The constructor builds both pages, and FormCreate fills them from the
 * dictionary that m_ID identifies. The buttons beside the lists change only the list boxes. OK
 * looks the dictionary up again, checks the fields and applies what Typed collects, so the edits
 * stay in the controls until then.
 */
#include "forms/dialogs/ufmSetupClassDictionary.h"

#include "base/file/SelectDirectory.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/InputCheckForm.h"
#include "forms/dialogs/ListButtonGlyphs.h"
#include "forms/dialogs/SetupFormParts.h"
#include "ui/property/GeneralPropertyManager.h"

using TUML::PlaceControl;
using TUML::PlaceLabel;

namespace classdicform {

// A list button showing its picture, its purpose in its hint.
TBitBtn* ListButton(TForm& form, TWinControl* parent, const char* name, int top, TUML::TListButtonGlyph glyph,
                    const char* hint) {
  auto* button = PlaceControl<TBitBtn>(&form, parent, name, 452, top, 28, 26);
  button->SetCaption("");
  Graphics::TBitmap picture;
  TUML::DrawListButtonGlyph(picture, glyph);
  button->SetGlyph(&picture);
  button->SetHint(hint);
  // VCL shows a hint only with this switched on, and without a caption the hint is the button's
  // only text.
  button->SetShowHint(true);
  return button;
}

std::vector<AnsiString> ListEntries(const TListBox* list) {
  std::vector<AnsiString> entries;
  for (int i = 0; i < list->GetItems()->GetCount(); ++i) entries.push_back(list->GetItems()->GetStrings(i));
  return entries;
}

// Empties the list first, so filling it again does not double the entries; an empty deque leaves
// an empty list.
void FillList(TListBox* list, const std::deque<AnsiString>& entries) {
  list->GetItems()->Clear();
  for (const AnsiString& entry : entries) list->GetItems()->Add(entry);
}

}  // namespace classdicform

TfrmSetupClassDictionary::TfrmSetupClassDictionary(TComponent* Owner, const TUML::CPrjDataID& id)
    : TForm(Owner), m_ID(id) {
  TUML::SetUpSetupForm(*this, "frmSetupClassDictionary", "クラス・ディクショナリの設定", 525, 489);
  // The controls must exist before FormCreate runs, because it writes to them.
  BuildControls();
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// The handlers reach the controls through this form's members.
TfrmSetupClassDictionary::~TfrmSetupClassDictionary() { BeforeDestruction(); }

void TfrmSetupClassDictionary::BuildControls() {
  pgcClassDictionary = PlaceControl<TPageControl>(this, this, "pgcClassDictionary", 4, 4, 517, 446);
  tbsGeneral = TUML::SetupPage(*this, pgcClassDictionary, "tbsGeneral", "一般");
  tbsReverseEngineering =
      TUML::SetupPage(*this, pgcClassDictionary, "tbsReverseEngineering", "リバースエンジニアリング");
  BuildGeneralPage();
  BuildReverseEngineeringPage();
  // As the form is stored: the opening shows the general page.
  pgcClassDictionary->SetActivePage(tbsReverseEngineering);

  // One dialog object, owned by the form, serves every click of the add-file button.
  odgInputFile = new TOpenDialog(this);
  odgInputFile->SetName("odgInputFile");
  odgInputFile->SetFilter("All Files (*.*)|*.*");
  // Multiple selection is why bbtAddFileToInputListClick reads the whole file list instead of a
  // single name.
  odgInputFile->SetOptions(TOpenOptions()
                           << Dialogs::ofAllowMultiSelect << Dialogs::ofHideReadOnly << Dialogs::ofEnableSizing);

  const TUML::TSetupButtons buttons = TUML::CreateSetupButtons(*this, 357, 458);
  btnOK = buttons.ok;
  btnCancel = buttons.cancel;
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
}

void TfrmSetupClassDictionary::BuildGeneralPage() {
  PlaceLabel(this, tbsGeneral, "Label1", "ディクショナリ名", 12, 16);
  edtDictionaryName = PlaceControl<TEdit>(this, tbsGeneral, "edtDictionaryName", 110, 12, 380, 21);
  PlaceLabel(this, tbsGeneral, "Label2", "言語", 12, 48);
  cmbLanguage = PlaceControl<TComboBox>(this, tbsGeneral, "cmbLanguage", 110, 44, 150, 21);
  // Free text is not possible in this style, so the language is either one of the items or
  // unselected (index -1), the case Typed handles.
  cmbLanguage->SetStyle(csDropDownList);
  // The items keep the order of kDictionaryLanguages. FormCreate selects by the index that
  // DictionaryLanguageIndex returns, so the two orders must agree.
  for (const char* language : TUML::kDictionaryLanguages) cmbLanguage->GetItems()->Add(language);
  PlaceLabel(this, tbsGeneral, "Label3", "備考", 12, 80);
  memNote = PlaceControl<TMemo>(this, tbsGeneral, "memNote", 12, 98, 485, 310);
  memNote->SetScrollBars(ssBoth);
  // Long lines stay unbroken and are reached with the horizontal scroll bar, which would have no
  // use if the text wrapped.
  memNote->SetWordWrap(false);
}

void TfrmSetupClassDictionary::BuildReverseEngineeringPage() {
  TWinControl* page = tbsReverseEngineering;
  // The notices sit 16 pixels apart, at 8 and 24, above the group box that starts at 44. A third
  // at 40 would run into that box, so adding one means moving the groups down.
  const struct {
    const char* name;
    const char* text;
    int top;
  } notices[] = {{"Label4", "リバースエンジニアリングには Doxygen というフリーソフトが必要です。", 8},
                 {"Label5", "詳しくはヘルプを参照してください。", 24}};
  for (const auto& notice : notices) {
    TLabel* label = PlaceLabel(this, page, notice.name, notice.text, 12, notice.top);
    label->GetFont()->SetColor(clRed);
    label->GetFont()->SetStyle(TFontStyles() << fsBold);
  }

  grpDoxygenConfig = PlaceControl<TGroupBox>(this, page, "grpDoxygenConfig", 8, 44, 493, 46);
  grpDoxygenConfig->SetCaption("Doxygen設定ファイル");
  rdbAutoConfig = PlaceControl<TRadioButton>(this, grpDoxygenConfig, "rdbAutoConfig", 12, 18, 180, 17);
  rdbAutoConfig->SetCaption("設定ファイル自動生成");
  rdbAutoConfig->SetChecked(true);
  rdbOwnConfig = PlaceControl<TRadioButton>(this, grpDoxygenConfig, "rdbOwnConfig", 220, 18, 200, 17);
  rdbOwnConfig->SetCaption("既存の設定ファイルを使用");
  // While this one is disabled, the user cannot move the choice away from rdbAutoConfig.
  rdbOwnConfig->SetEnabled(false);

  grpAutoConfig = PlaceControl<TGroupBox>(this, page, "grpAutoConfig", 8, 96, 493, 244);
  grpAutoConfig->SetCaption("設定ファイル自動生成情報");
  PlaceLabel(this, grpAutoConfig, "Label6", "フォルダ／ソースファイル", 12, 18);
  lbxInputList = PlaceControl<TListBox>(this, grpAutoConfig, "lbxInputList", 12, 34, 434, 92);
  // Several rows can be marked at once, so the delete handler tests each row instead of asking for
  // one index.
  lbxInputList->SetMultiSelect(true);
  // The buttons stand at 452, just right of the list, which ends at 12 + 434 = 446. At 26 pixels
  // high and 30 apart (34, 64, 94), they leave gaps of 4.
  bbtAddFileToInputList = classdicform::ListButton(*this, grpAutoConfig, "bbtAddFileToInputList", 34,
                                                   TUML::TListButtonGlyph::AddFile, "ファイルをリストに追加");
  bbtAddFolderToInputList = classdicform::ListButton(*this, grpAutoConfig, "bbtAddFolderToInputList", 64,
                                                     TUML::TListButtonGlyph::AddFolder, "フォルダをリストに追加");
  bbtDeleteFromInputList =
      classdicform::ListButton(*this, grpAutoConfig, "bbtDeleteFromInputList", 94, TUML::TListButtonGlyph::Delete,
                               "選択中のファイル／フォルダをリストから削除");
  PlaceLabel(this, grpAutoConfig, "Label7", "インクルードパス（プリプロセッサ用）", 12, 134);
  lbxIncludeList = PlaceControl<TListBox>(this, grpAutoConfig, "lbxIncludeList", 12, 150, 434, 84);
  lbxIncludeList->SetMultiSelect(true);
  bbtAddToIncludeList = classdicform::ListButton(*this, grpAutoConfig, "bbtAddToIncludeList", 150,
                                                 TUML::TListButtonGlyph::AddFolder, "リストにパスを追加");
  bbtDeleteFromIncludeList = classdicform::ListButton(*this, grpAutoConfig, "bbtDeleteFromIncludeList", 180,
                                                      TUML::TListButtonGlyph::Delete, "リストからパスを削除");
  bbtAddFileToInputList->OnClick = [this](TObject* sender) { bbtAddFileToInputListClick(sender); };
  bbtAddFolderToInputList->OnClick = [this](TObject* sender) { bbtAddFolderToInputListClick(sender); };
  bbtAddToIncludeList->OnClick = [this](TObject* sender) { bbtAddToIncludeListClick(sender); };
  bbtDeleteFromInputList->OnClick = [this](TObject* sender) { bbtDeleteFromInputListClick(sender); };
  // Both delete buttons use the same handler, which picks the list by Sender. Another delete
  // button would need its own case there.
  bbtDeleteFromIncludeList->OnClick = [this](TObject* sender) { bbtDeleteFromInputListClick(sender); };

  // Not offered yet: the configuration file is always generated.
  grpOwnConfig = PlaceControl<TGroupBox>(this, page, "grpOwnConfig", 8, 346, 493, 66);
  grpOwnConfig->SetCaption("既存の設定ファイルを使用");
  grpOwnConfig->SetEnabled(false);
  PlaceLabel(this, grpOwnConfig, "Label8", "Doxygen で使用する設定ファイルを直接指定して下さい。", 12, 18);
  edtOwnConfigFile = PlaceControl<TEdit>(this, grpOwnConfig, "edtOwnConfigFile", 12, 36, 434, 21);
  edtOwnConfigFile->SetText("現バージョンでは使用できません");
  edtOwnConfigFile->SetEnabled(false);
  btnOwnConfigFile = PlaceControl<TButton>(this, grpOwnConfig, "btnOwnConfigFile", 452, 36, 28, 21);
  btnOwnConfigFile->SetCaption("...");
  btnOwnConfigFile->SetEnabled(false);
}

// Collects the controls' present values without checking or trimming them. InputCheck and
// btnOKClick each call it, so both work from the same source: what the form shows at that moment.
TUML::CClassDictionarySetupEntries TfrmSetupClassDictionary::Typed() const {
  TUML::CClassDictionarySetupEntries typed;
  typed.Name = edtDictionaryName->GetText();
  const int language = cmbLanguage->GetItemIndex();
  // With no language selected the index is -1, which must not be used on the items; an empty
  // string stands for that case.
  typed.Language = language >= 0 ? cmbLanguage->GetItems()->GetStrings(language) : AnsiString();
  typed.Note = memNote->GetText();
  // Copied entry by entry because ListEntries returns a vector while the setup lists are deques;
  // the order shown in the list is kept.
  for (const AnsiString& entry : classdicform::ListEntries(lbxInputList)) typed.InputList.push_back(entry);
  for (const AnsiString& entry : classdicform::ListEntries(lbxIncludeList)) typed.IncludeList.push_back(entry);
  return typed;
}

void TfrmSetupClassDictionary::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupClassDictionary::FormCreate")
  pgcClassDictionary->SetActivePage(tbsGeneral);
  TUML::CClassDictionarySetupEntries shown;
  // If the dictionary cannot be read, the user is told and the fields keep the state they were
  // built with.
  if (!TUML::ReadClassDictionarySetup(TUML::SetupApp(), m_ID, shown)) {
    Dialogs::ShowMessage("アクティブなクラス・ディクショナリの取得に失敗");
    return;
  }
  edtDictionaryName->SetText(shown.Name);
  cmbLanguage->SetItemIndex(TUML::DictionaryLanguageIndex(shown.Language));
  memNote->SetText(shown.Note);
  classdicform::FillList(lbxInputList, shown.InputList);
  classdicform::FillList(lbxIncludeList, shown.IncludeList);
  ZEL_HANDLER_GUARD_END()
}

// Closes the dialog only when the lookup, the check and the apply have all succeeded. After a
// failure in any of them the modal result stays unset, so the form remains open with the user's
// entries.
void TfrmSetupClassDictionary::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupClassDictionary::btnOKClick")
  TUML::CUmlApp& app = TUML::SetupApp();
  // Looked up afresh instead of relying on the read in FormCreate, which may have failed without
  // closing the form.
  if (!TUML::FindSetupClassDictionary(app, m_ID)) {
    Dialogs::ShowMessage("クラス・ディクショナリの取得に失敗");
    return;
  }
  // The check and the apply share this one manager, so it has to outlive both calls.
  CGeneralPropertyManager manager;
  if (!InputCheck(manager)) return;
  if (TUML::ApplyClassDictionarySetup(app, m_ID, Typed(), manager)) SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}

// Every field sits on the general page.
bool TfrmSetupClassDictionary::InputCheck(CGeneralPropertyManager& manager) {
  // The path lists have no pair here, since their entries pass through ListEntriesRefusal in
  // AddToList when they are added.
  return TUML::DialogInputCheck("TfrmSetupClassDictionary::InputCheck", manager, TUML::kSetupClassDictionaryCheck,
                                TUML::ClassDictionaryCheckFields(TUML::SetupApp(), m_ID, Typed()),
                                {{tbsGeneral, edtDictionaryName}, {tbsGeneral, cmbLanguage}, {tbsGeneral, memNote}});
}

// Adds the entries as one batch or not at all: if one of three chosen files causes a refusal, none
// of the three is added. Only the new entries are handed to the check, not what the list already
// holds, so an entry already listed is added again if it passes.
void TfrmSetupClassDictionary::AddToList(TListBox* list, const std::vector<AnsiString>& entries) {
  const AnsiString refusal = TUML::ListEntriesRefusal(entries);
  if (!refusal.IsEmpty()) {
    Dialogs::ShowMessage(refusal);
    return;
  }
  for (const AnsiString& entry : entries) list->GetItems()->Add(entry);
}

void TfrmSetupClassDictionary::bbtAddFileToInputListClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupClassDictionary::bbtAddFileToInputListClick")
  if (!odgInputFile->Execute()) return;
  // All chosen files are gathered before AddToList is called, so they are judged together and a
  // refusal brings up one message, not one per file.
  std::vector<AnsiString> files;
  for (int i = 0; i < odgInputFile->GetFiles()->GetCount(); ++i)
    files.push_back(odgInputFile->GetFiles()->GetStrings(i));
  AddToList(lbxInputList, files);
  ZEL_HANDLER_GUARD_END()
}

// Serves both lists, which differ only in the target and the title. An empty result means no
// folder was chosen and changes nothing.
void TfrmSetupClassDictionary::AddFolder(TListBox* list, const char* title) {
  const zelstr::CZelStr folder = CSelectDirectory::DirectOpen(/*owner=*/this, /*title=*/title,
                                                              /*initial=*/m_LastFolder.c_str());
  if (folder.Length() == 0) return;
  // Remembered before the entry is checked, so even a refused folder is where the next selection
  // starts. Both lists share this value: a source folder picked first becomes the starting point
  // for the include path.
  m_LastFolder = folder;
  AddToList(list, {AnsiString(folder.c_str())});
}

void TfrmSetupClassDictionary::bbtAddFolderToInputListClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupClassDictionary::bbtAddFolderToInputListClick")
  AddFolder(lbxInputList, "ソースファイルのあるルートフォルダの選択");
  ZEL_HANDLER_GUARD_END()
}

void TfrmSetupClassDictionary::bbtAddToIncludeListClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupClassDictionary::bbtAddToIncludeListClick")
  AddFolder(lbxIncludeList, "インクルードパスの選択");
  ZEL_HANDLER_GUARD_END()
}

void TfrmSetupClassDictionary::bbtDeleteFromInputListClick(TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmSetupClassDictionary::bbtDeleteFromInputListClick")
  TListBox* list = Sender == bbtDeleteFromInputList     ? lbxInputList
                   : Sender == bbtDeleteFromIncludeList ? lbxIncludeList
                                                        : nullptr;
  // Reached when Sender is neither delete button, for instance if the handler is called directly
  // with another object.
  if (!list) {
    Dialogs::ShowMessage("リストボックスのポインタの取得失敗");
    return;
  }
  int deleted = 0;
  // Runs from the end because deleting a row moves the later ones up. With rows 1 and 2 selected,
  // a forward loop would delete 1, find the old row 2 at index 1 and step past it; backwards, 2
  // goes first and 1 keeps its index.
  for (int i = list->GetItems()->GetCount() - 1; i >= 0; --i) {
    if (!list->GetSelected(i)) continue;
    list->GetItems()->Delete(i);
    ++deleted;
  }
  // Also covers an empty list, where the loop never runs.
  if (deleted == 0) Dialogs::ShowMessage("削除エラー：削除したい項目を選択してから削除ボタンを押して下さい。");
  ZEL_HANDLER_GUARD_END()
}
