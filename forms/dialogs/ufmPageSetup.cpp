/*
 * Edits the print page setup of one diagram, which is known by its id, on two tab pages. Values
 * pass through CPageSetupEntries, the form's contents as text, indexes and flags: FormCreate
 * converts the diagram's setup and has Show write it to the controls, and btnOKClick collects it
 * again with Typed. InputCheck must accept the entries before TakePageSetup combines them with
 * m_Shown and ApplyPageSetup puts them on the diagram. Margins and header and footer cells live in
 * arrays, whose index order the layout tables, Show, Typed and FieldControl share.
 */
#include "forms/dialogs/ufmPageSetup.h"

#include <deque>
#include <string>

#include "Dialogs.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/InputCheckForm.h"
#include "forms/dialogs/SetupFormParts.h"
#include "forms/main/FontNameList.h"
#include "forms/print/PrintLayout.h"
#include "model/UmlDgmBase.h"
#include "ui/property/GeneralPropertyManager.h"

using TUML::PlaceControl;
using TUML::PlaceLabel;

namespace pagesetupform {

// Radio buttons exclude one another within their parent, so each pair of choices needs a group box
// of its own.
TGroupBox* PageSetupGroup(TForm* form, Controls::TWinControl* parent, const char* name, const char* caption,
                          int left, int top, int width, int height) {
  auto* group = PlaceControl<TGroupBox>(form, parent, name, left, top, width, height);
  group->SetCaption(caption);
  return group;
}

TRadioButton* PageSetupRadio(TForm* form, Controls::TWinControl* parent, const char* name, const char* caption,
                             int left, int top, int width) {
  auto* button = PlaceControl<TRadioButton>(form, parent, name, left, top, width, 20);
  button->SetCaption(caption);
  return button;
}

// A number field with its caption before it.
TEdit* PageSetupNumber(TForm* form, Controls::TWinControl* parent, const std::string& name, const char* caption,
                       int left, int top) {
  // The name is the common stem: "MarginTop" gives labMarginTop and edtMarginTop. The label sits 4
  // pixels lower so that its text lines up with the text in the edit.
  PlaceLabel(form, parent, ("lab" + name).c_str(), caption, left, top + 4);
  return PlaceControl<TEdit>(form, parent, ("edt" + name).c_str(), left + 48, top, 48, 22);
}

}  // namespace pagesetupform

using namespace pagesetupform;

// The pages must exist before the tab builders put controls on them. OnCreate is set at the end,
// when the controls that FormCreate fills are in place.
TfrmPageSetup::TfrmPageSetup(TComponent* Owner, const TUML::CPrjDataID& id) : TForm(Owner), m_ID(id) {
  TUML::SetUpSetupForm(*this, "frmPageSetup", "ページ設定", 520, 420);
  pgcMain = PlaceControl<TPageControl>(this, this, "pgcMain", 4, 4, 512, 376);
  tbsPage = TUML::SetupPage(*this, pgcMain, "tbsPage", "ページ");
  tbsHeaderFooter = TUML::SetupPage(*this, pgcMain, "tbsHeaderFooter", "ヘッダ・フッタ");
  BuildPageTab();
  BuildHeaderFooterTab();
  pgcMain->SetActivePage(tbsPage);
  const TUML::TSetupButtons buttons = TUML::CreateSetupButtons(*this, 352, 388);
  btnOK = buttons.ok;
  btnCancel = buttons.cancel;
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// The handlers reach the controls through this form's members.
TfrmPageSetup::~TfrmPageSetup() { BeforeDestruction(); }

void TfrmPageSetup::BuildPageTab() {
  grpOrientation = PageSetupGroup(this, tbsPage, "grpOrientation", "印刷の向き", 8, 8, 140, 72);
  // The letters after & are keyboard shortcuts. P, L, Z, M, S, R and T are used on this page, O
  // and C by the buttons below, so a new control needs another letter.
  rbtPortrait = PageSetupRadio(this, grpOrientation, "rbtPortrait", "縦(&P)", 12, 20, 110);
  rbtLandscape = PageSetupRadio(this, grpOrientation, "rbtLandscape", "横(&L)", 12, 44, 110);

  grpPaper = PageSetupGroup(this, tbsPage, "grpPaper", "用紙", 156, 8, 340, 72);
  TLabel* paper = PlaceLabel(this, grpPaper, "labPaperSize", "用紙サイズ(&Z)", 12, 30);
  cmbPaperSize = PlaceControl<TComboBox>(this, grpPaper, "cmbPaperSize", 110, 26, 164, 22);
  cmbPaperSize->SetStyle(csDropDownList);
  // Items are added in the order of PaperSizes(), because Show and Typed exchange the paper as an
  // index into this list. An entry A4 of 210 by 297 would read "A4 (210 x 297 mm)".
  for (const TUML::CPaperSize& size : TUML::PaperSizes())
    cmbPaperSize->GetItems()->Add((std::string(size.Name) + " (" + std::to_string(size.WidthMM) + " x " +
                                   std::to_string(size.HeightMM) + " mm)")
                                      .c_str());
  // A label cannot take the focus itself, so its shortcut Z is passed on to the box.
  paper->SetFocusControl(cmbPaperSize);

  grpScaling = PageSetupGroup(this, tbsPage, "grpScaling", "拡大縮小印刷", 8, 86, 488, 88);
  rbtMagnification = PageSetupRadio(this, grpScaling, "rbtMagnification", "倍率指定印刷(&M)", 12, 24, 140);
  edtMagnification = PlaceControl<TEdit>(this, grpScaling, "edtMagnification", 160, 22, 56, 22);
  PlaceLabel(this, grpScaling, "labPercent", "%", 222, 26);
  rbtSheets = PageSetupRadio(this, grpScaling, "rbtSheets", "枚数指定印刷(&S)", 12, 56, 140);
  PlaceLabel(this, grpScaling, "labSheetsAcross", "横", 160, 60);
  edtSheetsAcross = PlaceControl<TEdit>(this, grpScaling, "edtSheetsAcross", 180, 56, 44, 22);
  PlaceLabel(this, grpScaling, "labSheetsDown", "枚 × 縦", 232, 60);
  edtSheetsDown = PlaceControl<TEdit>(this, grpScaling, "edtSheetsDown", 290, 56, 44, 22);
  PlaceLabel(this, grpScaling, "labSheets", "枚", 340, 60);

  grpMargins = PageSetupGroup(this, tbsPage, "grpMargins", "余白 (mm)", 8, 180, 488, 88);
  struct Margin {
    const char* name;
    const char* caption;
    int left, top;
  };
  // The order is the index order of edtMargins, which FieldControl reaches as an offset from
  // pfMargin. Reordering the rows here alone would put values under the wrong captions; to move a
  // field, change its coordinates instead.
  const Margin margins[TUML::kPageMargins] = {{"MarginHeader", "ヘッダ", 12, 22},  {"MarginFooter", "フッタ", 12, 54},
                                              {"MarginTop", "上", 172, 22},        {"MarginBottom", "下", 172, 54},
                                              {"MarginLeft", "左", 332, 22},       {"MarginRight", "右", 332, 54}};
  for (int m = 0; m < TUML::kPageMargins; ++m)
    edtMargins[m] = PageSetupNumber(this, grpMargins, margins[m].name, margins[m].caption, margins[m].left,
                                    margins[m].top);

  grpPrintOrder = PageSetupGroup(this, tbsPage, "grpPrintOrder", "印刷順序", 8, 274, 488, 64);
  rbtLeftToRight = PageSetupRadio(this, grpPrintOrder, "rbtLeftToRight", "左から右(&R)", 12, 26, 160);
  rbtTopToBottom = PageSetupRadio(this, grpPrintOrder, "rbtTopToBottom", "上から下(&T)", 180, 26, 160);
}

void TfrmPageSetup::BuildHeaderFooterTab() {
  PlaceLabel(this, tbsHeaderFooter, "labCellText", "文字列", 96, 8);
  PlaceLabel(this, tbsHeaderFooter, "labCellFont", "フォント", 324, 8);
  PlaceLabel(this, tbsHeaderFooter, "labCellSize", "サイズ", 452, 8);
  // Rows and keys run in parallel, header cells 0 to 2 and footer cells 3 to 5, and their index is
  // also that of the cell arrays in CPageSetupEntries.
  static const char* const rows[TUML::kPageCells] = {"ヘッダ（左）", "ヘッダ（中央）", "ヘッダ（右）",
                                                     "フッタ（左）", "フッタ（中央）", "フッタ（右）"};
  static const char* const keys[TUML::kPageCells] = {"HeaderLeft", "HeaderCenter", "HeaderRight",
                                                     "FooterLeft", "FooterCenter", "FooterRight"};
  // The font names are fetched once and reused for the six font boxes.
  std::deque<AnsiString> fonts;
  GetFontNameList(fonts);
  for (int c = 0; c < TUML::kPageCells; ++c) {
    // Rows are 26 pixels apart, with 6 more between header and footer: the third row stands at 80,
    // the fourth at 28 + 78 + 6 = 112.
    const int top = 28 + c * 26 + (c >= 3 ? 6 : 0);
    const std::string key = keys[c];
    PlaceLabel(this, tbsHeaderFooter, ("lab" + key).c_str(), rows[c], 8, top + 4);
    // Unlike the paper box, the text and font boxes keep their default style and can be typed in,
    // so their lists are suggestions and Typed reads the text, not the index.
    cmbCellTexts[c] = PlaceControl<TComboBox>(this, tbsHeaderFooter, ("cmb" + key + "Text").c_str(), 96, top, 220, 22);
    for (const char* text : TUML::ReadyMadeCellTexts()) cmbCellTexts[c]->GetItems()->Add(text);
    cmbCellFonts[c] = PlaceControl<TComboBox>(this, tbsHeaderFooter, ("cmb" + key + "Font").c_str(), 324, top, 120, 22);
    for (const AnsiString& font : fonts) cmbCellFonts[c]->GetItems()->Add(font);
    edtCellSizes[c] = PlaceControl<TEdit>(this, tbsHeaderFooter, ("edt" + key + "Size").c_str(), 452, top, 44, 22);
  }
  PlaceLabel(this, tbsHeaderFooter, "labPlaceholderTitle", "文字列に使える置換文字:", 8, 196);
  labPlaceholders = PlaceLabel(this, tbsHeaderFooter, "labPlaceholders", "", 16, 214);
  labPlaceholders->SetCaption(TUML::PlaceholderHelp());
}

// Checks one button of each pair and leaves it to the group box to clear the other. The fields of
// both scaling modes are filled, whichever mode is chosen.
void TfrmPageSetup::Show(const TUML::CPageSetupEntries& shown) {
  (shown.Landscape ? rbtLandscape : rbtPortrait)->SetChecked(true);
  cmbPaperSize->SetItemIndex(shown.Paper);
  (shown.ToSheets ? rbtSheets : rbtMagnification)->SetChecked(true);
  edtMagnification->SetText(shown.Magnification);
  edtSheetsAcross->SetText(shown.SheetsAcross);
  edtSheetsDown->SetText(shown.SheetsDown);
  for (int m = 0; m < TUML::kPageMargins; ++m) edtMargins[m]->SetText(shown.Margins[m]);
  for (int c = 0; c < TUML::kPageCells; ++c) {
    cmbCellTexts[c]->SetText(shown.CellTexts[c]);
    cmbCellFonts[c]->SetText(shown.CellFonts[c]);
    edtCellSizes[c]->SetText(shown.CellSizes[c]);
  }
  (shown.TopToBottom ? rbtTopToBottom : rbtLeftToRight)->SetChecked(true);
}

// The counterpart of Show: a new entry has to be added to both. Numbers are taken as raw text
// without conversion, so this can run on input that has not been checked yet.
TUML::CPageSetupEntries TfrmPageSetup::Typed() const {
  TUML::CPageSetupEntries typed;
  typed.Landscape = rbtLandscape->GetChecked();
  typed.Paper = cmbPaperSize->GetItemIndex();
  // One button of the pair is enough to read, since the other holds the opposite.
  typed.ToSheets = rbtSheets->GetChecked();
  typed.Magnification = edtMagnification->GetText();
  typed.SheetsAcross = edtSheetsAcross->GetText();
  typed.SheetsDown = edtSheetsDown->GetText();
  for (int m = 0; m < TUML::kPageMargins; ++m) typed.Margins[m] = edtMargins[m]->GetText();
  for (int c = 0; c < TUML::kPageCells; ++c) {
    typed.CellTexts[c] = cmbCellTexts[c]->GetText();
    typed.CellFonts[c] = cmbCellFonts[c]->GetText();
    typed.CellSizes[c] = edtCellSizes[c]->GetText();
  }
  typed.TopToBottom = rbtTopToBottom->GetChecked();
  return typed;
}

void TfrmPageSetup::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPageSetup::FormCreate")
  const TUML::CUmlDgmBase* diagram = TUML::SetupApp().GetUmlDgm(m_ID);
  // After the message the dialog stays open with unfilled fields; OK looks the diagram up again
  // and refuses if it is still not there.
  if (!diagram) {
    Dialogs::ShowMessage("アクティブダイアグラムの取得に失敗");
    return;
  }
  // Kept in the form because btnOKClick hands it to TakePageSetup together with the typed entries.
  m_Shown = diagram->GetPrintPageSetup();
  Show(TUML::ShowPageSetup(m_Shown));
  ZEL_HANDLER_GUARD_END()
}

void TfrmPageSetup::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmPageSetup::btnOKClick")
  TUML::CUmlApp& app = TUML::SetupApp();
  if (!app.GetUmlDgm(m_ID)) {
    Dialogs::ShowMessage("プロジェクトデータの取得に失敗");
    return;
  }
  CGeneralPropertyManager manager;
  // Has to come before TakePageSetup, which would otherwise receive text that may be no number.
  if (!InputCheck(manager)) return;
  // Typed reads the controls a second time here, after InputCheck made its own reading. When
  // ApplyPageSetup returns false, no modal result is set and the dialog stays open.
  if (TUML::ApplyPageSetup(app, m_ID, TUML::TakePageSetup(Typed(), m_Shown))) SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}

// Maps a field number to its control. The three single fields are named in the switch; the others
// form blocks that begin at pfMargin, pfCellText, pfCellFont and pfCellSize, and the distance from
// the start of the block is the array index.
Controls::TWinControl* TfrmPageSetup::FieldControl(TUML::TPageSetupField field) const {
  switch (field) {
    case TUML::pfMagnification: return edtMagnification;
    case TUML::pfSheetsAcross: return edtSheetsAcross;
    case TUML::pfSheetsDown: return edtSheetsDown;
    default: break;
  }
  // The tests must go upwards through the blocks, as each one relies on the earlier ones having
  // failed. pfCellFont + 4 passes the first two and gives cmbCellFonts[4], the font of the centre
  // footer.
  if (field < TUML::pfCellText) return edtMargins[field - TUML::pfMargin];
  if (field < TUML::pfCellFont) return cmbCellTexts[field - TUML::pfCellText];
  if (field < TUML::pfCellSize) return cmbCellFonts[field - TUML::pfCellFont];
  return edtCellSizes[field - TUML::pfCellSize];
}

// PageSetupCheckFields fills fieldOf beside the fields it returns, and places gets one entry per
// element in that order, so that a refused field can be matched with its page and control.
bool TfrmPageSetup::InputCheck(CGeneralPropertyManager& manager) {
  std::vector<TUML::TPageSetupField> fieldOf;
  const std::vector<TUML::CInputCheckField> fields = TUML::PageSetupCheckFields(Typed(), fieldOf);
  std::vector<TUML::CInputCheckPlace> places;
  // Fields numbered below pfCellText belong to the first page and the rest to the second, so a new
  // field has to get its number on the right side of pfCellText.
  for (TUML::TPageSetupField field : fieldOf)
    places.push_back({field < TUML::pfCellText ? tbsPage : tbsHeaderFooter, FieldControl(field)});
  return TUML::DialogInputCheck("TfrmPageSetup::InputCheck", manager, TUML::kPageSetupCheck, fields, places);
}
