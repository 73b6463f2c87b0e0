#pragma once
// A component of any class of the layer that writes "~name" into a log
// when it ends, for the lifetime tables.
#include <string>
#include <utility>
#include <vector>

#include "Classes.h"

namespace testsupport {

using Log = std::vector<std::string>;

template <class TBase>
class TLogged : public TBase {
 public:
  TLogged(Classes::TComponent* owner, Log& log, std::string name) : TBase(owner), m_Log(log), m_Name(std::move(name)) {}
  ~TLogged() override { m_Log.push_back("~" + m_Name); }

 private:
  Log& m_Log;
  std::string m_Name;
};

}  // namespace testsupport
