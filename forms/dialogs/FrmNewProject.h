#pragma once
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "base/string/ZelStr.h"

class TZelCheckBox;

namespace TUML {
class CNewProjectEntries;
}

// The modal dialog "新規プロジェクト作成": the new project's name and file,
// and the names and files of its class and association dictionaries. OK
// closes it only when the entries pass their checks; it makes no file and
// changes no data. The caller reads the six results after it closed.
class TfrmNewProject : public TForm {
 public:
  explicit TfrmNewProject(TComponent* Owner);
  ~TfrmNewProject() override;

  TLabel* Label1;
  TLabeledEdit* ledProjectName;
  TEdit* edtProjectDir;
  TButton* btnProjectDir;
  TLabeledEdit* ledClassDic;
  TZelCheckBox* chbClassDic;
  TEdit* edtClassDicDir;
  TButton* btnClassDicDir;
  TLabeledEdit* ledAssDic;
  TZelCheckBox* chbAssDic;
  TEdit* edtAssDicDir;
  TButton* btnAssDicDir;
  TLabel* Label2;
  TLabel* Label3;
  TButton* btnOK;
  TButton* btnCancel;

  void btnProjectDirClick(TObject* Sender);
  void btnClassDicDirClick(TObject* Sender);
  void btnAssDicDirClick(TObject* Sender);
  void btnOKClick(TObject* Sender);

  // Computed afresh from the controls each time.
  zelstr::CZelStr ProjectName() const;
  zelstr::CZelStr ProjectFileName() const;
  zelstr::CZelStr ClassDicName() const;
  zelstr::CZelStr ClassDicFileName() const;
  zelstr::CZelStr AssDicName() const;
  zelstr::CZelStr AssDicFileName() const;

 private:
  void BuildControls();
  TUML::CNewProjectEntries Entries() const;
  // The main window's save dialog for project files, proposing the text;
  // the file chosen replaces the edit's text.
  void PickFile(TEdit* edit, const AnsiString& proposed, const char* extension, int filterIndex);
  TWinControl* FieldControl(int field) const;
};
