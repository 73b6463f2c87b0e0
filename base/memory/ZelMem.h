#pragma once
#include <cstdint>

// An owned block of raw memory from the C heap.
class CZelMem {
 public:
  CZelMem() = default;
  // Throw std::runtime_error when the block cannot be had.
  explicit CZelMem(std::uint32_t size);
  CZelMem(std::uint32_t size, std::uint8_t fill);
  CZelMem(const CZelMem& other);
  // Keeps the block when the sizes agree; throws std::runtime_error, this
  // object unchanged, when a new block cannot be had.
  CZelMem& operator=(const CZelMem& other);
  virtual ~CZelMem();

  // Keeps the contents up to the smaller size; false, nothing changed, when
  // the block cannot be resized.
  bool Resize(std::uint32_t newSize);

  void* GetPtr() const { return m_pMem; }
  std::uint32_t GetSize() const { return m_Size; }

 private:
  void* m_pMem = nullptr;
  std::uint32_t m_Size = 0;
};
