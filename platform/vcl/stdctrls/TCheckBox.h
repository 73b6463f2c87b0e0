#pragma once
#include "stdctrls/StdCtrlsTypes.h"
#include "stdctrls/TButtonControl.h"

namespace Stdctrls {

// A check box. OnClick fires on every change of its state, the program's
// included, as in the VCL.
class TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(Classes::TComponent* AOwner);
  ~TCheckBox() override;

  bool GetChecked() const { return GetState() == cbChecked; }
  virtual void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState() const;
  void SetState(TCheckBoxState state);
  // Whether the user's clicks pass through the grey state.
  bool GetAllowGrayed() const;
  void SetAllowGrayed(bool allowGrayed);

 protected:
  // The user's click (mouse or Space): the next state, through the grey
  // one when AllowGrayed.
  virtual void Toggle();

 private:
  friend class TCheckBoxWidget;
};

}  // namespace Stdctrls

using Stdctrls::TCheckBox;
