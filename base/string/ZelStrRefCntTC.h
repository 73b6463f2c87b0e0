#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

#include "base/memory/LargePages.h"
#include "base/refcnt/BaseRefCnt.h"

namespace zelstr {

// One shared text buffer. The text is always followed by a NUL unit and may
// contain NUL units itself. The units live in the same allocation as the
// buffer object, so a text costs one allocation; the room beyond the text
// lets appends grow it without copying each time.
template <typename T>
class CZelStrRefCntTC : public CBaseRefCnt {
 public:
  // A new buffer (reference count 1) with room for capacity units holding
  // the n units of text (n <= capacity); a null text leaves the n units
  // unset for the caller to write.
  static CZelStrRefCntTC* Create(const T* text, std::size_t n, std::size_t capacity) {
    if (capacity < n) capacity = n;
    void* block = std::malloc(BlockSize(capacity));
    if (block == nullptr) throw std::bad_alloc();
    zel::PreferLargePages(block, BlockSize(capacity));
    CZelStrRefCntTC* buffer = ::new (block) CZelStrRefCntTC(capacity);
    if (text != nullptr && n > 0) std::char_traits<T>::copy(buffer->Data(), text, n);
    buffer->SetSize(n);
    return buffer;
  }

  // The same buffer, which nothing else references, with room for capacity
  // units (not fewer than it holds); its text stays. The block is resized
  // in place where the allocator can, so a long text grows without being
  // copied. The object holds no pointer into itself, so moving its bytes
  // moves it.
  static CZelStrRefCntTC* Grow(CZelStrRefCntTC* buffer, std::size_t capacity) {
    if (capacity < buffer->m_Size) capacity = buffer->m_Size;
    void* block = std::realloc(static_cast<void*>(buffer), BlockSize(capacity));
    if (block == nullptr) throw std::bad_alloc();
    zel::PreferLargePages(block, BlockSize(capacity));
    buffer = static_cast<CZelStrRefCntTC*>(block);
    buffer->m_Capacity = capacity;
    return buffer;
  }

  ~CZelStrRefCntTC() noexcept(false) override {
    if (RefCount() > 0)
      throw std::runtime_error("CZelStrRefCntTC<T>::~CZelStrRefCntTC() 参照カウンタエラー");
  }
  // Made only by Create; the units follow the object in its block.
  static void* operator new(std::size_t) = delete;
  static void operator delete(void* block) { std::free(block); }

  // A buffer never freed (the shared empty one, fixed names): its count
  // stays above one for good, so that no string ever writes into it, and
  // holders neither raise nor lower it.
  static CZelStrRefCntTC* CreatePermanent(const T* text = nullptr, std::size_t n = 0) {
    CZelStrRefCntTC* buffer = Create(text, n, n);
    buffer->AddRef();
    buffer->m_Permanent = true;
    return buffer;
  }
  // A reference taken or given back by a string; every empty string holds
  // the permanent buffer, which is not counted.
  void Hold() {
    if (!m_Permanent) AddRef();
  }
  void Drop() {
    if (!m_Permanent) Release();
  }

  T* Data() { return reinterpret_cast<T*>(this + 1); }
  const T* Data() const { return reinterpret_cast<const T*>(this + 1); }
  std::size_t Size() const { return m_Size; }
  std::size_t Capacity() const { return m_Capacity; }

  // Sets the text's length to n (n <= Capacity()) and ends it with a NUL;
  // the units before n are left as they are.
  void SetSize(std::size_t n) {
    m_Size = n;
    Data()[n] = T(0);
  }

  // Shortens the text to the part before its first NUL unit.
  void CutAtNul() { SetSize(std::char_traits<T>::length(Data())); }

 private:
  explicit CZelStrRefCntTC(std::size_t capacity) : m_Size(0), m_Capacity(capacity) {}

  static std::size_t BlockSize(std::size_t capacity) {
    if (capacity > (static_cast<std::size_t>(-1) - sizeof(CZelStrRefCntTC)) / sizeof(T) - 1)
      throw std::length_error("CZelStrRefCntTC<T>: too long");
    return sizeof(CZelStrRefCntTC) + (capacity + 1) * sizeof(T);
  }

  std::size_t m_Size;
  std::size_t m_Capacity;
  bool m_Permanent = false;
};

}  // namespace zelstr
