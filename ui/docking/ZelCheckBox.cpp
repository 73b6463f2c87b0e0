#include "ui/docking/ZelCheckBox.h"

#include "ComCtrls.h"

namespace {

// Edit boxes, memos, list boxes, combo boxes and tree views, and what derives
// from them, take the colour; relatives through a shared base do not. (Our
// owner-drawn combo box derives from the combo box here, not beside it.)
bool IsEditLike(TControl* control) {
  return dynamic_cast<TEdit*>(control) || dynamic_cast<TMemo*>(control) || dynamic_cast<TListBox*>(control) ||
         (dynamic_cast<TComboBox*>(control) && !dynamic_cast<TCustomComboBox*>(control)) ||
         dynamic_cast<TTreeView*>(control);
}

}  // namespace

void TZelCheckBox::AddControl(TControl* control) {
  if (!m_controls.insert(control).second) return;
  if (GetChecked())
    ChangeToEnabled(control);
  else
    ChangeToDisabled(control);
}

void TZelCheckBox::RemoveControl(TControl* control) {
  if (m_controls.erase(control) == 0) return;
  ChangeToEnabled(control);
}

void TZelCheckBox::Clear() {
  ApplyToAll(true);
  m_controls.clear();
}

void TZelCheckBox::ChangeToEnabled(TControl* control) { SetStatus(control, clWindow, true); }

void TZelCheckBox::ChangeToDisabled(TControl* control) { SetStatus(control, clBtnFace, false); }

void TZelCheckBox::SetStatus(TControl* control, TColor color, bool enabled) {
  if (IsEditLike(control)) control->SetColor(color);
  control->SetEnabled(enabled);
}

void TZelCheckBox::SetChecked(bool checked) {
  TCheckBox::SetChecked(checked);
  ApplyToAll(checked);
}

void TZelCheckBox::Toggle() {
  TCheckBox::Toggle();
  ApplyToAll(GetChecked());
}

void TZelCheckBox::ApplyToAll(bool enabled) {
  for (TControl* control : m_controls) {
    if (enabled)
      ChangeToEnabled(control);
    else
      ChangeToDisabled(control);
  }
}
