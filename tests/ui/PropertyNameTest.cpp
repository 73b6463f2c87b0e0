// The converted property names kept per thread: the same text as a fresh
// conversion for every kind of name, inside and past the kept bounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "ui/property/PropertyText.h"

using zel::proptext::ConstantText;
using zel::proptext::PropertyName;
using zel::proptext::ToWide;

namespace {

std::wstring Text(const zelstr::CZelStrW& text) { return std::wstring(text.c_str(), text.Length()); }

}  // namespace

TEST(PropertyName, ConvertsAsToWideBeforeAndAfterItIsKept) {
  const std::string longName(300, 'n');
  const AnsiString names[] = {
      "ObjectID", "", "\x83\x52\x83\x81\x83\x93\x83\x67",  // "コメント" in Shift-JIS
      AnsiString("Name\0tail", 9), longName.c_str(),
  };
  for (const AnsiString& name : names) {
    const std::wstring expected = Text(ToWide(name));
    EXPECT_EQ(expected, Text(PropertyName(name))) << name.c_str();
    EXPECT_EQ(expected, Text(PropertyName(name))) << name.c_str();
  }
  // Cut at the NUL as the conversion is: the two share one entry.
  EXPECT_EQ(PropertyName("Name").c_str(), PropertyName(AnsiString("Name\0tail", 9)).c_str());
}

TEST(PropertyName, StaysRightOnceNoMoreNamesAreKept) {
  // Far more distinct names than are kept, then the first and the last again.
  for (int i = 0; i < 5000; ++i) {
    const AnsiString name = ("p" + std::to_string(i)).c_str();
    ASSERT_EQ(Text(ToWide(name)), Text(PropertyName(name))) << i;
  }
  EXPECT_EQ(L"p0", Text(PropertyName("p0")));
  EXPECT_EQ(L"p4999", Text(PropertyName("p4999")));
  EXPECT_EQ(L"p5000", Text(PropertyName("p5000")));
}

TEST(PropertyName, ATextChangedInPlaceIsConvertedAnew) {
  // One buffer, as a caller's reused array would be, holding other names
  // in turn, some of them longer than the ones before.
  char buffer[200] = "x";
  const std::string names[] = {"x", "y", "xy", "x", std::string(150, 'z'), "x", "\x83\x52", ""};
  for (const std::string& name : names) {
    std::snprintf(buffer, sizeof buffer, "%s", name.c_str());
    EXPECT_EQ(Text(ToWide(name.c_str())), Text(PropertyName(buffer))) << name;
    EXPECT_EQ(Text(ToWide(name.c_str())), Text(PropertyName(static_cast<const char*>(buffer)))) << name;
    EXPECT_EQ(Text(ToWide(name.c_str())), Text(ConstantText(buffer))) << name;
  }
}

TEST(PropertyName, OutlivesTheThreadThatConvertedIt) {
  // A tree filled on a worker keeps its names after the worker ends, and a
  // copy changed in place leaves the kept name as it was.
  zelstr::CZelStrW made;
  std::thread([&made] { made = PropertyName("MadeOnAWorker"); }).join();
  EXPECT_EQ(L"MadeOnAWorker", Text(made));
  zelstr::CZelStrW changed = made;
  changed.GetBuffer()[0] = L'X';
  EXPECT_EQ(L"XadeOnAWorker", Text(changed));
  EXPECT_EQ(L"MadeOnAWorker", Text(made));
  EXPECT_EQ(L"MadeOnAWorker", Text(PropertyName("MadeOnAWorker")));
}
