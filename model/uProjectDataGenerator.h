#pragma once
#include "system/AnsiString.h"

namespace TUML {

class CUmlObject;

// Makes the new, empty document of a kind named by its class name.
class CProjectDataGenerator {
 public:
  virtual ~CProjectDataGenerator() = default;

  // Owned by the caller, carrying the kind's default name; an unknown
  // (or differently cased) name throws std::invalid_argument
  // "CProjectDataGenerator::Generate データの作成に失敗".
  CUmlObject* Generate(const AnsiString& typeName);
};

}  // namespace TUML
