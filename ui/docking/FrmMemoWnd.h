#pragma once
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

// The modal window for editing one long text. Where it stood, its size and
// its two options carry over to every later memo window of the run, but
// only from a window the user confirmed with OK.
class TfrmMemoWnd : public TForm {
 public:
  explicit TfrmMemoWnd(TComponent* Owner);

  TMemo* memText;
  TPanel* Panel1;
  TButton* btnOK;
  TButton* btnCancel;
  TCheckBox* chbWordWrap;
  TCheckBox* chbTab;

  void FormShow(TObject* Sender);
  void btnOKClick(TObject* Sender);
  void btnCancelClick(TObject* Sender);
  void chbWordWrapClick(TObject* Sender);
  void chbTabClick(TObject* Sender);

  static bool m_bInit;
  static TPoint m_windowLeftTop;
  static TSize m_windowSize;
  static bool m_bWordwrap;
  static bool m_bWantTabs;
};
