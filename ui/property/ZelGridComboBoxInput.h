#pragma once
#include "StdCtrls.h"
#include "ui/property/ZelGridComboEditor.h"

// The grid's editor of cells with a list and free input; the grid handles
// its keys.
class TZelGridComboBoxInput : public TZelGridComboEditor<TComboBox, false> {
 public:
  explicit TZelGridComboBoxInput(TComponent* AOwner) : TZelGridComboEditor(AOwner) {}
};
