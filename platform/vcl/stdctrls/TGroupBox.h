#pragma once
#include "controls/TWinControl.h"

namespace Stdctrls {

// A frame with a caption around a group of controls.
class TGroupBox : public Controls::TWinControl {
 public:
  explicit TGroupBox(Classes::TComponent* AOwner);

  AnsiString GetText() const override;
  void SetText(const AnsiString& text) override;

 private:
  AnsiString m_Caption;
};

}  // namespace Stdctrls

using Stdctrls::TGroupBox;
