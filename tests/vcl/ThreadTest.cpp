// The layer's worker thread: suspended start, the stack it gets, methods
// run on the main thread, and self-deletion.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <pthread.h>

#include "Classes.h"
#include "bridge/QtApplication.h"

namespace {

// Records what its thread saw; the test decides what Execute does.
class CProbeThread : public Classes::TThread {
 public:
  // The base is created suspended, so the body and flag are stored, and the test can set more,
  // before Resume lets Execute run.
  explicit CProbeThread(std::function<void(CProbeThread&)> body, std::atomic<bool>* deleted = nullptr)
      : TThread(true), m_Body(std::move(body)), m_Deleted(deleted) {}
  // The flag belongs to the test and must outlive the thread object, which may delete itself.
  ~CProbeThread() override {
    if (m_Deleted) *m_Deleted = true;
  }
  using TThread::Synchronize;

  // Set last in Execute. The plain members below are written before it, so a test may read them
  // once it has seen this true.
  std::atomic<bool> Finished{false};
  std::size_t StackSize = 0;
  bool RanOnMainThread = false;

 protected:
  void Execute() override {
    pthread_attr_t attributes;
    // Asks for the attributes of the running thread, so the size is the one it really got; the
    // filled attributes must be destroyed afterwards.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &StackSize);
    pthread_attr_destroy(&attributes);
    m_Body(*this);
    Finished = true;
  }

 private:
  std::function<void(CProbeThread&)> m_Body;
  std::atomic<bool>* m_Deleted;
};

// Needs an existing application object, hence the EnsureQtApplication call at the start of the
// tests.
bool IsMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Runs the event loop until the condition holds (ten seconds at most).
template <class TCondition>
bool RunEventsUntil(TCondition condition) {
  // Events must be processed while waiting: a worker inside Synchronize is blocked until the main
  // thread runs its method.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition() && std::chrono::steady_clock::now() < limit) QCoreApplication::processEvents();
  return condition();
}

TEST(ThreadTest, StartsAtResumeWithAnEightMegabyteStack) {
  Vcl::EnsureQtApplication();
  CProbeThread thread([](CProbeThread&) {});
  // Gives a thread that wrongly started at once time to finish and be noticed.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(thread.Finished);
  thread.Resume();
  // A second Resume must do no harm, even if the thread has already ended.
  thread.Resume();
  ASSERT_TRUE(RunEventsUntil([&] { return thread.Finished.load(); }));
  EXPECT_GE(thread.StackSize, 8u << 20);
  EXPECT_THROW(
      {
        struct CRunning : Classes::TThread {
          // A thread not created suspended could reach Execute before the derived object is built;
          // the constructor throws instead.
          CRunning() : TThread(false) {}
          void Execute() override {}
        } refused;
      },
      std::invalid_argument);
}

TEST(ThreadTest, SynchronizeRunsOnTheMainThreadThroughTheEventLoopAndRethrows) {
  Vcl::EnsureQtApplication();
  std::string failure;
  CProbeThread thread([&](CProbeThread& self) {
    self.Synchronize([&] { self.RanOnMainThread = IsMainThread(); });
    try {
      // The exception is thrown on the main thread and must arrive in the worker, which is waiting
      // in this call.
      self.Synchronize([] { throw std::runtime_error("on the main thread"); });
    } catch (const std::runtime_error& e) {
      failure = e.what();
    }
  });
  thread.Resume();
  ASSERT_TRUE(RunEventsUntil([&] { return thread.Finished.load(); }));
  EXPECT_TRUE(thread.RanOnMainThread);
  EXPECT_EQ("on the main thread", failure);
  // On the main thread itself the method simply runs.
  bool ran = false;
  // No events are processed here, so queueing the method and waiting for it would never return.
  thread.Synchronize([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(ThreadTest, CheckSynchronizeReleasesAWaitingThreadWithoutTheEventLoop) {
  Vcl::EnsureQtApplication();
  std::atomic<bool> deleted{false};
  bool ranOnMain = false;
  auto* thread = new CProbeThread([&](CProbeThread& self) { self.Synchronize([&] { ranOnMain = IsMainThread(); }); },
                                  &deleted);
  // Must come before Resume, because the thread may end, and delete itself, at any time after
  // that. From then on the test looks only at its own variables.
  thread->SetFreeOnTerminate(true);
  thread->Resume();
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Each call waits up to 50 milliseconds for a method to run; the loop ends at the first that
  // reports one, or at the limit.
  while (!Classes::CheckSynchronize(50) && std::chrono::steady_clock::now() < limit) {
  }
  EXPECT_TRUE(ranOnMain);
  while (!deleted && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(deleted) << "a thread set to FreeOnTerminate deletes itself";
  // The queued wake-up finds nothing left to run.
  QCoreApplication::processEvents();
  EXPECT_FALSE(Classes::CheckSynchronize());
  bool offMain = true;
  // Starts from true, so only a call that returned false on the other thread can pass; join makes
  // the result ready to read.
  std::thread([&] { offMain = Classes::CheckSynchronize(); }).join();
  EXPECT_FALSE(offMain);
}

}  // namespace
