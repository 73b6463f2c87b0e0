#pragma once
#include <cstddef>

namespace zel {

// A source of memory blocks.
class CMemoryManagerIF {
 public:
  CMemoryManagerIF() = default;
  virtual ~CMemoryManagerIF() = default;

  virtual void* alloc(std::size_t size) = 0;
  virtual void free(void* block) = 0;
};

}  // namespace zel
