#include "base/thread/Thread.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <iterator>
#include <set>
#include <vector>

#include <limits.h>
#include <sys/resource.h>
#include <unistd.h>

// What the creator and the new thread share. It outlives the object when an
// owner deletes a finished object while its thread is still returning.
struct CThread::State {
  std::mutex lock;
  std::condition_variable changed;
  std::uint32_t suspendCount = 1;  // every thread starts suspended
  bool tidKnown = false;
  bool finished = false;  // the exit code is set; the thread no longer runs our code
  pid_t tid = 0;
  std::atomic<std::uint32_t> exitCode{StillActive};
};

struct CThread::StartPacket {
  CThread* self;
  bool autoDelete;
  std::shared_ptr<State> state;
};

namespace {

struct ObjectPool {
  std::mutex lock;
  std::set<CThread*> objects;
};

// Never destroyed: threads that end while the process exits still insert.
ObjectPool& Pool() {
  static ObjectPool* pool = new ObjectPool;
  return *pool;
}

struct PriorityStep {
  std::int32_t priority;
  int nice;
};
constexpr PriorityStep kPriorities[] = {
    {CThread::PriorityIdle, 19},        {CThread::PriorityLowest, 10},
    {CThread::PriorityBelowNormal, 5},  {CThread::PriorityNormal, 0},
    {CThread::PriorityAboveNormal, -5}, {CThread::PriorityHighest, -10},
    {CThread::PriorityTimeCritical, -20},
};

// Every thread gets at least the main thread's usual stack: the XML reader
// recurses once per element level up to its depth limit, which a smaller
// stack cannot hold (Windows sizes ask for a commit, not a limit).
constexpr std::size_t kLeastStackSize = 8 * 1024 * 1024;

std::size_t StackSizeFor(std::uint32_t asked) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::size_t size = std::max<std::size_t>({asked, kLeastStackSize, static_cast<std::size_t>(PTHREAD_STACK_MIN)});
  return (size + page - 1) / page * page;
}

}  // namespace

CThread::CThread() = default;

CThread::~CThread() { Cleanup(); }

bool CThread::Create(bool startNow, bool autoDelete, std::uint32_t stackSize) {
  if (IsAlive()) return false;
  if (!Cleanup()) return false;
  std::lock_guard<std::recursive_mutex> guard(m_Lock);
  m_StackSize = stackSize;
  m_AutoDelete = autoDelete;

  auto state = std::make_shared<State>();
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) {
    Cleanup();
    return false;
  }
  pthread_attr_setstacksize(&attr, StackSizeFor(stackSize));
  auto* packet = new StartPacket{this, autoDelete, state};
  const int rc = pthread_create(&m_Handle, &attr, ThreadEntryFunc, packet);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    delete packet;
    Cleanup();
    return false;
  }
  m_State = state;
  {
    // The priority calls need the thread's id, which only the thread knows.
    std::unique_lock<std::mutex> lock(state->lock);
    state->changed.wait(lock, [&] { return state->tidKnown; });
  }
  if (startNow) ResumeThread();
  return true;
}

std::uint32_t CThread::SuspendThread() {
  std::lock_guard<std::recursive_mutex> guard(m_Lock);
  if (!m_State) return Failed;
  std::lock_guard<std::mutex> lock(m_State->lock);
  if (m_State->suspendCount == 0) return Failed;  // running or ended
  return m_State->suspendCount++;
}

std::uint32_t CThread::ResumeThread() {
  std::lock_guard<std::recursive_mutex> guard(m_Lock);
  if (!m_State) return Failed;
  std::lock_guard<std::mutex> lock(m_State->lock);
  const std::uint32_t previous = m_State->suspendCount;
  if (previous > 0 && --m_State->suspendCount == 0) m_State->changed.notify_all();
  return previous;
}

bool CThread::SetThreadPriority(std::int32_t priority) {
  const auto step = std::find_if(std::begin(kPriorities), std::end(kPriorities),
                                 [&](const PriorityStep& s) { return s.priority == priority; });
  if (step == std::end(kPriorities)) return false;
  std::lock_guard<std::recursive_mutex> guard(m_Lock);
  if (!m_State) return false;
  // Holding the state's lock keeps the thread from ending, so its id cannot
  // pass to another thread meanwhile.
  std::lock_guard<std::mutex> lock(m_State->lock);
  if (m_State->finished) return false;
  return setpriority(PRIO_PROCESS, static_cast<id_t>(m_State->tid), step->nice) == 0;
}

std::int32_t CThread::GetThreadPriority() const {
  std::lock_guard<std::recursive_mutex> guard(m_Lock);
  if (!m_State) return PriorityErrorReturn;
  std::lock_guard<std::mutex> lock(m_State->lock);
  if (m_State->finished) return PriorityErrorReturn;
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(m_State->tid));
  if (nice == -1 && errno != 0) return PriorityErrorReturn;
  // A nice value set from outside answers the nearest step of the scale.
  const auto nearest = std::min_element(
      std::begin(kPriorities), std::end(kPriorities), [&](const PriorityStep& a, const PriorityStep& b) {
        return std::abs(a.nice - nice) < std::abs(b.nice - nice);
      });
  return nearest->priority;
}

bool CThread::IsAlive() const {
  std::uint32_t code = 0;
  return GetExitCodeThread(&code) && code == StillActive;
}

bool CThread::GetExitCodeThread(std::uint32_t* code) const {
  std::lock_guard<std::recursive_mutex> guard(m_Lock);
  if (!m_State || code == nullptr) return false;
  *code = m_State->exitCode.load();
  return true;
}

bool CThread::Cleanup() {
  if (IsAlive()) return false;
  std::lock_guard<std::recursive_mutex> guard(m_Lock);
  if (m_State) {
    // The thread has set its exit code and only returns from here on.
    pthread_join(m_Handle, nullptr);
    m_State.reset();
  }
  m_Handle = pthread_t{};
  m_StackSize = 0;
  m_AutoDelete = false;
  return true;
}

bool CThread::Destroy() {
  if (m_AutoDelete || IsAlive()) return false;
  delete this;
  return true;
}

std::uint32_t CThread::ReleaseObjectPool() {
  std::vector<CThread*> ended;
  std::uint32_t left = 0;
  try {
    ObjectPool& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.lock);
    for (auto it = pool.objects.begin(); it != pool.objects.end();) {
      if ((*it)->IsAlive()) {
        ++it;
      } else {
        ended.push_back(*it);
        it = pool.objects.erase(it);
      }
    }
    left = static_cast<std::uint32_t>(pool.objects.size());
  } catch (...) {
    left = Failed;
  }
  // Deleted outside the pool's lock, so a destructor may sweep in turn.
  for (CThread* object : ended) delete object;
  return left;
}

std::uint32_t CThread::OnThreadStarted() { return 0; }
std::uint32_t CThread::OnThreadProccessing() { return 0; }
std::uint32_t CThread::OnThreadTerminated() { return 0; }

void* CThread::ThreadEntryFunc(void* param) {
  std::unique_ptr<StartPacket> packet(static_cast<StartPacket*>(param));
  State& state = *packet->state;
  {
    std::unique_lock<std::mutex> lock(state.lock);
    state.tid = gettid();
    state.tidKnown = true;
    state.changed.notify_all();
    state.changed.wait(lock, [&] { return state.suspendCount == 0; });
  }
  RunSteps(*packet);
  return nullptr;
}

void CThread::RunSteps(const StartPacket& packet) {
  CThread* self = packet.self;
  State& state = *packet.state;
  std::uint32_t code = ReleaseObjectPool() == Failed ? Failed : 0;
  try {
    if (self->OnThreadStarted() == 0) self->OnThreadProccessing();
  } catch (...) {
  }
  try {
    self->OnThreadTerminated();
  } catch (...) {
  }
  auto publish = [&] {
    std::lock_guard<std::mutex> lock(state.lock);
    state.exitCode = code;
    state.finished = true;
  };
  // After publishing, the object is no longer touched: its owner or the
  // pool may delete it at once.
  if (packet.autoDelete) {
    // Published under the pool's lock: no sweep can see the object ended
    // before it is in the pool.
    ObjectPool& pool = Pool();
    std::lock_guard<std::mutex> lock(pool.lock);
    try {
      pool.objects.insert(self);
    } catch (...) {
      code = Failed;
    }
    publish();
  } else {
    publish();
  }
}
