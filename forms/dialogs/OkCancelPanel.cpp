/*
 * Builds the bottom strip of a dialog: the form owns the panel and both buttons, while the panel
 * is the buttons' parent.
 */
#include "forms/dialogs/OkCancelPanel.h"

namespace {

TButton* NewBottomButton(TWinControl* form, TPanel* panel, const char* name, const char* caption, int left) {
  auto* button = new TButton(form);
  button->SetName(name);
  button->SetParent(panel);
  // 8 pixels above and 25 high leave 8 below in the 41-pixel panel; 92 wide leaves 12 between the
  // buttons.
  button->SetBounds(left, 8, 92, 25);
  button->SetAnchors(TAnchors() << akRight << akBottom);
  button->SetCaption(caption);
  return button;
}

}  // namespace

TOkCancelPanel CreateOkCancelPanel(TWinControl* form, int okLeft) {
  auto* panel = new TPanel(form);
  panel->SetName("pnlBottom");
  panel->SetParent(form);
  panel->SetAlign(alBottom);
  panel->SetHeight(41);
  panel->SetBevelOuter(bvNone);
  // Setting the name can make it the caption too, so the caption is cleared afterwards.
  panel->SetCaption("");
  TButton* ok = NewBottomButton(form, panel, "btnOK", "ＯＫ(&O)", okLeft);
  TButton* cancel = NewBottomButton(form, panel, "btnCancel", "キャンセル(&C)", okLeft + 104);
  cancel->SetModalResult(mrCancel);
  return {panel, ok, cancel};
}
