#pragma once
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>

// Intrusive reference count. The count is atomic: string buffers (the shared
// empty one above all) are referenced from the worker thread and the logger
// as well as from the main thread.
class CBaseRefCnt {
 public:
  CBaseRefCnt() : m_Count(1) {}
  CBaseRefCnt(const CBaseRefCnt&) = delete;
  CBaseRefCnt& operator=(const CBaseRefCnt&) = delete;
  virtual ~CBaseRefCnt() noexcept(false);

  // Throws std::exception when the count is already at its maximum. Inline,
  // as Release: every copy of a text takes and gives back a reference.
  void AddRef() {
    std::int32_t count = m_Count.load(std::memory_order_relaxed);
    do {
      if (count == std::numeric_limits<std::int32_t>::max()) throw std::exception();
    } while (!m_Count.compare_exchange_weak(count, count + 1, std::memory_order_relaxed));
  }
  // Deletes the object when the last reference goes.
  void Release() {
    if (m_Count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  std::int32_t RefCount() const { return m_Count.load(std::memory_order_acquire); }

 private:
  std::atomic<std::int32_t> m_Count;
};
