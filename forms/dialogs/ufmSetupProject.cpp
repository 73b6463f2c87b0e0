/*
 * Shows the active project's name for editing and renames the project on OK. The constructor
 * builds the field and the buttons and hooks the handlers; FormCreate fills the field, and
 * btnOKClick passes its text to RenameActiveProject.
 */
#include "forms/dialogs/ufmSetupProject.h"

#include "Dialogs.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/SetupFormParts.h"
#include "forms/dialogs/SetupProjectName.h"
#include "model/UmlProject.h"

TfrmSetupProject::TfrmSetupProject(TComponent* Owner) : TForm(Owner) {
  TUML::SetUpSetupForm(*this, "frmSetupProject", "プロジェクトの設定", 330, 84);
  Label1 = TUML::PlaceLabel(this, this, "Label1", "プロジェクト名", 8, 10);
  edtProjectName = TUML::PlaceControl<TEdit>(this, this, "edtProjectName", 8, 26, 314, 21);
  const TUML::TSetupButtons buttons = TUML::CreateSetupButtons(*this, 158, 54);
  btnOK = buttons.ok;
  btnCancel = buttons.cancel;
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// The handlers reach the controls through this form's members.
TfrmSetupProject::~TfrmSetupProject() { BeforeDestruction(); }

void TfrmSetupProject::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupProject::FormCreate")
  TUML::CUmlApp& app = TUML::SetupApp();
  // When the lookup gives null, the field is left as it was and only the message appears.
  if (const TUML::CUmlProject* project = app.Project(app.ActiveProjectName()))
    edtProjectName->SetText(project->GetName());
  else
    Dialogs::ShowMessage("アクティブプロジェクトの取得に失敗");
  ZEL_HANDLER_GUARD_END()
}

// When the rename returns false no modal result is set, so the dialog stays open with the typed
// text.
void TfrmSetupProject::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupProject::btnOKClick")
  if (TUML::RenameActiveProject(TUML::SetupApp(), edtProjectName->GetText())) SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}
