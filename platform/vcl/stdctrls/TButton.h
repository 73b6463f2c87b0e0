#pragma once
#include "controls/ControlTypes.h"
#include "stdctrls/TButtonControl.h"

namespace Stdctrls {

// A push button. Clicking it sets its form's ModalResult to its own.
class TButton : public TButtonControl {
 public:
  explicit TButton(Classes::TComponent* AOwner);

  // Clicks the button as a user would.
  void Click() override;
  // Enter on the form clicks the default button, Esc the cancel button.
  bool GetDefault() const { return m_Default; }
  void SetDefault(bool isDefault);
  bool GetCancel() const { return m_Cancel; }
  void SetCancel(bool cancel) { m_Cancel = cancel; }
  Controls::TModalResult GetModalResult() const { return m_ModalResult; }
  void SetModalResult(Controls::TModalResult result) { m_ModalResult = result; }
  bool DialogKey(Controls::Word Key) override;

 protected:
  void KeyDown(Controls::Word& Key, Classes::TShiftState Shift) override;

 private:
  bool m_Default = false;
  bool m_Cancel = false;
  Controls::TModalResult m_ModalResult = Controls::mrNone;
};

}  // namespace Stdctrls

using Stdctrls::TButton;
