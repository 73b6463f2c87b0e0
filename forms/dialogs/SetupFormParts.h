#pragma once
// What the setup dialogs' forms share: the form itself (a fixed tool
// window over the main form), its pages, and the button pair under them.
#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "forms/dialogs/FormControls.h"

namespace TUML {

class CUmlApp;

// The application object the dialogs work on; std::logic_error while there
// is none.
CUmlApp& SetupApp();

// Name, caption and client size; the default font of the dialogs.
void SetUpSetupForm(Forms::TForm& form, const char* name, const char* caption, int clientWidth, int clientHeight);

// A page of pages, named and captioned.
Comctrls::TTabSheet* SetupPage(Forms::TForm& form, Comctrls::TPageControl* pages, const char* name,
                               const char* caption);

// "ＯＫ(&O)", the default button without a modal result of its own, and
// "キャンセル(&C)", the cancel button with mrCancel, side by side from okLeft.
struct TSetupButtons {
  TButton* ok;
  TButton* cancel;
};
TSetupButtons CreateSetupButtons(Forms::TForm& form, int okLeft, int top);

}  // namespace TUML
