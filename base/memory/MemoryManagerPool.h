#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "base/memory/MemoryManagerIF.h"

namespace zel {

// Hands out blocks of one fixed size, cut from larger chunks, and takes back
// only addresses it handed out. A free block holds the address of the next
// free block in its first bytes.
class CMemoryManagerPool : public CMemoryManagerIF {
 public:
  // align raises the block size to a multiple of a pointer's size. A block
  // size below 4, or a block that cannot hold a link, shows a message and
  // ends the process with exit code 1. A chunk holds at least one block.
  CMemoryManagerPool(std::uint32_t blockSize, std::uint32_t chunkSize, bool align);
  // Releases the chunks: no block of this pool may be used afterwards.
  ~CMemoryManagerPool() override;
  CMemoryManagerPool(const CMemoryManagerPool&) = delete;
  CMemoryManagerPool& operator=(const CMemoryManagerPool&) = delete;

  // A request above the block size is served by the general heap and is not
  // the pool's. Null when no memory can be had.
  void* alloc(std::size_t size) override;
  // Null is ignored; an address the pool never handed out shows a message
  // and ends the process with exit code 1.
  void free(void* block) override;

 private:
  void* m_pFree = nullptr;
  std::uint32_t m_BlockSize;
  std::uint32_t m_ChunkSize;
  std::set<void*> m_HandedOut;
  std::vector<std::unique_ptr<char[]>> m_Chunks;
};

// The process-wide pool: blocks of 16 bytes from chunks of 8180 bytes. It
// lives until the process ends.
CMemoryManagerPool& GetMemoryPool();

}  // namespace zel
