#pragma once
#include <cstddef>
#include <new>

namespace zel {

// Under AddressSanitizer every block goes straight back to the heap, so the
// sanitizer still sees each use of a freed block.
#if defined(__SANITIZE_ADDRESS__)
#define ZEL_THREAD_FREE_LISTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_THREAD_FREE_LISTS 0
#endif
#endif
#ifndef ZEL_THREAD_FREE_LISTS
#define ZEL_THREAD_FREE_LISTS 1
#endif

// Blocks of Size bytes that a thread gives back wait, up to Limit of them,
// for that thread's next requests of the size: trees of small nodes are made
// and freed by the hundred thousand, and a list of its own costs a thread no
// lock and no search. Each block is still an allocation of its own; what the
// list holds when the thread ends goes back to the heap, and blocks given
// back after that go there at once.
template <std::size_t Size, std::size_t Limit>
class CThreadFreeList {
  static_assert(Size >= sizeof(void*), "a free block holds the link to the next");

 public:
  static void* Take() {
#if ZEL_THREAD_FREE_LISTS
    CList& list = t_list;
    if (CLink* link = list.first) {
      list.first = link->next;
      --list.count;
      // Trees take blocks in bursts: the next one is fetched while the
      // caller fills this one.
      __builtin_prefetch(list.first, 1);
      return link;
    }
#endif
    return ::operator new(Size);
  }

  static void Give(void* block) noexcept {
#if ZEL_THREAD_FREE_LISTS
    CList& list = t_list;
    if (list.count < Limit && (list.state == kOpen || Open())) {
      list.first = ::new (block) CLink{list.first};
      ++list.count;
      return;
    }
#endif
    ::operator delete(block);
  }

  // The blocks the calling thread holds for later.
  static std::size_t Kept() {
#if ZEL_THREAD_FREE_LISTS
    return t_list.count;
#else
    return 0;
#endif
  }

 private:
#if ZEL_THREAD_FREE_LISTS
  struct CLink {
    CLink* next;
  };
  enum : unsigned char { kNew, kOpen, kClosed };
  // Trivial, so that reaching it costs no check for its construction.
  struct CList {
    CLink* first;
    std::size_t count;
    unsigned char state;
  };
  // Empties the thread's list when the thread ends and closes it.
  struct CReleaser {
    ~CReleaser() {
      CList& list = t_list;
      while (CLink* link = list.first) {
        list.first = link->next;
        ::operator delete(static_cast<void*>(link));
      }
      list.count = 0;
      list.state = kClosed;
    }
  };

  // The first block a thread gives back arranges the release at its end.
  __attribute__((noinline)) static bool Open() noexcept {
    CList& list = t_list;
    if (list.state == kClosed) return false;
    static thread_local CReleaser releaser;
    static_cast<void>(&releaser);
    list.state = kOpen;
    return true;
  }

  // The libraries are loaded with the program, so the list sits in the
  // static thread storage and is reached without a call.
  __attribute__((tls_model("initial-exec"))) static thread_local CList t_list;
#endif
};

#if ZEL_THREAD_FREE_LISTS
template <std::size_t Size, std::size_t Limit>
thread_local typename CThreadFreeList<Size, Limit>::CList CThreadFreeList<Size, Limit>::t_list;
#endif

}  // namespace zel
