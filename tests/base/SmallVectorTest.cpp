// The compact vector of the XML library's lists.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"

using zel::CSmallVector;

namespace {

template <typename T, unsigned N>
std::string Dump(const CSmallVector<T, N>& v) {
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

// Lists of up to N elements live inside the vector: the begin is then its
// own room, and the first element past it moves everything into a block.
TEST(SmallVector, InnerRoomHoldsTheFirstElementsAndHandsOverToABlock) {
  CSmallVector<int, 1> v;
  EXPECT_EQ(nullptr, v.begin());
  v.insert(v.end(), 1);
  const int* room = v.begin();
  EXPECT_TRUE(reinterpret_cast<const char*>(room) >= reinterpret_cast<const char*>(&v) &&
              reinterpret_cast<const char*>(room) < reinterpret_cast<const char*>(&v + 1));
  v.insert(v.begin(), v[0]);  // the value lives in the room that is given up
  EXPECT_NE(room, v.begin());
  EXPECT_EQ("1,1,", Dump(v));
  v.erase(v.begin());
  v.erase(v.begin());
  EXPECT_EQ(nullptr, v.begin());
  v.resize(0, 0);
  v.insert(v.end(), 7);
  EXPECT_EQ(room, v.begin());  // emptied to nothing, the room serves again
  CSmallVector<int, 1> copy(v);
  EXPECT_EQ("7,", Dump(copy));
  v.resize(3, 2);
  copy = v;
  EXPECT_EQ("7,2,2,", Dump(copy));
  copy.swap(v);
  v.resize(1, 0);
  copy = v;
  EXPECT_EQ("7,", Dump(copy));
}

// Every operation from every state (empty, in the room, in a block) against
// a std::vector doing the same, with counted strings so that a lost or twice
// released element shows under the sanitizers.
TEST(SmallVector, InnerRoomBehavesAsAPlainVectorUnderRandomOperations) {
  using Small = CSmallVector<zelstr::CZelStrW, 2>;
  using Plain = std::vector<std::wstring>;
  std::mt19937 random(20261218);
  Small small[3];
  Plain plain[3];
  auto text = [](const Small& v) {
    std::vector<std::wstring> out;
    for (const zelstr::CZelStrW& s : v) out.emplace_back(s.c_str());
    return out;
  };
  for (int step = 0; step < 20000; ++step) {
    const int a = random() % 3, b = random() % 3;
    Small& v = small[a];
    Plain& p = plain[a];
    const unsigned size = v.size();
    switch (random() % 8) {
      case 0:
      case 1: {  // insert, sometimes an element of the vector itself
        const unsigned at = random() % (size + 1);
        if (size > 0 && random() % 2) {
          const unsigned from = random() % size;
          const std::wstring expected = p[from];
          v.insert(v.begin() + at, v[from]);
          p.insert(p.begin() + at, expected);
        } else {
          const std::wstring value = L"s" + std::to_wstring(step);
          v.insert(v.begin() + at, zelstr::CZelStrW(value.c_str()));
          p.insert(p.begin() + at, value);
        }
        break;
      }
      case 2:
        if (size > 0) {
          const unsigned at = random() % size;
          v.erase(v.begin() + at);
          p.erase(p.begin() + at);
        }
        break;
      case 3: {
        const unsigned n = random() % 5;
        v.resize(n, zelstr::CZelStrW(L"f"));
        p.resize(n, L"f");
        break;
      }
      case 4:
        v = small[b];
        p = plain[b];
        break;
      case 5:
        v.swap(small[b]);
        p.swap(plain[b]);
        break;
      case 6: {
        Small copy(small[b]);
        v = copy;
        p = plain[b];
        break;
      }
      case 7: {  // an appended slot comes cleared, also a reused one
        zelstr::CZelStrW& added = v.emplace_back();
        EXPECT_EQ(0, added.Length()) << "step " << step;
        const std::wstring value = L"e" + std::to_wstring(step);
        added = zelstr::CZelStrW(value.c_str());
        p.push_back(value);
        break;
      }
    }
    for (int i = 0; i < 3; ++i) ASSERT_EQ(plain[i], text(small[i])) << "step " << step;
  }
}
