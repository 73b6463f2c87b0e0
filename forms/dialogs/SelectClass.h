#pragma once
// The small modal chooser of a package and a class of the project's class
// dictionaries, for a class box that no dictionary holds. It checks
// nothing: the caller reads the two texts after mrOk.
#include "Forms.h"
#include "StdCtrls.h"
#include "model/PrjDataID.h"

class TfrmSelectClass : public TForm {
 public:
  // Centred on position (a screen point), or on the owner form when there
  // is none. className and packageName are the class box's own, kept.
  TfrmSelectClass(TComponent* Owner, const TUML::CPrjDataNameID& dictionaryID, const TPoint* position,
                  AnsiString className, AnsiString packageName);
  ~TfrmSelectClass() override;

  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TComboBox* cmbPackage;
  TComboBox* cmbClass;
  TButton* btnOK;
  TButton* btnCancel;

  AnsiString SelectedClassName() const { return cmbClass->GetText(); }
  AnsiString SelectedPackageName() const { return cmbPackage->GetText(); }

  void FormCreate(TObject* Sender);
  void cmbPackageChange(TObject* Sender);
  void btnOKClick(TObject* Sender);

 private:
  TUML::CPrjDataNameID m_dictionaryID;
  AnsiString m_className;
  AnsiString m_packageName;
};
