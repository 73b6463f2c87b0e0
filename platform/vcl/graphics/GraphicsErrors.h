#pragma once
#include "sysutils/Exception.h"

namespace Graphics {

// A file or stream that holds no picture of the kind asked for.
class EInvalidGraphic : public Sysutils::Exception {
 public:
  using Exception::Exception;
};

}  // namespace Graphics

using Graphics::EInvalidGraphic;
