#pragma once
#include "controls/TWinControl.h"

class QAbstractSpinBox;
class QLineEdit;

namespace Cspin {

// An edit box for a whole number with up and down buttons. Text is what was
// typed, unchecked; Value reads it as a number kept within MinValue and
// MaxValue (MinValue when the text is no number), and setting Value writes
// the number so kept. The buttons and the arrow keys add or take
// Increment. While MinValue equals MaxValue there are no bounds.
class TCSpinEdit : public Controls::TWinControl {
 public:
  explicit TCSpinEdit(Classes::TComponent* AOwner);

  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;
  int GetValue() const;
  void SetValue(int value);
  int GetMinValue() const { return m_MinValue; }
  void SetMinValue(int value) { m_MinValue = value; }
  int GetMaxValue() const { return m_MaxValue; }
  void SetMaxValue(int value) { m_MaxValue = value; }
  int GetIncrement() const { return m_Increment; }
  void SetIncrement(int increment) { m_Increment = increment; }
  bool GetReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SelectAll();

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

  // Any change of the text, the program's included.
  Classes::TNotifyEvent OnChange;

 protected:
  virtual void Change();
  void ColorChanged() override;

 private:
  QAbstractSpinBox* SpinBox() const;
  QLineEdit* LineEdit() const;
  int CheckValue(long long value) const;
  void Step(int steps);

  int m_MinValue = 0;
  int m_MaxValue = 0;
  int m_Increment = 1;
};

}  // namespace Cspin

using Cspin::TCSpinEdit;
