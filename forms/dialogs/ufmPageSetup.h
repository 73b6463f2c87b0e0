#pragma once
// The modal dialog "ページ設定": how a diagram is printed (orientation,
// paper, magnification or number of sheets, margins, the header and footer
// cells, the order of the sheets), stored by OK as one step of history.
#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "forms/dialogs/PageSetupEntries.h"
#include "model/PrjDataID.h"

class CGeneralPropertyManager;

class TfrmPageSetup : public TForm {
 public:
  TfrmPageSetup(TComponent* Owner, const TUML::CPrjDataID& id);
  ~TfrmPageSetup() override;

  TPageControl* pgcMain;
  TTabSheet* tbsPage;
  TTabSheet* tbsHeaderFooter;
  TGroupBox* grpOrientation;
  TRadioButton* rbtPortrait;
  TRadioButton* rbtLandscape;
  TGroupBox* grpPaper;
  TComboBox* cmbPaperSize;
  TGroupBox* grpScaling;
  TRadioButton* rbtMagnification;
  TEdit* edtMagnification;
  TRadioButton* rbtSheets;
  TEdit* edtSheetsAcross;
  TEdit* edtSheetsDown;
  TGroupBox* grpMargins;
  // Header, footer, top, bottom, left, right.
  TEdit* edtMargins[TUML::kPageMargins];
  TGroupBox* grpPrintOrder;
  TRadioButton* rbtLeftToRight;
  TRadioButton* rbtTopToBottom;
  // Header left, centre, right, then the footer's.
  TComboBox* cmbCellTexts[TUML::kPageCells];
  TComboBox* cmbCellFonts[TUML::kPageCells];
  TEdit* edtCellSizes[TUML::kPageCells];
  TLabel* labPlaceholders;
  TButton* btnOK;
  TButton* btnCancel;

  void FormCreate(TObject* Sender);
  void btnOKClick(TObject* Sender);

 private:
  void BuildPageTab();
  void BuildHeaderFooterTab();
  void Show(const TUML::CPageSetupEntries& shown);
  TUML::CPageSetupEntries Typed() const;
  bool InputCheck(CGeneralPropertyManager& manager);
  Controls::TWinControl* FieldControl(TUML::TPageSetupField field) const;

  const TUML::CPrjDataID m_ID;
  // The page setup when the dialog opened.
  zel::CPrintPageSetup m_Shown;
};
