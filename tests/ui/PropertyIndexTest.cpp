// The name index that filling defaults walks with: first of each name,
// appended properties found afterwards, growth past its first table.
#include <gtest/gtest.h>

#include <string>

#include "PropertyTestSupport.h"
#include "ui/property/PropertyIndex.h"

using namespace proptest;
using zel::proptree::CPropertyIndex;

namespace {

zelstr::CZelStrW Name(int i) { return zelstr::CZelStrW((L"p" + std::to_wstring(i)).c_str()); }

std::wstring PropertyData(const zx::CXmlElement* pProp) {
  if (!pProp) return L"(null)";
  const zelstr::CZelStrW data = pProp->GetAttValue(L"Data");
  return std::wstring(data.c_str(), data.Length());
}

}  // namespace

TEST(PropertyIndex, FindsTheFirstOfEachNameAndOnlyProperties) {
  Handle parent = Tree(
      L"<GeneralPropertyData><gpdProperty Name='a' Data='1'/><other Name='b' Data='x'/>"
      L"<gpdProperty Name='a' Data='2'/><gpdProperty Name='ab' Data='3'/><gpdProperty Data='4'/>"
      L"</GeneralPropertyData>");
  CPropertyIndex index(*parent.Get());
  EXPECT_EQ(L"1", PropertyData(index.Find(L"a")));
  EXPECT_EQ(L"3", PropertyData(index.Find(L"ab")));
  EXPECT_EQ(L"4", PropertyData(index.Find(L"")));
  EXPECT_EQ(nullptr, index.Find(L"b"));
  EXPECT_EQ(nullptr, index.Find(L"A"));
}

TEST(PropertyIndex, AppendsEachMissingNameOnceWhileGrowing) {
  std::wstring xml = L"<GeneralPropertyData>";
  for (int i = 0; i < 40; ++i) xml += L"<gpdProperty Name='p" + std::to_wstring(i) + L"' Data='old'/>";
  Handle parent = Tree((xml + L"</GeneralPropertyData>").c_str());
  CPropertyIndex index(*parent.Get());
  // Far past the table the parent's properties needed.
  for (int i = 0; i < 300; ++i) {
    zx::CXmlElement* pProp = index.FindOrAppend(*parent.Get(), Name(i));
    ASSERT_NE(nullptr, pProp);
    if (i >= 40) pProp->SetAttValue(L"Data", L"new");
    EXPECT_EQ(pProp, index.FindOrAppend(*parent.Get(), Name(i)));
  }
  for (int i = 0; i < 300; ++i) EXPECT_EQ(i < 40 ? L"old" : L"new", PropertyData(index.Find(Name(i)))) << i;
  EXPECT_EQ(300, parent->GetElementCount(L"gpdProperty"));
  // Appended behind the parent's own, in the order asked.
  const zx::CXmlElement* pChild = parent->GetFirstChildElement();
  for (int i = 0; i < 40; ++i) pChild = pChild->GetNextElement();
  EXPECT_EQ(L"p40", std::wstring(pChild->GetAttValue(L"Name").c_str()));
}

// Indexes of one thread reuse each other's tables: one in use is never
// shared, and one given back holds nothing of its last index.
TEST(PropertyIndex, TablesOfEarlierIndexesComeBackEmpty) {
  auto parentOf = [](const wchar_t* prefix, int count) {
    std::wstring xml = L"<GeneralPropertyData>";
    for (int i = 0; i < count; ++i)
      xml += L"<gpdProperty Name='" + std::wstring(prefix) + std::to_wstring(i) + L"' Data='" + prefix + L"'/>";
    return Tree((xml + L"</GeneralPropertyData>").c_str());
  };
  Handle p = parentOf(L"p", 40), q = parentOf(L"q", 40), none = parentOf(L"r", 0);
  for (int round = 0; round < 2; ++round) {
    CPropertyIndex first(*p.Get());
    ASSERT_EQ(L"p", PropertyData(first.Find(Name(7))));
    CPropertyIndex second(*q.Get());
    EXPECT_EQ(nullptr, second.Find(Name(7)));
    EXPECT_EQ(L"q", PropertyData(second.Find(L"q7")));
    EXPECT_EQ(L"p", PropertyData(first.Find(Name(39))));
  }
  CPropertyIndex empty(*none.Get());
  for (int i = 0; i < 40; ++i) EXPECT_EQ(nullptr, empty.Find(Name(i))) << i;
  CPropertyIndex again(*q.Get());
  EXPECT_EQ(nullptr, again.Find(Name(3)));
  EXPECT_EQ(L"q", PropertyData(again.Find(L"q3")));
}
