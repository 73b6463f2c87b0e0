#pragma once
#include "sysutils/Exception.h"

namespace Classes {

// Errors of the Classes unit; each carries the VCL's message text.
class EListError : public Sysutils::Exception {
 public:
  using Exception::Exception;
};
class EStringListError : public Sysutils::Exception {
 public:
  using Exception::Exception;
};
class EComponentError : public Sysutils::Exception {
 public:
  using Exception::Exception;
};
class EStreamError : public Sysutils::Exception {
 public:
  using Exception::Exception;
};
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
// A resource of the program is missing.
class EResNotFound : public Sysutils::Exception {
 public:
  using Exception::Exception;
};

class EInvalidOperation : public Sysutils::Exception {
 public:
  using Exception::Exception;
};

// "List index out of bounds (n)", as the lists report a bad index.
AnsiString ListIndexErrorText(int index);

}  // namespace Classes

using Classes::EComponentError;
using Classes::EFCreateError;
using Classes::EFOpenError;
using Classes::EInvalidOperation;
using Classes::EListError;
using Classes::EReadError;
using Classes::EResNotFound;
using Classes::EStreamError;
using Classes::EStringListError;
using Classes::EWriteError;
