// The reverse-engineering sink and the one road of every line to it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ReSinkDouble.h"
#include "base/log/CrtSec.h"
#include "reverse/UseDoxygen.h"

namespace {

using retest::CSinkDouble;
using TUML::re::UseDoxygen;

// Asks from another thread whether a section is taken: that thread waits a
// while for it. It gets it once the section is free and is joined then.
class CLockProbe {
 public:
  CLockProbe() = default;
  // Copying is ruled out because the probe owns running threads that must be joined exactly once.
  CLockProbe(const CLockProbe&) = delete;
  CLockProbe& operator=(const CLockProbe&) = delete;
  ~CLockProbe() {
    // A thread may still be waiting for its section, so the section must be free by now and must
    // still exist. Otherwise the join would not return.
    for (std::thread& thread : m_Threads) thread.join();
  }

  bool HeldElsewhere(CCrtSec* section) {
    // Shared with the thread, which can get the section long after this call has returned.
    auto got = std::make_shared<std::atomic<bool>>(false);
    m_Threads.emplace_back([section, got] {
      CCrtSecLock lock(section, true);
      *got = true;
    });
    // True means that the other thread did not get the section within these 30 milliseconds. The
    // thread is not joined here: the caller may hold the section itself, and both would then wait
    // forever.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return !*got;
  }

 private:
  std::vector<std::thread> m_Threads;
};

// A sink that lends out a lock of its own.
class CLendingSink : public CSinkDouble {
 public:
  // Replaces the sink's usual lock, so the test knows which section must be taken.
  CCrtSec* GetLockObject() override { return &Lent; }
  CCrtSec Lent;
};

TEST(ReOutputLogTest, EveryNotificationRunsInsideTheLockTheSinkLendsOut) {
  CLendingSink sink;
  CLockProbe probe;  // joined before the sink goes
  std::vector<bool> held;
  // The probe is asked in the middle of each notification, while the writing thread is still
  // inside the sink.
  sink.OnLog = [&] { held.push_back(probe.HeldElsewhere(&sink.Lent)); };
  UseDoxygen doxygen(&sink);
  AnsiString ours("ours"), message("message"), error("error");
  doxygen.ExecuteReverseEngineeringOutputLog(&ours, &message, &error);
  sink.OutputDoxygenError("direct");
  // Three lines with two notifications each make six, and the line written directly to the sink
  // adds one: seven in all.
  EXPECT_EQ(std::vector<bool>(7, true), held);
}

TEST(ReOutputLogTest, TwoThreadsWritingAtOnceKeepEveryLineWholeAndInOrder) {
  CSinkDouble sink;
  std::atomic<int> inside{0}, overlaps{0};
  // Counts the threads inside the notification. The yield gives the other thread a chance to
  // enter, so a missing lock would show as an overlap.
  sink.OnLog = [&] {
    if (++inside > 1) ++overlaps;
    std::this_thread::yield();
    --inside;
  };
  UseDoxygen doxygen(&sink);
  constexpr int kLines = 300;
  // Holds both writers back until both threads exist, so that they really write at the same time.
  std::atomic<bool> go{false};
  auto writer = [&](char name) {
    while (!go) std::this_thread::yield();
    for (int i = 0; i < kLines; ++i) {
      const std::string text = name + std::to_string(i);
      // New strings for each round, because the call puts the time in front of the caller's own
      // string.
      AnsiString ours(("R" + text).c_str()), message(("M" + text).c_str()), error(("E" + text).c_str());
      doxygen.ExecuteReverseEngineeringOutputLog(&ours, &message, &error);
    }
  };
  std::thread a(writer, 'a'), b(writer, 'b');
  go = true;
  a.join();
  b.join();

  EXPECT_EQ(0, overlaps);
  // 2 threads, 3 lines a round, 2 notifications a line and 300 rounds: 3600.
  EXPECT_EQ(2 * 3 * 2 * kLines, sink.Notifications);
  // Each log holds both threads' lines whole, each thread's in its order.
  auto check = [&](std::vector<std::string> lines, const std::string& kind, std::size_t prefix) {
    // An ASSERT leaves only this lambda, so the other two logs are still checked.
    ASSERT_EQ(2u * kLines, lines.size()) << kind;
    // The next number expected from each thread. The threads may mix in any way, but the numbers
    // of each must rise one by one: "Ra0", "Rb0", "Ra1" is valid, "Ra1" before "Ra0" is not.
    int next[2] = {0, 0};
    for (const std::string& line : lines) {
      const std::string text = line.substr(prefix);
      ASSERT_TRUE(text.size() > 2 && text[0] == kind[0] && (text[1] == 'a' || text[1] == 'b')) << line;
      int& expected = next[text[1] - 'a'];
      EXPECT_EQ(kind + text[1] + std::to_string(expected), text);
      ++expected;
    }
    EXPECT_EQ(kLines, next[0]) << kind;
    EXPECT_EQ(kLines, next[1]) << kind;
  };
  // Only the first log has the time in front: eight characters and a blank, so 9 are cut off.
  check(sink.ReverseEngineering(), "R", 9);
  check(sink.Messages(), "M", 0);
  check(sink.Errors(), "E", 0);
}

TEST(ReOutputLogTest, LogsOnlyGrowAndCopiesStayAsTaken) {
  CSinkDouble sink;
  sink.OutputReverseEngineering("first run");
  // Taken between two writes: it must still hold one line after the log has grown to three.
  const std::deque<AnsiString> before = sink.GetReverseEngineeringLog();
  sink.OutputReverseEngineering("");
  sink.OutputReverseEngineering("second run");
  sink.OutputDoxygenMessage("");
  // Writing to the sink directly notifies once a line, not twice as through UseDoxygen, and empty
  // lines count as well.
  EXPECT_EQ(4, sink.Notifications);
  EXPECT_EQ(1u, before.size());
  EXPECT_EQ((std::vector<std::string>{"first run", "", "second run"}), sink.ReverseEngineering());
  EXPECT_EQ(std::vector<std::string>{""}, sink.Messages());
  EXPECT_TRUE(sink.Errors().empty());
}

TEST(ReOutputLogTest, AFailingNotificationReachesTheWriterAndFreesTheLock) {
  CSinkDouble sink;
  sink.OnLog = [] { throw std::runtime_error("view gone"); };
  EXPECT_THROW(sink.OutputDoxygenMessage("kept"), std::runtime_error);
  // The line is stored before the notification, so it stays although the notification failed.
  EXPECT_EQ(std::vector<std::string>{"kept"}, sink.Messages());
  sink.OnLog = nullptr;
  // Hangs here if the section were still taken.
  std::thread other([&] { sink.OutputDoxygenMessage("later"); });
  // The second line is written from another thread, because a section may let the thread that
  // already holds it in again and so hide that it was never freed.
  other.join();
  EXPECT_EQ((std::vector<std::string>{"kept", "later"}), sink.Messages());
}

TEST(ReOutputLogTest, TheRunObjectNeedsASinkAndIsNotCopied) {
  // Checked by the compiler, so a copyable run object would stop the build.
  static_assert(!std::is_copy_constructible_v<UseDoxygen> && !std::is_copy_assignable_v<UseDoxygen>);
  try {
    UseDoxygen doxygen(nullptr);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("引数が異常です (output=NULL)", e.what());
  }
}

// Which logs had how many lines at each notification.
using Sizes = std::tuple<std::size_t, std::size_t, std::size_t>;

TEST(ReOutputLogTest, EachGivenLineGoesToItsLogInOrderWithTwoNotifications) {
  // The three low bits choose which lines are given, so 0 to 7 cover every combination, including
  // none at all.
  for (int given = 0; given < 8; ++given) {
    SCOPED_TRACE(given);
    const bool withOurs = given & 1, withMessage = given & 2, withError = given & 4;
    CSinkDouble sink;
    std::vector<Sizes> seen;
    // Records the lengths of all three logs at each notification. This shows the order of the
    // lines and that each is in its log before the sink is told.
    sink.OnLog = [&] {
      seen.emplace_back(sink.GetReverseEngineeringLog().size(), sink.GetDoxygenMessageLog().size(),
                        sink.GetDoxygenErrorLog().size());
    };
    UseDoxygen doxygen(&sink);
    AnsiString ours("解析開始"), message("message line"), error("error line");
    EXPECT_TRUE(doxygen.ExecuteReverseEngineeringOutputLog(withOurs ? &ours : nullptr,
                                                           withMessage ? &message : nullptr,
                                                           withError ? &error : nullptr));
    // Builds the same record by hand. For 5, our line and the error line, it is (1,0,0) twice and
    // then (1,0,1) twice; for 0 it stays empty.
    std::vector<Sizes> expected;
    Sizes now{0, 0, 0};
    if (withOurs) {
      std::get<0>(now) = 1;
      expected.insert(expected.end(), 2, now);
    }
    if (withMessage) {
      std::get<1>(now) = 1;
      expected.insert(expected.end(), 2, now);
    }
    if (withError) {
      std::get<2>(now) = 1;
      expected.insert(expected.end(), 2, now);
    }
    EXPECT_EQ(expected, seen);

    const std::string text = std::string(ours.c_str(), ours.Length());
    if (withOurs) {
      // The caller's own string carries the prefix, and the log holds it.
      ASSERT_EQ(9 + std::string("解析開始").size(), text.size());
      EXPECT_EQ("解析開始", text.substr(9));
      EXPECT_EQ(std::vector<std::string>{text}, sink.ReverseEngineering());
    } else {
      // Without being passed, the string must not have got a prefix.
      EXPECT_EQ("解析開始", text);
      EXPECT_TRUE(sink.ReverseEngineering().empty());
    }
    EXPECT_EQ(withMessage ? std::vector<std::string>{"message line"} : std::vector<std::string>{}, sink.Messages());
    EXPECT_EQ(withError ? std::vector<std::string>{"error line"} : std::vector<std::string>{}, sink.Errors());
    // Only our own line is changed in the caller's hands; the two Doxygen lines stay as given.
    EXPECT_EQ("message line", std::string(message.c_str()));
    EXPECT_EQ("error line", std::string(error.c_str()));
  }
}

int SecondOfDay(const std::tm& t) { return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec; }

int LocalSecondOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return SecondOfDay(local);
}

TEST(ReOutputLogTest, OurLinesStartWithTheTimeOfDay) {
  CSinkDouble sink;
  UseDoxygen doxygen(&sink);
  AnsiString line("x");
  // The time is read before and after the call, so the stamp can be checked against a range and
  // not against one exact second.
  const int before = LocalSecondOfDay();
  doxygen.ExecuteReverseEngineeringOutputLog(&line, nullptr, nullptr);
  const int after = LocalSecondOfDay();

  const std::string text(line.c_str(), line.Length());
  // Eight characters of time, a blank and the "x". The fixed places below rely on this length.
  ASSERT_EQ(10u, text.size());
  for (int i : {0, 1, 3, 4, 6, 7}) EXPECT_TRUE(text[i] >= '0' && text[i] <= '9') << text;
  EXPECT_EQ(":", text.substr(2, 1));
  EXPECT_EQ(":", text.substr(5, 1));
  EXPECT_EQ(" x", text.substr(8));
  std::tm stamp{};
  stamp.tm_hour = std::stoi(text.substr(0, 2));
  stamp.tm_min = std::stoi(text.substr(3, 2));
  stamp.tm_sec = std::stoi(text.substr(6, 2));
  const int at = SecondOfDay(stamp);
  // If the first reading is 86399 and the second 0, no stamp could lie between them. In that case
  // a stamp from either side of midnight is accepted.
  if (before <= after)
    EXPECT_TRUE(before <= at && at <= after) << text;
  else  // midnight passed between the two readings
    EXPECT_TRUE(at >= before || at <= after) << text;
}

}  // namespace
