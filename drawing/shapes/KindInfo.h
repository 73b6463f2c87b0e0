#pragma once

namespace TUML {

// What a kind of shape writes as its "ObjectType" (also the class name in
// its error texts and log names) and what the object view shows of it.
struct TKindInfo {
  const char* type;
  const char* name;
  int code;
};

}  // namespace TUML
