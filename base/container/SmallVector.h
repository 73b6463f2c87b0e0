#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace zel {

// Compact vector: no memory while empty, otherwise one allocation holding
// the count, the capacity and the array behind them. Copies are sized to
// their count and made by copy construction; growth by insertion doubles
// the array, so that appending n elements costs O(n) even for the long
// lists a hostile file makes. Elements that move are copied by assignment.
template <typename T>
class CSmallVector {
 public:
  using iterator = T*;
  using const_iterator = const T*;

  CSmallVector() : m_pData(nullptr) {}
  CSmallVector(const CSmallVector& other) : m_pData(CopyBlock(other)) {}
  virtual ~CSmallVector() { Block::Delete(m_pData); }

  CSmallVector& operator=(const CSmallVector& other) {
    if (&other != this) {
      Block* copy = CopyBlock(other);
      Block::Delete(m_pData);
      m_pData = copy;
    }
    return *this;
  }

  unsigned size() const { return m_pData ? m_pData->m_Count : 0; }

  // Both null while the vector is empty.
  iterator begin() { return size() ? m_pData->Array() : nullptr; }
  iterator end() { return size() ? m_pData->Array() + m_pData->m_Count : nullptr; }
  const_iterator begin() const { return size() ? m_pData->Array() : nullptr; }
  const_iterator end() const { return size() ? m_pData->Array() + m_pData->m_Count : nullptr; }

  T& operator[](unsigned index) {
    if (index >= size()) throw std::out_of_range("CSmallVector out_of_range");
    return m_pData->Array()[index];
  }
  const T& operator[](unsigned index) const {
    if (index >= size()) throw std::out_of_range("CSmallVector out_of_range");
    return m_pData->Array()[index];
  }

  // Inserts value before where; where must lie within begin..end.
  iterator insert(iterator where, const T& value) {
    const std::uintptr_t index = IndexOf(where);
    if (index > size()) throw std::out_of_range("CSmallVector out of range");
    const std::uint32_t count = size();
    if (m_pData && count < m_pData->m_Capacity) {
      // value may be one of the elements that move.
      T copy;
      copy = value;
      T* array = m_pData->Array();
      for (std::uint32_t i = count; i > index; --i) array[i] = array[i - 1];
      array[index] = copy;
      ++m_pData->m_Count;
      return array + index;
    }
    CBlockOwner grown(Block::New(count + 1, GrownCapacity(count, count + 1)));
    for (std::uint32_t i = 0; i < index; ++i) grown->Array()[i] = m_pData->Array()[i];
    grown->Array()[index] = value;
    for (std::uint32_t i = static_cast<std::uint32_t>(index); i < count; ++i)
      grown->Array()[i + 1] = m_pData->Array()[i];
    Block::Delete(m_pData);
    m_pData = grown.release();
    return m_pData->Array() + index;
  }

  // Removes the element at where; the block keeps its size.
  iterator erase(iterator where) {
    const std::uintptr_t index = IndexOf(where);
    if (!m_pData || index >= m_pData->m_Count) throw std::out_of_range("CSmallVector out of range");
    T* array = m_pData->Array();
    for (std::uint32_t i = static_cast<std::uint32_t>(index) + 1; i < m_pData->m_Count; ++i)
      array[i - 1] = array[i];
    --m_pData->m_Count;
    array[m_pData->m_Count] = T();
    return array + index;
  }

  // Exchanges the contents without copying an element.
  void swap(CSmallVector& other) noexcept { std::swap(m_pData, other.m_pData); }

  // Sets the count to n; new slots take fill.
  void resize(unsigned n, const T& fill) {
    if (n == 0) {
      Block::Delete(m_pData);
      m_pData = nullptr;
      return;
    }
    const std::uint32_t count = size();
    if (m_pData && count >= n) {
      for (std::uint32_t i = n; i < count; ++i) m_pData->Array()[i] = T();
      m_pData->m_Count = n;
      return;
    }
    if (m_pData && n <= m_pData->m_Capacity) {
      for (std::uint32_t i = count; i < n; ++i) m_pData->Array()[i] = fill;
      m_pData->m_Count = n;
      return;
    }
    CBlockOwner grown(Block::New(n, GrownCapacity(count, n)));
    for (std::uint32_t i = 0; i < count; ++i) grown->Array()[i] = m_pData->Array()[i];
    for (std::uint32_t i = count; i < n; ++i) grown->Array()[i] = fill;
    Block::Delete(m_pData);
    m_pData = grown.release();
  }

 private:
  // The header and the array share one allocation; every slot of the array
  // is constructed, and those behind the count are cleared.
  class Block {
   public:
    // With from, the first count slots are copies of its elements, made by
    // copy construction. Out of line: inlined, GCC's bounds warnings take
    // the count for the capacity and warn about writes the count rules out.
    __attribute__((noinline)) static Block* New(std::uint32_t count, std::uint32_t capacity,
                                                const T* from = nullptr) {
      void* raw = ::operator new(kArrayOffset + static_cast<std::size_t>(capacity) * sizeof(T));
      Block* block = ::new (raw) Block(count, capacity);
      T* array = block->Array();
      std::uint32_t built = 0;
      try {
        for (; from && built < count; ++built) ::new (static_cast<void*>(array + built)) T(from[built]);
        for (; built < capacity; ++built) ::new (static_cast<void*>(array + built)) T();
      } catch (...) {
        while (built > 0) array[--built].~T();
        ::operator delete(raw);
        throw;
      }
      return block;
    }
    static void Delete(Block* block) noexcept {
      if (!block) return;
      T* array = block->Array();
      for (std::uint32_t i = block->m_Capacity; i > 0; --i) array[i - 1].~T();
      ::operator delete(static_cast<void*>(block));
    }
    T* Array() { return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + kArrayOffset); }
    const T* Array() const { return reinterpret_cast<const T*>(reinterpret_cast<const char*>(this) + kArrayOffset); }
    std::uint32_t m_Count;
    std::uint32_t m_Capacity;

   private:
    Block(std::uint32_t count, std::uint32_t capacity) : m_Count(count), m_Capacity(capacity) {}
  };
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the array sits in operator new's memory");
  static constexpr std::size_t kArrayOffset = (sizeof(Block) + alignof(T) - 1) / alignof(T) * alignof(T);
  struct CBlockDeleter {
    void operator()(Block* block) const { Block::Delete(block); }
  };
  using CBlockOwner = std::unique_ptr<Block, CBlockDeleter>;

  static Block* CopyBlock(const CSmallVector& other) {
    if (!other.m_pData) return nullptr;
    return Block::New(other.m_pData->m_Count, other.m_pData->m_Count, other.m_pData->Array());
  }

  // Room for at least needed elements: twice the count when that is more,
  // so that repeated appends reallocate only log n times.
  static std::uint32_t GrownCapacity(std::uint32_t count, std::uint32_t needed) {
    const std::uint64_t doubled = static_cast<std::uint64_t>(count) * 2;
    if (doubled <= needed) return needed;
    return doubled > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(doubled);
  }

  // Index of a position as an unsigned number: a position before the first
  // element becomes a huge index. While empty only null is index 0.
  std::uintptr_t IndexOf(const_iterator where) const {
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(begin());
    return (reinterpret_cast<std::uintptr_t>(where) - base) / sizeof(T);
  }

  Block* m_pData;
};

}  // namespace zel
