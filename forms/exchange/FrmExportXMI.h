#pragma once
// The dialog that writes the class dictionaries of an open project as one
// XMI file. The caller creates it with an owner, shows it modally and
// releases it; it stays open after each export.
#include "Dialogs.h"
#include "Forms.h"
#include "StdCtrls.h"

class TfrmExportXMI : public Forms::TForm {
 public:
  explicit TfrmExportXMI(Classes::TComponent* Owner);

  Stdctrls::TLabel* Label1;
  Stdctrls::TMemo* Memo1;
  Stdctrls::TLabel* Label5;
  Stdctrls::TComboBox* cmbProject;
  Stdctrls::TLabel* Label2;
  Stdctrls::TEdit* Edit1;
  Stdctrls::TLabel* Label3;
  Stdctrls::TEdit* Edit2;
  Stdctrls::TLabel* Label4;
  Stdctrls::TEdit* edtFilePath;
  Stdctrls::TButton* btnSaveFile;
  Stdctrls::TButton* btnExecute;
  Stdctrls::TButton* btnClose;
  Dialogs::TSaveDialog* sdgFile;

  void FormCreate(System::TObject* Sender);
  void btnSaveFileClick(System::TObject* Sender);
  void btnExecuteClick(System::TObject* Sender);
  void btnCloseClick(System::TObject* Sender);
};
