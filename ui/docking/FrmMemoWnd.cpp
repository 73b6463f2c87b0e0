/*
 * Builds the memo dialog in code and ties its events to the handlers below. The constructor sets
 * the defaults for a first showing; btnOKClick copies place, size and options into the static
 * fields, and FormShow applies them to the next window. The check boxes hold the options, and
 * their click handlers carry them over to the memo.
 */
#include "ui/docking/FrmMemoWnd.h"

// While this is false the four fields below hold placeholders, which FormShow does not apply.
bool TfrmMemoWnd::m_bInit = false;
TPoint TfrmMemoWnd::m_windowLeftTop(0, 0);
TSize TfrmMemoWnd::m_windowSize(0, 0);
bool TfrmMemoWnd::m_bWordwrap = false;
bool TfrmMemoWnd::m_bWantTabs = false;

TfrmMemoWnd::TfrmMemoWnd(TComponent* Owner) : TForm(Owner) {
  SetCaption("プロパティエディタ");
  SetClientWidth(458);
  SetClientHeight(313);
  GetConstraints()->SetMinWidth(300);
  GetConstraints()->SetMinHeight(100);
  SetBorderIcons(TBorderIcons() << biSystemMenu << biMaximize);
  SetColor(clBtnFace);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetPosition(poMainFormCenter);
  OnShow = [this](TObject* sender) { FormShow(sender); };

  Panel1 = new TPanel(this);
  // The owner given to the constructor frees the control; the parent set here is the window it
  // appears in. Each control needs both.
  Panel1->SetParent(this);
  Panel1->SetHeight(37);
  Panel1->SetAlign(alBottom);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetCaption("");
  Panel1->SetTabOrder(1);

  memText = new TMemo(this);
  memText->SetParent(this);
  // Fills what the bottom panel leaves free, so the memo takes up the growth when the window is
  // resized.
  memText->SetAlign(alClient);
  memText->GetFont()->SetName("ＭＳ 明朝");
  memText->GetFont()->SetHeight(-12);
  memText->SetScrollBars(ssBoth);
  memText->SetTabOrder(0);

  btnOK = new TButton(this);
  btnOK->SetParent(Panel1);
  btnOK->SetBounds(292, 8, 75, 25);
  // Anchored right and not left, so the button follows the panel's right edge instead of
  // stretching.
  btnOK->SetAnchors(TAnchors() << akRight << akBottom);
  btnOK->SetCaption("OK(&O)");
  btnOK->SetDefault(true);
  btnOK->SetTabOrder(0);
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };

  btnCancel = new TButton(this);
  btnCancel->SetParent(Panel1);
  btnCancel->SetBounds(372, 8, 75, 25);
  btnCancel->SetAnchors(TAnchors() << akRight << akBottom);
  btnCancel->SetCaption("Cancel(&C)");
  // Esc presses this button, as Default above does for Enter.
  btnCancel->SetCancel(true);
  btnCancel->SetTabOrder(1);
  btnCancel->OnClick = [this](TObject* sender) { btnCancelClick(sender); };

  chbWordWrap = new TCheckBox(this);
  chbWordWrap->SetParent(Panel1);
  chbWordWrap->SetBounds(16, 13, 113, 17);
  chbWordWrap->SetAnchors(TAnchors() << akLeft << akBottom);
  chbWordWrap->SetCaption("右端で折り返し");
  chbWordWrap->SetChecked(true);
  chbWordWrap->SetTabOrder(2);
  chbWordWrap->OnClick = [this](TObject* sender) { chbWordWrapClick(sender); };

  chbTab = new TCheckBox(this);
  chbTab->SetParent(Panel1);
  chbTab->SetBounds(136, 13, 97, 17);
  chbTab->SetAnchors(TAnchors() << akLeft << akBottom);
  chbTab->SetCaption("TAB入力許可");
  chbTab->SetChecked(false);
  chbTab->SetTabOrder(3);
  chbTab->OnClick = [this](TObject* sender) { chbTabClick(sender); };

  // The boxes were set before their OnClick handlers were attached, so both handlers are run by
  // hand to bring the memo in line: wrapping on, tabs off.
  chbWordWrapClick(chbWordWrap);
  chbTabClick(chbTab);
}

void TfrmMemoWnd::FormShow(TObject*) {
  // Before the first OK the constructor's defaults stand.
  if (!m_bInit) return;
  // The remembered place wins over centring on the main window.
  SetPosition(poDesigned);
  // These are outer window sizes, as btnOKClick took them from GetWidth and GetHeight, not client
  // sizes.
  SetBounds(m_windowLeftTop.x, m_windowLeftTop.y, m_windowSize.cx, m_windowSize.cy);
  chbWordWrap->SetChecked(m_bWordwrap);
  chbTab->SetChecked(m_bWantTabs);
}

void TfrmMemoWnd::btnOKClick(TObject*) {
  // This ends the modal loop but does not destroy the window, so its bounds and boxes can still be
  // read below.
  SetModalResult(mrOk);
  m_bInit = true;
  m_windowLeftTop = TPoint(GetLeft(), GetTop());
  m_windowSize = TSize(GetWidth(), GetHeight());
  m_bWordwrap = chbWordWrap->GetChecked();
  m_bWantTabs = chbTab->GetChecked();
}

void TfrmMemoWnd::btnCancelClick(TObject*) { SetModalResult(mrCancel); }

void TfrmMemoWnd::chbWordWrapClick(TObject*) {
  const bool wrap = chbWordWrap->GetChecked();
  // Wrapped lines fit the memo's width, so the horizontal bar is needed only without wrapping.
  memText->SetScrollBars(wrap ? ssVertical : ssBoth);
  memText->SetWordWrap(wrap);
}

// With WantTabs on, the Tab key types a tab into the memo; otherwise it moves the focus to the
// next control.
void TfrmMemoWnd::chbTabClick(TObject*) { memText->SetWantTabs(chbTab->GetChecked()); }
