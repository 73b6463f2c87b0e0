#pragma once
// The bottom strip of the member and class dialogs: a panel without bevel
// holding "ＯＫ(&O)" and "キャンセル(&C)", both anchored to the bottom right
// and neither the default nor the cancel button. Cancel gives mrCancel;
// OK has no modal result of its own (its handler decides).
#include "ExtCtrls.h"
#include "StdCtrls.h"

struct TOkCancelPanel {
  TPanel* panel;
  TButton* ok;
  TButton* cancel;
};

// On the form's bottom edge, the buttons at okLeft and 104 pixels further right.
TOkCancelPanel CreateOkCancelPanel(TWinControl* form, int okLeft);
