// Taking a keyword out of a member's type text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "reverse/UseDoxygen.h"

#include "tests/support/StrBytes.h"

namespace {

// Named here so that another source's using-declaration in the same batch
// does not hide it.
using ::Bytes;
using TUML::re::UseDoxygen;
using zelstr::CZelStr;


TEST(ReExclusionWordTest, OnlyTheFirstFreeStandingOccurrenceGoes) {
  const struct {
    const char* text;
    const char* word;
    const char* out;
    bool removed;
  } cases[] = {
      {"virtual void", "virtual", " void", true},
      {"void virtual", "virtual", "void virtual", false},  // the end of the text is no separator
      {"virtual", "virtual", "virtual", false},
      {"nonvirtual void", "virtual", "nonvirtual void", false},
      {"virtuals void", "virtual", "virtuals void", false},
      {"virtual virtual void", "virtual", " virtual void", true},
      {"virtuals virtual void", "virtual", "virtuals  void", true},
      {"int\tvirtual\r\nx", "virtual", "int\t\r\nx", true},
      {"\nvirtual\rx", "virtual", "\n\rx", true},
      {"Virtual void", "virtual", "Virtual void", false},
      {"virtual void", "", "virtual void", false},
      {"", "virtual", "", false},
      // Shift-JIS neighbours whose trail byte is '\' (ソ, 表), '|' (ポ) or
      // even the word's own first letter (プ is 0x83 'v').
      {"ソvirtual void", "virtual", "ソvirtual void", false},
      {"virtual表 void", "virtual", "virtual表 void", false},
      {"ポ virtual ポ", "virtual", "ポ  ポ", true},
      {"表 virtual", "virtual", "表 virtual", false},
      {"プirtual void", "virtual", "プirtual void", false},
      {"型 const 表", "const", "型  表", true},
  };
  for (const auto& c : cases) {
    CZelStr out("stale");
    EXPECT_EQ(c.removed, UseDoxygen::ExclusionWord(c.text, &out, c.word)) << c.text << " / " << c.word;
    EXPECT_EQ(c.out, Bytes(out)) << c.text << " / " << c.word;
  }
}

// The reader takes each keyword of a language's list out of the same
// string, one after the other.
TEST(ReExclusionWordTest, TheLanguageListsWorkOnOneStringInTurn) {
  const struct {
    std::vector<const char*> words;
    const char* type;
    const char* out;
  } cases[] = {
      {{"virtual"}, "virtual void", " void"},                                        // C++ and C#, methods
      {{"final", "abstract", "synchronized"}, "abstract int", " int"},               // Java methods
      {{"final", "abstract", "synchronized"}, "final synchronized int", "  int"},
      {{"final", "abstract", "synchronized"}, "synchronized final abstract x", "   x"},
      {{"final", "transient"}, "transient final int", "  int"},                       // Java attributes
      {{"final", "transient"}, "int final", "int final"},
      {{"final", "transient"}, "final final int", " final int"},
  };
  for (const auto& c : cases) {
    CZelStr type(c.type);
    for (const char* word : c.words) UseDoxygen::ExclusionWord(type, &type, word);
    EXPECT_EQ(c.out, Bytes(type)) << c.type;
  }
}

TEST(ReExclusionWordTest, ANullOutputThrows) {
  try {
    UseDoxygen::ExclusionWord("virtual void", nullptr, "virtual");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("UseDoxygen::ExclusionWord : outStr==NULL", e.what());
  }
}

}  // namespace
