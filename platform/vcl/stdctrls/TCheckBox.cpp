/*
 * Ties a Qt check box to a control that picks the next state itself. A user's click reaches
 * nextCheckState, which calls Toggle and through it SetState; the stateChanged signal that follows
 * calls Click. A state set by the program therefore clicks too, but only when it really changes.
 * The state is held by the widget alone.
 */
#include "stdctrls/TCheckBox.h"

#include <QtWidgets/QCheckBox>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"

namespace Stdctrls {

// Qt changes the state of a clicked box itself; the control's Toggle does it here.
class TCheckBoxWidget : public QCheckBox {
 public:
  // Null before the control is attached and after it is destroyed; Qt's own stepping applies then.
  TCheckBox* m_Control = nullptr;

 protected:
  void nextCheckState() override {
    if (m_Control)
      Vcl::CallGuarded([this] { m_Control->Toggle(); });
    else
      QCheckBox::nextCheckState();
  }
};

TCheckBox::TCheckBox(Classes::TComponent* AOwner) : TButtonControl(AOwner, Vcl::NewWidget<TCheckBoxWidget>()) {
  SetBounds(0, 0, 97, 17);
  auto* box = static_cast<TCheckBoxWidget*>(Widget());
  box->m_Control = this;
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
  // Graying a box thus also turns AllowGrayed on, and it stays on afterwards.
  if (state == cbGrayed) box->setTristate(true);
  box->setCheckState(state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

TCheckBox::~TCheckBox() {
  if (Widget()) static_cast<TCheckBoxWidget*>(Widget())->m_Control = nullptr;
}

void TCheckBox::Toggle() {
  switch (GetState()) {
    // With graying allowed the cycle is unchecked, grayed, checked, unchecked.
    case cbUnchecked: SetState(GetAllowGrayed() ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

bool TCheckBox::GetAllowGrayed() const { return Widget() && static_cast<QCheckBox*>(Widget())->isTristate(); }

void TCheckBox::SetAllowGrayed(bool allowGrayed) {
  if (Widget()) static_cast<QCheckBox*>(Widget())->setTristate(allowGrayed);
}

}  // namespace Stdctrls
