#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "base/memory/BulkBlocks.h"

namespace {

// A region of three chunks, so that running out of it is seen.
using TBlocks = zel::CBulkBlocks<48, 3 * (std::size_t{64} << 10)>;
constexpr std::size_t kPerChunk = ((std::size_t{64} << 10) - 64) / 48;

std::vector<void*> TakeMany(std::size_t count) {
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < count; ++i) blocks.push_back(TBlocks::Take());
  return blocks;
}

void GiveAll(const std::vector<void*>& blocks) {
  for (void* block : blocks) TBlocks::Give(block);
}

}  // namespace

// Inside a scope blocks follow one another through a chunk and the next;
// a chunk is free again only when its scope has ended and all its blocks
// are back, then the next scope carves from it again. Beyond the region
// and outside a scope there are none.
TEST(BulkBlocks, ScopesCarveChunksThatComeBackWithTheirLastBlock) {
  if (!ZEL_THREAD_FREE_LISTS) GTEST_SKIP() << "off under AddressSanitizer";
  EXPECT_EQ(nullptr, TBlocks::Take());
  std::vector<void*> first;
  {
    TBlocks::CScope scope;
    first = TakeMany(kPerChunk + 1);
    for (std::size_t i = 0; i + 1 < kPerChunk; ++i)
      EXPECT_EQ(static_cast<char*>(first[i]) + 48, first[i + 1]) << i;
    for (void* block : first) {
      ASSERT_NE(nullptr, block);
      EXPECT_TRUE(TBlocks::Owns(block));
      std::memset(block, 0xA5, 48);
    }
    EXPECT_EQ(2u, TBlocks::ChunksInUse());
    // All of the first chunk back, but the scope has not ended: the second
    // chunk is still carved, the first is free.
    GiveAll(std::vector<void*>(first.begin(), first.begin() + kPerChunk));
    EXPECT_EQ(1u, TBlocks::ChunksInUse());
  }
  EXPECT_EQ(nullptr, TBlocks::Take());
  EXPECT_EQ(1u, TBlocks::ChunksInUse());  // one of its blocks is out
  int local = 0;
  EXPECT_FALSE(TBlocks::Owns(&local));
  TBlocks::Give(first.back());
  EXPECT_EQ(0u, TBlocks::ChunksInUse());

  {
    TBlocks::CScope scope;
    TBlocks::CScope nested;  // one with the outer scope
    std::vector<void*> again = TakeMany(2);
    GiveAll(again);
    // The chunk being carved stays out until the scope ends.
    EXPECT_EQ(1u, TBlocks::ChunksInUse());
    again = TakeMany(3 * kPerChunk + 5);
    std::size_t carved = 0;
    for (void* block : again) carved += block != nullptr;
    EXPECT_EQ(3 * kPerChunk - 2, carved);
    EXPECT_EQ(3u, TBlocks::ChunksInUse());
    for (void* block : again) {
      if (block) TBlocks::Give(block);
    }
    // Used up, the region gave up the last chunk already.
    EXPECT_EQ(0u, TBlocks::ChunksInUse());
  }
  // A new scope finds the region again.
  TBlocks::CScope scope;
  void* block = TBlocks::Take();
  EXPECT_NE(nullptr, block);
  TBlocks::Give(block);
}

// A block goes back on whichever thread holds it last, also after the
// scope and thread that made it have ended.
TEST(BulkBlocks, BlocksGoBackFromAnyThread) {
  if (!ZEL_THREAD_FREE_LISTS) GTEST_SKIP() << "off under AddressSanitizer";
  std::vector<void*> made;
  std::thread([&] {
    TBlocks::CScope scope;
    made = TakeMany(2 * kPerChunk);
  }).join();
  EXPECT_EQ(2u, TBlocks::ChunksInUse());
  std::vector<std::thread> givers;
  for (int t = 0; t < 4; ++t) {
    givers.emplace_back([&made, t] {
      for (std::size_t i = static_cast<std::size_t>(t); i < made.size(); i += 4) TBlocks::Give(made[i]);
    });
  }
  for (std::thread& giver : givers) giver.join();
  EXPECT_EQ(0u, TBlocks::ChunksInUse());
}
