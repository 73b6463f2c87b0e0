#pragma once
#include "StdCtrls.h"

// The "..." button of memo cells. Arrow and Page keys close it and move the
// grid's current cell; a click or Space opens the memo window.
class TZelGridButton : public TButton {
 public:
  explicit TZelGridButton(TComponent* AOwner) : TButton(AOwner) {}

 protected:
  void KeyDown(Word& Key, TShiftState Shift) override;
};
