/*
 * Owns one malloc block together with its size. A new block is had before the old one is given up,
 * so a failure leaves pointer and size matching. Copy construction starts from the null, zero-size
 * defaults and goes through assignment.
 */
#include "base/memory/ZelMem.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// An empty block still takes one byte, so a null pointer always means
// failure.
void* Allocate(std::uint32_t size) { return std::malloc(size == 0 ? 1 : size); }

}  // namespace

CZelMem::CZelMem(std::uint32_t size) : m_pMem(Allocate(size)), m_Size(size) {
  if (m_pMem == nullptr) throw std::runtime_error("CZelMem::CZelMem()");
}

CZelMem::CZelMem(std::uint32_t size, std::uint8_t fill) : CZelMem(size) { std::memset(m_pMem, fill, size); }

CZelMem::CZelMem(const CZelMem& other) { *this = other; }

CZelMem& CZelMem::operator=(const CZelMem& other) {
  if (&other == this) return *this;
  if (m_Size != other.m_Size) {
    void* block = Allocate(other.m_Size);
    if (block == nullptr) throw std::runtime_error("CZelMem::operator=()");
    std::free(m_pMem);
    m_pMem = block;
    m_Size = other.m_Size;
  }
  // Two empty objects can meet here with null pointers, which memcpy must not be given.
  if (m_Size != 0) std::memcpy(m_pMem, other.m_pMem, m_Size);
  return *this;
}

CZelMem::~CZelMem() { std::free(m_pMem); }

bool CZelMem::Resize(std::uint32_t newSize) {
  if (newSize == m_Size) return true;
  // realloc leaves the old block alone when it fails, so m_pMem is overwritten only after the
  // check.
  void* block = std::realloc(m_pMem, newSize == 0 ? 1 : newSize);
  if (block == nullptr) return false;
  m_pMem = block;
  m_Size = newSize;
  return true;
}
