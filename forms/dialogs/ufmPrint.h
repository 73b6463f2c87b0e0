#pragma once
// The print dialog: the printer, the diagrams of one project, the page
// range, the copies and the collation, checked before it ends with 100
// (print) or 101 (preview). Its choices stay from one showing to the next.
#include <functional>
#include <vector>

#include "CSpin.h"
#include "CheckLst.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "forms/dialogs/PrintController.h"

class TfrmPrint : public TForm {
 public:
  // The modal results of the two ways out after a passed check.
  static constexpr int mrPrint = 100;
  static constexpr int mrPreview = 101;

  explicit TfrmPrint(TComponent* Owner);
  ~TfrmPrint() override;

  TGroupBox* GroupBox1;
  TLabel* Label1;
  TComboBox* cmbPrinterNames;
  TButton* btnProperty;
  TLabel* labPlace;
  TLabel* Label2;
  TGroupBox* GroupBox2;
  TRadioButton* rbtPrintRangeA;
  TRadioButton* rbtPrintRangeB;
  TLabeledEdit* ledPageFrom;
  TLabeledEdit* ledPageTo;
  TGroupBox* GroupBox3;
  TLabel* Label3;
  TCSpinEdit* sedCopies;
  TCheckBox* chbCollate;
  TImage* imgCollateOn;
  TImage* imgCollateOff;
  TGroupBox* GroupBox4;
  TCheckListBox* clbDiagrams;
  TButton* btnAllClear;
  TButton* btnAllSelect;
  TButton* btnPreview;
  TButton* btnOk;
  TButton* btnCancel;

  void FormShow(TObject* Sender);
  void cmbPrinterNamesClick(TObject* Sender);
  void btnPropertyClick(TObject* Sender);
  void ledPageFromChange(TObject* Sender);
  void chbCollateClick(TObject* Sender);
  void btnAllClearClick(TObject* Sender);
  void btnPreviewClick(TObject* Sender);
  void btnOkClick(TObject* Sender);
  // Checks the choices and stores them; true when all passed. A refusal
  // focuses the control to mend and says why in a box of the dialog's own.
  bool InputCheck();

  // The project whose diagrams the next showing offers.
  AnsiString ProjectName;
  // The range and the diagrams of the last check.
  const TUML::CPrintInfo& GetPrintInfo() const { return m_Choice.PrintInfo(); }
  TUML::CPrintInfo& GetPrintInfo() { return m_Choice.PrintInfo(); }
  // One pair per line of the diagram list.
  const std::vector<TUML::CProjectDataName>& GetDataNames() const { return m_Choice.DataNames(); }

 private:
  // The controls as the controller sees them, and back.
  TUML::CPrintView ReadView() const;
  void WriteView(const TUML::CPrintView& view);
  // Runs a step of the controller on the controls' values and gives the
  // controls what it set, also when it stopped with an error.
  bool OnView(const std::function<bool(TUML::CPrintView&)>& step);
  void Report(const TUML::CFieldRefusal& refusal);
  Controls::TWinControl* FieldControl(int field) const;

  TUML::CPrintController m_Choice;
};

// Made at start-up right after the main window; nothing reads it yet.
extern TfrmPrint* frmPrint;
