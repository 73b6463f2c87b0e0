#pragma once
#include "system/AnsiString.h"

namespace TUML {

// A drawing object that the object view lists, grouped by its kind.
class IObjectView {
 public:
  virtual ~IObjectView() = default;
  // The kind's display name.
  virtual AnsiString GetKindName() const = 0;
  virtual int GetKind() const = 0;
};

}  // namespace TUML
