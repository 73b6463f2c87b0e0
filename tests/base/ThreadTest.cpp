#include "base/thread/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Waits for a condition that another thread makes true.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Records the steps it runs; the first step's answer and the throwing step
// are chosen by the test.
class RecordingThread : public CThread {
 public:
  explicit RecordingThread(std::atomic<bool>* destroyed = nullptr) : m_Destroyed(destroyed) {}
  ~RecordingThread() override {
    if (m_Destroyed) *m_Destroyed = true;
  }

  std::uint32_t startAnswer = 0;
  int throwIn = 0;  // 1, 2 or 3: the step that throws
  std::atomic<int> started{0}, processed{0}, terminated{0};

 protected:
  std::uint32_t OnThreadStarted() override {
    ++started;
    if (throwIn == 1) throw std::runtime_error("started");
    return startAnswer;
  }
  std::uint32_t OnThreadProccessing() override {
    ++processed;
    if (throwIn == 2) throw 42;
    return 0;
  }
  std::uint32_t OnThreadTerminated() override {
    ++terminated;
    if (throwIn == 3) throw std::runtime_error("terminated");
    return 0;
  }

 private:
  std::atomic<bool>* m_Destroyed;
};

bool Ends(const CThread& thread) {
  return Eventually([&] { return !thread.IsAlive(); });
}

TEST(ThreadTest, SuspendedStartRunsNothingUntilResumed) {
  RecordingThread thread;
  std::uint32_t code = 0;
  EXPECT_FALSE(thread.GetExitCodeThread(&code));
  ASSERT_TRUE(thread.Create(false, false, 0));
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(thread.IsAlive());
  EXPECT_EQ(thread.started, 0);
  ASSERT_TRUE(thread.GetExitCodeThread(&code));
  EXPECT_EQ(code, CThread::StillActive);

  // Suspend counts nest before the body has begun.
  EXPECT_EQ(thread.SuspendThread(), 1u);
  EXPECT_EQ(thread.ResumeThread(), 2u);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(thread.started, 0);
  EXPECT_EQ(thread.ResumeThread(), 1u);

  ASSERT_TRUE(Ends(thread));
  EXPECT_EQ(thread.started, 1);
  EXPECT_EQ(thread.processed, 1);
  EXPECT_EQ(thread.terminated, 1);
  ASSERT_TRUE(thread.GetExitCodeThread(&code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(thread.ResumeThread(), 0u);
  EXPECT_EQ(thread.SuspendThread(), CThread::Failed);
}

TEST(ThreadTest, StepsRunInOrderWhateverAStepDoes) {
  const struct {
    std::uint32_t startAnswer;
    int throwIn;
    int processed;
  } cases[] = {
      {0, 0, 1},  // all three steps
      {1, 0, 0},  // a non-zero start skips the processing
      {0, 1, 0},  // a throwing start skips it too
      {0, 2, 1},  // anything thrown is dropped
      {0, 3, 1},
  };
  for (const auto& c : cases) {
    RecordingThread thread;
    thread.startAnswer = c.startAnswer;
    thread.throwIn = c.throwIn;
    ASSERT_TRUE(thread.Create(true, false, 0));
    ASSERT_TRUE(Ends(thread));
    std::uint32_t code = 1;
    ASSERT_TRUE(thread.GetExitCodeThread(&code));
    EXPECT_EQ(code, 0u) << c.throwIn;
    EXPECT_EQ(thread.started, 1);
    EXPECT_EQ(thread.processed, c.processed) << c.startAnswer << " " << c.throwIn;
    EXPECT_EQ(thread.terminated, 1);
  }
}

TEST(ThreadTest, AnObjectRunsAgainOnlyAfterItsThreadEnded) {
  RecordingThread thread;
  ASSERT_TRUE(thread.Create(false, false, 64 * 1024));
  EXPECT_FALSE(thread.Create(true, false, 0));
  EXPECT_FALSE(thread.Cleanup());
  EXPECT_FALSE(thread.Destroy());
  thread.ResumeThread();
  ASSERT_TRUE(Ends(thread));
  ASSERT_TRUE(thread.Create(true, false, 1));  // a tiny stack is raised to the least allowed
  ASSERT_TRUE(Ends(thread));
  EXPECT_EQ(thread.terminated, 2);
  EXPECT_TRUE(thread.Cleanup());
  std::uint32_t code = 0;
  EXPECT_FALSE(thread.GetExitCodeThread(&code));
}

TEST(ThreadTest, DestroyDeletesOnlyAFinishedOwnObject) {
  std::atomic<bool> destroyed{false};
  auto* thread = new RecordingThread(&destroyed);
  ASSERT_TRUE(thread->Create(true, false, 0));
  ASSERT_TRUE(Ends(*thread));
  EXPECT_TRUE(thread->Destroy());
  EXPECT_TRUE(destroyed);
}

TEST(ThreadTest, PoolDeletesEndedAutoDeleteObjects) {
  std::atomic<bool> destroyed{false};
  auto* thread = new RecordingThread(&destroyed);
  ASSERT_TRUE(thread->Create(false, true, 0));
  EXPECT_FALSE(thread->Destroy());  // it belongs to the pool once it runs
  thread->ResumeThread();
  // An explicit sweep deletes it once its thread has ended.
  ASSERT_TRUE(Eventually([&] { return CThread::ReleaseObjectPool() == 0 && destroyed; }));
}

TEST(ThreadTest, EveryNewThreadSweepsThePool) {
  std::atomic<bool> destroyed{false};
  auto* pooled = new RecordingThread(&destroyed);
  ASSERT_TRUE(pooled->Create(true, true, 0));
  RecordingThread next;
  ASSERT_TRUE(Eventually([&] {
    // Each start sweeps; once the pooled thread has ended, one of them
    // deletes it.
    next.Create(true, false, 0);
    Ends(next);
    return destroyed.load();
  }));
}

TEST(ThreadTest, PriorityFollowsTheWindowsScale) {
  RecordingThread thread;
  EXPECT_FALSE(thread.SetThreadPriority(CThread::PriorityBelowNormal));
  EXPECT_EQ(thread.GetThreadPriority(), CThread::PriorityErrorReturn);
  ASSERT_TRUE(thread.Create(false, false, 0));
  for (std::int32_t priority : {CThread::PriorityBelowNormal, CThread::PriorityLowest, CThread::PriorityIdle}) {
    EXPECT_TRUE(thread.SetThreadPriority(priority));
    EXPECT_EQ(thread.GetThreadPriority(), priority);
  }
  EXPECT_FALSE(thread.SetThreadPriority(7));  // not a value of the scale
  EXPECT_EQ(thread.GetThreadPriority(), CThread::PriorityIdle);
  thread.ResumeThread();
  ASSERT_TRUE(Ends(thread));
  EXPECT_FALSE(thread.SetThreadPriority(CThread::PriorityNormal));
}

}  // namespace
