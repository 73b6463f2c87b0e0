#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <vector>

#include "ui/canvas/ZOrderList.h"

using TUML::CDrawObject;
using TUML::CZOrderList;

namespace {

CDrawObject* Object(int n) { return reinterpret_cast<CDrawObject*>(static_cast<std::uintptr_t>(n) * 8 + 8); }

void ExpectSame(const std::deque<CDrawObject*>& expected, const CZOrderList& list) {
  ASSERT_EQ(expected.size(), list.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), list.begin(), list.end()));
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(expected[i], list[i]) << i;
}

// Runs of insertions and removals at one place, at both ends and anywhere,
// as pastes, undos, closing windows and z-order moves make them: the list
// holds what a deque given the same steps holds.
TEST(ZOrderListTest, HoldsWhatADequeHoldsAfterTheSameSteps) {
  std::mt19937 random(77);
  std::deque<CDrawObject*> expected;
  CZOrderList list;
  int next = 0;
  for (int round = 0; round < 400; ++round) {
    const std::size_t n = expected.size();
    const int kind = static_cast<int>(random() % 6);
    std::size_t at = n == 0 ? 0 : random() % (n + 1);
    const int run = 1 + static_cast<int>(random() % 40);
    for (int k = 0; k < run; ++k) {
      if (kind < 3) {
        // In a row from one place on (a paste), at the front, or anywhere.
        const std::size_t i = kind == 0 ? std::min(at + k, expected.size()) : kind == 1 ? 0 : random() % (expected.size() + 1);
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(i), Object(next));
        const auto it = list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), Object(next));
        ASSERT_EQ(Object(next), *it);
        ++next;
      } else {
        if (expected.empty()) break;
        // From the front, from the back, or anywhere.
        const std::size_t i = kind == 3 ? 0 : kind == 4 ? expected.size() - 1 : random() % expected.size();
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
        const auto it = list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        ASSERT_EQ(static_cast<std::ptrdiff_t>(i), it - list.begin());
      }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSame(expected, list)) << "round " << round;
  }
}

// The screen moves objects in place with rotate and finds them by search
// over the list's own iterators.
TEST(ZOrderListTest, AlgorithmsOverItsIteratorsSeeTheLogicalOrder) {
  std::deque<CDrawObject*> expected;
  CZOrderList list;
  for (int n = 0; n < 40; ++n) {
    expected.push_back(Object(n));
    list.push_back(Object(n));
  }
  // A gap in the middle.
  expected.erase(expected.begin() + 20);
  list.erase(list.begin() + 20);
  std::rotate(expected.begin() + 3, expected.begin() + 30, expected.begin() + 31);
  std::rotate(list.begin() + 3, list.begin() + 30, list.begin() + 31);
  std::rotate(expected.begin() + 10, expected.begin() + 11, expected.begin() + 35);
  std::rotate(list.begin() + 10, list.begin() + 11, list.begin() + 35);
  ExpectSame(expected, list);
  const CZOrderList& shown = list;
  for (int n : {0, 26, 31, 39})
    EXPECT_EQ(std::find(expected.begin(), expected.end(), Object(n)) - expected.begin(),
              std::find(shown.begin(), shown.end(), Object(n)) - shown.begin());
  EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), Object(20)));
  EXPECT_EQ(Object(39), list.back());
  EXPECT_EQ(Object(0), list.at(0));
  EXPECT_THROW(list.at(39), std::out_of_range);
}

}  // namespace
