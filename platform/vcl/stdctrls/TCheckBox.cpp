#include "stdctrls/TCheckBox.h"

#include <QtWidgets/QCheckBox>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"

namespace Stdctrls {

TCheckBox::TCheckBox(Classes::TComponent* AOwner) : TButtonControl(AOwner, Vcl::NewWidget<QCheckBox>()) {
  SetBounds(0, 0, 97, 17);
  auto* box = static_cast<QCheckBox*>(Widget());
  QObject::connect(box, &QCheckBox::stateChanged, box, [this] { Vcl::CallGuarded([this] { Click(); }); });
}

TCheckBoxState TCheckBox::GetState() const {
  if (!Widget()) return cbUnchecked;
  switch (static_cast<QCheckBox*>(Widget())->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
  }
}

void TCheckBox::SetState(TCheckBoxState state) {
  auto* box = static_cast<QCheckBox*>(Widget());
  if (!box) return;
  if (state == cbGrayed) box->setTristate(true);
  box->setCheckState(state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

bool TCheckBox::GetAllowGrayed() const { return Widget() && static_cast<QCheckBox*>(Widget())->isTristate(); }

void TCheckBox::SetAllowGrayed(bool allowGrayed) {
  if (Widget()) static_cast<QCheckBox*>(Widget())->setTristate(allowGrayed);
}

}  // namespace Stdctrls
