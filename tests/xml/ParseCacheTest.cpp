#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/string/ZelStr.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParseCache.h"

using zelstr::CZelStrW;
using zx::CParseCache;

namespace {

CZelStrW Made(const wchar_t* text) { return CZelStrW(std::wstring(text).c_str()); }

}  // namespace

TEST(ParseCacheTest, EqualTextsShareTheFirstBuffer) {
  CParseCache<CZelStrW> cache(3);
  const CZelStrW first = cache.Get(Made(L"name"));
  const CZelStrW second = cache.Get(Made(L"name"));
  EXPECT_EQ(first.c_str(), second.c_str());
  // Case matters.
  EXPECT_NE(first.c_str(), CZelStrW(cache.Get(Made(L"Name"))).c_str());
}

TEST(ParseCacheTest, TextsGivenByPositionAndLengthAreTheSameEntries) {
  CParseCache<CZelStrW> cache(3);
  const wchar_t source[] = L"name=value";
  const CZelStrW first = cache.Get(source, 4);
  EXPECT_STREQ(L"name", first.c_str());
  EXPECT_EQ(first.c_str(), CZelStrW(cache.Get(Made(L"name"))).c_str());
  EXPECT_EQ(first.c_str(), CZelStrW(cache.Get(source, 4)).c_str());
  // Compared as C texts: up to a NUL.
  const CZelStrW cut = cache.Get(L"name\0x", 6);
  EXPECT_EQ(first.c_str(), cut.c_str());
}

// The first texts made are permanent ones, which must behave as any text: a
// copy changed leaves the cached text alone, a text holding a NUL keeps all
// its units, and past the bound texts are shared as before.
TEST(ParseCacheTest, PermanentTextsBehaveAsTexts) {
  CParseCache<CZelStrW> cache(4, 2);
  const CZelStrW first = cache.Get(Made(L"first"));
  CZelStrW changed = cache.Get(Made(L"first"));
  EXPECT_EQ(first.c_str(), changed.c_str());
  changed.GetBuffer()[0] = L'F';
  EXPECT_STREQ(L"first", CZelStrW(cache.Get(Made(L"first"))).c_str());
  EXPECT_STREQ(L"First", changed.c_str());
  const CZelStrW withNul = cache.Get(CZelStrW(L"a\0b", 3));
  EXPECT_EQ(3, withNul.Length());
  const CZelStrW second = cache.Get(Made(L"second"));
  const CZelStrW third = cache.Get(Made(L"third"));
  EXPECT_EQ(third.c_str(), CZelStrW(cache.Get(Made(L"third"))).c_str());
  EXPECT_EQ(second.c_str(), CZelStrW(cache.Get(Made(L"second"))).c_str());
}

TEST(ParseCacheTest, LeastRecentlyUsedEntryLeaves) {
  CParseCache<CZelStrW> cache(3);
  const CZelStrW a = cache.Get(Made(L"a"));
  const CZelStrW b = cache.Get(Made(L"b"));
  cache.Get(Made(L"c"));
  cache.Get(Made(L"a"));  // to the front, no new entry
  cache.Get(Made(L"d"));  // b was the least recently used
  EXPECT_EQ(a.c_str(), CZelStrW(cache.Get(Made(L"a"))).c_str());
  const CZelStrW bAgain = cache.Get(Made(L"b"));
  EXPECT_NE(b.c_str(), bAgain.c_str());
  EXPECT_EQ(L'b', b.c_str()[0]);  // the earlier holder keeps its text
}

TEST(ParseCacheTest, ElementNamesAreInterned) {
  zx::CXmlElement e1(nullptr), e2(nullptr);
  e1.SetName(Made(L"cache_test_shared"));
  e2.SetName(Made(L"cache_test_shared"));
  EXPECT_EQ(e1.m_name.c_str(), e2.m_name.c_str());

  // 200 entries: after 201 distinct names the first is gone.
  zx::CXmlElement first(nullptr);
  first.SetName(Made(L"cache_test_0"));
  zx::CXmlElement other(nullptr);
  for (int i = 1; i <= 200; ++i) other.SetName(CZelStrW((L"cache_test_" + std::to_wstring(i)).c_str()));
  zx::CXmlElement again(nullptr);
  again.SetName(Made(L"cache_test_0"));
  EXPECT_NE(first.m_name.c_str(), again.m_name.c_str());
  EXPECT_TRUE(first.m_name == again.m_name);
}

TEST(ParseCacheTest, AttributeNamesAndValuesAreInterned) {
  zx::CXmlElement e1(nullptr), e2(nullptr);
  e1.SetAttValue(Made(L"cache_att"), Made(L"cache_value"));
  e2.SetAttValue(Made(L"cache_att"), Made(L"cache_value"));
  EXPECT_EQ(e1.m_attList[0].m_name.c_str(), e2.m_attList[0].m_name.c_str());
  EXPECT_EQ(e1.m_attList[0].m_value.c_str(), e2.m_attList[0].m_value.c_str());
}
