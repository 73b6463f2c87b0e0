#pragma once
#include "sysutils/Exception.h"

namespace Sysutils {

// An index or a length outside what the data allows ("Range check error").
class ERangeError : public Exception {
 public:
  explicit ERangeError(const AnsiString& message = AnsiString("Range check error")) : Exception(message) {}
};

}  // namespace Sysutils

using Sysutils::ERangeError;
