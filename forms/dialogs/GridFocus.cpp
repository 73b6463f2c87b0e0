/*
 * Makes the chosen row current when the form is shown and opens its input at the next activation.
 */
#include "forms/dialogs/GridFocus.h"

#include "Forms.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

void TGridRowFocus::Shown(Forms::TCustomForm& form, TZelPropertyEdit& edit) {
  form.SetActiveControl(edit.m_pGrid);
  edit.SetFocus(m_row, false);
  m_pending = &edit;
}

void TGridRowFocus::Activated() {
  TZelPropertyEdit* edit = m_pending;
  // Cleared before the test, so later activations leave the user's place in the grid alone.
  m_pending = nullptr;
  if (!edit || !edit->m_pGrid->CanFocus()) return;
  edit->SetFocus();
  edit->SetFocus(m_row, true);
}
