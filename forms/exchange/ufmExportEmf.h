#pragma once
// The dialog that saves the active diagram as an enhanced metafile, to the
// clipboard or to a file. The caller creates it with an owner, shows it
// modally and releases it; OK closes it only once the metafile is out.
#include "Dialogs.h"
#include "Forms.h"
#include "StdCtrls.h"

class TfrmExportEmf : public Forms::TForm {
 public:
  // Proposes the active diagram's stored metafile path, as it is.
  explicit TfrmExportEmf(Classes::TComponent* Owner);

  Stdctrls::TCheckBox* chkFit;
  Stdctrls::TRadioButton* rdbCB;
  Stdctrls::TRadioButton* rdbFILE;
  Stdctrls::TLabel* Label1;
  Stdctrls::TEdit* edtFile;
  Stdctrls::TButton* btnSelectFile;
  Stdctrls::TButton* btnOK;
  Stdctrls::TButton* btnCancel;
  Dialogs::TSaveDialog* sdgFile;

  void btnSelectFileClick(System::TObject* Sender);
  void btnOKClick(System::TObject* Sender);
};
