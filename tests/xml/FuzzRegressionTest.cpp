#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/XmlFuzzHarness.h"

namespace fs = std::filesystem;

// Every input that the parser's fuzz target found a fault with runs again,
// through the same harness, and must run to its end.
TEST(FuzzRegressionTest, FindingsOfTheFuzzTarget) {
  const fs::path findings = fs::path(ZEL_XML_TEST_DATA) / "fuzz";
  xmlfuzz::CFuzzFolder folder;
  int count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(findings)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(in)), {});
    SCOPED_TRACE(entry.path().filename().string());
    xmlfuzz::RunInput(input, folder);
    ++count;
  }
  EXPECT_LT(0, count);
}
