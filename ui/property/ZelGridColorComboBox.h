#pragma once
#include "ui/docking/ZelColorComboBox.h"
#include "ui/property/ZelGridComboEditor.h"

// The grid's editor of colour cells.
class TZelGridColorComboBox : public TZelGridComboEditor<TZelColorComboBox, true> {
 public:
  explicit TZelGridColorComboBox(TComponent* AOwner) : TZelGridComboEditor(AOwner) {}
};
