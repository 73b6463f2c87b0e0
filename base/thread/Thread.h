#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include <pthread.h>

// Base of a worker thread: a derived class overrides the three steps that the
// new thread runs in order. An object may run several times, one thread at a
// time. An auto-delete object belongs to the library once its thread ends: it
// waits in a process-wide pool that every newly started thread sweeps first.
class CThread {
 public:
  // Exit code of a thread that has not ended yet.
  static constexpr std::uint32_t StillActive = 259;
  // Answer of SuspendThread and ResumeThread when they fail.
  static constexpr std::uint32_t Failed = 0xFFFFFFFFu;
  // Answer of GetThreadPriority when there is no priority to read.
  static constexpr std::int32_t PriorityErrorReturn = 0x7FFFFFFF;

  // Priorities of the Windows scale, mapped to nice values on Linux.
  enum : std::int32_t {
    PriorityIdle = -15,
    PriorityLowest = -2,
    PriorityBelowNormal = -1,
    PriorityNormal = 0,
    PriorityAboveNormal = 1,
    PriorityHighest = 2,
    PriorityTimeCritical = 15,
  };

  CThread();
  virtual ~CThread();
  CThread(const CThread&) = delete;
  CThread& operator=(const CThread&) = delete;

  // Starts a new thread, suspended unless startNow. False while the previous
  // thread is alive or when the thread cannot be made. The stack holds at
  // least 8 MB, as the main thread's, whatever smaller stackSize is asked.
  bool Create(bool startNow, bool autoDelete, std::uint32_t stackSize);

  // Suspend counts work only before the thread body has begun: Linux cannot
  // stop a running thread from outside, so suspending a running or ended
  // thread answers Failed. Both answer the previous suspend count.
  std::uint32_t SuspendThread();
  std::uint32_t ResumeThread();

  // The Windows scale above, applied as the thread's nice value. Raising the
  // priority above normal needs the right to do so and fails without it.
  bool SetThreadPriority(std::int32_t priority);
  std::int32_t GetThreadPriority() const;

  bool IsAlive() const;
  // StillActive while the thread runs; false when there is no thread.
  bool GetExitCodeThread(std::uint32_t* code) const;
  // Releases an ended thread and resets the object; false while it runs.
  bool Cleanup();
  // Deletes the object; false for an auto-delete object or while it runs.
  bool Destroy();

  // Deletes every pooled object whose thread has ended; answers the number
  // of objects left in the pool, or Failed.
  static std::uint32_t ReleaseObjectPool();

 protected:
  // 0 lets the thread go on to OnThreadProccessing.
  virtual std::uint32_t OnThreadStarted();
  virtual std::uint32_t OnThreadProccessing();
  virtual std::uint32_t OnThreadTerminated();

 private:
  struct State;
  struct StartPacket;
  static void* ThreadEntryFunc(void* param);
  static void RunSteps(const StartPacket& packet);

  std::shared_ptr<State> m_State;  // the thread of the last Create; null when none
  pthread_t m_Handle{};
  std::uint32_t m_StackSize = 0;
  mutable std::recursive_mutex m_Lock;  // guards Create and Cleanup
  bool m_AutoDelete = false;
};
