// The child runner of the hostile-documents test tells each way a child can
// end: by itself, failing, crashing, over its CPU time, over its memory, or
// not at all.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "HostileChild.h"

namespace {

const char kProbeVariable[] = "ZEL_HOSTILE_PROBE";

}  // namespace

// The child's part: does what ZEL_HOSTILE_PROBE says.
TEST(HostileChild, Probe) {
  const char* what = std::getenv(kProbeVariable);
  if (!what || !*what) GTEST_SKIP() << "run by HostileChild.EachEndIsTold in a child process";
  const std::string probe = what;
  if (probe == "fail") ADD_FAILURE() << "failing on purpose";
  if (probe == "crash") std::abort();
  if (probe == "cpu")
    for (volatile unsigned long n = 0;; n = n + 1) {
    }
  if (probe == "memory") {
    // Every page written, so that it is resident.
    for (;;) {
      volatile char* block = static_cast<char*>(std::malloc(64 << 20));
      for (int i = 0; i < (64 << 20); i += 4096) block[i] = 1;
    }
  }
  if (probe == "wait") ::sleep(60);
}

// The sanitizers' shadow memory alone takes about that much of a child.
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kHostileChildMemory = 1LL << 30;
#else
constexpr long long kHostileChildMemory = 300LL << 20;
#endif

TEST(HostileChild, EachEndIsTold) {
  const struct {
    const char* probe;
    bool passed;
    const char* what;
  } cases[] = {
      {"ok", true, ""},
      {"fail", false, "exit status 1"},
      {"crash", false, "crash: signal 6 (Aborted)"},
      {"cpu", false, "CPU time over 1 s"},
      {"memory", false, "memory over the limit"},
      {"wait", false, "no end within 5 s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.probe);
    hostile::TChildLimits limits;
    limits.cpuSeconds = c.probe == std::string("cpu") ? 1 : 30;
    limits.memoryBytes = kHostileChildMemory;
    // Only the waiting probe is meant to meet the clock; the others get time to spare on a busy machine.
    limits.wallSeconds = c.probe == std::string("wait") ? 5 : 120;
    const hostile::TChildOutcome outcome =
        hostile::RunTestInChild("HostileChild.Probe", {std::string(kProbeVariable) + "=" + c.probe}, limits);
    EXPECT_EQ(c.passed, outcome.passed) << outcome.output;
    EXPECT_EQ(0u, outcome.what.find(c.what)) << outcome.what;
    if (c.probe == std::string("memory")) {
      EXPECT_GT(outcome.peakBytes, limits.memoryBytes);
    }
  }
}
