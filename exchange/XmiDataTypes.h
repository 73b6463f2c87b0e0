#pragma once
#include <deque>
#include <set>

#include "system/AnsiString.h"

namespace TUML {

// The type texts an XMI export refers to, each once, in order of first use
// (compared exactly); the set keeps the check cheap for large exports.
class CXmiDataTypes {
 public:
  void Add(const AnsiString& type) {
    if (_seen.insert(type).second) _order.push_back(type);
  }
  const std::deque<AnsiString>& Types() const { return _order; }

 private:
  std::deque<AnsiString> _order;
  std::set<AnsiString> _seen;
};

}  // namespace TUML
