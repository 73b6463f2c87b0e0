#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace zel {

// Compact vector: no memory while empty, otherwise one block holding the
// count and an array. Copies are sized to their count; growth by insertion
// doubles the array, so that appending n elements costs O(n) even for the
// long lists a hostile file makes. Elements are copied by assignment.
template <typename T>
class CSmallVector {
 public:
  using iterator = T*;
  using const_iterator = const T*;

  template <typename U>
  class CMemoryData {
   public:
    explicit CMemoryData(std::uint32_t n) : CMemoryData(n, n) {}
    CMemoryData(std::uint32_t n, std::uint32_t capacity)
        : m_Count(n), m_Capacity(capacity), m_pArray(new U[capacity]) {}
    CMemoryData(const CMemoryData&) = delete;
    CMemoryData& operator=(const CMemoryData&) = delete;
    ~CMemoryData() { delete[] m_pArray; }

    std::uint32_t m_Count;
    // Slots of the array; those behind the count are cleared.
    std::uint32_t m_Capacity;
    U* m_pArray;
  };

  CSmallVector() : m_pData(nullptr) {}
  CSmallVector(const CSmallVector& other) : m_pData(CopyBlock(other)) {}
  virtual ~CSmallVector() { delete m_pData; }

  CSmallVector& operator=(const CSmallVector& other) {
    if (&other != this) {
      Block* copy = CopyBlock(other);
      delete m_pData;
      m_pData = copy;
    }
    return *this;
  }

  unsigned size() const { return m_pData ? m_pData->m_Count : 0; }

  // Both null while the vector is empty.
  iterator begin() { return size() ? m_pData->m_pArray : nullptr; }
  iterator end() { return size() ? m_pData->m_pArray + m_pData->m_Count : nullptr; }
  const_iterator begin() const { return size() ? m_pData->m_pArray : nullptr; }
  const_iterator end() const { return size() ? m_pData->m_pArray + m_pData->m_Count : nullptr; }

  T& operator[](unsigned index) {
    if (index >= size()) throw std::out_of_range("CSmallVector out_of_range");
    return m_pData->m_pArray[index];
  }
  const T& operator[](unsigned index) const {
    if (index >= size()) throw std::out_of_range("CSmallVector out_of_range");
    return m_pData->m_pArray[index];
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
      T* array = m_pData->m_pArray;
      for (std::uint32_t i = count; i > index; --i) array[i] = array[i - 1];
      array[index] = copy;
      ++m_pData->m_Count;
      return array + index;
    }
    std::unique_ptr<Block> grown(new Block(count + 1, GrownCapacity(count, count + 1)));
    for (std::uint32_t i = 0; i < index; ++i) grown->m_pArray[i] = m_pData->m_pArray[i];
    grown->m_pArray[index] = value;
    for (std::uint32_t i = static_cast<std::uint32_t>(index); i < count; ++i)
      grown->m_pArray[i + 1] = m_pData->m_pArray[i];
    delete m_pData;
    m_pData = grown.release();
    return m_pData->m_pArray + index;
  }

  // Removes the element at where; the block keeps its size.
  iterator erase(iterator where) {
    const std::uintptr_t index = IndexOf(where);
    if (!m_pData || index >= m_pData->m_Count) throw std::out_of_range("CSmallVector out of range");
    T* array = m_pData->m_pArray;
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
      delete m_pData;
      m_pData = nullptr;
      return;
    }
    const std::uint32_t count = size();
    if (m_pData && count >= n) {
      for (std::uint32_t i = n; i < count; ++i) m_pData->m_pArray[i] = T();
      m_pData->m_Count = n;
      return;
    }
    if (m_pData && n <= m_pData->m_Capacity) {
      for (std::uint32_t i = count; i < n; ++i) m_pData->m_pArray[i] = fill;
      m_pData->m_Count = n;
      return;
    }
    std::unique_ptr<Block> grown(new Block(n, GrownCapacity(count, n)));
    for (std::uint32_t i = 0; i < count; ++i) grown->m_pArray[i] = m_pData->m_pArray[i];
    for (std::uint32_t i = count; i < n; ++i) grown->m_pArray[i] = fill;
    delete m_pData;
    m_pData = grown.release();
  }

 private:
  using Block = CMemoryData<T>;

  static Block* CopyBlock(const CSmallVector& other) {
    if (!other.m_pData) return nullptr;
    std::unique_ptr<Block> copy(new Block(other.m_pData->m_Count));
    for (std::uint32_t i = 0; i < other.m_pData->m_Count; ++i)
      copy->m_pArray[i] = other.m_pData->m_pArray[i];
    return copy.release();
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
