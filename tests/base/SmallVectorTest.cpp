// The compact vector of the XML library's lists.
#include <gtest/gtest.h>

#include <string>

#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"

using zel::CSmallVector;

namespace {

template <typename T>
std::string Dump(const CSmallVector<T>& v) {
  std::string out;
  for (const T& e : v) out += std::to_string(e) + ",";
  return out;
}

std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "no exception";
}

}  // namespace

TEST(SmallVector, InsertAndEraseAtEveryPosition) {
  CSmallVector<int> v;
  EXPECT_EQ(nullptr, v.begin());
  EXPECT_EQ(nullptr, v.end());
  EXPECT_EQ(1, *v.insert(v.begin(), 1));
  EXPECT_EQ(3, *v.insert(v.end(), 3));
  EXPECT_EQ(2, *v.insert(v.begin() + 1, 2));
  EXPECT_EQ(0, *v.insert(v.begin(), 0));
  EXPECT_EQ("0,1,2,3,", Dump(v));
  EXPECT_EQ(2, *v.erase(v.begin() + 1));
  EXPECT_EQ("0,2,3,", Dump(v));
  v.erase(v.end() - 1);
  v.erase(v.begin());
  EXPECT_EQ("2,", Dump(v));
  v.erase(v.begin());
  EXPECT_EQ(0u, v.size());
  EXPECT_EQ(nullptr, v.begin());
  EXPECT_EQ(nullptr, v.end());
  v.insert(v.end(), 9);  // the emptied block takes new elements
  EXPECT_EQ("9,", Dump(v));
}

// Appends grow the block by doubling; inserts into the spare room still
// shift correctly, also when the value is one of the elements that move.
TEST(SmallVector, GrowsInPlaceAndKeepsEveryElement) {
  CSmallVector<int> v;
  for (int i = 0; i < 1000; ++i) v.insert(v.end(), i);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(i, v[i]);
  v.resize(1001, -1);
  v.insert(v.begin(), v[500]);
  v.insert(v.begin() + 2, v[v.size() - 1]);
  EXPECT_EQ(500, v[0]);
  EXPECT_EQ(0, v[1]);
  EXPECT_EQ(-1, v[2]);
  EXPECT_EQ(1, v[3]);
  EXPECT_EQ(999, v[v.size() - 2]);
  EXPECT_EQ(1003u, v.size());
  CSmallVector<int> copy(v);
  EXPECT_EQ(Dump(v), Dump(copy));
}

TEST(SmallVector, BadPositionsThrowAndChangeNothing) {
  CSmallVector<int> v;
  EXPECT_EQ("CSmallVector out of range", Message([&] { v.erase(v.begin()); }));
  v.resize(2, 5);
  EXPECT_EQ("CSmallVector out of range", Message([&] { v.insert(v.end() + 2, 1); }));
  EXPECT_EQ("CSmallVector out of range", Message([&] { v.insert(v.begin() - 1, 1); }));
  EXPECT_EQ("CSmallVector out of range", Message([&] { v.erase(v.end()); }));
  EXPECT_EQ("CSmallVector out_of_range", Message([&] { v[static_cast<unsigned>(-1)]; }));
  EXPECT_EQ("CSmallVector out_of_range", Message([&] { v[2]; }));
  EXPECT_EQ("CSmallVector out_of_range", Message([] { CSmallVector<int>()[0]; }));
  EXPECT_EQ("5,5,", Dump(v));
}

TEST(SmallVector, ResizeCopyAndAssign) {
  CSmallVector<int> v;
  v.resize(3, 7);
  v.resize(0, 1);
  EXPECT_EQ(nullptr, v.begin());
  v.resize(3, 4);
  EXPECT_EQ("4,4,4,", Dump(v));
  v[1] = 5;
  v.resize(2, 0);
  EXPECT_EQ("4,5,", Dump(v));
  v.resize(4, 8);
  EXPECT_EQ("4,5,8,8,", Dump(v));

  CSmallVector<int> copy(v);
  copy[0] = 1;
  EXPECT_EQ("4,5,8,8,", Dump(v));
  v = v;
  EXPECT_EQ("4,5,8,8,", Dump(v));
  copy = CSmallVector<int>();
  EXPECT_EQ(nullptr, copy.begin());
  copy = v;
  EXPECT_EQ("4,5,8,8,", Dump(copy));
}

TEST(SmallVector, HoldsStringsAndPointers) {
  CSmallVector<zelstr::CZelStrW> names;
  names.insert(names.end(), L"a");
  names.insert(names.begin(), L"日本");
  names.erase(names.begin());
  EXPECT_STREQ(L"a", names[0].c_str());

  int x = 1;
  CSmallVector<int*> pointers;
  pointers.resize(1, &x);
  EXPECT_EQ(&x, pointers[0]);
}
