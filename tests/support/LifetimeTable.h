#pragma once
// A table of the ways a component ends (its owner, its parent, Release, Qt
// deleting its window, its own handler), each with the log of what happened
// in order. One test file per executable includes this and instantiates it:
//
//   using testsupport::Lifetime;
//   INSTANTIATE_TEST_SUITE_P(Components, Lifetime, testing::ValuesIn(kCases), testsupport::LifetimeCaseName);
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Forms.h"

namespace testsupport {

using LifetimeLog = std::vector<std::string>;

struct LifetimeCase {
  const char* name;
  std::function<void(LifetimeLog& log)> run;
  LifetimeLog expected;
};

inline void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

inline std::string LifetimeCaseName(const testing::TestParamInfo<LifetimeCase>& info) { return info.param.name; }

class Lifetime : public testing::TestWithParam<LifetimeCase> {};

TEST_P(Lifetime, EndsAsTheVclDoes) {
  Application->Initialize();
  LifetimeLog log;
  GetParam().run(log);
  EXPECT_EQ(log, GetParam().expected);
}

}  // namespace testsupport
