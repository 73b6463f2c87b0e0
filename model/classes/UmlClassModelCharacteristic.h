#pragma once
#include "system/AnsiString.h"

namespace TUML {

// Visibility and scope, shared by classes, associations and the members
// that have them.
class CUmlClassModelCharacteristic {
 public:
  // Public, not class-scoped.
  CUmlClassModelCharacteristic();
  CUmlClassModelCharacteristic(const CUmlClassModelCharacteristic&) = default;
  CUmlClassModelCharacteristic& operator=(const CUmlClassModelCharacteristic&) = default;
  virtual ~CUmlClassModelCharacteristic();

  // Stored as given: nothing checks it against the four signs.
  void SetVisibility(const AnsiString& sign);

  // "+" public, "#" protected, "-" private, "~" package.
  AnsiString _visibility;
  bool _classScope = false;
};

// "+", "#", "-" or "~" for the keyword "public", "protected", "private" or
// "package" (compared exactly); "+" for anything else.
AnsiString ConvertVisibilityToSign(const AnsiString& keyword);

}  // namespace TUML
