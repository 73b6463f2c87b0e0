#pragma once
// Controls of a dialog made in code: owned by the form, placed on their
// parent by name and bounds.
#include "StdCtrls.h"

namespace TUML {

template <class TControlClass>
TControlClass* PlaceControl(Classes::TComponent* owner, Controls::TWinControl* parent, const char* name, int left,
                            int top, int width, int height) {
  auto* control = new TControlClass(owner);
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

// A label sizes itself to its caption.
inline TLabel* PlaceLabel(Classes::TComponent* owner, Controls::TWinControl* parent, const char* name,
                          const char* caption, int left, int top) {
  auto* label = new TLabel(owner);
  label->SetName(name);
  label->SetParent(parent);
  label->SetLeft(left);
  label->SetTop(top);
  label->SetCaption(caption);
  return label;
}

}  // namespace TUML
