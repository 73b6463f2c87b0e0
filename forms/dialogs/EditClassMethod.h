#pragma once
// The modal dialog that edits one member of a class (an operation, an
// attribute or a typedef) in a property grid whose rows come from the
// kind's schema. The caller fills the member field of the kind and
// m_procType, shows the dialog, reads the same field back after mrOk and
// releases the dialog.
#include <cstdint>

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "forms/dialogs/GridFocus.h"
#include "model/classes/UmlClassModelAttribute.h"
#include "model/classes/UmlClassModelMethod.h"
#include "model/classes/UmlClassModelTypedef.h"

class TZelPropertyEdit;

namespace Classes {
class TStringList;
}

class TfrmEditClassMethod : public TForm {
 public:
  explicit TfrmEditClassMethod(TComponent* Owner);
  ~TfrmEditClassMethod() override;

  TZelPropertyEdit* preEditMethod;
  TPanel* pnlBottom;
  TButton* btnOK;
  TButton* btnCancel;

  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  // False, after the reason was shown, when the grid could not be filled.
  bool SetToPropEdit(const TUML::CUmlClassModelMethod& member, TZelPropertyEdit* edit);
  bool SetToPropEdit(const TUML::CUmlClassModelAttribute& member, TZelPropertyEdit* edit);
  bool SetToPropEdit(const TUML::CUmlClassModelTypedef& member, TZelPropertyEdit* edit);
  // False, after the reason was shown, when the grid could not be read.
  bool GetToPropEdit(TUML::CUmlClassModelMethod& member, TZelPropertyEdit* edit);
  bool GetToPropEdit(TUML::CUmlClassModelAttribute& member, TZelPropertyEdit* edit);
  bool GetToPropEdit(TUML::CUmlClassModelTypedef& member, TZelPropertyEdit* edit);
  void preEditMethodQueryComboBoxItemList(const TObject* Sender, int iCol, int iRow, Classes::TStringList* ItemList,
                                          int type);
  void btnOKClick(TObject* Sender);

  // 0 operation, 1 attribute, 2 typedef.
  std::int8_t m_procType = 0;
  TUML::CUmlClassModelMethod m_method;
  TUML::CUmlClassModelAttribute m_attribute;
  TUML::CUmlClassModelTypedef m_typedef;
  // The folder whose "SchemaXml/" holds the member schemas: the program's.
  AnsiString m_schemaFolder;

 private:
  TGridRowFocus m_firstRow{1};
  template <class TMember>
  bool FillGrid(const TMember& member, TZelPropertyEdit* edit);
  template <class TMember>
  bool ReadGrid(TMember& member, TZelPropertyEdit* edit);
  template <class TMember>
  void Accept(TMember& field);
};

// The member dialog while a class info action shows it; null otherwise.
extern TfrmEditClassMethod* frmEditClassMethod;
