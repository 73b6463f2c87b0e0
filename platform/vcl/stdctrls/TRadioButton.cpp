/*
 * Backs the radio button with a QRadioButton and turns its toggled signal into Click. Only the
 * button that becomes checked clicks; the one that loses its check stays silent.
 */
#include "stdctrls/TRadioButton.h"

#include <QtWidgets/QRadioButton>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"

namespace Stdctrls {

TRadioButton::TRadioButton(Classes::TComponent* AOwner)
    : TButtonControl(AOwner, Vcl::NewWidget<QRadioButton>()) {
  SetBounds(0, 0, 113, 17);
  QObject::connect(Button(), &QAbstractButton::toggled, Button(), [this](bool checked) {
    if (checked) Vcl::CallGuarded([this] { Click(); });
  });
}

bool TRadioButton::GetChecked() const { return Button() && Button()->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
  if (!Button()) return;
  // Qt refuses to uncheck the checked button of an exclusive group.
  Button()->setAutoExclusive(checked);
  Button()->setChecked(checked);
  // Exclusive again, so that checking another button can uncheck this one.
  Button()->setAutoExclusive(true);
}

}  // namespace Stdctrls
