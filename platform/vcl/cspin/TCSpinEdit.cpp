/*
 * Runs a numeric edit box on a Qt spin box that has been stripped of its own number handling. The
 * text in the line edit is the sole store of the value: reading parses and bounds it, while
 * setting and stepping write a bounded number back as text. Qt's step requests come through a
 * callback to the control, and text changes come back through a signal that ends in OnChange.
 * Handlers may destroy the control, so event handling checks that it still lives.
 */
#include "cspin/TCSpinEdit.h"

#include <QtCore/QEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <climits>
#include <functional>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "bridge/QtGraphics.h"
#include "bridge/QtInput.h"
#include "bridge/QtText.h"
#include "sysutils/SysUtilsIntegers.h"
#include "sysutils/SysUtilsNumbers.h"

namespace Cspin {
namespace {

// A spin box that takes any text as typed and leaves the steps to its control.
class TSpinBox : public QAbstractSpinBox {
 public:
  // Set by the control's constructor; while empty, steps do nothing.
  std::function<void(int)> stepped;

  // Makes Qt's protected lineEdit() reachable for the control.
  QLineEdit* Line() const { return lineEdit(); }
  void stepBy(int steps) override {
    if (stepped) stepped(steps);
  }

 protected:
  // Accepting everything, with an empty fixup, keeps Qt from refusing or rewriting half-typed or
  // non-numeric text.
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
  void fixup(QString&) const override {}
  // Both directions stay enabled even at a bound, since the bounds are known to the control and
  // CheckValue holds the number there.
  StepEnabled stepEnabled() const override {
    return isReadOnly() ? StepNone : StepEnabled(StepUpEnabled | StepDownEnabled);
  }
};

}  // namespace

TCSpinEdit::TCSpinEdit(Classes::TComponent* AOwner) : TWinControl(AOwner, Vcl::NewWidget<TSpinBox>()) {
  SetTabStop(true);
  SetColor(Graphics::clWindow);
  auto* box = static_cast<TSpinBox*>(SpinBox());
  box->setKeyboardTracking(true);
  box->stepped = [this](int steps) { Vcl::CallGuarded([this, steps] { Step(steps); }); };
  QObject::connect(box->Line(), &QLineEdit::textChanged, box, [this] { Vcl::CallGuarded([this] { Change(); }); });
  SetBounds(0, 0, 121, 22);
  // The signal is connected by now, so this can already run Change; OnChange is still empty then.
  SetText(AnsiString("0"));
}

QAbstractSpinBox* TCSpinEdit::SpinBox() const { return static_cast<QAbstractSpinBox*>(Widget()); }

QLineEdit* TCSpinEdit::LineEdit() const {
  return Widget() ? static_cast<TSpinBox*>(Widget())->Line() : nullptr;
}

AnsiString TCSpinEdit::GetText() const { return LineEdit() ? Vcl::ToAnsiString(LineEdit()->text()) : AnsiString(); }

void TCSpinEdit::SetText(const AnsiString& text) {
  if (LineEdit()) LineEdit()->setText(Vcl::ToQString(text));
}

// Takes a long long so that sums beyond int are bounded rather than wrapped. With equal bounds
// only the int range applies: 99999999999 becomes INT_MAX.
int TCSpinEdit::CheckValue(long long value) const {
  if (m_MinValue != m_MaxValue) value = std::clamp<long long>(value, m_MinValue, m_MaxValue);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Leaves the text alone: with bounds 0 to 100, a typed "150" reads as 100 but stays on show.
int TCSpinEdit::GetValue() const {
  try {
    return CheckValue(Sysutils::StrToInt64(GetText()));
  } catch (...) {
    return m_MinValue;
  }
}

void TCSpinEdit::SetValue(int value) { SetText(Sysutils::IntToStr(CheckValue(value))); }

void TCSpinEdit::Step(int steps) {
  if (GetReadOnly()) return;
  // Widened before multiplying, so the sum cannot overflow. With bounds 0 to 10, value 9 and
  // increment 5, one step up gives 14, kept as 10.
  SetText(Sysutils::IntToStr(CheckValue(static_cast<long long>(GetValue()) + static_cast<long long>(steps) * m_Increment)));
}

bool TCSpinEdit::GetReadOnly() const { return SpinBox() && SpinBox()->isReadOnly(); }

void TCSpinEdit::SetReadOnly(bool readOnly) {
  if (SpinBox()) SpinBox()->setReadOnly(readOnly);
}

void TCSpinEdit::SelectAll() {
  if (LineEdit()) LineEdit()->selectAll();
}

bool TCSpinEdit::WidgetEvent(QWidget* widget, QEvent* event) {
  // Taken before the base class runs, as a handler called there may delete this control; after
  // that no member may be touched.
  const auto life = LifeToken();
  if (TWinControl::WidgetEvent(widget, event) || life.expired()) return true;
  // Timers are let through because the repeat of a held button runs on them.
  if (!Vcl::IsUserInput(*event) && event->type() != QEvent::Timer) return false;
  // Typing, the arrows and their repeat change the text, whose handler may
  // end the control: the box handles them while the control can tell.
  Vcl::HandleInWidget(widget, event);
  return true;
}

void TCSpinEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCSpinEdit::ColorChanged() {
  if (!Widget()) return;
  QPalette palette = Widget()->palette();
  // Base is the palette role behind editable text; the other colours are kept.
  palette.setColor(QPalette::Base, Vcl::ToQColor(GetColor()));
  Widget()->setPalette(palette);
}

}  // namespace Cspin
