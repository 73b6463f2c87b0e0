#pragma once
#include "system/AnsiString.h"

namespace TUML {

class CPrjDataID;

// A figure that shows a class or association model of a dictionary; the
// diagram window finds it by a cross-cast and tells it of every change.
// Never deleted through this interface.
class CChangeModelIF {
 public:
  // The model named modelName in the dictionary dictionary changed, or was
  // deleted. Nothing by default.
  virtual void OnChangeModel(const CPrjDataID* dictionary, const AnsiString& modelName, bool deleted) {}

 protected:
  ~CChangeModelIF() = default;
};

}  // namespace TUML
