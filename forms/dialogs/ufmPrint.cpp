/*
 * Builds the print dialog in code and carries values between its controls and m_Choice, which
 * keeps the choices and decides on them. When the form shows or a printer is picked, OnView takes
 * a snapshot of the controls with ReadView, lets the controller change it and hands the result to
 * WriteView. Preview and OK only read: InputCheck passes a snapshot to the controller, and the
 * form closes with its own modal result if nothing is refused. ProjectName must be set before a
 * showing, because FormShow finds the project by it.
 */
#include "forms/dialogs/ufmPrint.h"

#include "Dialogs.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "dialogs/MessageBox.h"
#include "forms/dialogs/FormControls.h"
#include "ui/docking/VqPrinter.h"

TfrmPrint* frmPrint = nullptr;

namespace {

TButton* MakeButton(TfrmPrint* form, Controls::TWinControl* parent, const char* name, const char* caption,
                    int left, int top, int width) {
  auto* button = TUML::PlaceControl<TButton>(form, parent, name, left, top, width, 25);
  button->SetCaption(caption);
  return button;
}

TGroupBox* MakeGroup(TfrmPrint* form, const char* name, const char* caption, int left, int top, int width,
                     int height) {
  auto* group = TUML::PlaceControl<TGroupBox>(form, form, name, left, top, width, height);
  group->SetCaption(caption);
  return group;
}

TLabeledEdit* MakePageEdit(TfrmPrint* form, Controls::TWinControl* parent, const char* name, const char* caption,
                           int top) {
  auto* edit = TUML::PlaceControl<TLabeledEdit>(form, parent, name, 32, top, 64, 22);
  edit->SetLabelPosition(lpRight);
  edit->GetEditLabel()->SetCaption(caption);
  return edit;
}

// Both collation pictures take the same place on the form, so just one may be visible at a time;
// chbCollateClick swaps them.
TImage* MakeCollatePicture(TfrmPrint* form, Controls::TWinControl* parent, const char* name,
                           const char* resource) {
  auto* image = TUML::PlaceControl<TImage>(form, parent, name, 12, 78, 96, 40);
  image->GetPicture()->GetBitmap()->LoadFromResourceName(0, resource);
  return image;
}

}  // namespace

TfrmPrint::TfrmPrint(TComponent* Owner) : TForm(Owner), m_Choice(*VqPrinter()) {
  SetName("frmPrint");
  SetCaption("印刷");
  SetBorderStyle(bsToolWindow);
  SetBorderIcons(TBorderIcons() << biSystemMenu);
  SetPosition(poOwnerFormCenter);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetClientWidth(480);
  SetClientHeight(403);
  // Tied to showing rather than to creation, so a form that is kept and shown again picks up the
  // ProjectName set in between.
  OnShow = [this](TObject* sender) { FormShow(sender); };

  GroupBox1 = MakeGroup(this, "GroupBox1", "プリンタ", 8, 4, 464, 60);
  Label1 = TUML::PlaceLabel(this, GroupBox1, "Label1", "プリンタ名(&N)", 12, 26);
  cmbPrinterNames = TUML::PlaceControl<TComboBox>(this, GroupBox1, "cmbPrinterNames", 100, 22, 252, 22);
  cmbPrinterNames->SetStyle(csDropDownList);
  // The VCL's OnClick of a combo box is the user's pick.
  cmbPrinterNames->OnSelect = [this](TObject* sender) { cmbPrinterNamesClick(sender); };
  Label1->SetFocusControl(cmbPrinterNames);
  btnProperty = MakeButton(this, GroupBox1, "btnProperty", "プロパティ(&P)", 360, 20, 92);
  btnProperty->OnClick = [this](TObject* sender) { btnPropertyClick(sender); };
  Label2 = TUML::PlaceLabel(this, GroupBox1, "Label2", "場所", 12, 46);
  Label2->SetVisible(false);
  labPlace = TUML::PlaceLabel(this, GroupBox1, "labPlace", "labPlace", 100, 46);
  labPlace->SetVisible(false);

  GroupBox2 = MakeGroup(this, "GroupBox2", "印刷範囲", 8, 70, 228, 126);
  rbtPrintRangeA = TUML::PlaceControl<TRadioButton>(this, GroupBox2, "rbtPrintRangeA", 12, 22, 200, 20);
  rbtPrintRangeA->SetCaption("すべて(&A)");
  rbtPrintRangeA->SetChecked(true);
  rbtPrintRangeB = TUML::PlaceControl<TRadioButton>(this, GroupBox2, "rbtPrintRangeB", 12, 46, 200, 20);
  rbtPrintRangeB->SetCaption("ページ指定(&G)");
  ledPageFrom = MakePageEdit(this, GroupBox2, "ledPageFrom", "ページから(&F)", 70);
  ledPageFrom->OnChange = [this](TObject* sender) { ledPageFromChange(sender); };
  ledPageTo = MakePageEdit(this, GroupBox2, "ledPageTo", "ページまで(&T)", 96);
  // Both page edits share one handler: a change in either selects the page range.
  ledPageTo->OnChange = [this](TObject* sender) { ledPageFromChange(sender); };

  GroupBox3 = MakeGroup(this, "GroupBox3", "印刷部数", 244, 70, 228, 126);
  Label3 = TUML::PlaceLabel(this, GroupBox3, "Label3", "部数(&C)", 12, 26);
  sedCopies = TUML::PlaceControl<TCSpinEdit>(this, GroupBox3, "sedCopies", 72, 22, 84, 22);
  // The printer's settings keep the copies in 16 bits.
  sedCopies->SetMinValue(1);
  sedCopies->SetMaxValue(TUML::CPrintController::kMaxCopies);
  sedCopies->SetValue(1);
  Label3->SetFocusControl(sedCopies);
  chbCollate = TUML::PlaceControl<TCheckBox>(this, GroupBox3, "chbCollate", 12, 54, 200, 20);
  chbCollate->SetCaption("部単位で印刷(&O)");
  chbCollate->OnClick = [this](TObject* sender) { chbCollateClick(sender); };
  imgCollateOn = MakeCollatePicture(this, GroupBox3, "imgCollateOn", "COLLATE_ON");
  // Matches the check box, which starts unchecked; from then on chbCollateClick keeps the two
  // pictures in step with it.
  imgCollateOn->SetVisible(false);
  imgCollateOff = MakeCollatePicture(this, GroupBox3, "imgCollateOff", "COLLATE_OFF");

  GroupBox4 = MakeGroup(this, "GroupBox4", "印刷対象", 8, 202, 464, 160);
  clbDiagrams = TUML::PlaceControl<TCheckListBox>(this, GroupBox4, "clbDiagrams", 12, 22, 356, 128);
  btnAllSelect = MakeButton(this, GroupBox4, "btnAllSelect", "全選択", 376, 22, 76);
  // Select and clear share a handler that tells them apart by Sender, so btnAllSelect must be
  // assigned before a click can arrive.
  btnAllSelect->OnClick = [this](TObject* sender) { btnAllClearClick(sender); };
  btnAllClear = MakeButton(this, GroupBox4, "btnAllClear", "全解除", 376, 52, 76);
  btnAllClear->OnClick = [this](TObject* sender) { btnAllClearClick(sender); };

  btnPreview = MakeButton(this, this, "btnPreview", "印刷プレビュー(&W)", 8, 370, 130);
  btnPreview->OnClick = [this](TObject* sender) { btnPreviewClick(sender); };
  btnOk = MakeButton(this, this, "btnOk", "OK", 304, 370, 80);
  btnOk->SetDefault(true);
  btnOk->OnClick = [this](TObject* sender) { btnOkClick(sender); };
  btnCancel = MakeButton(this, this, "btnCancel", "キャンセル", 392, 370, 80);
  btnCancel->SetCancel(true);
  // A button with a modal result closes the form by itself, so cancelling goes through neither a
  // handler nor InputCheck.
  btnCancel->SetModalResult(mrCancel);
}

TfrmPrint::~TfrmPrint() {
  // The handlers use the members: the form ends while they are whole.
  BeforeDestruction();
  // Clears the global only when it names this very form; destroying another instance leaves it
  // alone.
  if (frmPrint == this) frmPrint = nullptr;
}

// Copies the controls without judging them. Page numbers and copies are taken as text, so that
// blank or malformed input reaches the controller's check as typed. The diagrams keep their list
// order, which lets WriteView match them to the lines by index.
TUML::CPrintView TfrmPrint::ReadView() const {
  TUML::CPrintView view;
  Classes::TStrings* printers = cmbPrinterNames->GetItems();
  for (int i = 0; i < printers->GetCount(); ++i) view.printerNames.push_back(printers->GetStrings(i));
  view.printerIndex = cmbPrinterNames->GetItemIndex();
  view.pageRange = rbtPrintRangeB->GetChecked();
  view.pageFrom = ledPageFrom->GetText();
  view.pageTo = ledPageTo->GetText();
  Classes::TStrings* lines = clbDiagrams->GetItems();
  for (int i = 0; i < lines->GetCount(); ++i) view.diagrams.push_back({lines->GetStrings(i), clbDiagrams->GetChecked(i)});
  view.copiesEnabled = sedCopies->GetEnabled();
  view.copiesColor = sedCopies->GetColor();
  view.copiesText = sedCopies->GetText();
  view.collateEnabled = chbCollate->GetEnabled();
  view.collateChecked = chbCollate->GetChecked();
  return view;
}

// Puts a view into the controls, comparing it with their present state first. Lists are refilled
// and texts set only where they differ, which spares the list's state and avoids needless change
// events.
void TfrmPrint::WriteView(const TUML::CPrintView& view) {
  const TUML::CPrintView shown = ReadView();
  if (view.printerNames != shown.printerNames) {
    cmbPrinterNames->GetItems()->Clear();
    for (const AnsiString& name : view.printerNames) cmbPrinterNames->GetItems()->Add(name);
  }
  // Must follow the refill, since clearing the items also drops the selection.
  cmbPrinterNames->SetItemIndex(view.printerIndex);
  // A page text set here checks "ページ指定" through the edit's change.
  if (view.pageFrom != shown.pageFrom) ledPageFrom->SetText(view.pageFrom);
  // Both texts have to be set before the radio buttons. If the view asks for all pages but
  // pageFrom goes from "1" to "2", the edit's change checks rbtPrintRangeB, and the radio line
  // after it restores rbtPrintRangeA.
  if (view.pageTo != shown.pageTo) ledPageTo->SetText(view.pageTo);
  (view.pageRange ? rbtPrintRangeB : rbtPrintRangeA)->SetChecked(true);
  Classes::TStrings* lines = clbDiagrams->GetItems();
  // The counts are compared first, and the loop runs only while sameLines holds, so the index
  // stays inside view.diagrams. With three lines shown and two in the view, no name is compared
  // and the list is refilled.
  bool sameLines = static_cast<int>(view.diagrams.size()) == lines->GetCount();
  for (int i = 0; sameLines && i < lines->GetCount(); ++i)
    sameLines = lines->GetStrings(i) == view.diagrams[static_cast<size_t>(i)].name;
  if (!sameLines) {
    lines->Clear();
    for (const TUML::CPrintLine& line : view.diagrams) lines->Add(line.name);
  }
  // By now the list has one line per entry of view.diagrams, in the same order. The checks are set
  // even when the names were unchanged, because a step may alter the checks alone.
  for (int i = 0; i < lines->GetCount(); ++i) clbDiagrams->SetChecked(i, view.diagrams[static_cast<size_t>(i)].checked);
  sedCopies->SetEnabled(view.copiesEnabled);
  sedCopies->SetColor(view.copiesColor);
  if (view.copiesText != shown.copiesText) sedCopies->SetText(view.copiesText);
  chbCollate->SetEnabled(view.collateEnabled);
  chbCollate->SetChecked(view.collateChecked);
}

// The step works on a copy and touches no control itself. Its result is handed back as it is; the
// view is written whether that result is true or false.
bool TfrmPrint::OnView(const std::function<bool(TUML::CPrintView&)>& step) {
  TUML::CPrintView view = ReadView();
  bool result = false;
  try {
    result = step(view);
  } catch (...) {
    WriteView(view);
    // Passes the same exception on, so the handler's guard still sees it after the controls were
    // updated.
    throw;
  }
  WriteView(view);
  return result;
}

void TfrmPrint::FormShow(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPrint::FormShow")
  TUML::CUmlProject* project = g_UmlApp ? g_UmlApp->Project(ProjectName) : nullptr;
  // A missing application gives a null project, which is passed on to Show; a false result from
  // there leads to the message.
  if (!OnView([this, project](TUML::CPrintView& view) { return m_Choice.Show(view, project); })) {
    zelstr::CZelStr message;
    message.Format("プロジェクトの取得に失敗しました(%s)", ProjectName.c_str());
    ShowMessage(message);
  } else {
    // Called directly because VCL raises a check box's click only when its state changes; if
    // WriteView set the value it already had, the pictures would not be refreshed.
    chbCollateClick(chbCollate);
  }
  ZEL_HANDLER_GUARD_END()
}

void TfrmPrint::cmbPrinterNamesClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPrint::cmbPrinterNamesClick")
  OnView([this](TUML::CPrintView& view) {
    // The step has no failure to tell, so it returns true and the result of OnView is ignored
    // here.
    m_Choice.PrinterPicked(view);
    return true;
  });
  chbCollateClick(chbCollate);
  ZEL_HANDLER_GUARD_END()
}

void TfrmPrint::btnPropertyClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPrint::btnPropertyClick")
  VqPrinter()->ShowDlg(this);
  ZEL_HANDLER_GUARD_END()
}

void TfrmPrint::ledPageFromChange(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPrint::ledPageFromChange")
  rbtPrintRangeB->SetChecked(true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmPrint::chbCollateClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPrint::chbCollateClick")
  imgCollateOn->SetVisible(chbCollate->GetChecked());
  imgCollateOff->SetVisible(!chbCollate->GetChecked());
  ZEL_HANDLER_GUARD_END()
}

// The comparison with Sender is itself the new check state: true from btnAllSelect, false from
// btnAllClear. An empty list is left as it is.
void TfrmPrint::btnAllClearClick(TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmPrint::btnAllClearClick")
  for (int i = 0; i < clbDiagrams->GetItems()->GetCount(); ++i) clbDiagrams->SetChecked(i, Sender == btnAllSelect);
  ZEL_HANDLER_GUARD_END()
}

// A nonzero modal result ends the modal showing, so it is set only after a passed check; otherwise
// the dialog stays open for correction. The caller tells preview (101) from print (100) by this
// value.
void TfrmPrint::btnPreviewClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPrint::btnPreviewClick")
  if (InputCheck()) SetModalResult(mrPreview);
  ZEL_HANDLER_GUARD_END()
}

void TfrmPrint::btnOkClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPrint::btnOkClick")
  if (InputCheck()) SetModalResult(mrPrint);
  ZEL_HANDLER_GUARD_END()
}

bool TfrmPrint::InputCheck() {
  // Declared outside the guard and false from the start, so a check broken off by an exception
  // that the guard absorbs does not count as passed.
  bool passed = false;
  ZEL_GUARD_BEGIN("TfrmPrint::InputCheck")
  passed = m_Choice.Check(ReadView(), [this](const TUML::CFieldRefusal& refusal) { Report(refusal); });
  ZEL_HANDLER_GUARD_END()
  return passed;
}

// Maps a refused field to the control to focus. A field without a control gives null, and Report
// then shows its message without moving the focus.
Controls::TWinControl* TfrmPrint::FieldControl(int field) const {
  switch (field) {
    case TUML::pfPrinter: return cmbPrinterNames;
    case TUML::pfDiagrams: return clbDiagrams;
    case TUML::pfPageFrom: return ledPageFrom;
    case TUML::pfPageTo: return ledPageTo;
    case TUML::pfCopies: return sedCopies;
    default: return nullptr;
  }
}

void TfrmPrint::Report(const TUML::CFieldRefusal& refusal) {
  // CanFocus is asked first because VCL raises an exception when a disabled or hidden control is
  // focused, and WriteView can disable sedCopies. The focus moves before the box opens, so the
  // user returns to the refused field.
  if (Controls::TWinControl* control = FieldControl(refusal.Field); control && control->CanFocus()) control->SetFocus();
  zelstr::CZelStr text;
  text.Format("[%s] で以下のエラーが発生しました\n\n原因：%s", refusal.Item.c_str(), refusal.Reason.c_str());
  Vcl::MessageBox(this, text, "入力エラー", MB_OK | MB_ICONEXCLAMATION);
}
