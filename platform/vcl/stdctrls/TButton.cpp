/*
 * Joins a Qt push button to its form's modal result: Qt's clicked signal, the form's dialog keys
 * and Enter on the button itself all end in Click.
 */
#include "stdctrls/TButton.h"

#include <QtWidgets/QPushButton>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "controls/VirtualKeys.h"
#include "forms/TCustomForm.h"

namespace Stdctrls {

TButton::TButton(Classes::TComponent* AOwner) : TButtonControl(AOwner, Vcl::NewWidget<QPushButton>()) {
  SetBounds(0, 0, 75, 25);
  QObject::connect(Button(), &QAbstractButton::clicked, Button(),
                   [this] { Vcl::CallGuarded([this] { Click(); }); });
}

void TButton::Click() {
  // Set before the inherited Click, so that whatever runs there finds the result in place.
  if (Forms::TCustomForm* form = Forms::GetParentForm(this)) form->SetModalResult(m_ModalResult);
  TButtonControl::Click();
}

void TButton::SetDefault(bool isDefault) {
  m_Default = isDefault;
  if (Widget()) static_cast<QPushButton*>(Widget())->setDefault(isDefault);
}

bool TButton::DialogKey(Controls::Word Key) {
  if (!((Key == VK_RETURN && m_Default) || (Key == VK_ESCAPE && m_Cancel))) return false;
  Click();
  return true;
}

void TButton::KeyDown(Controls::Word& Key, Classes::TShiftState Shift) {
  TButtonControl::KeyDown(Key, Shift);
  // Enter on a focused button clicks it, as for the default button.
  if (Key == VK_RETURN) {
    // Key is a reference: zeroing it tells the caller that the key is used up.
    Key = 0;
    Click();
  }
}

}  // namespace Stdctrls
