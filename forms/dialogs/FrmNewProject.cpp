/*
 * Collects the names and files for a new project and lets OK close the dialog once they pass the
 * checks. The controls are the sole store of what was typed: Entries copies them into a
 * CNewProjectEntries, which works out the names and paths and makes the checks. The result methods
 * and btnOKClick all go through that copy, so the values checked and the values returned come from
 * the same rules. The browse buttons share the main window's save dialog through PickFile.
 */
#include "forms/dialogs/FrmNewProject.h"

#include <stdexcept>

#include "Dialogs.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/IProjectData.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/FormControls.h"
#include "forms/dialogs/NewProjectEntries.h"
#include "forms/dialogs/RefusalReport.h"
#include "ui/docking/ZelCheckBox.h"

using TUML::CNewProjectEntries;

namespace {

const char* const kNewProjectOwnFolderHint = "プロジェクトと異なるフォルダを使用する場合にONにしてください";

}  // namespace

// The check boxes are tied to their path edit and browse button after BuildControls, because
// AddControl needs both sides to exist. The project row has no check box, since its file is
// required in its own right.
TfrmNewProject::TfrmNewProject(TComponent* Owner) : TForm(Owner) {
  ZEL_GUARD_BEGIN("TfrmNewProject::TfrmNewProject")
  BuildControls();
  chbClassDic->AddControl(edtClassDicDir);
  chbClassDic->AddControl(btnClassDicDir);
  chbAssDic->AddControl(edtAssDicDir);
  chbAssDic->AddControl(btnAssDicDir);
  ZEL_HANDLER_GUARD_END()
}

// The handlers reach the controls through this form's members.
TfrmNewProject::~TfrmNewProject() { BeforeDestruction(); }

// Order matters in two places: the client size is set before the anchored buttons are placed, and
// the rows are made before the click handlers are attached to their buttons.
void TfrmNewProject::BuildControls() {
  SetName("frmNewProject");
  SetCaption("新規プロジェクト作成");
  SetBorderStyle(bsToolWindow);
  SetBorderIcons(TBorderIcons() << biSystemMenu << biMinimize);
  SetPosition(poMainFormCenter);
  SetColor(clBtnFace);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  // Set before OK and Cancel are placed. They are anchored right and bottom, so a later change of
  // size would move them from the bounds given below.
  SetClientWidth(600);
  SetClientHeight(176);
  SetShowHint(true);

  Label1 = TUML::PlaceControl<TLabel>(this, this, "Label1", 320, 8, 120, 12);
  Label1->SetCaption("ファイル名(フルパス)");

  // One row of the table below. The references are bound to the form's own members, so assigning
  // through a const row still fills those members. The check box is held by a pointer to the
  // member because the project row has none, which a reference could not express.
  struct TRow {
    TLabeledEdit*& name;
    const char* nameName;
    const char* label;
    const char* text;
    TZelCheckBox** box;
    const char* boxName;
    TEdit*& path;
    const char* pathName;
    TButton*& button;
    const char* buttonName;
  };
  const TRow rows[] = {
      {ledProjectName, "ledProjectName", "プロジェクト名", "Project", nullptr, "", edtProjectDir, "edtProjectDir",
       btnProjectDir, "btnProjectDir"},
      {ledClassDic, "ledClassDic", "クラス・ディクショナリ名", "Class Dictionary", &chbClassDic, "chbClassDic",
       edtClassDicDir, "edtClassDicDir", btnClassDicDir, "btnClassDicDir"},
      {ledAssDic, "ledAssDic", "関連・ディクショナリ名", "Association Dictionary", &chbAssDic, "chbAssDic",
       edtAssDicDir, "edtAssDicDir", btnAssDicDir, "btnAssDicDir"},
  };
  // The rows stand 28 apart, at 26, 54 and 82. The check boxes sit 2 lower, at 56 and 84, to
  // centre their 17 pixels on the 21 of the edits.
  int top = 26;
  for (const TRow& row : rows) {
    row.name = TUML::PlaceControl<TLabeledEdit>(this, this, row.nameName, 156, top, 145, 21);
    row.name->SetLabelPosition(lpLeft);
    row.name->GetEditLabel()->SetCaption(row.label);
    row.name->SetText(row.text);
    if (row.box) {
      *row.box = TUML::PlaceControl<TZelCheckBox>(this, this, row.boxName, 304, top + 2, 15, 17);
      (*row.box)->SetCaption("");
      (*row.box)->SetHint(kNewProjectOwnFolderHint);
    }
    row.path = TUML::PlaceControl<TEdit>(this, this, row.pathName, 320, top, 240, 21);
    row.button = TUML::PlaceControl<TButton>(this, this, row.buttonName, 564, top, 25, 21);
    row.button->SetCaption("...");
    top += 28;
  }
  btnProjectDir->OnClick = [this](TObject* sender) { btnProjectDirClick(sender); };
  btnClassDicDir->OnClick = [this](TObject* sender) { btnClassDicDirClick(sender); };
  btnAssDicDir->OnClick = [this](TObject* sender) { btnAssDicDirClick(sender); };

  Label2 = TUML::PlaceControl<TLabel>(this, this, "Label2", 12, 116, 400, 12);
  Label2->SetCaption("チェックボックスをOFFにすると、プロジェクトと同じフォルダに保存します。");
  Label3 = TUML::PlaceControl<TLabel>(this, this, "Label3", 12, 134, 400, 12);
  Label3->SetCaption("その際、ファイル名はディクショナリ名＋拡張子になります。");

  // OK has no modal result of its own, so pressing it closes nothing until btnOKClick has accepted
  // the entries. Cancel carries mrCancel and needs no handler.
  btnOK = TUML::PlaceControl<TButton>(this, this, "btnOK", 420, 144, 82, 25);
  btnOK->SetCaption("ＯＫ(&O)");
  btnOK->SetDefault(true);
  btnOK->SetAnchors(TAnchors() << akRight << akBottom);
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
  btnCancel = TUML::PlaceControl<TButton>(this, this, "btnCancel", 507, 144, 82, 25);
  btnCancel->SetCaption("キャンセル(&C)");
  btnCancel->SetCancel(true);
  btnCancel->SetModalResult(mrCancel);
  btnCancel->SetAnchors(TAnchors() << akRight << akBottom);
}

// The texts are copied raw, including a path whose check box is off. Whether that path counts is
// left to CNewProjectEntries, which gets the state of the box beside it.
CNewProjectEntries TfrmNewProject::Entries() const {
  CNewProjectEntries entries;
  entries.ProjectNameText = ledProjectName->GetText();
  entries.ProjectPathText = edtProjectDir->GetText();
  entries.ClassDicNameText = ledClassDic->GetText();
  entries.ClassDicOwnPath = chbClassDic->GetChecked();
  entries.ClassDicPathText = edtClassDicDir->GetText();
  entries.AssDicNameText = ledAssDic->GetText();
  entries.AssDicOwnPath = chbAssDic->GetChecked();
  entries.AssDicPathText = edtAssDicDir->GetText();
  return entries;
}

// This and the five methods below read the live controls, so the caller must take the results
// before it frees the form.
zelstr::CZelStr TfrmNewProject::ProjectName() const { return Entries().ProjectName(); }

zelstr::CZelStr TfrmNewProject::ProjectFileName() const { return Entries().ProjectFileName(); }

zelstr::CZelStr TfrmNewProject::ClassDicName() const { return Entries().ClassDicName(); }

zelstr::CZelStr TfrmNewProject::ClassDicFileName() const { return Entries().ClassDicFileName(); }

zelstr::CZelStr TfrmNewProject::AssDicName() const { return Entries().AssDicName(); }

zelstr::CZelStr TfrmNewProject::AssDicFileName() const { return Entries().AssDicFileName(); }

// The save dialog is shared, so name, extension and filter are set before each use and nothing is
// left over from the last one. The default extension is added to a name typed without one: "Shop"
// with "KWP" becomes "Shop.KWP". Cancelling leaves the edit as it was.
void TfrmNewProject::PickFile(TEdit* edit, const AnsiString& proposed, const char* extension, int filterIndex) {
  if (!g_MainWindowServices) throw std::logic_error("TfrmNewProject: no main window");
  Dialogs::TSaveDialog& dialog = g_MainWindowServices->ProjectSaveDialog();
  dialog.SetFileName(proposed);
  dialog.SetDefaultExt(extension);
  dialog.SetFilterIndex(filterIndex);
  if (dialog.Execute()) edit->SetText(dialog.GetFileName());
}

void TfrmNewProject::btnProjectDirClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmNewProject::btnProjectDirClick")
  const AnsiString typed = edtProjectDir->GetText();
  // With no path typed yet the project's name is proposed, so the untouched dialog offers
  // "Project". The dictionary buttons propose their path edit as it stands, even when empty.
  PickFile(edtProjectDir, typed.IsEmpty() ? ledProjectName->GetText() : typed, "KWP", 1);
  ZEL_HANDLER_GUARD_END()
}

void TfrmNewProject::btnClassDicDirClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmNewProject::btnClassDicDirClick")
  PickFile(edtClassDicDir, edtClassDicDir->GetText(), "KCD", 4);
  ZEL_HANDLER_GUARD_END()
}

void TfrmNewProject::btnAssDicDirClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmNewProject::btnAssDicDirClick")
  PickFile(edtAssDicDir, edtAssDicDir->GetText(), "KAD", 5);
  ZEL_HANDLER_GUARD_END()
}

// The entries are copied once and checked as a whole. A refusal leaves the modal result unset, so
// the dialog stays open with the message and the control of the refused field.
void TfrmNewProject::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmNewProject::btnOKClick")
  const auto projectExists = [](const zelstr::CZelStr& name) {
    // Without project data the name cannot be looked up, so this throws and does not report the
    // name as free.
    if (!g_ProjectData) throw std::logic_error("TfrmNewProject: no application");
    return g_ProjectData->ExistsProject(name);
  };
  TUML::CFieldRefusal refusal;
  if (Entries().Check(projectExists, refusal))
    SetModalResult(mrOk);
  else
    TUML::ReportRefusal(nullptr, FieldControl(refusal.Field), CNewProjectEntries::RefusalMessage(refusal));
  ZEL_HANDLER_GUARD_END()
}

// Turns the field number of a refusal into the control to point the user to. A number outside the
// list, such as the -1 a new CFieldRefusal starts with, gives null.
TWinControl* TfrmNewProject::FieldControl(int field) const {
  switch (field) {
    case CNewProjectEntries::nfProjectName:
      return ledProjectName;
    case CNewProjectEntries::nfProjectPath:
      return edtProjectDir;
    case CNewProjectEntries::nfClassDicName:
      return ledClassDic;
    case CNewProjectEntries::nfClassDicPath:
      return edtClassDicDir;
    case CNewProjectEntries::nfAssDicName:
      return ledAssDic;
    case CNewProjectEntries::nfAssDicPath:
      return edtAssDicDir;
  }
  return nullptr;
}
