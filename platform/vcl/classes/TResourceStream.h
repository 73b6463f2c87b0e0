#pragma once
#include "classes/TMemoryStream.h"

namespace Classes {

// The kind of resource that holds raw bytes.
inline constexpr const char* RT_RCDATA = "RCDATA";

// The bytes of a resource built into the program (a Qt resource named
// ":/" + ResName), read-only in spirit: a copy in memory. A missing
// resource throws EResNotFound. Instance and ResType are not used here.
class TResourceStream : public TMemoryStream {
 public:
  TResourceStream(unsigned Instance, const AnsiString& ResName, const char* ResType);
};

}  // namespace Classes

using Classes::RT_RCDATA;
using Classes::TResourceStream;
