#pragma once
// Runs one test of this test program again, in a child process of its own,
// under limits of CPU time and memory, and tells how it ended.
//
// The CPU time is limited by RLIMIT_CPU in the child. The memory is not
// limited by RLIMIT_AS or RLIMIT_DATA, which refuse the shadow memory that
// AddressSanitizer reserves at start-up (terabytes of address space, hardly
// any of it used): the parent reads the child's peak resident memory
// (VmHWM of /proc/<pid>/status) every 10 ms and ends the child once it
// passes the limit. The peak is kept by the kernel, so a short burst
// between two reads still counts.
//
// A sanitizer build runs unoptimized and checks every memory access: the
// same document takes some 20 to 30 times the CPU time and 4 times the
// memory (a project listing one diagram 5,000 times: 2.7 s and 220 MB in
// the normal build, 56 s and 970 MB in the sanitizer build). It gets 30
// times the CPU time, so that what passes the normal build's limit passes
// there too, and twice the memory (four times would not fit three children
// side by side on a test machine): the normal build's limits are the ones
// that judge.
#include <string>
#include <utility>
#include <vector>

namespace hostile {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif

struct TChildLimits {
  int cpuSeconds = kSanitizedBuild ? 300 : 10;
  long long memoryBytes = kSanitizedBuild ? 4LL << 30 : 2LL << 30;
  // A child that waits instead of working is ended after this long.
  int wallSeconds = kSanitizedBuild ? 900 : 120;
};

struct TChildOutcome {
  // Ended by itself with status 0, without a sanitizer report.
  bool passed = false;
  // Otherwise what went wrong: a signal, a time or memory limit, a status,
  // a sanitizer report.
  std::string what;
  // What the child wrote to standard output and standard error.
  std::string output;
  long long peakBytes = 0;
};

// Runs the test the filter names ("Suite.Test") with the environment
// changed by env ("NAME=value" replaces NAME).
TChildOutcome RunTestInChild(const std::string& testName, const std::vector<std::string>& env,
                             const TChildLimits& limits = TChildLimits());

}  // namespace hostile
