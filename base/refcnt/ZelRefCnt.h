#pragma once
#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace zel {

// Shared owning handle of a heap object with a separate count block.
// T is a pointer to a class with a virtual destructor; the last handle
// deletes the object. The count is atomic, like the string counts.
template <typename T>
class CZelRefCnt {
 public:
  template <typename U>
  struct CRefCnt {
    explicit CRefCnt(U p) : m_Ptr(p), m_Count(1) {}
    U m_Ptr;
    std::atomic<std::int32_t> m_Count;
  };

  // Takes ownership; a null pointer is allowed.
  explicit CZelRefCnt(T p = nullptr) : m_pBlock(new CRefCnt<T>(p)) {}
  CZelRefCnt(const CZelRefCnt& other) : m_pBlock(other.m_pBlock) {
    m_pBlock->m_Count.fetch_add(1, std::memory_order_relaxed);
  }
  CZelRefCnt& operator=(const CZelRefCnt& other) {
    if (&other != this) {
      other.m_pBlock->m_Count.fetch_add(1, std::memory_order_relaxed);
      ReleaseBlock();
      m_pBlock = other.m_pBlock;
    }
    return *this;
  }
  ~CZelRefCnt() { ReleaseBlock(); }

  T Get() const { return m_pBlock->m_Ptr; }
  T operator->() const { return m_pBlock->m_Ptr; }

  // Hands the object back and forgets it, so that no handle deletes it: how
  // an object someone else owns is lent out through a handle. Only the last
  // handle may do so; otherwise std::runtime_error "参照カウンタが1ではない".
  T Detach() {
    if (m_pBlock->m_Count.load(std::memory_order_acquire) != 1)
      throw std::runtime_error("参照カウンタが1ではない");
    T p = m_pBlock->m_Ptr;
    m_pBlock->m_Ptr = nullptr;
    return p;
  }

 private:
  void ReleaseBlock() {
    if (m_pBlock->m_Count.fetch_sub(1, std::memory_order_acq_rel) > 1) return;
    delete m_pBlock->m_Ptr;
    m_pBlock->m_Ptr = nullptr;
    delete m_pBlock;
  }

  CRefCnt<T>* m_pBlock;
};

}  // namespace zel
