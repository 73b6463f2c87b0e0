// The run's worker over a child of the test's own: Doxygen's output relayed
// line by line, the end of the run on the main thread, and a run object
// deleted while its run goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Forms.h"
#include "ReRelayChild.h"
#include "ReSinkDouble.h"
#include "base/process/ZelProcess.h"
#include "bridge/QtApplication.h"
#include "ReXmlFixture.h"
#include "reverse/REWaitThread.h"
#include "reverse/UseDoxygen.h"
#include "tests/support/TempFolder.h"

namespace {

using retest::CSinkDouble;
using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Runs the event loop (or only waits) until the condition holds, a minute
// at most.
template <class TCondition>
bool AwaitRelay(TCondition condition, bool withEvents = true) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition() && std::chrono::steady_clock::now() < limit) {
    // Without this call, work queued for the main thread stays undelivered, which the tests of
    // deletion during a run depend on.
    if (withEvents) Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asked once more, so a condition that came true during the last sleep still counts.
  return condition();
}

class ReRelayTest : public ::testing::Test {
 protected:
  ReRelayTest() {
    Vcl::EnsureQtApplication();
    std::filesystem::create_directories(m_Work);
  }

  // A worker over the child in this mode, resumed as the driver does.
  void Start(TUML::re::UseDoxygen& re, const char* mode,
             const TUML::CUmlAssociationDictionary& associations = TUML::CUmlAssociationDictionary()) {
    auto* worker = new CREWaitThread(true, &re);
    worker->m_AssociationDictionary = associations;
    ASSERT_TRUE(zel::CreateProcessUsePipe(retest::RelayChildArguments(mode), m_Work.c_str(), &worker->m_hProcess,
                                          nullptr, &worker->m_StdOut, &worker->m_StdErr));
    worker->m_WorkFolder = m_Work.c_str();
    worker->m_Language = "C++";
    // All fields are set before Resume, because the worker runs concurrently from then on. With
    // free on terminate it may delete itself at any moment after that, so the pointer must not be
    // used once it is resumed.
    worker->SetFreeOnTerminate(true);
    re.RunStarted();
    worker->Resume();
  }

  // Stays above m_Work, whose initializer uses it: members are built in declaration order.
  testsupport::TempFolder m_Temp;
  std::string m_Work = m_Temp / "work";
  CSinkDouble m_Sink;
  std::thread::id m_MainThread = std::this_thread::get_id();
};

// In "split", the first write on standard output ends with CR and the next begins with LF, yet
// "first" must arrive once with no empty line after it. A CR without LF is no line end, so "third"
// and "still third" stay one line. Text without a final line end is delivered when the stream
// closes.
TEST_F(ReRelayTest, LinesArriveWholeWithoutLineEndsAndTheRunEndsOnceOnTheMainThread) {
  const struct {
    const char* mode;
    Lines messages;
    Lines errors;
  } cases[] = {
      {"split", {"first", "second", "", "third\rstill third", "unended"}, {"warning one", "", "warning two", "last error"}},
      {"early", {"closing"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // A new sink for each case, so its end count and logs start empty.
    CSinkDouble sink;
    bool onMainThread = false;
    sink.OnEnded = [&](TUML::CUmlClassDictionary&, TUML::CUmlAssociationDictionary&) {
      onMainThread = std::this_thread::get_id() == m_MainThread;
    };
    // Doxygen's output folder, found empty.
    std::filesystem::create_directories(m_Work + "/xml");
    {
      TUML::re::UseDoxygen re(&sink);
      Start(re, c.mode);
      ASSERT_TRUE(AwaitRelay([&] { return sink.EndedRuns > 0; }));
    }
    // Checked after the run object is destroyed, so an extra end caused by its destructor would be
    // counted as well.
    EXPECT_EQ(1, sink.EndedRuns);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(c.messages, sink.Messages());
    EXPECT_EQ(c.errors, sink.Errors());
    EXPECT_EQ((Lines{"Doxygenによる解析中...", "Doxygen の実行が終了しました", "ＸＭＬ解析：開始", "ＸＭＬ解析：終了",
                     "作業フォルダの削除成功"}),
              sink.Untimed());
    // The run removes the whole folder, which is why each case creates it again.
    EXPECT_FALSE(std::filesystem::exists(m_Work));
  }
}

TEST_F(ReRelayTest, AReaderThatFailsIsLoggedAndTheRunStillEndsWithWhatWasRead) {
  std::filesystem::create_directories(m_Work + "/xml");
  for (const auto& entry : std::filesystem::directory_iterator(retest::DataFolder("xml-cpp")))
    std::filesystem::copy_file(entry.path(), m_Work + "/xml/" + entry.path().filename().string());
  // A start class that is no compound of the run ends the reading.
  TUML::CUmlAssociationDictionary associations;
  TUML::CUmlAssociation stranger;
  stranger._objectName[0] = "::Stranger";
  stranger._objectName[1] = "%<header>%structPoint";
  stranger.UpdateObjectName();
  associations._items.Add(stranger);
  int classes = 0;
  // Takes the count inside the callback, so the checks below need no dictionary. The eight classes
  // show that what was read before the error is still handed over.
  m_Sink.OnEnded = [&](TUML::CUmlClassDictionary& read, TUML::CUmlAssociationDictionary&) {
    classes = read._items.Count();
  };
  {
    TUML::re::UseDoxygen re(&m_Sink);
    Start(re, "early", associations);
    ASSERT_TRUE(AwaitRelay([&] { return m_Sink.EndedRuns > 0; }));
  }
  EXPECT_EQ(8, classes);
  const Lines log = m_Sink.Untimed();
  EXPECT_TRUE(Has(log, "ＸＭＬの解析中にエラーが発生しました"));
  // The folder's removal is the last line logged, even after a failed reading.
  EXPECT_EQ("作業フォルダの削除成功", log.back());
  EXPECT_FALSE(std::filesystem::exists(m_Work));
}

// A megabyte is more than a Linux pipe holds by default, so the child can finish only while the
// worker keeps reading. Standard output is written completely before standard error gets its first
// byte.
TEST_F(ReRelayTest, AMegabyteAtOnceIsRelayedToTheLastLine) {
  {
    TUML::re::UseDoxygen re(&m_Sink);
    Start(re, "mega");
    ASSERT_TRUE(AwaitRelay([&] { return m_Sink.EndedRuns > 0; }));
  }
  for (const auto& [lines, letter] : {std::pair<Lines, char>{m_Sink.Messages(), 'o'}, {m_Sink.Errors(), 'e'}}) {
    // Asserted rather than expected, so front and back are not called on an empty vector.
    ASSERT_EQ(16384u, lines.size()) << letter;
    EXPECT_EQ(std::string(63, letter), lines.front());
    EXPECT_EQ(std::string(63, letter), lines.back());
  }
}

TEST_F(ReRelayTest, DeletingTheRunObjectMidRunStopsDoxygenAndWaitsWithoutAnEnd) {
  auto re = std::make_unique<TUML::re::UseDoxygen>(&m_Sink);
  Start(*re, "forever");
  // Seeing this line proves that the child is running and its output is being relayed before the
  // object is deleted.
  ASSERT_TRUE(AwaitRelay([&] { return Has(m_Sink.Messages(), "started"); }, false));
  re.reset();  // on the main thread, outside the event loop
  EXPECT_TRUE(Has(m_Sink.Untimed(), "リバースエンジニアリングを中止しました"));
  EXPECT_TRUE(Has(m_Sink.Untimed(), "作業フォルダの削除成功"));
  EXPECT_FALSE(Has(m_Sink.Untimed(), "ＸＭＬ解析：開始"));
  EXPECT_FALSE(std::filesystem::exists(m_Work));
  // Gives an end that was queued for the main thread its chance to arrive, so the zero below also
  // rules out a late one.
  Application->ProcessMessages();
  EXPECT_EQ(0, m_Sink.EndedRuns);
}

TEST_F(ReRelayTest, DeletingTheRunObjectReleasesAWorkerWaitingForTheMainThread) {
  auto re = std::make_unique<TUML::re::UseDoxygen>(&m_Sink);
  Start(*re, "early");
  // The folder goes just before the worker waits for the main thread, which
  // runs no events here.
  ASSERT_TRUE(AwaitRelay([&] { return Has(m_Sink.Untimed(), "作業フォルダの削除成功"); }, false));
  // The log line precedes the wait itself, so this leaves the worker time to get there.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Has to return although no events run; a destructor that merely waited for the worker would
  // block here, each thread waiting for the other.
  re.reset();
  Application->ProcessMessages();
  EXPECT_EQ(0, m_Sink.EndedRuns);
}

}  // namespace
