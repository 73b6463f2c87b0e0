#pragma once
#include "controls/TWinControl.h"

class QAbstractButton;

namespace Stdctrls {

// What push buttons, check boxes and radio buttons share: a caption on a Qt
// button, whose own clicks (mouse, space key) are the control's clicks.
class TButtonControl : public Controls::TWinControl {
 public:
  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;

 protected:
  TButtonControl(Classes::TComponent* AOwner, QAbstractButton* button);
  bool ClicksFromMouse() const override { return false; }
  QAbstractButton* Button() const;

 private:
  AnsiString m_Caption;
};

}  // namespace Stdctrls

using Stdctrls::TButtonControl;
