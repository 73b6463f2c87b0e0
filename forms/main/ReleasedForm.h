#pragma once
// A form a handler shows and releases on every way out of it: the
// application frees the form once the handler's event is over.
#include <memory>

#include "Classes.h"

namespace TUML {

struct CFormRelease {
  void operator()(Classes::TComponent* form) const { form->Release(); }
};

template <class Form>
using TReleasedForm = std::unique_ptr<Form, CFormRelease>;

}  // namespace TUML
