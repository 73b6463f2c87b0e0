#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace zel {

namespace detail {

// Room for N elements inside the vector itself: every slot is constructed,
// those behind the count are cleared.
template <typename T, unsigned N>
struct CSmallVectorRoom {
  // Value-initialised: pointers start null, classes by their default
  // constructor, also an explicit one.
  CSmallVectorRoom() : m_Room() {}
  T m_Room[N];
};

template <typename T>
struct CSmallVectorRoom<T, 0> {};

}  // namespace detail

// Compact vector: up to N elements live inside the vector; beyond them (and
// for N = 0 from the first) one allocation holds the count, the capacity and
// the array behind them. The XML trees hold lists of mostly one element by
// the million, so that one costs no allocation. Copies of more than N are
// sized to their count and made by copy construction; growth by insertion
// doubles the array, so that appending n elements costs O(n) even for the
// long lists a hostile file makes. Elements that move, and those copied into
// the inner room, are copied by assignment.
template <typename T, unsigned N = 0>
class CSmallVector : private detail::CSmallVectorRoom<T, N> {
 public:
  using iterator = T*;
  using const_iterator = const T*;

  CSmallVector() : m_Store(0) {}
  CSmallVector(const CSmallVector& other) : m_Store(0) {
    if (other.size() <= N)
      AssignToRoom(other);
    else
      m_Store = reinterpret_cast<std::uintptr_t>(CopyBlock(other));
  }
  ~CSmallVector() { Block::Delete(HeapBlock()); }

  CSmallVector& operator=(const CSmallVector& other) {
    if (&other == this) return *this;
    if (other.size() <= N) {
      if (Block* block = HeapBlock()) {
        Block::Delete(block);
        m_Store = 0;
      }
      AssignToRoom(other);
    } else {
      Block* copy = CopyBlock(other);
      MoveTo(copy);
    }
    return *this;
  }

  unsigned size() const {
    const Block* block = HeapBlock();
    return block ? block->m_Count : RoomCount();
  }

  // Both null while the vector is empty.
  iterator begin() { return size() ? Data() : nullptr; }
  iterator end() { return size() ? Data() + size() : nullptr; }
  const_iterator begin() const { return size() ? Data() : nullptr; }
  const_iterator end() const { return size() ? Data() + size() : nullptr; }

  T& operator[](unsigned index) {
    if (index >= size()) throw std::out_of_range("CSmallVector out_of_range");
    return Data()[index];
  }
  const T& operator[](unsigned index) const {
    if (index >= size()) throw std::out_of_range("CSmallVector out_of_range");
    return Data()[index];
  }

  // Inserts value before where; where must lie within begin..end.
  iterator insert(iterator where, const T& value) {
    const std::uintptr_t index = IndexOf(where);
    if (index > size()) throw std::out_of_range("CSmallVector out of range");
    const std::uint32_t count = size();
    if (count < Capacity()) {
      if (index == count) {
        // Nothing moves, so value stays what it is even when it is one of
        // the elements: no copy of it first.
        T* array = Data();
        array[count] = value;
        SetCount(count + 1);
        return array + count;
      }
      // value may be one of the elements that move.
      T copy;
      copy = value;
      T* array = Data();
      for (std::uint32_t i = count; i > index; --i) array[i] = array[i - 1];
      array[index] = copy;
      SetCount(count + 1);
      return array + index;
    }
    CBlockOwner grown(Block::New(count + 1, GrownCapacity(count, count + 1)));
    const T* from = Data();
    for (std::uint32_t i = 0; i < index; ++i) grown->Array()[i] = from[i];
    grown->Array()[index] = value;
    for (std::uint32_t i = static_cast<std::uint32_t>(index); i < count; ++i) grown->Array()[i + 1] = from[i];
    MoveTo(grown.release());
    return Data() + index;
  }

  // Appends a cleared element (as T() leaves it) and returns it: a slot
  // behind the count is one already, so while there is room nothing is
  // constructed or copied.
  T& emplace_back() {
    const std::uint32_t count = size();
    if (count < Capacity()) {
      SetCount(count + 1);
      return Data()[count];
    }
    CBlockOwner grown(Block::New(count + 1, GrownCapacity(count, count + 1)));
    const T* from = Data();
    for (std::uint32_t i = 0; i < count; ++i) grown->Array()[i] = from[i];
    MoveTo(grown.release());
    return Data()[count];
  }

  // Removes the element at where; the storage keeps its size.
  iterator erase(iterator where) {
    const std::uintptr_t index = IndexOf(where);
    const std::uint32_t count = size();
    if (index >= count) throw std::out_of_range("CSmallVector out of range");
    T* array = Data();
    for (std::uint32_t i = static_cast<std::uint32_t>(index) + 1; i < count; ++i) array[i - 1] = array[i];
    array[count - 1] = T();
    SetCount(count - 1);
    return array + index;
  }

  // Exchanges the contents: the blocks without copying an element, the
  // elements of the inner rooms by swapping them.
  void swap(CSmallVector& other) {
    std::swap(m_Store, other.m_Store);
    if constexpr (N > 0) {
      using std::swap;
      for (unsigned i = 0; i < N; ++i) swap(this->m_Room[i], other.m_Room[i]);
    }
  }

  // Sets the count to n; new slots take fill.
  void resize(unsigned n, const T& fill) {
    if (n == 0) {
      Block::Delete(HeapBlock());
      ClearRoom();
      m_Store = 0;
      return;
    }
    const std::uint32_t count = size();
    if (count >= n) {
      for (std::uint32_t i = n; i < count; ++i) Data()[i] = T();
      SetCount(n);
      return;
    }
    if (n <= Capacity()) {
      for (std::uint32_t i = count; i < n; ++i) Data()[i] = fill;
      SetCount(n);
      return;
    }
    CBlockOwner grown(Block::New(n, GrownCapacity(count, n)));
    const T* from = Data();
    for (std::uint32_t i = 0; i < count; ++i) grown->Array()[i] = from[i];
    for (std::uint32_t i = count; i < n; ++i) grown->Array()[i] = fill;
    MoveTo(grown.release());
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
    if (other.size() == 0) return nullptr;
    return Block::New(other.size(), other.size(), other.Data());
  }

  // m_Store holds the block's address, or the count of the inner room: no
  // block lies at an address as small as N.
  Block* HeapBlock() const { return m_Store > N ? reinterpret_cast<Block*>(m_Store) : nullptr; }
  std::uint32_t RoomCount() const { return m_Store > N ? 0 : static_cast<std::uint32_t>(m_Store); }

  // The elements, in the block or else in the inner room (null for N = 0).
  T* Data() {
    if (Block* block = HeapBlock()) return block->Array();
    if constexpr (N > 0) return this->m_Room;
    return nullptr;
  }
  const T* Data() const { return const_cast<CSmallVector*>(this)->Data(); }
  std::uint32_t Capacity() const {
    const Block* block = HeapBlock();
    return block ? block->m_Capacity : N;
  }
  void SetCount(std::uint32_t count) {
    if (Block* block = HeapBlock())
      block->m_Count = count;
    else
      m_Store = count;
  }
  void ClearRoom() {
    if constexpr (N > 0) {
      for (std::uint32_t i = 0; i < RoomCount(); ++i) this->m_Room[i] = T();
    }
  }
  // The elements of other, N at most, into the inner room, which the
  // vector then uses.
  void AssignToRoom(const CSmallVector& other) {
    if constexpr (N > 0) {
      const std::uint32_t n = other.size();
      const T* from = other.Data();
      for (std::uint32_t i = 0; i < n; ++i) this->m_Room[i] = from[i];
      for (std::uint32_t i = n; i < RoomCount(); ++i) this->m_Room[i] = T();
      m_Store = n;
    }
  }
  // Gives up the current storage for block (null: none), which already
  // holds the elements.
  void MoveTo(Block* block) {
    Block::Delete(HeapBlock());
    ClearRoom();
    m_Store = reinterpret_cast<std::uintptr_t>(block);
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

  std::uintptr_t m_Store;
};

}  // namespace zel
