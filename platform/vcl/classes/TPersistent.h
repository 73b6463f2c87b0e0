#pragma once
#include "system/TObject.h"

namespace Classes {

// An object whose state can be copied from another with Assign.
class TPersistent : public System::TObject {
 public:
  // Copies Source's state; the base asks Source to AssignTo this object and
  // fails with EConvertError when neither side knows the other's class.
  virtual void Assign(TPersistent* Source);

 protected:
  virtual void AssignTo(TPersistent* Dest);
};

}  // namespace Classes

using Classes::TPersistent;
