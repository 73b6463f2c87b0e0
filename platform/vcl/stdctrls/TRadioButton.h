#pragma once
#include "stdctrls/TButtonControl.h"

namespace Stdctrls {

// One choice of several: checking it unchecks the other radio buttons of
// its parent. OnClick fires when it becomes checked, by the program too.
class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(Classes::TComponent* AOwner);

  bool GetChecked() const;
  void SetChecked(bool checked);
};

}  // namespace Stdctrls

using Stdctrls::TRadioButton;
