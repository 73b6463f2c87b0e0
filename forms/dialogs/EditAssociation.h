#pragma once
// The modal editor of one association model: its two ends chosen by
// package and class, the rest in a property grid. It works on a copy and
// runs no command; the caller reads m_resultModel after mrOk.
#include "Forms.h"
#include "StdCtrls.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlAssociation.h"

class TZelPropertyEdit;

class TfrmEditAssociation : public TForm {
 public:
  // alwaysCheckName refuses a name the dictionary holds even when it is the
  // one the association came with (a new association).
  TfrmEditAssociation(TComponent* Owner, const TUML::CUmlAssociation& model, const TUML::CPrjDataNameID& dictionaryID,
                      bool alwaysCheckName);
  ~TfrmEditAssociation() override;

  TGroupBox* GroupBox1;
  TLabel* Label1;
  TLabel* Label2;
  TComboBox* cmbStartPackage;
  TComboBox* cmbStartClass;
  TGroupBox* GroupBox2;
  TLabel* Label3;
  TLabel* Label4;
  TComboBox* cmbEndPackage;
  TComboBox* cmbEndClass;
  TZelPropertyEdit* preEditAssociation;
  TButton* btnOK;
  TButton* btnCancel;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  // Sender is the package box whose class box follows it.
  void cmbStartPackageChange(TObject* Sender);
  void cmbStartPackageExit(TObject* Sender);
  void cmbEndPackageExit(TObject* Sender);
  void btnOKClick(TObject* Sender);

 private:
  TUML::CPrjDataNameID m_dictionaryID;
  bool m_alwaysCheckName;

 public:
  TUML::CUmlAssociation m_resultModel;
};
