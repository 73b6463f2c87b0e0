/*
 * Builds the dialog in code, fills it from the diagram that m_ID names and passes the typed texts
 * on when OK is clicked. The constructor makes the pages, fields and buttons and hooks FormCreate,
 * which reads the diagram into m_Shown and copies that to the controls. On OK the diagram is
 * looked up again, the texts from Typed are checked, and they go to ApplyDiagramSetup together
 * with m_Shown. When any of these steps fails, no modal result is set and the dialog stays open.
 */
#include "forms/dialogs/ufmSetupDiagram.h"

#include <deque>

#include "Dialogs.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/InputCheckForm.h"
#include "forms/dialogs/SetupFormParts.h"
#include "ui/property/GeneralPropertyManager.h"

using TUML::PlaceControl;
using TUML::PlaceLabel;

TfrmSetupDiagram::TfrmSetupDiagram(TComponent* Owner, const TUML::CPrjDataID& id) : TForm(Owner), m_ID(id) {
  TUML::SetUpSetupForm(*this, "frmSetupDiagram", "ダイアグラムの設定", 402, 224);
  BuildControls();
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// The handlers reach the controls through this form's members.
TfrmSetupDiagram::~TfrmSetupDiagram() { BeforeDestruction(); }

void TfrmSetupDiagram::BuildControls() {
  pgcMain = PlaceControl<TPageControl>(this, this, "pgcMain", 4, 4, 394, 180);
  tbsGeneral = TUML::SetupPage(*this, pgcMain, "tbsGeneral", "一般");
  tbsDetail = TUML::SetupPage(*this, pgcMain, "tbsDetail", "詳細");

  PlaceLabel(this, tbsGeneral, "Label1", "ダイアグラム名", 12, 16);
  edtDiagramName = PlaceControl<TEdit>(this, tbsGeneral, "edtDiagramName", 130, 12, 246, 21);
  PlaceLabel(this, tbsGeneral, "Label2", "ダイアグラムのサイズ", 12, 52);
  PlaceLabel(this, tbsGeneral, "Label3", "縦", 142, 52);
  // Heights and widths are entered in hundreds: a 12 here stands for 1200 drawing units. This
  // class passes the text on as typed and does not multiply it.
  edtDiagramHeight = PlaceControl<TEdit>(this, tbsGeneral, "edtDiagramHeight", 160, 48, 60, 21);
  PlaceLabel(this, tbsGeneral, "Label4", "× 100", 224, 52);
  PlaceLabel(this, tbsGeneral, "Label5", "横", 142, 82);
  edtDiagramWidth = PlaceControl<TEdit>(this, tbsGeneral, "edtDiagramWidth", 160, 78, 60, 21);
  PlaceLabel(this, tbsGeneral, "Label6", "× 100", 224, 82);
  PlaceLabel(this, tbsGeneral, "Label7", "パッケージ名", 12, 118);
  cmbDiagramPackageName = PlaceControl<TComboBox>(this, tbsGeneral, "cmbDiagramPackageName", 130, 114, 246, 21);

  PlaceLabel(this, tbsDetail, "Label8", "フォントサイズ(DPI)", 12, 16);
  cmbDPI = PlaceControl<TComboBox>(this, tbsDetail, "cmbDPI", 130, 12, 80, 21);
  cmbDPI->GetItems()->Add("96");
  cmbDPI->GetItems()->Add("120");
  // Stands until FormCreate puts in the diagram's own value, and remains when the diagram cannot
  // be read.
  cmbDPI->SetText("96");
  PlaceLabel(this, tbsDetail, "Label9", "小さいフォントは96(推奨)、大きいフォントは120です。", 12, 48);
  pgcMain->SetActivePage(tbsGeneral);

  const TUML::TSetupButtons buttons = TUML::CreateSetupButtons(*this, 234, 192);
  btnOK = buttons.ok;
  btnCancel = buttons.cancel;
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
}

// The braces fill the entries by position. Height and width are both texts, so swapping them would
// still compile.
TUML::CDiagramSetupEntries TfrmSetupDiagram::Typed() const {
  return {edtDiagramName->GetText(), edtDiagramHeight->GetText(), edtDiagramWidth->GetText(),
          cmbDiagramPackageName->GetText(), cmbDPI->GetText()};
}

void TfrmSetupDiagram::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupDiagram::FormCreate")
  std::deque<AnsiString> packages;
  if (!TUML::ReadDiagramSetup(TUML::SetupApp(), m_ID, m_Shown, packages)) {
    Dialogs::ShowMessage("アクティブダイアグラムの取得に失敗");
    return;
  }
  edtDiagramName->SetText(m_Shown.Name);
  edtDiagramHeight->SetText(m_Shown.Height);
  edtDiagramWidth->SetText(m_Shown.Width);
  cmbDiagramPackageName->GetItems()->Clear();
  for (const AnsiString& package : packages) cmbDiagramPackageName->GetItems()->Add(package);
  cmbDiagramPackageName->SetSorted(true);
  cmbDiagramPackageName->SetText(m_Shown.PackageName);
  cmbDPI->SetText(m_Shown.Dpi);
  ZEL_HANDLER_GUARD_END()
}

void TfrmSetupDiagram::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSetupDiagram::btnOKClick")
  TUML::CUmlApp& app = TUML::SetupApp();
  if (!TUML::FindSetupDiagram(app, m_ID)) {
    Dialogs::ShowMessage("プロジェクトデータの取得に失敗");
    return;
  }
  CGeneralPropertyManager manager;
  if (!InputCheck(manager)) return;
  if (TUML::ApplyDiagramSetup(app, m_ID, Typed(), m_Shown)) SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}

bool TfrmSetupDiagram::InputCheck(CGeneralPropertyManager& manager) {
  // Each control is paired with the page it sits on, so moving a control to another page means
  // changing its pair here. The package name has no entry in this list.
  return TUML::DialogInputCheck("TfrmSetupDiagram::InputCheck", manager, TUML::kSetupDiagramCheck,
                                TUML::DiagramCheckFields(TUML::SetupApp(), m_ID, Typed()),
                                {{tbsGeneral, edtDiagramName},
                                 {tbsGeneral, edtDiagramHeight},
                                 {tbsGeneral, edtDiagramWidth},
                                 {tbsDetail, cmbDPI}});
}
