/*
 * Checks the character classes behind XML names and text from two sides. Whole-range counts catch
 * a range that is too wide or too narrow somewhere, and tables of single characters pin down where
 * the ranges start and stop. The tables also hold values above 0xFFFF, so the code relies on a
 * wchar_t wider than 16 bits.
 */
#include <gtest/gtest.h>

#include "xml/grammar/CParseChars.h"
#include "xml/grammar/CParseName.h"

using namespace zx;

namespace {

// Calls the predicate for each value from 0 to 0xFFFF. The loop ends because c can reach 0x10000;
// with a 16-bit wchar_t it would wrap to 0 and run forever.
int CountMembers(bool (*predicate)(wchar_t)) {
  int count = 0;
  for (wchar_t c = 0; c <= 0xFFFF; ++c) count += predicate(c) ? 1 : 0;
  return count;
}

}  // namespace

TEST(NameCharTest, ClassesHaveTheMembersOfTheStandard) {
  EXPECT_EQ(13602, CountMembers(&CParseName::IsBaseChar));
  EXPECT_EQ(149, CountMembers(&CParseName::IsDigit));
  EXPECT_EQ(437, CountMembers(&CParseName::IsCombiningChar));
  EXPECT_EQ(18, CountMembers(&CParseName::IsExtender));
}

// Members are paired with the neighbour just past their range, such as 0xD7A3 with 0xD7A4. 0x10041
// must belong to no class: cut to 16 bits it would become 0x0041, the letter A.
TEST(NameCharTest, EdgesOfTheClasses) {
  const struct {
    wchar_t c;
    bool base, digit, combining, extender;
  } cases[] = {
      {0x0041, true, false, false, false},  {0xD7A3, true, false, false, false},
      {0xD7A4, false, false, false, false}, {0x00D7, false, false, false, false},  // multiplication sign
      {0x0040, false, false, false, false}, {0x0660, false, true, false, false},
      {0x0F29, false, true, false, false},  {0x0F2A, false, false, false, false},
      {0x00B7, false, false, false, true},  {0x30FE, false, false, false, true},
      {0x30FC, false, false, false, true},  {0x3099, false, false, true, false},
      {0x309A, false, false, true, false},  {0x309B, false, false, false, false},
      {0x0300, false, false, true, false},  {0x3042, true, false, false, false},  // hiragana a
      {0x1F600, false, false, false, false}, {0x10041, false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.base, CParseName::IsBaseChar(c.c)) << std::hex << c.c;
    EXPECT_EQ(c.digit, CParseName::IsDigit(c.c)) << std::hex << c.c;
    EXPECT_EQ(c.combining, CParseName::IsCombiningChar(c.c)) << std::hex << c.c;
    EXPECT_EQ(c.extender, CParseName::IsExtender(c.c)) << std::hex << c.c;
  }
}

// A letter is also a name character, but not the reverse: 0x302A directly follows the ideographs
// 0x3021 to 0x3029 and counts only as a name character.
TEST(NameCharTest, LettersAndNameCharacters) {
  const struct {
    wchar_t c;
    bool letter, nameChar;
  } cases[] = {
      {L'a', true, true},     {0x4E00, true, true},    {0x9FA5, true, true},   {0x9FA6, false, false},
      {0x3007, true, true},   {0x3021, true, true},    {0x3029, true, true},   {0x302A, false, true},
      {L'.', false, true},    {L'-', false, true},     {L'_', false, true},    {L':', false, true},
      {L'5', false, true},    {0x00B7, false, true},   {L' ', false, false},   {L'<', false, false},
      {0x1F600, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.letter, CParseName::IsLetter(c.c)) << std::hex << c.c;
    EXPECT_EQ(c.nameChar, CParseName::IsNameChar(c.c)) << std::hex << c.c;
  }
}

// Surrogate values are refused even though wide characters above 0xFFFF are accepted.
TEST(NameCharTest, XmlCharacters) {
  const struct {
    wchar_t c;
    bool isChar;
  } cases[] = {
      {0x9, true},    {0xA, true},      {0xD, true},      {0x20, true},       {0xD7FF, true},
      {0xE000, true}, {0xFFFD, true},   {0x10000, true},  {0x10FFFF, true},   {0x0, false},
      {0x1, false},   {0x1F, false},    {0xD800, false},  {0xDFFF, false},    {0xFFFE, false},
      {0xFFFF, false}, {0x110000, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.isChar, CParseChars::IsChar(c.c)) << std::hex << c.c;
}
