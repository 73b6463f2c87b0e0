#pragma once
#include <atomic>
#include <cstdint>

// Intrusive reference count. The count is atomic: string buffers (the shared
// empty one above all) are referenced from the worker thread and the logger
// as well as from the main thread.
class CBaseRefCnt {
 public:
  CBaseRefCnt() : m_Count(1) {}
  CBaseRefCnt(const CBaseRefCnt&) = delete;
  CBaseRefCnt& operator=(const CBaseRefCnt&) = delete;
  virtual ~CBaseRefCnt() noexcept(false);

  // Throws std::exception when the count is already at its maximum.
  void AddRef();
  // Deletes the object when the last reference goes.
  void Release();
  std::int32_t RefCount() const { return m_Count.load(std::memory_order_acquire); }

 private:
  std::atomic<std::int32_t> m_Count;
};
