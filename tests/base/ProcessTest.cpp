/*
 * Tests how command lines are split, who owns pipe ends, and how child processes are started, fed,
 * read and waited for. The test program is its own child: ChildArgs names this executable, the
 * mark and a mode, and RunAsChild, run before main, carries out that mode and exits. A typical
 * test starts such a child, reads its pipe to the end of the file and then collects the exit code
 * with WaitExit, which also closes the handle. Reading comes before waiting, because a child
 * blocked on a full pipe would not end.
 */
#include "base/process/CommandLine.h"
#include "base/process/ZelPipe.h"
#include "base/process/ZelProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/StrBytes.h"

namespace {

// The test program doubles as the child under test: started with this first
// argument, it acts on the rest and ends before the tests run.
constexpr const char* kChildMark = "--zel-process-test-child";

// A write may take fewer bytes than asked, so this goes on from the first unwritten byte. It gives
// up silently on an error; callers notice that only through missing text.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Returns once no write end of the pipe is left open anywhere. A test that still holds a write end
// itself would hang here.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return text;
    }
  }
}

// Link targets come without a closing zero, so the returned length bounds the string.
std::string LinkOf(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t n = readlink(path.c_str(), target, sizeof target);
  return n < 0 ? std::string("?") : std::string(target, static_cast<std::size_t>(n));
}

// Modes: "echo" writes each argument on a line to standard output with
// "out:" and to standard error with "err:", then ends with code 7; "cat"
// copies standard input to standard output; "cwd" writes the current folder;
// "fds" writes the open descriptors; "links" writes what descriptors 0 and 1
// are to standard error.
__attribute__((constructor)) void RunAsChild(int argc, char** argv, char**) {
  // The runtime passes the arguments to this function before main, so globals of other files may
  // not be built yet and must not be used here. A normal test run lacks the mark and returns at
  // once.
  if (argc < 3 || std::strcmp(argv[1], kChildMark) != 0) return;
  const std::string mode = argv[2];
  if (mode == "echo") {
    // Both texts are built first and written one after the other, so on a shared pipe the out:
    // lines come before the err: lines.
    std::string out, err;
    for (int i = 3; i < argc; ++i) {
      out += std::string("out:") + argv[i] + "\n";
      err += std::string("err:") + argv[i] + "\n";
    }
    WriteAll(1, out);
    WriteAll(2, err);
    // Ends the child without returning to start-up, so main and the tests do not run in it.
    // Nothing is lost, as WriteAll bypasses stdio buffers.
    _exit(7);
  }
  if (mode == "cat") {
    // Nothing is written until the input ends, so this mode also serves as a child that lives for
    // as long as the parent keeps the write end open.
    WriteAll(1, ReadAll(0));
  } else if (mode == "cwd") {
    char here[PATH_MAX];
    WriteAll(1, getcwd(here, sizeof here) ? here : "?");
  } else if (mode == "fds") {
    DIR* dir = opendir("/proc/self/fd");
    std::string list;
    while (dirent* entry = dir ? readdir(dir) : nullptr) {
      // Leaves out the dot entries and the descriptor that opendir itself needs for the listing.
      if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == dirfd(dir)) continue;
      list += std::string(entry->d_name) + " ";
    }
    if (dir) closedir(dir);
    WriteAll(1, list);
  } else if (mode == "links") {
    // Goes to standard error because descriptors 0 and 1 are the ones being examined.
    WriteAll(2, LinkOf("/proc/self/fd/0") + "\n" + LinkOf("/proc/self/fd/1") + "\n");
  }
  _exit(0);
}

std::string SelfPath() { return LinkOf("/proc/self/exe"); }

std::vector<zelstr::CZelStr> ChildArgs(std::initializer_list<const char*> rest) {
  // With the rest {"cat"} the child sees three arguments: path, mark, mode. That is the least
  // RunAsChild accepts.
  std::vector<zelstr::CZelStr> args{SelfPath().c_str(), kChildMark};
  for (const char* arg : rest) args.emplace_back(arg);
  return args;
}

// Uses up the handle: the caller must not wait on it again. The code stays -1, which no test
// expects, if the wait does not deliver one.
int WaitExit(zel::ProcessHandle process) {
  int code = -1;
  EXPECT_EQ(zel::WaitForProcess(process, 10000, &code), zel::WaitResult::Ended);
  zel::CloseProcessHandle(process);
  return code;
}

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

TEST(CommandLineTest, SplitsByTheRulesOfTheCRunTime) {
  // Backslashes matter only in front of a quote, where each pair becomes one and an odd one left
  // over makes the quote literal. So two before a quote leave one and the quote still groups,
  // three leave one and a plain quote, and the pair in c\\d stays as it is.
  const struct {
    const char* line;
    std::vector<std::string> args;
  } cases[] = {
      {"", {}},
      {"  \t ", {}},
      {"a b\tc", {"a", "b", "c"}},
      {"\"a b\" c", {"a b", "c"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\" x", {"", "x"}},
      {"\"a \"\"q\"\" b\"", {"a \"q\" b"}},
      {"a\\b c\\\\d", {"a\\b", "c\\\\d"}},
      {"a\\\"b", {"a\"b"}},
      {"a\\\\\"b c\"", {"a\\b c"}},
      {"a\\\\\\\"b", {"a\\\"b"}},
      {"x;rm -rf y", {"x;rm", "-rf", "y"}},
      {"$HOME `id` *", {"$HOME", "`id`", "*"}},
      // 表 ends in the byte of a backslash; it must not escape the quote.
      {"\"表\" 能\\\"", {"表", "能\""}},
      {"\"open", {"open"}},
  };
  for (const auto& c : cases) {
    const std::vector<zelstr::CZelStr> got = zel::SplitCommandLine(c.line);
    std::vector<std::string> texts;
    for (const auto& arg : got) texts.push_back(Bytes(arg));
    EXPECT_EQ(texts, c.args) << c.line;
  }
  EXPECT_TRUE(zel::SplitCommandLine(nullptr).empty());
}

TEST(ZelPipeTest, CopiesOwnTheirDescriptors) {
  zel::CZelPipe pipe;
  EXPECT_EQ(pipe.m_hRead, zel::InvalidHandle);
  EXPECT_EQ(pipe.m_hWrite, zel::InvalidHandle);
  pipe.Create(0, 1);
  ASSERT_NE(pipe.m_hRead, zel::InvalidHandle);
  EXPECT_TRUE(fcntl(pipe.m_hRead, F_GETFD) & FD_CLOEXEC);
  {
    zel::CZelPipe copy(pipe);
    EXPECT_NE(copy.m_hRead, pipe.m_hRead);
    EXPECT_NE(copy.m_hWrite, pipe.m_hWrite);
    // The copy refers to the same pipe through other descriptor numbers, so this byte can be read
    // from the original after the copy is gone.
    WriteAll(copy.m_hWrite, "x");
  }
  // The copy closed only its own ends.
  char c = 0;
  ASSERT_EQ(read(pipe.m_hRead, &c, 1), 1);
  EXPECT_EQ(c, 'x');

  // The number is kept aside because the member is reset below, while IsOpen still has to ask
  // about the old descriptor.
  const int oldRead = pipe.m_hRead;
  // Self-assignment must not close the ends before taking them over.
  pipe = pipe;
  EXPECT_EQ(pipe.m_hRead, oldRead);
  pipe = zel::CZelPipe();
  EXPECT_EQ(pipe.m_hRead, zel::InvalidHandle);
  EXPECT_EQ(pipe.m_hWrite, zel::InvalidHandle);
  EXPECT_FALSE(IsOpen(oldRead));
}

TEST(ZelPipeTest, InheritableEndsStayOpenOnExec) {
  zel::CZelPipe pipe;
  pipe.Create(1, 1);
  EXPECT_FALSE(fcntl(pipe.m_hWrite, F_GETFD) & FD_CLOEXEC);
  zel::CZelPipe copy(pipe);
  EXPECT_FALSE(fcntl(copy.m_hWrite, F_GETFD) & FD_CLOEXEC);
  // A second Create does not leak the first pipe.
  const int first = pipe.m_hRead;
  pipe.Create(0, 1);
  // The system hands out the lowest free number, so the new pipe may reuse the old one. An open
  // descriptor counts as a leak only if it is neither of the new ends.
  EXPECT_TRUE(first == pipe.m_hRead || pipe.m_hWrite == first || !IsOpen(first));
}

TEST(ProcessTest, ArgumentsReachTheChildUnchangedOnBothStreams) {
  // Quotes, blanks and shell characters would change if a shell or a second split came between.
  // The empty argument after it must arrive as well, as the bare "out:" line.
  const char* tricky = "a b \"quoted\" 'single'; rm -rf / $(id) `id` * \\ 表示";
  zel::CZelPipe out, err;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  ASSERT_TRUE(zel::CreateProcessUsePipe(ChildArgs({"echo", tricky, ""}), nullptr, &process, nullptr, &out, &err));
  // Only our ends came back: the readers see the end of the file.
  EXPECT_EQ(out.m_hWrite, zel::InvalidHandle);
  EXPECT_EQ(err.m_hWrite, zel::InvalidHandle);
  // The child writes the bytes it was given, so comparing with the UTF-8 literal shows in which
  // encoding the arguments arrive.
  const std::string utf8 = u8"a b \"quoted\" 'single'; rm -rf / $(id) `id` * \\ 表示";
  // Reading one pipe to its end before the other works because the error text is short. If it
  // filled its pipe, the child would block there and this read would not end.
  EXPECT_EQ(ReadAll(out.m_hRead), "out:" + utf8 + "\nout:\n");
  EXPECT_EQ(ReadAll(err.m_hRead), "err:" + utf8 + "\nerr:\n");
  EXPECT_EQ(WaitExit(process), 7);
}

TEST(ProcessTest, OneObjectForOutputAndErrorSharesThePipe) {
  zel::CZelPipe both;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  ASSERT_TRUE(zel::CreateProcessUsePipe(ChildArgs({"echo", "x"}), nullptr, &process, nullptr, &both, &both));
  EXPECT_EQ(ReadAll(both.m_hRead), "out:x\nerr:x\n");
  EXPECT_EQ(WaitExit(process), 7);
}

TEST(ProcessTest, CommandLineIsSplitNotInterpreted) {
  const std::string line = std::string("\"") + SelfPath() + "\" " + kChildMark + " echo \"a b\" c;d $(id) a\\\"q";
  zel::CZelPipe out;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  pid_t thread = 0;
  ASSERT_TRUE(zel::CreateProcessUsePipe(nullptr, line.c_str(), 0, nullptr, &process, &thread, nullptr, &out, nullptr));
  // On Linux the first thread of a process has the process's own number.
  EXPECT_EQ(thread, process);
  EXPECT_EQ(ReadAll(out.m_hRead), "out:a b\nout:c;d\nout:$(id)\nout:a\"q\n");
  EXPECT_EQ(WaitExit(process), 7);

  // With an application name, the line is the whole argument vector.
  ASSERT_TRUE(zel::CreateProcessUsePipe(SelfPath().c_str(), "ignored --zel-process-test-child echo z", 0, nullptr,
                                        &process, nullptr, nullptr, &out, nullptr));
  // The word "ignored" fills the place of the program name, so the mark and the mode still stand
  // where RunAsChild looks for them.
  EXPECT_EQ(ReadAll(out.m_hRead), "out:z\n");
  EXPECT_EQ(WaitExit(process), 7);
}

TEST(ProcessTest, InputPipeFeedsTheChild) {
  zel::CZelPipe in, out;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  ASSERT_TRUE(zel::CreateProcessUsePipe(ChildArgs({"cat"}), nullptr, &process, &in, &out, nullptr));
  EXPECT_EQ(in.m_hRead, zel::InvalidHandle);
  ASSERT_NE(in.m_hWrite, zel::InvalidHandle);
  // The child waits for more input while we hold the write end.
  EXPECT_EQ(zel::WaitForProcess(process, 20), zel::WaitResult::Timeout);
  // The child sees the end of its input only when our write end closes, which assigning an empty
  // pipe does.
  WriteAll(in.m_hWrite, "hello");
  in = zel::CZelPipe();
  EXPECT_EQ(ReadAll(out.m_hRead), "hello");
  EXPECT_EQ(WaitExit(process), 0);
}

TEST(ProcessTest, ChildGetsOnlyItsStandardStreams) {
  zel::CZelPipe inheritable;
  inheritable.Create(1, 1);  // not closed on exec, yet it must not reach the child
  zel::CZelPipe out;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  ASSERT_TRUE(zel::CreateProcessUsePipe(ChildArgs({"fds"}), nullptr, &process, nullptr, &out, nullptr));
  // A descriptor that slipped through would add its number to this list.
  EXPECT_EQ(ReadAll(out.m_hRead), "0 1 2 ");
  EXPECT_EQ(WaitExit(process), 0);
}

TEST(ProcessTest, StreamsWithoutPipeAreNull) {
  zel::CZelPipe err;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  ASSERT_TRUE(zel::CreateProcessUsePipe(ChildArgs({"links"}), nullptr, &process, nullptr, nullptr, &err));
  EXPECT_EQ(ReadAll(err.m_hRead), "/dev/null\n/dev/null\n");
  EXPECT_EQ(WaitExit(process), 0);

  ASSERT_TRUE(zel::CreateProcessA(ChildArgs({"echo", "lost"}), nullptr, &process, zel::InvalidHandle,
                                  zel::InvalidHandle, zel::InvalidHandle));
  // WriteAll ignores failed writes, so the code 7 shows that the child ran, not that its text went
  // anywhere.
  EXPECT_EQ(WaitExit(process), 7);
}

TEST(ProcessTest, RunsInTheGivenFolder) {
  // An array, not a pointer to a literal, because mkdtemp writes the chosen name over the X
  // characters.
  char base[] = "/tmp/zelprocXXXXXX";
  ASSERT_NE(mkdtemp(base), nullptr);
  // The folder is created under its UTF-8 name but passed to the call in the encoding of plain
  // literals, so the start must convert it.
  const std::string utf8Folder = std::string(base) + u8"/作業 フォルダ";
  ASSERT_EQ(mkdir(utf8Folder.c_str(), 0700), 0);
  const std::string sjisFolder = std::string(base) + "/作業 フォルダ";

  // A relative program path counts from our folder, not the child's.
  char here[PATH_MAX];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  const std::string self = SelfPath();
  const std::string folder = self.substr(0, self.rfind('/'));
  ASSERT_EQ(chdir(folder.c_str()), 0);
  std::vector<zelstr::CZelStr> args = ChildArgs({"cwd"});
  // For a program /b/t the folder is /b and this argument becomes ./t, which would not be found
  // from the child's folder.
  args[0] = ("./" + self.substr(self.rfind('/') + 1)).c_str();

  zel::CZelPipe out;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  const bool started = zel::CreateProcessUsePipe(args, sjisFolder.c_str(), &process, nullptr, &out, nullptr);
  // Goes back before the result is checked, since a failed assertion leaves the test and later
  // tests would run in the wrong folder.
  ASSERT_EQ(chdir(here), 0);
  ASSERT_TRUE(started);
  EXPECT_EQ(ReadAll(out.m_hRead), utf8Folder);
  EXPECT_EQ(WaitExit(process), 0);
  // Only empty folders can be removed this way, so the inner one goes first.
  rmdir(utf8Folder.c_str());
  rmdir(base);
}

TEST(ProcessTest, FailedStartReportsAndStillHandsOverThePipes) {
  zel::CZelPipe out;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  errno = 0;
  EXPECT_FALSE(zel::CreateProcessUsePipe({"/nonexistent/program"}, nullptr, &process, nullptr, &out, nullptr));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(process, zel::InvalidProcessHandle);
  ASSERT_NE(out.m_hRead, zel::InvalidHandle);
  // An end of file instead of a hang shows that no write end survived the failed start.
  EXPECT_EQ(ReadAll(out.m_hRead), "");

  // Blanks alone split into no arguments, so there is no program to start.
  EXPECT_FALSE(zel::CreateProcessA(nullptr, "   ", 0, nullptr, &process, nullptr, -1, -1, -1));
  EXPECT_EQ(errno, EINVAL);
  EXPECT_FALSE(zel::CreateProcessA(std::vector<zelstr::CZelStr>{}, nullptr, &process, -1, -1, -1));
  // A program name is never looked up as a shell command.
  EXPECT_FALSE(zel::CreateProcessA(nullptr, "\"echo x\"", 0, nullptr, &process, nullptr, -1, -1, -1));
}

TEST(ProcessTest, AHandleCanBeWaitedForAgain) {
  zel::CZelPipe in;
  zel::ProcessHandle process = zel::InvalidProcessHandle;
  ASSERT_TRUE(zel::CreateProcessUsePipe(ChildArgs({"cat"}), nullptr, &process, &in, nullptr, nullptr));
  EXPECT_EQ(zel::WaitForProcess(process, 0), zel::WaitResult::Timeout);
  in = zel::CZelPipe();
  int code = -1;
  EXPECT_EQ(zel::WaitForProcess(process, -1, &code), zel::WaitResult::Ended);
  EXPECT_EQ(code, 0);
  // The system gives out a child's status once when it is reaped, yet a second wait on the handle
  // must still report the end.
  EXPECT_EQ(zel::WaitForProcess(process, 0, &code), zel::WaitResult::Ended);
  zel::CloseProcessHandle(process);
  EXPECT_EQ(zel::WaitForProcess(process, 0), zel::WaitResult::Failed);
}

TEST(ProcessTest, WithoutAProcessHandleTheChildStillRuns) {
  zel::CZelPipe out;
  // Without a handle there is no exit code to ask for; the end of the output is the sign that the
  // child finished.
  ASSERT_TRUE(zel::CreateProcessUsePipe(ChildArgs({"echo", "alone"}), nullptr, nullptr, nullptr, &out, nullptr));
  EXPECT_EQ(ReadAll(out.m_hRead), "out:alone\n");
}

}  // namespace
