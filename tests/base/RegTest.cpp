/*
 * Tests CReg, which matches whole texts against a compiled expression, and ConvToPerl, which turns
 * a file wildcard into such an expression. The wildcard tests first compare the converted text and
 * then feed it to CReg to see that it matches by character. The rest covers ownership, since a
 * compiled pattern has one owner and copying moves it, and the messages of failures.
 */
#include "base/regex/Reg.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using zel::bcb::CReg;

std::string Str(const AnsiString& s) { return s.c_str(); }

// An empty result means that nothing was thrown. Exceptions of other types pass through and fail
// the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(RegTest, OnlyWholeTextsMatch) {
  const struct {
    const char* pattern;
    const char* text;
    bool matches;
  } cases[] = {
      {"ab*", "abbb", true},  {"ab*", "a", true},     {"ab*", "abc", false},
      {"ab*", "xab", false},  {"ab*", "", false},     {"a|bc", "bc", true},
      {"a|ab", "ab", true},   {"(ab)+", "abab", true}, {"a{2}", "aa", true},
      {"a.c", "aあc", true},  // one character, also a double-byte one
      {"", "", true},         {"", "x", false},
  };
  // In the case a|ab the first alternative matches just the "a" of "ab", so the matcher must go on
  // to the second to cover the whole text.
  for (const auto& c : cases) {
    CReg reg(c.pattern);
    EXPECT_EQ(reg.Match(c.text), c.matches) << c.pattern << " / " << c.text;
  }
}

TEST(RegTest, WildcardsBecomeExpressions) {
  const struct {
    const char* wildcard;
    const char* expression;
  } cases[] = {
      {"*.txt", ".*\\.txt"},
      {"a?c", "a.c"},
      {"a+b", "a\\+b"},
      {"+a", "\\+a"},
      {"f(1)", "f\\(1\\)"},
      {"[ab]", "\\[ab\\]"},
      {"^x$", "\\^x\\$"},
      {"x|y", "x\\|y"},
      {"a{2}", "a\\{2}"},
      {"a-b", "a-b"},
      {"a\\b", "a\\\\b"},
      // 表 ends in the byte of a backslash: it stays one character.
      {"表?", "表."},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(CReg::ConvToPerl(c.wildcard)), c.expression) << c.wildcard;
}

TEST(RegTest, EscapedCharactersMatchOnlyThemselves) {
  // Holds the special characters except * and ?, which are wildcards and would not stand for
  // themselves.
  const char* literal = "f(1)+[x]|{2}^$.a-b\\c}";
  CReg reg(CReg::ConvToPerl(literal));
  EXPECT_TRUE(reg.Match(literal));
  // These texts lack or replace something that must be matched literally; an unescaped dot, for
  // instance, would accept the X.
  for (const char* other : {"f1+[x]|{2}^$.a-b\\c}", "f(1)[x]|{2}^$.a-b\\c}", "f(1)+x|{2}^$.a-b\\c}",
                            "f(1)+[x]{2}^$.a-b\\c}", "f(1)+[x]|{2}^$Xa-b\\c}", "f(1)+[x]|{2}^$.a-bc}"})
    EXPECT_FALSE(reg.Match(other)) << other;
}

TEST(RegTest, WildcardsMatchByCharacter) {
  const struct {
    const char* wildcard;
    const char* text;
    bool matches;
  } cases[] = {
      {"*.txt", "readme.txt", true}, {"*.txt", "readme_txt", false}, {"*.txt", ".txt", true},
      {"a?c", "abc", true},          {"a?c", "ac", false},           {"a?c", "aあc", true},
      {"表*", "表示", true},         {"表*", "衣", false},           {"ソ?", "ソa", true},
      {"能力", "能力", true},        {"?", "表", true},              {"??", "表", false},
      {"a+", "aa", false},           {"a+", "a+", true},
  };
  for (const auto& c : cases) {
    CReg reg(CReg::ConvToPerl(c.wildcard));
    EXPECT_EQ(reg.Match(c.text), c.matches) << c.wildcard << " / " << c.text;
  }
}

TEST(RegTest, CopiesHandThePatternOver) {
  CReg first("ab*");
  // Copying empties the source, so passing a CReg by value leaves the caller's object without a
  // pattern.
  CReg second(first);
  EXPECT_TRUE(second.Match("abb"));
  EXPECT_EQ(ErrorOf([&] { first.Match("a"); }), "CReg::Match : パターンが未コンパイルです");

  CReg third;
  third = second;
  EXPECT_TRUE(third.Match("a"));
  EXPECT_THROW(second.Match("a"), std::runtime_error);
  // Self-assignment must not lose the pattern it hands over.
  third = third;
  EXPECT_TRUE(third.Match("a"));

  CReg moved(std::move(third));
  EXPECT_TRUE(moved.Match("ab"));
  moved.Free();
  EXPECT_THROW(moved.Match("ab"), std::runtime_error);
}

TEST(RegTest, FailuresCarryTheSystemsMessage) {
  EXPECT_EQ(ErrorOf([] { CReg().Match("a"); }), "CReg::Match : パターンが未コンパイルです");
  CReg reg("x");
  const std::string error = ErrorOf([&] { reg.Compile("a("); });
  const std::string head = "CReg::Compile : パターンのコンパイルに失敗\r\n";
  // Text must follow the fixed head. It comes from the system and may differ, so only the head is
  // compared.
  ASSERT_GT(error.size(), head.size());
  EXPECT_EQ(error.substr(0, head.size()), head);
  // The failed compile left no pattern behind.
  EXPECT_THROW(reg.Match("x"), std::runtime_error);
}

}  // namespace
