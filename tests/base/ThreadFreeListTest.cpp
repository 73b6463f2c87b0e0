// The per-thread lists of freed blocks that the nodes of XML trees reuse.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/memory/ThreadFreeList.h"

namespace {

// Bounds of their own, so that no other user shares these lists.
using TSmall = zel::CThreadFreeList<48, 3>;
using TShared = zel::CThreadFreeList<48, 5>;

}  // namespace

TEST(ThreadFreeList, GivenBlocksAreTakenAgainLatestFirstUpToTheBound) {
  if (!ZEL_THREAD_FREE_LISTS) GTEST_SKIP() << "off under AddressSanitizer";
  std::vector<void*> blocks;
  for (int i = 0; i < 5; ++i) blocks.push_back(TSmall::Take());
  for (void* block : blocks) TSmall::Give(block);
  EXPECT_EQ(3u, TSmall::Kept());  // the last two went back to the heap
  EXPECT_EQ(blocks[2], TSmall::Take());
  EXPECT_EQ(blocks[1], TSmall::Take());
  EXPECT_EQ(blocks[0], TSmall::Take());
  EXPECT_EQ(0u, TSmall::Kept());
  void* fresh = TSmall::Take();  // an empty list asks the heap
  EXPECT_NE(nullptr, fresh);
  for (int i = 0; i < 3; ++i) TSmall::Give(blocks[i]);
  TSmall::Give(fresh);
  EXPECT_EQ(3u, TSmall::Kept());
}

TEST(ThreadFreeList, AThreadTakesOnlyWhatItGaveBack) {
  if (!ZEL_THREAD_FREE_LISTS) GTEST_SKIP() << "off under AddressSanitizer";
  void* mine = TShared::Take();
  TShared::Give(mine);
  std::size_t keptThere = 1;
  void* takenThere = nullptr;
  std::size_t keptAtEnd = 0;
  std::thread([&] {
    keptThere = TShared::Kept();
    takenThere = TShared::Take();
    TShared::Give(takenThere);  // kept there, and freed when the thread ends
    keptAtEnd = TShared::Kept();
  }).join();
  EXPECT_EQ(0u, keptThere);
  EXPECT_NE(mine, takenThere);
  EXPECT_EQ(1u, keptAtEnd);
  EXPECT_EQ(1u, TShared::Kept());
  EXPECT_EQ(mine, TShared::Take());
  TShared::Give(mine);
}
