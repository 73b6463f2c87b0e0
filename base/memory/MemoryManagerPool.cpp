/*
 * Cuts fixed-size blocks from chunks and keeps free ones on a last-in, first-out list threaded
 * through their own first bytes. alloc takes the head of that list, or adds a chunk when it is
 * empty; free looks the address up among those handed out before linking the block back. Nothing
 * here locks, so threads sharing a pool must serialize their calls.
 */
#include "base/memory/MemoryManagerPool.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "Dialogs.h"

namespace zel {
namespace {

[[noreturn]] void Fatal(const char* message) {
  Dialogs::ShowMessage(message);
  std::exit(1);
}

void* NextOf(void* block) {
  // Copied bytewise because without align a block may start at an address unfit for a pointer.
  void* next;
  std::memcpy(&next, block, sizeof next);
  return next;
}

void Link(void* block, void* next) { std::memcpy(block, &next, sizeof next); }

}  // namespace

CMemoryManagerPool::CMemoryManagerPool(std::uint32_t blockSize, std::uint32_t chunkSize, bool align)
    : m_BlockSize(blockSize), m_ChunkSize(chunkSize) {
  constexpr std::uint32_t kLink = sizeof(void*);
  // With 8-byte pointers a size of 10 becomes (10 + 7) / 8 * 8 = 16.
  if (align) m_BlockSize = (blockSize + kLink - 1) / kLink * kLink;
  // Every free block carries a pointer-sized link.
  if (blockSize < 4 || m_BlockSize < kLink) Fatal("CMemoryManagerPool : newしたサイズがDWORDバイト未満です");
  if (m_ChunkSize < m_BlockSize) m_ChunkSize = m_BlockSize;
}

CMemoryManagerPool::~CMemoryManagerPool() = default;

void* CMemoryManagerPool::alloc(std::size_t size) {
  if (size > m_BlockSize) return ::operator new(size, std::nothrow);
  void* block;
  if (m_pFree == nullptr) {
    std::unique_ptr<char[]> owned(new (std::nothrow) char[m_ChunkSize]);
    if (!owned) return nullptr;
    char* chunk = owned.get();
    m_Chunks.push_back(std::move(owned));
    // Block 0 goes out now; blocks 1 .. n-1 wait in address order.
    const std::uint32_t count = m_ChunkSize / m_BlockSize;
    // For 16-byte blocks in an 8180-byte chunk count is 511: one goes out, 510 are linked, and the
    // last 4 bytes stay unused.
    for (std::uint32_t i = 1; i < count; ++i)
      Link(chunk + i * m_BlockSize, i + 1 < count ? chunk + (i + 1) * m_BlockSize : nullptr);
    m_pFree = count > 1 ? chunk + m_BlockSize : nullptr;
    block = chunk;
  } else {
    block = m_pFree;
    m_pFree = NextOf(block);
  }
  m_HandedOut.insert(block);
  return block;
}

void CMemoryManagerPool::free(void* block) {
  if (block == nullptr) return;
  if (m_HandedOut.find(block) == m_HandedOut.end()) Fatal("newしたアドレス以外をdeleteに渡した");
  Link(block, m_pFree);
  m_pFree = block;
}

CMemoryManagerPool& GetMemoryPool() {
  // Never destroyed: blocks may be given back while the process ends.
  static CMemoryManagerPool* pool = new CMemoryManagerPool(16, 8180, true);
  return *pool;
}

}  // namespace zel
