#pragma once
// A table of the ways a component ends (its owner, its parent, Release, Qt
// deleting its window, its own handler), each with the log of what happened
// in order, and components of any class of the layer that log their end.
// One test file per executable includes this and instantiates the table:
//
//   using testsupport::Lifetime;
//   INSTANTIATE_TEST_SUITE_P(Components, Lifetime, testing::ValuesIn(kCases), testsupport::LifetimeCaseName);
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Forms.h"

namespace testsupport {

using LifetimeLog = std::vector<std::string>;

// A component of the given class that writes "~name" into the log when it ends.
template <class TBase>
class TLogged : public TBase {
 public:
  TLogged(Classes::TComponent* owner, LifetimeLog& log, std::string name)
      : TBase(owner), m_Log(log), m_Name(std::move(name)) {}
  ~TLogged() override { m_Log.push_back("~" + m_Name); }

 private:
  LifetimeLog& m_Log;
  std::string m_Name;
};

struct LifetimeCase {
  const char* name;
  std::function<void(LifetimeLog& log)> run;
  LifetimeLog expected;
};

inline void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

inline std::string LifetimeCaseName(const testing::TestParamInfo<LifetimeCase>& info) { return info.param.name; }

class Lifetime : public testing::TestWithParam<LifetimeCase> {};

// The body of the one test each test program defines with
//   TEST_P(Lifetime, EndsAsTheVclDoes) { testsupport::RunLifetimeCase(GetParam()); }
// in one file of its own: a test defined here would be defined again by each
// unity batch that includes this header.
inline void RunLifetimeCase(const LifetimeCase& c) {
  Application->Initialize();
  LifetimeLog log;
  c.run(log);
  EXPECT_EQ(log, c.expected);
}

}  // namespace testsupport
