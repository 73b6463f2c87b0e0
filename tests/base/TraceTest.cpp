// The trace scope AutoFuncNameLogger: its START and END lines and the stack
// of scopes a crash report names.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LogTestSupport.h"
#include "base/log/AutoFuncNameLogger.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "<address> : >> START" or "<< END" after the prefix; the address in group 1.
const std::regex kTraceLine(R"([-0-9 :.]{24}trace\.cpp\((\d+)\): (\S+): <([0-9a-f]{8,})> : (>> START|<< END))");

}  // namespace

TEST(AutoFuncNameLogger, WritesNothingWhileTracingIsOff) {
  logtest::LogToTempFile log;
  { AutoFuncNameLogger scope("trace.cpp", 10, "CTrace::Off"); }
  EXPECT_EQ("", log.Text());
}

TEST(AutoFuncNameLogger, NestedScopesWriteNestedPairsWithTheirAddresses) {
  logtest::LogToTempFile log;
  // Set before either scope opens, because the START line depends on the flag's value at that
  // moment.
  FileLogger_IsAutoFuncNameLogger = true;
  {
    AutoFuncNameLogger outer("trace.cpp", 10, "CTrace::Outer");
    AutoFuncNameLogger inner("trace.cpp", 20, "CTrace::Inner");
  }
  const std::vector<std::string> lines = Lines(log.Text());
  // A fatal check, since the loop below indexes lines[0] to lines[3] and would read past the end
  // of a shorter list.
  ASSERT_EQ(4u, lines.size()) << log.Text();
  const char* expected[4][3] = {{"10", "CTrace::Outer", ">> START"},
                                {"20", "CTrace::Inner", ">> START"},
                                {"20", "CTrace::Inner", "<< END"},
                                {"10", "CTrace::Outer", "<< END"}};
  // Each match holds iterators into its string in lines, not copies, so lines must stay alive and
  // unchanged until the address comparisons at the end.
  std::smatch m[4];
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(std::regex_match(lines[i], m[i], kTraceLine)) << lines[i];
    // Group 1 is the source line number, group 2 the scope's name and group 4 the marker. Group 3,
    // the address, is left for the comparisons after the loop.
    EXPECT_EQ(expected[i][0], m[i][1]);
    EXPECT_EQ(expected[i][1], m[i][2]);
    EXPECT_EQ(expected[i][2], m[i][4]);
  }
  EXPECT_EQ(m[0][3], m[3][3]);
  EXPECT_EQ(m[1][3], m[2][3]);
  EXPECT_NE(m[0][3], m[1][3]);
}

TEST(AutoFuncNameLogger, ReadsTheFlagAgainAtTheEnd) {
  logtest::LogToTempFile log;
  {
    // The flag is still off here, so no START is written and the log ends up with the END line
    // alone.
    AutoFuncNameLogger scope("trace.cpp", 30, "CTrace::Late");
    FileLogger_IsAutoFuncNameLogger = true;
  }
  const std::vector<std::string> lines = Lines(log.Text());
  ASSERT_EQ(1u, lines.size());
  EXPECT_NE(std::string::npos, lines[0].find("<< END"));
}

TEST(AutoFuncNameLogger, InnermostFollowsTheScopesOfTheThread) {
  EXPECT_EQ(nullptr, AutoFuncNameLogger::Innermost());
  {
    AutoFuncNameLogger outer("trace.cpp", 1, "Outer");
    {
      AutoFuncNameLogger inner("trace.cpp", 2, "Inner");
      EXPECT_EQ(&inner, AutoFuncNameLogger::Innermost());
    }
    // Closing the inner scope must bring back the enclosing one, not clear the entry.
    EXPECT_EQ(&outer, AutoFuncNameLogger::Innermost());
  }
  EXPECT_EQ(nullptr, AutoFuncNameLogger::Innermost());
}
