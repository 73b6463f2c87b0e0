/*
 * Pins the parser's small text helpers: line ends to LF, offsets to line and column, and
 * references to characters. Positions come from a free function and from a line index, which must
 * agree. References are tried in growing steps: the digits of one reference, then all references
 * of a text, then the full expansion that also looks names up in a DTD.
 */
#include <gtest/gtest.h>

#include <string>

#include "ParseTestUtil.h"
#include "xml/dom/CXmlDtd.h"
#include "xml/parser/CommonFunc.h"
#include "xml/parser/LineIndex.h"

using namespace zx;
using parsetest::W;

TEST(NormalizeRetCodeTest, CrLfAndLoneCrBecomeLf) {
  // The lone CR before the second CRLF is a line end of its own, so "b\r\r\nc" gives two LFs; the
  // last CR has no character after it to look at.
  zelstr::CZelStrW text(L"a\r\nb\r\r\nc\r");
  NormalizeRetCode(text);
  EXPECT_EQ(L"a\nb\n\nc\n", W(text));
}

TEST(NormalizeRetCodeTest, TextWithoutCrKeepsItsBuffer) {
  const zelstr::CZelStrW original(L"a\nb");
  zelstr::CZelStrW text = original;
  NormalizeRetCode(text);
  // Compares addresses, not characters: the copy shares its buffer with the original, and a text
  // without CR must not make it take a buffer of its own.
  EXPECT_EQ(original.c_str(), text.c_str());
}

TEST(GetLineAndColTest, LinesAndColumnsFromOne) {
  const zelstr::CZelStrW text(L"ab\ncd");
  const struct {
    int offset, line, column;
  } cases[] = {{0, 1, 1}, {2, 1, 3}, {3, 2, 1}, {5, 2, 3}, {-1, 1, 0}};
  for (const auto& c : cases) {
    int line = -9, column = -9;
    GetLineAndCol(text, c.offset, line, column);
    EXPECT_EQ(c.line, line) << c.offset;
    EXPECT_EQ(c.column, column) << c.offset;
  }
}

TEST(GetLineAndColTest, LineIndexGivesTheSameAnswers) {
  for (const wchar_t* raw : {L"", L"\n", L"\n\nab\n", L"abc", L"a\nb\n\nc"}) {
    const zelstr::CZelStrW text(raw);
    // One index serves all offsets of a text, so later lookups run on an index already in use; the
    // range takes in -1 and the end position.
    CLineIndex index;
    for (int offset = -1; offset <= text.Length(); ++offset) {
      int line1, column1, line2, column2;
      GetLineAndCol(text, offset, line1, column1);
      index.GetLineAndCol(text, offset, line2, column2);
      EXPECT_EQ(line1, line2) << raw << " @" << offset;
      EXPECT_EQ(column1, column2) << raw << " @" << offset;
    }
  }
}

TEST(ConvertNumToCharTest, DigitsOfOneReference) {
  const struct {
    const wchar_t* digits;
    std::wstring expected;
  } cases[] = {
      {L"65", L"A"},       {L"x41", L"A"},      {L"x0041", L"A"},     {L"0065", L"A"},
      {L"X41", L""},       {L"6a", L""},        {L"x4G", L""},        {L"9", L"\t"},
      {L"x1F600", L"\U0001F600"},  // the whole code point, not its low 16 bits
      {L"1114111", L"\U0010FFFF"},
      // No XML character: refused rather than put into a value.
      {L"x", L""},         {L"000", L""},       {L"1", L""},          {L"xD800", L""},
      {L"xDFFF", L""},     {L"xFFFE", L""},     {L"xFFFF", L""},      {L"x110000", L""},
      {L"99999999999999999999999", L""},
  };
  for (const auto& c : cases) {
    const zelstr::CZelStrW text(c.digits);
    // The last argument is the index of the last digit, not a length: 1 for "65".
    EXPECT_EQ(c.expected, W(ConvertNumToChar(text, 0, text.Length() - 1))) << c.digits;
  }
}

TEST(ConvertNumToCharTest, EveryReferenceOfAText) {
  // A malformed or refused reference is dropped and the scan goes on after it, so "&#6a;&#65;"
  // leaves just "A".
  const struct {
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {
      {L"a&#65;b&#x42;", L"aAbB"},
      {L"&#38;#60;", L"&#60;"},  // a produced ampersand starts nothing
      {L"&#6a;&#65;", L"A"},
      {L"x&#0;y", L"xy"},
      {L"no reference", L"no reference"},
      {L"&#x1F600;!", L"\U0001F600!"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, W(ConvertNumToChar(zelstr::CZelStrW(c.text)))) << c.text;
}

TEST(ConvertEntityToCharTest, FivePredefinedEntities) {
  // Here the ampersand made from "&amp;" can begin another entity, so "&amp;lt;" ends as "<"; a
  // name outside the five, such as nbsp, stays as written.
  const struct {
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {
      {L"&lt;x&gt; &amp; &apos;y&apos;", L"<x> & 'y'"},
      {L"&quot;", L"\""},
      {L"&amp;lt;", L"<"},
      {L"&nbsp;", L"&nbsp;"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, W(ConvertEntityToChar(zelstr::CZelStrW(c.text)))) << c.text;
}

TEST(ConvertReferenceForStringTest, ExpandsWithoutDtd) {
  const struct {
    const wchar_t* in;
    const wchar_t* expected;
  } cases[] = {
      {L"", L""},
      {L"x &amp; y", L"x & y"},
      {L"&lt;&gt;&quot;&apos;", L"<>\"'"},
      {L"&#32;&#x1F600;", L" \U0001F600"},
      {L"a&#0;b", L"ab"},
  };
  for (const auto& c : cases) {
    // The old content must be replaced, even by an empty result.
    zelstr::CZelStrW out(L"old");
    EXPECT_TRUE(ConvertReferenceForString(out, zelstr::CZelStrW(c.in), nullptr)) << c.in;
    EXPECT_EQ(c.expected, W(out)) << c.in;
  }
}

TEST(ConvertReferenceForStringTest, FailuresLeaveTheOutputAlone) {
  CXmlDtd dtd(nullptr);
  dtd.setInternalGE(L"other", L"x");
  const struct {
    const wchar_t* in;
    const CXmlDtd* pDtd;
  } cases[] = {
      {L"&undefined;", nullptr},
      {L"&undefined;", &dtd},
      {L"a & b", &dtd},  // no semicolon
  };
  for (const auto& c : cases) {
    zelstr::CZelStrW out(L"old");
    EXPECT_FALSE(ConvertReferenceForString(out, zelstr::CZelStrW(c.in), c.pDtd)) << c.in;
    EXPECT_EQ(L"old", W(out)) << c.in;
  }
}

TEST(ConvertReferenceForStringTest, InternalEntitiesAreInsertedUnexpanded) {
  CXmlDtd dtd(nullptr);
  dtd.setInternalGE(L"e", L"<b>&lt;</b>");
  dtd.setInternalGE(L" b", L"B");  // everything between & and ; is the name
  zelstr::CZelStrW out;
  ASSERT_TRUE(ConvertReferenceForString(out, L"[&e;]", &dtd));
  EXPECT_EQ(L"[<b>&lt;</b>]", W(out));
  ASSERT_TRUE(ConvertReferenceForString(out, L"a & b; c", &dtd));
  EXPECT_EQ(L"a B c", W(out));
}
