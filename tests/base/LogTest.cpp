// The process-wide log: time stamps, dumps, the console stream, rotation of
// the file into generations, and the scoped lock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "LogTestSupport.h"
#include "base/log/CrtSec.h"
#include "base/log/FileLogger.h"
#include "base/log/LogEntry.h"

using logtest::FileExists;
using logtest::LogToTempFile;
using logtest::ReadFile;
using logtest::WriteFile;

TEST(FileLogger, TimestampIsTwentyFourCharactersOfLocalTime) {
  LogToTempFile log;
  FileLogger_PutTimestamp();
  // Ends the line with nothing more on it, so the newline is character 25 after the 24 of the
  // stamp.
  FileLogger_PutLine("%s", "");
  const std::string text = log.Text();
  ASSERT_EQ(25u, text.size());
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \n)"))) << text;
}

TEST(FileLogger, EntryIsPrefixThenMessageOnOneLine) {
  LogToTempFile log;
  zel::PutLogEntry("unit.cpp", 42, "CUnit::Method", "値=%d", 7);
  zel::PutLogEntry(nullptr, 1, nullptr, "%s", "x");
  const std::string text = log.Text();
  const std::string stamp = R"([-0-9 :.]{24})";
  // Null file and function names print as nothing, which leaves "(1): : x" behind the second
  // stamp.
  EXPECT_TRUE(std::regex_match(text, std::regex(stamp + R"(unit\.cpp\(42\): CUnit::Method: )" + "値=7\n" +
                                                stamp + R"(\(1\): : x\n)")))
      << text;
}

TEST(FileLogger, PutWithoutLineStaysBufferedUntilALineEnds) {
  LogToTempFile log;
  FileLogger_Put("%s", "part");
  EXPECT_EQ("", log.Text());
  FileLogger_PutLine("%s", " whole");
  EXPECT_EQ("part whole\n", log.Text());
}

TEST(FileLogger, SettingTheSameNameAgainAppends) {
  LogToTempFile log;
  FileLogger_PutLine("one");
  // Opens the same file a second time; if that truncated it, only "two" would be left.
  FileLogger_SetLogFileName(log.File().c_str());
  FileLogger_PutLine("two");
  EXPECT_EQ("one\ntwo\n", log.Text());
}

TEST(FileLogger, DumpWritesErrnoTwiceWithItsTextAndKeepsErrno) {
  LogToTempFile log;
  errno = ENOENT;
  FileLogger_Dump("unit.cpp", 9, "F");
  // Checked before log.Text(), as reading the file may change errno.
  EXPECT_EQ(ENOENT, errno);
  const std::string text = log.Text();
  const std::string expected =
      "unit.cpp(9): F: auto dump infomation.\n"
      "\terrno     =        2 No such file or directory\n"
      "\tLastError = 00000002 No such file or directory\n";
  ASSERT_GE(text.size(), 24u);
  // Only the first line of the block has a stamp. The other two show the same errno 2, once in
  // decimal and once as eight hex digits.
  EXPECT_EQ(expected, text.substr(24));
}

TEST(FileLogger, DumpOfErrnoZeroStillWritesTheBlock) {
  LogToTempFile log;
  errno = 0;
  FileLogger_Dump("u", 1, "f");
  EXPECT_NE(std::string::npos, log.Text().find("\terrno     =        0 Success\n\tLastError = 00000000 Success\n"));
}

TEST(FileLogger, WritingLeavesErrnoAlone) {
  LogToTempFile log;
  errno = EACCES;
  FileLogger_PutTimestamp();
  FileLogger_PutLine("x");
  FileLogger_SetLogFileName(nullptr);
  EXPECT_EQ(EACCES, errno);
}

TEST(FileLogger, WithoutFileTheLogGoesToStandardErrorInUtf8) {
  FileLogger_SetLogFileName(nullptr);
  testing::internal::CaptureStderr();
  FileLogger_PutLine("%s", "ログ");
  const std::string captured = testing::internal::GetCapturedStderr();
  // The text passed in is a Shift-JIS literal, so the log has to convert it on the way to standard
  // error; the u8 literal holds the expected bytes.
  EXPECT_EQ(u8"ログ\n", captured);
}

TEST(FileLogger, FileThatCannotBeOpenedFallsBackToStandardError) {
  logtest::TempFolder folder;
  const std::string name = folder / "missing/main.log";
  // The folder "missing" does not exist, so the file cannot be opened. This test uses no
  // LogToTempFile and therefore has to set the name back to null itself.
  FileLogger_SetLogFileName(name.c_str());
  testing::internal::CaptureStderr();
  FileLogger_PutLine("lost");
  const std::string captured = testing::internal::GetCapturedStderr();
  FileLogger_SetLogFileName(nullptr);
  EXPECT_EQ("lost\n", captured);
  EXPECT_FALSE(FileExists(name));
}

// Runs in a child with a terminal of its own (the slave of master) as its
// controlling terminal, and standard output and error going to a file.
[[noreturn]] void UseTheConsole(int master, const std::string& file) {
  ::setsid();
  // setsid() comes first, because only a session leader without a controlling terminal can take
  // one with TIOCSCTTY. The terminal stays attached to the session after this descriptor is
  // closed.
  const int slave = ::open(ptsname(master), O_RDWR);
  ::ioctl(slave, TIOCSCTTY, 0);
  ::close(slave);
  // Through dup2 both streams share one open file and so one write position, and neither
  // overwrites the other.
  const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(out, STDERR_FILENO);
  // Without a log file the lines go to standard error, which is the terminal between AllocConsole
  // and FreeConsole and the file again afterwards.
  FileLogger_SetLogFileName(nullptr);
  FileLogger_AllocConsole();
  FileLogger_PutLine("on the console");
  FileLogger_FreeConsole();
  FileLogger_PutLine("back in the file");
  std::exit(0);
}

TEST(FileLogger, ConsoleTakesTheStandardStreamsUntilItIsFreed) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(0, ::grantpt(master));
  ASSERT_EQ(0, ::unlockpt(master));
  logtest::TempFolder folder;
  const std::string file = folder / "streams";
  EXPECT_EXIT(UseTheConsole(master, file), testing::ExitedWithCode(0), "");

  ::fcntl(master, F_SETFL, O_NONBLOCK);
  std::string console;
  char buffer[256];
  // The master was set not to block, so the loop ends with an error once the child's output is
  // drained, where a blocking read could wait forever.
  for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) console.append(buffer, static_cast<std::size_t>(n));
  ::close(master);
  // The terminal turns each "\n" into "\r\n"; the file below keeps the plain newline.
  EXPECT_EQ("initialized STDOUT\r\ninitialized STDIN\r\ninitialized STDERR\r\non the console\r\n", console);
  EXPECT_EQ("back in the file\n", ReadFile(file));
}

TEST(FileLogger, ConsoleWithoutATerminalChangesNothing) {
  logtest::TempFolder folder;
  const std::string file = folder / "streams";
  // Here the child has no terminal to open, so FileLogger_AllocConsole must leave standard error
  // on the file.
  EXPECT_EXIT(
      {
        ::setsid();  // no controlling terminal
        const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDERR_FILENO);
        FileLogger_SetLogFileName(nullptr);
        FileLogger_AllocConsole();
        FileLogger_PutLine("still here");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ("still here\n", ReadFile(file));
}

// Rotation: the generations on disk before, the lines written, the files
// afterwards ("" stands for the current log file, n for generation n).
struct RotationCase {
  const char* name;
  std::int32_t generations;
  std::uint32_t sizeKB;
  std::map<std::string, std::string> before;
  std::vector<std::string> lines;
  std::map<std::string, std::string> after;
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class Rotation : public testing::TestWithParam<RotationCase> {};

// 1100 characters and the newline make 1101 bytes, above the 1024 that a sizeKB of 1 allows.
const std::string kFull(1100, 'x');  // one line past 1 KB

TEST_P(Rotation, ShiftsGenerations) {
  const RotationCase& c = GetParam();
  LogToTempFile log;
  auto fileOf = [&](const std::string& key) { return key.empty() ? log.File() : log.File() + "." + key; };
  // No case has "" in its before map, so the log file that is already open is not overwritten
  // here.
  for (const auto& [key, text] : c.before) WriteFile(fileOf(key), text);
  FileLogger_SetGenerationNumber(c.generations);
  FileLogger_SetLogFileSize(c.sizeKB);
  for (const std::string& line : c.lines) FileLogger_PutLine("%s", line.c_str());

  // Looks one past the highest generation count in use, 3, so a file shifted too far is noticed.
  for (const std::string key : {"", "1", "2", "3", "4"}) {
    const auto expected = c.after.find(key);
    if (expected == c.after.end())
      EXPECT_FALSE(FileExists(fileOf(key))) << "file ." << key;
    else
      EXPECT_EQ(expected->second, ReadFile(fileOf(key))) << "file ." << key;
  }
}

// Rotation comes right after the line that passes the limit, so there is no current file until the
// next line. With limit 0 and two generations, "a" goes to 1, moves to 2 when "b" follows and is
// dropped when "c" comes, which leaves "c" in 1 and "b" in 2.
INSTANTIATE_TEST_SUITE_P(
    FileLogger, Rotation,
    testing::Values(
        RotationCase{"BelowTheLimitNothingMoves", 3, 1, {{"1", "g1"}}, {"short"}, {{"", "short\n"}, {"1", "g1"}}},
        RotationCase{"FullFileShiftsEveryGeneration",
                     3,
                     1,
                     {{"1", "g1"}, {"2", "g2"}, {"3", "g3"}},
                     {kFull},
                     {{"1", kFull + "\n"}, {"2", "g1"}, {"3", "g2"}}},
        RotationCase{"NextLineStartsANewFile", 3, 1, {}, {kFull, "next"}, {{"", "next\n"}, {"1", kFull + "\n"}}},
        RotationCase{"MissingGenerationsDoNotStopIt",
                     3,
                     1,
                     {{"2", "g2"}},
                     {kFull},
                     {{"1", kFull + "\n"}, {"3", "g2"}}},
        RotationCase{"OneGenerationReplacesTheOld", 1, 1, {{"1", "old"}}, {kFull}, {{"1", kFull + "\n"}}},
        RotationCase{"CountZeroDeletesTheFile", 0, 1, {}, {kFull, "again"}, {{"", "again\n"}}},
        RotationCase{"LimitZeroRotatesAfterEveryLine", 2, 0, {}, {"a", "b", "c"}, {{"1", "c\n"}, {"2", "b\n"}}}),
    [](const testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

TEST(FileLogger, EntriesOfManyThreadsStayWhole) {
  LogToTempFile log;
  // The size is in KB, so this is 1 GB, and no rotation moves entries out of the file read below.
  FileLogger_SetLogFileSize(1024 * 1024);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) zel::PutLogEntry("thread.cpp", t, "Worker", "line %d of thread %d", i, t);
    });
  for (std::thread& thread : threads) thread.join();

  std::istringstream lines(log.Text());
  std::string line;
  int count = 0;
  // The \1 asks for the thread number of the prefix again at the end, so a line mixed from two
  // threads fails. Four threads with 200 lines each give the 800 below.
  const std::regex whole(R"([-0-9 :.]{24}thread\.cpp\((\d)\): Worker: line \d+ of thread \1)");
  while (std::getline(lines, line)) {
    EXPECT_TRUE(std::regex_match(line, whole)) << line;
    ++count;
  }
  EXPECT_EQ(800, count);
}

TEST(CSLock, IsReentrantAndReleasesEveryLevelOnScopeExit) {
  CCrtSec section;
  {
    CCrtSecLock outer(section, true);
    CCrtSecLock inner(section, true);  // the log re-enters its own lock
  }
  bool entered = false;
  // Asked from another thread, since the first one would get in even with a level still held. In
  // that case join() would not return.
  std::thread other([&] {
    CCrtSecLock lock(section, true);
    entered = true;
  });
  other.join();
  EXPECT_TRUE(entered);
}

TEST(CSLock, UnlockBeyondTheCountThrows) {
  CCrtSec section;
  CSLock<CCrtSec> lock(&section, true);
  lock.Unlock();
  try {
    // The constructor took the lock once and the first Unlock() gave it back, so nothing is left
    // to release and this call has to throw.
    lock.Unlock();
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ("CSLock::Unlock()", e.what());
  }
}
