#pragma once
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace zel {

// A block of many megabytes (a whole document's text) is better served by
// large pages: it is then filled with a few hundred page faults instead of
// tens of thousands. The hint covers the whole 2 MiB pages inside a block
// of 8 MiB or more. A hint only; where the system does not take it,
// nothing changes.
inline void PreferLargePages(void* block, std::size_t size) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
  if (size < 4 * kLargePage) return;
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(kLargePage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace zel
