#pragma once
#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "forms/dialogs/SetupDiagramEntries.h"
#include "model/PrjDataID.h"

class CGeneralPropertyManager;

// The modal dialog "ダイアグラムの設定": a diagram's name, size (in hundreds
// of drawing units), package name and DPI, changed by OK as one step of
// history.
class TfrmSetupDiagram : public TForm {
 public:
  TfrmSetupDiagram(TComponent* Owner, const TUML::CPrjDataID& id);
  ~TfrmSetupDiagram() override;

  TPageControl* pgcMain;
  TTabSheet* tbsGeneral;
  TTabSheet* tbsDetail;
  TEdit* edtDiagramName;
  TEdit* edtDiagramHeight;
  TEdit* edtDiagramWidth;
  TComboBox* cmbDiagramPackageName;
  TComboBox* cmbDPI;
  TButton* btnOK;
  TButton* btnCancel;

  void FormCreate(TObject* Sender);
  void btnOKClick(TObject* Sender);

 private:
  void BuildControls();
  bool InputCheck(CGeneralPropertyManager& manager);
  TUML::CDiagramSetupEntries Typed() const;

  const TUML::CPrjDataID m_ID;
  // What the fields were given when the dialog opened.
  TUML::CDiagramSetupEntries m_Shown;
};
