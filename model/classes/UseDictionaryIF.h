#pragma once
#include "system/AnsiString.h"

namespace TUML {

class CUmlDictionaryBase;

// How a dictionary item finds the dictionary that holds it: the item's
// owner, when that is a dictionary.
class CUseDictionaryIF {
 public:
  CUseDictionaryIF() = default;
  CUseDictionaryIF(const CUseDictionaryIF&) = default;
  CUseDictionaryIF& operator=(const CUseDictionaryIF&) = default;
  virtual ~CUseDictionaryIF();

  // The empty text when no dictionary holds the item.
  virtual AnsiString GetDictionaryName() const;
  // Null when no dictionary holds the item (a copy or a free item).
  virtual CUmlDictionaryBase* GetDictionary();
  virtual const CUmlDictionaryBase* GetDictionary() const;
};

}  // namespace TUML
