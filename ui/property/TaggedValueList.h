#pragma once
#include <map>

#include "system/AnsiString.h"
#include "ui/property/TaggedValue.h"

namespace TUML {

// Tagged values by name; names are unique, case-sensitive and ordered
// byte-wise.
class CTaggedValueList {
 public:
  CTaggedValueList();
  CTaggedValueList(const CTaggedValueList& other);
  CTaggedValueList& operator=(const CTaggedValueList& other);
  ~CTaggedValueList();

  // Inserts a default tagged value ("String", empty) for a new name.
  CTaggedValue& operator[](const AnsiString& name);
  // std::invalid_argument for an absent name.
  const CTaggedValue& operator[](const AnsiString& name) const;
  bool IsExists(const AnsiString& name) const;
  // std::invalid_argument for an absent name.
  void Remove(const AnsiString& name);

 private:
  std::map<AnsiString, CTaggedValue> m_values;
};

}  // namespace TUML
