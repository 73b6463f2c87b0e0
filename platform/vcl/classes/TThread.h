#pragma once
#include <atomic>
#include <functional>

#include <pthread.h>

#include "system/TObject.h"

namespace Classes {

// A worker thread of the VCL's shape. It is made suspended and starts at
// Resume; Execute runs on a thread of its own with an 8 MB stack. A thread
// set to FreeOnTerminate deletes itself when Execute has returned; any other
// is joined by its destructor.
class TThread : public System::TObject {
 public:
  using TThreadMethod = std::function<void()>;

  // Only suspended creation: a thread that started in the constructor would
  // run Execute before the derived object is whole. False throws
  // std::invalid_argument.
  explicit TThread(bool CreateSuspended);
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  ~TThread() override;

  // Starts the thread the first time; later calls do nothing. Throws
  // std::runtime_error when the system cannot make the thread.
  void Resume();
  void Terminate() { m_Terminated = true; }
  bool GetTerminated() const { return m_Terminated; }
  bool GetFreeOnTerminate() const { return m_FreeOnTerminate; }
  void SetFreeOnTerminate(bool free) { m_FreeOnTerminate = free; }

 protected:
  virtual void Execute() = 0;
  // Runs method on the main thread while this thread waits: queued to the
  // main thread's event loop, or run by the main thread's CheckSynchronize,
  // whichever comes first. An exception it throws is thrown here again. On
  // the main thread the method simply runs.
  void Synchronize(const TThreadMethod& method);

 private:
  static void* Run(void* self);

  pthread_t m_Thread{};
  bool m_Started = false;
  std::atomic<bool> m_Terminated{false};
  std::atomic<bool> m_FreeOnTerminate{false};
};

// On the main thread: runs the methods that threads wait to have run,
// waiting up to timeoutMs for one to arrive when none waits. True when one
// ran. Elsewhere it runs nothing and answers false.
bool CheckSynchronize(int timeoutMs = 0);

}  // namespace Classes
