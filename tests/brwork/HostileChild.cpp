/*
 * Starts the running executable again with a filter for one test, watches it from the parent and
 * turns its end into a TChildOutcome. The child's standard output and error go to a file in a
 * temporary folder, which the parent reads once the child has been reaped. CPU time is limited by
 * the kernel inside the child, while memory and elapsed time are checked by the parent's polling
 * loop. The verdict then weighs the parent's own kills, the wait status and the output text.
 */
#include "HostileChild.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace hostile {

namespace {

std::string ThisProgram() {
  char path[4096];
  // readlink writes no terminating zero, so the string is built from the returned length; a
  // failure gives an empty path.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// The environment of this process with the given entries put in.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** p = environ; *p; ++p) {
    const std::string entry = *p;
    bool replaced = false;
    // Whole names are compared, up to the "=", so a change to "AB=1" replaces "AB=0" but leaves
    // "ABC=0" alone.
    for (const std::string& change : changes) replaced = replaced || nameOf(change) == nameOf(entry);
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), changes.begin(), changes.end());
  return env;
}

// The peak resident memory of the process in bytes; 0 once it has gone.
long long PeakBytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
  // A child that has ended but is not yet reaped has no VmHWM line either; the caller keeps the
  // maximum, so this 0 never lowers a peak already seen.
  return 0;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the sanitizers write when they find something.
bool HasSanitizerReport(const std::string& output) {
  for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                           "SUMMARY: UndefinedBehaviorSanitizer", "WARNING: AddressSanitizer"})
    if (output.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace

TChildOutcome RunTestInChild(const std::string& testName, const std::vector<std::string>& env,
                             const TChildLimits& limits) {
  TChildOutcome outcome;
  testsupport::TempFolder folder;
  const std::string outputPath = folder / "output.txt";
  // Close-on-exec drops this descriptor at execve, while the copies dup2 makes on 1 and 2 lack the
  // flag and stay open.
  const int output = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (output < 0) {
    outcome.what = "cannot open " + outputPath;
    return outcome;
  }
  // Everything the child needs is made before the fork: after it, in a
  // process that has threads, only plain system calls are safe.
  const std::string program = ThisProgram();
  std::vector<std::string> args = {program, "--gtest_filter=" + testName};
  const std::vector<std::string> envStrings = ChildEnvironment(env);
  // These hold bare pointers into args and envStrings, so neither may change or go away before the
  // fork.
  std::vector<char*> argv, envp;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  for (const std::string& entry : envStrings) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  // At the soft limit the kernel sends SIGXCPU, which the verdict recognises; the hard limit a
  // second later kills. With cpuSeconds 10 the pair is 10 and 11.
  const rlimit cpu = {static_cast<rlim_t>(limits.cpuSeconds), static_cast<rlim_t>(limits.cpuSeconds + 1)};
  const rlimit noCore = {0, 0};

  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(output);
  if (pid < 0) {
    outcome.what = std::string("fork: ") + std::strerror(errno);
    return outcome;
  }

  const auto start = std::chrono::steady_clock::now();
  bool overMemory = false, overTime = false;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    outcome.peakBytes = std::max(outcome.peakBytes, PeakBytes(pid));
    if (!overMemory && outcome.peakBytes > limits.memoryBytes) {
      // The flag makes the kill happen once; the loop still runs on until waitpid has reaped the
      // child.
      overMemory = true;
      ::kill(pid, SIGKILL);
    }
    if (!overTime && std::chrono::steady_clock::now() - start > std::chrono::seconds(limits.wallSeconds)) {
      overTime = true;
      ::kill(pid, SIGKILL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  outcome.output = ReadAll(outputPath);

  // The order matters: the parent's own SIGKILL would otherwise read as a crash with signal 9, and
  // a sanitizer report names the cause better than the abort or exit status that follows it.
  if (overMemory) {
    outcome.what = "memory over the limit (" + std::to_string(outcome.peakBytes >> 20) + " MB)";
  } else if (overTime) {
    outcome.what = "no end within " + std::to_string(limits.wallSeconds) + " s";
  } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) {
    outcome.what = "CPU time over " + std::to_string(limits.cpuSeconds) + " s";
  } else if (HasSanitizerReport(outcome.output)) {
    outcome.what = "sanitizer report";
  } else if (WIFSIGNALED(status)) {
    outcome.what = std::string("crash: signal ") + std::to_string(WTERMSIG(status)) + " (" +
                   ::strsignal(WTERMSIG(status)) + ")";
  } else if (WEXITSTATUS(status) != 0) {
    // A failed execve ends up here too, as status 127.
    outcome.what = "exit status " + std::to_string(WEXITSTATUS(status));
  } else {
    outcome.passed = true;
  }
  return outcome;
}

}  // namespace hostile
