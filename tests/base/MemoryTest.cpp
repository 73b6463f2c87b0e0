/*
 * Checks a resizable byte block and a pool of fixed-size blocks by the addresses and bytes they
 * hand out. The pool cases are sequences in which an address follows from the calls before: blocks
 * are cut from a chunk in order, and the block freed last goes out first. Requests above the block
 * size come from the heap and do not belong to the pool. Faults end the process with code 1, so
 * those cases run as death tests.
 */
#include "base/memory/MemoryManagerPool.h"
#include "base/memory/ZelMem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::vector<std::uint8_t> Contents(const CZelMem& mem) {
  const auto* p = static_cast<const std::uint8_t*>(mem.GetPtr());
  return std::vector<std::uint8_t>(p, p + mem.GetSize());
}

TEST(ZelMemTest, FillResizeAndAssign) {
  CZelMem mem(8, 0xAB);
  EXPECT_EQ(Contents(mem), std::vector<std::uint8_t>(8, 0xAB));
  void* block = mem.GetPtr();
  EXPECT_TRUE(mem.Resize(8));
  EXPECT_EQ(mem.GetPtr(), block);
  ASSERT_TRUE(mem.Resize(16));
  EXPECT_EQ(mem.GetSize(), 16u);
  const std::vector<std::uint8_t> grown = Contents(mem);
  // Only the old 8 bytes are compared; nothing is asked of the bytes that were added.
  EXPECT_EQ(std::vector<std::uint8_t>(grown.begin(), grown.begin() + 8), std::vector<std::uint8_t>(8, 0xAB));
  ASSERT_TRUE(mem.Resize(0));
  EXPECT_EQ(mem.GetSize(), 0u);
  // After Resize(0) there is still a block, unlike in the default-constructed object at the end,
  // whose pointer is null.
  EXPECT_NE(mem.GetPtr(), nullptr);

  CZelMem four(4, 1), sameSize(4, 2), larger(10, 3);
  void* kept = sameSize.GetPtr();
  sameSize = four;
  EXPECT_EQ(sameSize.GetPtr(), kept);  // the block is reused
  EXPECT_EQ(Contents(sameSize), std::vector<std::uint8_t>(4, 1));
  larger = four;
  EXPECT_EQ(larger.GetSize(), 4u);
  EXPECT_EQ(Contents(larger), std::vector<std::uint8_t>(4, 1));
  larger = larger;
  EXPECT_EQ(Contents(larger), std::vector<std::uint8_t>(4, 1));

  const CZelMem copy(four);
  EXPECT_NE(copy.GetPtr(), four.GetPtr());
  EXPECT_EQ(Contents(copy), Contents(four));
  const CZelMem empty;
  EXPECT_EQ(empty.GetPtr(), nullptr);
  EXPECT_EQ(empty.GetSize(), 0u);
}

TEST(MemoryManagerPoolTest, BlocksComeFromChunksInAddressOrder) {
  zel::CMemoryManagerPool pool(16, 64, true);
  std::vector<char*> blocks;
  for (int i = 0; i < 4; ++i) blocks.push_back(static_cast<char*>(pool.alloc(16)));
  for (int i = 1; i < 4; ++i) EXPECT_EQ(blocks[i], blocks[0] + 16 * i);
  // A 64-byte chunk holds 64 / 16 = 4 blocks, so this fifth request needs a new one.
  char* fifth = static_cast<char*>(pool.alloc(1));
  EXPECT_TRUE(fifth < blocks[0] || fifth >= blocks[0] + 64);  // a new chunk
  pool.free(blocks[1]);
  EXPECT_EQ(pool.alloc(16), blocks[1]);
  pool.free(nullptr);
  // Blocks can be written whole while handed out; free ones keep their link.
  std::memset(blocks[1], 0xFF, 16);
  pool.free(blocks[1]);
  pool.free(blocks[2]);
  // Block 2 was freed after block 1, so it is handed out before it.
  EXPECT_EQ(pool.alloc(16), blocks[2]);
  EXPECT_EQ(pool.alloc(16), blocks[1]);
}

TEST(MemoryManagerPoolTest, AlignRoundsToPointerSize) {
  zel::CMemoryManagerPool aligned(5, 64, true);
  char* a = static_cast<char*>(aligned.alloc(5));
  // With alignment 5 is rounded up to 8, the size of a 64-bit pointer.
  EXPECT_EQ(static_cast<char*>(aligned.alloc(5)), a + 8);
  zel::CMemoryManagerPool unaligned(9, 64, false);
  char* b = static_cast<char*>(unaligned.alloc(9));
  EXPECT_EQ(static_cast<char*>(unaligned.alloc(9)), b + 9);
  // A chunk smaller than a block still yields whole blocks.
  zel::CMemoryManagerPool tiny(32, 8, false);
  char* c = static_cast<char*>(tiny.alloc(32));
  std::memset(c, 0, 32);
  EXPECT_NE(tiny.alloc(32), c);
}

TEST(MemoryManagerPoolTest, LargeRequestsComeFromTheHeap) {
  zel::CMemoryManagerPool pool(16, 64, true);
  // 17 is one above the block size, so the memory is released with operator delete and not with
  // pool.free(), which ends the process for such a pointer.
  void* big = pool.alloc(17);
  ASSERT_NE(big, nullptr);
  std::memset(big, 0, 17);
  ::operator delete(big);
}

TEST(MemoryManagerPoolDeathTest, FaultsEndTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(zel::CMemoryManagerPool(3, 64, true), ::testing::ExitedWithCode(1), "CMemoryManagerPool");
  // A block size of 5 passes with alignment, as above, but not without it: a free block has to
  // hold its link, which takes the size of a pointer.
  EXPECT_EXIT(zel::CMemoryManagerPool(5, 64, false), ::testing::ExitedWithCode(1), "CMemoryManagerPool");
  EXPECT_EXIT(
      {
        zel::CMemoryManagerPool pool(16, 64, true);
        pool.free(pool.alloc(17));
      },
      ::testing::ExitedWithCode(1), "delete");
  EXPECT_EXIT(
      {
        zel::CMemoryManagerPool pool(16, 64, true);
        int local = 0;
        pool.free(&local);
      },
      ::testing::ExitedWithCode(1), "delete");
}

TEST(MemoryManagerPoolTest, TheProcessWidePoolServesSmallBlocks) {
  zel::CMemoryManagerPool& pool = zel::GetMemoryPool();
  EXPECT_EQ(&pool, &zel::GetMemoryPool());
  void* block = pool.alloc(16);
  ASSERT_NE(block, nullptr);
  pool.free(block);
  EXPECT_EQ(pool.alloc(12), block);
  pool.free(block);
}

}  // namespace
