/*
 * Gives the setup dialogs their common look and parts: form settings, tab pages and the OK and
 * cancel buttons. The pages and buttons are owned by the form, so callers must not delete them
 * after it.
 */
#include "forms/dialogs/SetupFormParts.h"

#include <stdexcept>

#include "app/core/UmlApp.h"

namespace TUML {

// Throws instead of returning null, so callers can use the reference without a test.
CUmlApp& SetupApp() {
  if (!g_UmlApp) throw std::logic_error("SetupApp: no application");
  return *g_UmlApp;
}

void SetUpSetupForm(Forms::TForm& form, const char* name, const char* caption, int clientWidth, int clientHeight) {
  form.SetName(name);
  form.SetCaption(caption);
  form.SetBorderStyle(bsToolWindow);
  form.SetPosition(poMainFormCenter);
  form.SetColor(clBtnFace);
  form.GetFont()->SetName("ＭＳ Ｐゴシック");
  form.GetFont()->SetHeight(-12);
  form.SetClientWidth(clientWidth);
  form.SetClientHeight(clientHeight);
}

Comctrls::TTabSheet* SetupPage(Forms::TForm& form, Comctrls::TPageControl* pages, const char* name,
                               const char* caption) {
  auto* page = new TTabSheet(&form);
  page->SetName(name);
  page->SetPageControl(pages);
  page->SetCaption(caption);
  return page;
}

// With okLeft at 100, OK spans 100 to 180 and cancel starts at 184. OK gets no modal result here,
// so the dialog must handle its click and close itself once its checks pass.
TSetupButtons CreateSetupButtons(Forms::TForm& form, int okLeft, int top) {
  TButton* ok = PlaceControl<TButton>(&form, &form, "btnOK", okLeft, top, 80, 25);
  ok->SetCaption("ＯＫ(&O)");
  ok->SetDefault(true);
  TButton* cancel = PlaceControl<TButton>(&form, &form, "btnCancel", okLeft + 84, top, 80, 25);
  cancel->SetCaption("キャンセル(&C)");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  return {ok, cancel};
}

}  // namespace TUML
