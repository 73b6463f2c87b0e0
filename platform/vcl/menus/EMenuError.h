#pragma once
#include "sysutils/Exception.h"

namespace Menus {

// A menu item put where it cannot go; the message is the VCL's.
class EMenuError : public Sysutils::Exception {
 public:
  using Exception::Exception;
};

}  // namespace Menus

using Menus::EMenuError;
