#pragma once
#include "StdCtrls.h"
#include "ui/property/ZelGridComboEditor.h"

// The grid's editor of combo-box cells: a fixed list.
class TZelGridComboBox : public TZelGridComboEditor<TComboBox, true> {
 public:
  explicit TZelGridComboBox(TComponent* AOwner) : TZelGridComboEditor(AOwner) {}
};
