#pragma once
#include "forms/TCustomForm.h"

namespace Forms {

// The form that programs derive their windows from.
class TForm : public TCustomForm {
 public:
  explicit TForm(Classes::TComponent* AOwner) : TCustomForm(AOwner) {}
};

}  // namespace Forms

using Forms::TForm;
