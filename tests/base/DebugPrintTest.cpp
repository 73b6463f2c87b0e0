// Debugger output: formatted like CZelStr::Format, cut at its first NUL, never
// in the log.
#include <gtest/gtest.h>

#include <string>

#include "LogTestSupport.h"
#include "base/log/ZelDebugPrint.h"

TEST(ZelDebugPrint, WritesTheFormattedTextToStandardErrorOnly) {
  logtest::LogToTempFile log;
  testing::internal::CaptureStderr();
  ZelDebugPrint("%s=%d;", "値", 5);
  ZelDebugPrint("a%cb", 0);
  EXPECT_EQ(u8"値=5;a", testing::internal::GetCapturedStderr());
  EXPECT_EQ("", log.Text());
}
