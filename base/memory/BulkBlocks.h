#pragma once
#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "base/memory/ThreadFreeList.h"

namespace zel {

// Blocks of Size bytes for a tree that is built of hundreds of thousands of
// nodes at once and freed node by node. While a thread holds a CScope, Take
// carves its blocks one after the other from chunks of a region that the
// process reserves once: no heap call for each, and the tree lies in memory
// in the order it was built. A block's address tells its chunk, so it may be
// given back anywhere and on any thread; a chunk is free again with the last
// of its blocks, once its scope has ended. Outside a scope, where the region
// cannot be reserved or is used up, and under AddressSanitizer, Take answers
// null and the caller allocates otherwise. Free chunks wait for the next
// tree up to kKeptBytes; the pages of those beyond go back to the system.
template <std::size_t Size, std::size_t RegionBytes = std::size_t{1} << 30>
class CBulkBlocks {
  static_assert(Size % sizeof(void*) == 0, "blocks one after the other keep pointers aligned");

 public:
  static constexpr std::size_t kChunkBytes = std::size_t{64} << 10;
  static constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

  // Blocks the thread takes between the two come from chunks; nested
  // pairs are one. The last Leave gives up the thread's chunk.
  static void Enter() { ++t_state.depth; }
  static void Leave() {
    CState& state = t_state;
    if (--state.depth == 0) {
      Retire(state);
      state.exhausted = false;
    }
  }
  class CScope {
   public:
    CScope() { Enter(); }
    ~CScope() { Leave(); }
    CScope(const CScope&) = delete;
    CScope& operator=(const CScope&) = delete;
  };

  static void* Take() {
#if ZEL_THREAD_FREE_LISTS
    CState& state = t_state;
    if (state.depth == 0) return nullptr;
    if (state.next == state.end && !NextChunk(state)) return nullptr;
    void* block = state.next;
    state.next += Size;
    ++state.given;
    return block;
#else
    return nullptr;
#endif
  }

  // Whether Take made the block.
  static bool Owns(const void* block) {
    const char* base = s_base.load(std::memory_order_relaxed);
    return base && static_cast<std::size_t>(static_cast<const char*>(block) - base) < RegionBytes;
  }

  // A block Take made.
  static void Give(void* block) noexcept {
    const char* base = s_base.load(std::memory_order_relaxed);
    const std::size_t chunk = static_cast<std::size_t>(static_cast<char*>(block) - base) / kChunkBytes;
    CChunk* header = ChunkAt(chunk);
    if (header->live.fetch_sub(1, std::memory_order_acq_rel) == 1) Release(chunk);
  }

  // The chunks the region has handed out and not had back (for tests).
  static std::size_t ChunksInUse() {
    std::lock_guard<std::mutex> lock(Region().mutex);
    return Region().used - Region().free.size();
  }

 private:
  // At a chunk's start: its blocks given out and not yet back, raised by
  // kOpen while a thread still carves from it.
  struct CChunk {
    std::atomic<std::int64_t> live;
  };
  static constexpr std::int64_t kOpen = std::int64_t{1} << 40;
  static constexpr std::size_t kHeader = 64;
  static constexpr std::size_t kBlocksPerChunk = (kChunkBytes - kHeader) / Size;
  static_assert(kBlocksPerChunk > 0, "a chunk holds a block");

  // Trivial, so that reaching it costs no check for its construction.
  struct CState {
    char* next;
    char* end;
    std::size_t chunk;
    std::int64_t given;
    unsigned depth;
    bool carving;
    bool exhausted;
  };

  struct CRegion {
    CRegion() {
      void* made = ::mmap(nullptr, RegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                          -1, 0);
      if (made == MAP_FAILED) return;
      // Room for every chunk, so that giving one back allocates nothing.
      free.reserve(RegionBytes / kChunkBytes);
      s_base.store(static_cast<char*>(made), std::memory_order_release);
    }
    std::mutex mutex;
    std::size_t used = 0;  // chunks ever handed out, from the region's start
    std::vector<std::size_t> free;
  };
  // Never destroyed: a tree that a static object holds may give its blocks
  // back while the program ends.
  static CRegion& Region() {
    static CRegion* const region = new CRegion;
    return *region;
  }

  static CChunk* ChunkAt(std::size_t chunk) {
    return reinterpret_cast<CChunk*>(s_base.load(std::memory_order_relaxed) + chunk * kChunkBytes);
  }

  // The thread's next chunk, the last one given up.
  static bool NextChunk(CState& state) {
    Retire(state);
    if (state.exhausted) return false;
    CRegion& region = Region();
    std::size_t chunk;
    {
      std::lock_guard<std::mutex> lock(region.mutex);
      if (!s_base.load(std::memory_order_relaxed)) {
        state.exhausted = true;
        return false;
      }
      if (!region.free.empty()) {
        chunk = region.free.back();
        region.free.pop_back();
      } else if (region.used < RegionBytes / kChunkBytes) {
        chunk = region.used++;
      } else {
        state.exhausted = true;
        return false;
      }
    }
    ChunkAt(chunk)->live.store(kOpen, std::memory_order_relaxed);
    state.chunk = chunk;
    state.carving = true;
    state.next = reinterpret_cast<char*>(ChunkAt(chunk)) + kHeader;
    state.end = state.next + kBlocksPerChunk * Size;
    state.given = 0;
    return true;
  }

  // Gives up the chunk the thread carves from: free once its blocks are.
  static void Retire(CState& state) {
    if (!state.carving) return;
    state.carving = false;
    state.next = state.end = nullptr;
    const std::int64_t unused = kOpen - state.given;
    if (ChunkAt(state.chunk)->live.fetch_sub(unused, std::memory_order_acq_rel) == unused) Release(state.chunk);
  }

  static void Release(std::size_t chunk) noexcept {
    CRegion& region = Region();
    std::lock_guard<std::mutex> lock(region.mutex);
    // Beyond the bound the pages go; the chunk is still handed out again,
    // its pages then made anew.
    if ((region.free.size() + 1) * kChunkBytes > kKeptBytes)
      ::madvise(reinterpret_cast<char*>(ChunkAt(chunk)), kChunkBytes, MADV_DONTNEED);
    region.free.push_back(chunk);
  }

  static std::atomic<char*> s_base;
  __attribute__((tls_model("initial-exec"))) static thread_local CState t_state;
};

template <std::size_t Size, std::size_t RegionBytes>
std::atomic<char*> CBulkBlocks<Size, RegionBytes>::s_base{nullptr};

template <std::size_t Size, std::size_t RegionBytes>
thread_local typename CBulkBlocks<Size, RegionBytes>::CState CBulkBlocks<Size, RegionBytes>::t_state;

}  // namespace zel
