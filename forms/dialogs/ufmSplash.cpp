/*
 * Builds the splash window in its constructor and lets the window's own timer end it. Two flags
 * answer the form's questions: m_bCanResize is true only while FormCreate fits the window to the
 * picture, and m_bCanClose turns true only in tmrMainTimer. The timer's Close then passes
 * FormCloseQuery, FormClose asks for the window to be freed, and the destructor clears frmSplash.
 */
#include "forms/dialogs/ufmSplash.h"

#include "Jpeg.h"
#include "app/core/AppVersion.h"
#include "base/log/ZelGuard.h"

TfrmSplash* frmSplash = nullptr;

namespace {

// The unit's own copy of the version text.
const AnsiString kVersion(kAppVersion);

// Only the process's first activation of a splash window repaints it.
bool g_bFirstActivate = true;

}  // namespace

TfrmSplash::TfrmSplash(TComponent* Owner) : TForm(Owner) {
  SetName("frmSplash");
  SetBorderStyle(bsNone);
  SetColor(clBlack);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  GetFont()->SetColor(clWindowText);
  SetClientWidth(558);
  SetClientHeight(378);

  imgSplash = new TImage(this);
  imgSplash->SetName("imgSplash");
  imgSplash->SetParent(this);
  imgSplash->SetBounds(0, 0, 540, 360);
  imgSplash->SetStretch(true);

  lblVersion = new TLabel(this);
  lblVersion->SetName("lblVersion");
  lblVersion->SetParent(this);
  lblVersion->SetAutoSize(false);
  lblVersion->SetBounds(400, 337, 121, 13);
  lblVersion->SetAlignment(taRightJustify);
  lblVersion->SetTransparent(true);

  tmrMain = new TTimer(this);
  tmrMain->SetName("tmrMain");
  tmrMain->SetInterval(5000);
  tmrMain->OnTimer = [this](TObject* sender) { tmrMainTimer(sender); };

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnActivate = [this](TObject* sender) { FormActivate(sender); };
  OnCanResize = [this](TObject* sender, int& width, int& height, bool& resize) {
    FormCanResize(sender, width, height, resize);
  };
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };

  ZEL_GUARD_BEGIN("TfrmSplash::TfrmSplash")
  m_bCanClose = false;
  m_bCanResize = false;
  TResourceStream stream(0, "SPLASH", RT_RCDATA);
  TJPEGImage picture;
  picture.LoadFromStream(&stream);
  // SetGraphic copies the picture, so the local one may end with this block.
  imgSplash->GetPicture()->SetGraphic(&picture);
  lblVersion->SetCaption(kVersion);
  SetCaption(AnsiString(kAppProduct) + " " + lblVersion->GetCaption());
  ZEL_HANDLER_GUARD_END()
  AfterConstruction();
}

TfrmSplash::~TfrmSplash() {
  // The handlers use the members: the form ends while they are whole.
  BeforeDestruction();
  // The end of another splash window must not clear a pointer that is not its own.
  if (frmSplash == this) frmSplash = nullptr;
}

void TfrmSplash::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSplash::FormCreate")
  m_bCanResize = true;
  // With the picture at 540 by 360 the client area becomes 542 by 362. Placed at 1, 1, the picture
  // leaves a black frame one pixel wide.
  SetClientWidth(imgSplash->GetWidth() + 2);
  SetClientHeight(imgSplash->GetHeight() + 2);
  imgSplash->SetTop(1);
  imgSplash->SetLeft(1);
  m_bCanResize = false;
  ZEL_HANDLER_GUARD_END()
}

void TfrmSplash::FormActivate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSplash::FormActivate")
  if (g_bFirstActivate) {
    g_bFirstActivate = false;
    // Repaint draws at once instead of waiting for the next paint message.
    Repaint();
  }
  ZEL_HANDLER_GUARD_END()
}

void TfrmSplash::FormCanResize(TObject*, int&, int&, bool& Resize) {
  ZEL_GUARD_BEGIN("TfrmSplash::FormCanResize")
  Resize = m_bCanResize;
  ZEL_HANDLER_GUARD_END()
}

void TfrmSplash::FormCloseQuery(TObject*, bool& CanClose) {
  ZEL_GUARD_BEGIN("TfrmSplash::FormCloseQuery")
  CanClose = m_bCanClose;
  ZEL_HANDLER_GUARD_END()
}

// The VCL's default here is to hide the form, which would leave it in memory and frmSplash set.
void TfrmSplash::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TfrmSplash::tmrMainTimer(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSplash::tmrMainTimer")
  m_bCanClose = true;
  // Close asks FormCloseQuery, so the flag has to be set first. In the other order the first tick
  // would be refused and the window would stay until the second, at ten seconds.
  Close();
  ZEL_HANDLER_GUARD_END()
}
