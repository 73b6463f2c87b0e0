#pragma once
// The dialog that replaces the classes of one class dictionary by those of
// an XMI file, as one undo step, and lists what the run had to say. The
// caller creates it with an owner, shows it modally and releases it.
#include "Dialogs.h"
#include "Forms.h"
#include "StdCtrls.h"

class TfrmImportXMI : public Forms::TForm {
 public:
  explicit TfrmImportXMI(Classes::TComponent* Owner);

  Stdctrls::TLabel* Label3;
  Stdctrls::TMemo* Memo1;
  Stdctrls::TLabel* Label4;
  Stdctrls::TEdit* edtFilePath;
  Stdctrls::TButton* btnSaveFile;
  Stdctrls::TLabel* Label2;
  Stdctrls::TLabel* Label5;
  Stdctrls::TComboBox* cmbProject;
  Stdctrls::TLabel* Label1;
  Stdctrls::TComboBox* cmbDictionary;
  Stdctrls::TButton* btnExecute;
  Stdctrls::TButton* btnClose;
  Stdctrls::TLabel* Label6;
  Stdctrls::TMemo* memErrLog;
  Dialogs::TOpenDialog* odgOpen;

  void FormCreate(System::TObject* Sender);
  void cmbProjectChange(System::TObject* Sender);
  void btnSaveFileClick(System::TObject* Sender);
  void btnExecuteClick(System::TObject* Sender);
  void btnCloseClick(System::TObject* Sender);
};
