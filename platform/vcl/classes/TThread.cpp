#include "classes/TThread.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QThread>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>

namespace Classes {
namespace {

// A method a thread waits to have run on the main thread.
struct TSyncRequest {
  const TThread::TThreadMethod* method;
  std::exception_ptr failure;
  bool done = false;
};

std::mutex g_SyncMutex;
std::condition_variable g_SyncArrived;  // a request was queued
std::condition_variable g_SyncDone;     // a request was run
std::deque<TSyncRequest*> g_SyncQueue;

// Without an application object there is no main thread of Qt's yet; the
// thread that made the first one is it.
bool IsMainThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

constexpr std::size_t kStackSize = 8u << 20;

}  // namespace

TThread::TThread(bool CreateSuspended) {
  if (!CreateSuspended) throw std::invalid_argument("TThread: a thread is created suspended");
}

TThread::~TThread() {
  // A self-deleting thread is past Execute here, on its own thread.
  if (m_Started && !m_FreeOnTerminate) pthread_join(m_Thread, nullptr);
}

void TThread::Resume() {
  if (m_Started) return;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackSize);
  const int error = pthread_create(&m_Thread, &attributes, &TThread::Run, this);
  pthread_attr_destroy(&attributes);
  if (error != 0) throw std::runtime_error("TThread::Resume: the thread cannot be made");
  m_Started = true;
}

void* TThread::Run(void* self) {
  auto* thread = static_cast<TThread*>(self);
  try {
    thread->Execute();
  } catch (...) {
    // The VCL keeps an escaped exception for FatalException; nobody here
    // reads it, and it must not end the process.
  }
  if (thread->m_FreeOnTerminate) {
    pthread_detach(pthread_self());
    delete thread;
  }
  return nullptr;
}

void TThread::Synchronize(const TThreadMethod& method) {
  if (IsMainThread()) return method();
  TSyncRequest request{&method, nullptr, false};
  {
    std::lock_guard<std::mutex> lock(g_SyncMutex);
    g_SyncQueue.push_back(&request);
  }
  g_SyncArrived.notify_all();
  if (QCoreApplication* application = QCoreApplication::instance())
    QMetaObject::invokeMethod(application, [] { CheckSynchronize(); }, Qt::QueuedConnection);
  std::unique_lock<std::mutex> lock(g_SyncMutex);
  g_SyncDone.wait(lock, [&] { return request.done; });
  if (request.failure) std::rethrow_exception(request.failure);
}

bool CheckSynchronize(int timeoutMs) {
  if (!IsMainThread()) return false;
  std::unique_lock<std::mutex> lock(g_SyncMutex);
  if (g_SyncQueue.empty() && timeoutMs > 0)
    g_SyncArrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return !g_SyncQueue.empty(); });
  bool ran = false;
  while (!g_SyncQueue.empty()) {
    TSyncRequest* request = g_SyncQueue.front();
    g_SyncQueue.pop_front();
    lock.unlock();
    try {
      (*request->method)();
    } catch (...) {
      request->failure = std::current_exception();
    }
    lock.lock();
    request->done = true;
    ran = true;
    g_SyncDone.notify_all();
  }
  return ran;
}

}  // namespace Classes
