#pragma once
#include "Forms.h"
#include "StdCtrls.h"

// The modal dialog "プロジェクトの設定": the name of the active project,
// asked for afresh by each of its events.
class TfrmSetupProject : public TForm {
 public:
  explicit TfrmSetupProject(TComponent* Owner);
  ~TfrmSetupProject() override;

  TLabel* Label1;
  TEdit* edtProjectName;
  TButton* btnOK;
  TButton* btnCancel;

  void FormCreate(TObject* Sender);
  void btnOKClick(TObject* Sender);
};
