/*
 * Checks the smallest productions: runs of white space, names and runs of allowed characters. They
 * consume as much as fits and stop before the first character that does not, and reading nothing
 * is a success with end equal to start, so callers must compare offsets to learn whether something
 * was there.
 */
#include <gtest/gtest.h>

#include "ParseTestUtil.h"
#include "xml/grammar/CParseChars.h"
#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParseS.h"

using namespace zx;
using parsetest::CRun;
using parsetest::W;

TEST(GrammarLexicalTest, WhiteSpace) {
  const struct {
    const wchar_t* text;
    // Both are offsets into the whole text, not lengths: two blanks read from offset 1 end at 3.
    int start, end;
    const wchar_t* read;
  } cases[] = {
      {L" \t\r\nx", 0, 4, L" \t\r\n"},
      {L"x  ", 1, 3, L"  "},
      {L"x", 0, 0, L""},
      {L"\u00A0", 0, 0, L""},  // no-break space is no white space
      {L"", 0, 0, L""},
      {L"ab", 2, 2, L""},
  };
  for (const auto& c : cases) {
    CRun<CParseS> run(c.text, c.start);
    EXPECT_TRUE(run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.read, W(run.production.GetText())) << c.text;
    // Finding nothing must not report an error, since whether the item was required is for the
    // caller to decide.
    EXPECT_TRUE(run.errors.empty()) << c.text;
  }
}

TEST(GrammarLexicalTest, Names) {
  const struct {
    const wchar_t* text;
    int start, end;
    const wchar_t* name;
  } cases[] = {
      {L"_a b", 0, 2, L"_a"},
      {L":a", 0, 2, L":a"},
      {L"a.b-c_d:e=", 0, 9, L"a.b-c_d:e"},
      {L"<日本語>", 1, 4, L"日本語"},
      {L"クラスー名", 0, 5, L"クラスー名"},  // katakana and the prolonged sound mark
      {L"a\u00B7b", 0, 3, L"a\u00B7b"},
      {L"\u00B7b", 0, 0, L""},        // an extender cannot start a name
      {L"1abc", 0, 0, L""},
      {L"-a", 0, 0, L""},
      {L"a\U0001F600b", 0, 1, L"a"},  // ends before a character above U+FFFF
      {L"", 0, 0, L""},
  };
  for (const auto& c : cases) {
    CRun<CParseName> run(c.text, c.start);
    EXPECT_TRUE(run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.name, W(run.production.GetName())) << c.text;
    EXPECT_TRUE(run.errors.empty()) << c.text;
  }
}

// Offsets count wchar_t units. Where these have 32 bits, the second row's end of 2 takes in the
// "x" as well. The first row accepts the tab and stops before U+0001.
TEST(GrammarLexicalTest, Characters) {
  const struct {
    const wchar_t* text;
    int end;
  } cases[] = {
      {L"ab\tc\x01", 4},
      {L"\U0001F600x", 2},
      {L"\xFFFE", 0},
  };
  for (const auto& c : cases) {
    CRun<CParseChars> run(c.text);
    EXPECT_TRUE(run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
  }
}
