#pragma once
// The splash window: the program's picture and version, shown while the
// main window comes up and gone five seconds later. Until its timer fires it
// refuses to close, and it never changes its size except to fit the picture.
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TfrmSplash : public TForm {
 public:
  // Runs FormCreate before it returns.
  explicit TfrmSplash(TComponent* Owner);
  ~TfrmSplash() override;

  TImage* imgSplash;
  TLabel* lblVersion;
  TTimer* tmrMain;

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormCanResize(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void tmrMainTimer(TObject* Sender);

 private:
  bool m_bCanClose = false;
  bool m_bCanResize = false;
};

// The splash window while it lives; cleared when it frees itself.
extern TfrmSplash* frmSplash;
