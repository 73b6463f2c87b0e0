#pragma once
#include "system/AnsiString.h"

namespace Sysutils {

// The VCL exception: a message text. Not a std::exception, as in the VCL;
// guards catch both kinds.
class Exception {
 public:
  explicit Exception(const AnsiString& message);
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;
  virtual ~Exception();

  AnsiString GetMessage() const { return m_Message; }
  void SetMessage(const AnsiString& message) { m_Message = message; }

 private:
  AnsiString m_Message;
};

}  // namespace Sysutils

using Sysutils::Exception;
