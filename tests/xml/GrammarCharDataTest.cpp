#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParseTestUtil.h"
#include "xml/grammar/CParseCDSect.h"
#include "xml/grammar/CParseCharData.h"
#include "xml/grammar/CParseComment.h"
#include "xml/grammar/CParsePI.h"
#include "xml/grammar/CParseReference.h"

using namespace zx;
using parsetest::CRun;
using parsetest::W;
using Errors = std::vector<std::string>;

namespace {

// One case of a production: input and start -> result, end, text read and
// errors as "code@line:column".
struct CCase {
  const wchar_t* text;
  int start;
  bool ok;
  int end;
  std::wstring read;
  Errors errors;
};

}  // namespace

TEST(GrammarCharDataTest, CharacterData) {
  const CCase cases[] = {
      {L"abc<d", 0, true, 3, L"abc", {}},
      {L"ab]]>c", 0, true, 2, L"ab", {}},  // data ends before "]]>", unreported
      {L"a]]b]>", 0, true, 6, L"a]]b]>", {}},
      {L"x&amp;", 1, true, 1, L"", {}},
      {L"<", 0, true, 0, L"", {}},
      {L"", 0, true, 0, L"", {}},
  };
  for (const CCase& c : cases) {
    CRun<CParseCharData> run(c.text, c.start);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.read, W(run.production.GetCharData())) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
  }
}

TEST(GrammarCharDataTest, CharacterReferences) {
  // read: what ToStr gives.
  const CCase cases[] = {
      {L"&#65;", 0, true, 5, L"A", {}},
      {L"&#x41;x", 0, true, 6, L"A", {}},
      {L"&#x1F600;", 0, true, 9, L"\U0001F600", {}},
      {L"&#;", 0, false, 2, L"", {"21@1:3", "30@1:3"}},
      {L"&#x;", 0, false, 3, L"", {"21@1:4", "30@1:4"}},
      {L"&#X41;", 0, false, 2, L"", {"21@1:3", "30@1:3"}},  // capital X is no digit
      {L"&#6a;", 0, false, 3, L"", {"21@1:4", "30@1:4"}},
      // References to what is no XML character are refused at their "&".
      {L"&#0;", 0, false, 0, L"", {"21@1:1", "30@1:1"}},
      {L"a&#1;", 1, false, 1, L"", {"21@1:2", "30@1:2"}},
      {L"&#xFFFE;", 0, false, 0, L"", {"21@1:1", "30@1:1"}},
      {L"&#xD800;", 0, false, 0, L"", {"21@1:1", "30@1:1"}},
      {L"&#x110000;", 0, false, 0, L"", {"21@1:1", "30@1:1"}},
      {L"&#99999999999;", 0, false, 0, L"", {"21@1:1", "30@1:1"}},
      // Cut off by the end: read as an entity reference, whose name cannot
      // begin with "#".
      {L"&#65", 0, false, 1, L"", {"23@1:2", "30@1:2"}},
      {L"x\n&#;", 2, false, 4, L"", {"21@2:3", "30@2:3"}},
  };
  for (const CCase& c : cases) {
    CRun<CParseReference> run(c.text, c.start);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    if (c.ok) {
      EXPECT_EQ(CParseReference::kindCharRef, run.production.m_kind) << c.text;
      EXPECT_EQ(c.read, W(run.production.m_charRef.ToStr())) << c.text;
    }
  }
}

TEST(GrammarCharDataTest, CharacterReferenceKeepsItsDigits) {
  CRun<CParseReference> dec(L"&#65;");
  CRun<CParseReference> hex(L"&#x41;");
  EXPECT_EQ(L"65", W(dec.production.m_charRef.m_ref));
  EXPECT_EQ(L"x41", W(hex.production.m_charRef.m_ref));
}

TEST(GrammarCharDataTest, EntityReferences) {
  // read: the entity name.
  const CCase cases[] = {
      {L"&amp;", 0, true, 5, L"amp", {}},
      {L"&名前;", 0, true, 4, L"名前", {}},
      {L"x", 0, true, 0, L"", {}},
      {L"& ", 0, false, 1, L"", {"23@1:2", "30@1:2"}},
      {L"&a<", 0, false, 2, L"", {"22@1:3", "30@1:3"}},
      {L"&a", 0, false, 2, L"", {"19@1:3", "30@1:3"}},
      {L"&", 0, false, 1, L"", {"19@1:2", "30@1:2"}},
  };
  for (const CCase& c : cases) {
    CRun<CParseReference> run(c.text, c.start);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    if (c.ok && c.end > c.start) {
      EXPECT_EQ(CParseReference::kindEntityRef, run.production.m_kind) << c.text;
      EXPECT_EQ(c.read, W(run.production.m_entityRef.GetName())) << c.text;
    }
  }
}

TEST(GrammarCharDataTest, CopiedReferenceKeepsOnlyItsAlternative) {
  CRun<CParseReference> run(L"&#65;");
  run.production.m_entityRef.m_name = L"stale";
  const CParseReference copy(run.production);
  EXPECT_EQ(CParseReference::kindCharRef, copy.m_kind);
  EXPECT_EQ(L"A", W(copy.m_charRef.ToStr()));
  EXPECT_EQ(L"", W(copy.m_entityRef.m_name));
}

TEST(GrammarCharDataTest, CdataSections) {
  const CCase cases[] = {
      {L"<![CDATA[]]>", 0, true, 12, L"", {}},
      {L"<![CDATA[a<b&c]]>d", 0, true, 17, L"a<b&c", {}},
      {L"<![CDATA[x]]]>", 0, true, 14, L"x]", {}},
      {L"<![CDATA[abc", 0, false, 9, L"", {"31@1:10", "31@1:10"}},
      {L"<![CDATA", 0, true, 0, L"", {}},
  };
  for (const CCase& c : cases) {
    CRun<CParseCDSect> run(c.text, c.start);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    if (c.ok) {
      EXPECT_EQ(c.read, W(run.production.GetCData())) << c.text;
    }
  }
}

TEST(GrammarCharDataTest, Comments) {
  const CCase cases[] = {
      // "--" only as the start of the end mark.
      {L"<!--a--b-->", 0, false, 5, L"", {"14@1:6"}},
      {L"<!--a--->", 0, false, 5, L"", {"14@1:6"}},
      {L"<!--a-b-->", 0, true, 10, L"a-b", {}},
      {L"<!---->", 0, true, 7, L"", {}},
      {L"<!-- 日本 \U0001F600 -->x", 0, true, 13, L" 日本 \U0001F600 ", {}},
      {L"<!--a\x01" L"b-->", 0, false, 5, L"", {"14@1:6"}},
      {L"<!--abc", 0, false, 4, L"", {"14@1:5"}},
      {L"<!-x-->", 0, true, 0, L"", {}},
  };
  for (const CCase& c : cases) {
    CRun<CParseComment> run(c.text, c.start);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    if (c.ok) {
      EXPECT_EQ(c.read, W(run.production.m_comment)) << c.text;
    }
  }
}

TEST(GrammarCharDataTest, ProcessingInstructions) {
  const CCase cases[] = {
      // The target is a name other than "xml" in any case, followed by white
      // space or the end; the data holds only characters.
      {L"<?" L"?>", 0, false, 2, L"", {"15@1:3"}},
      {L"<?xml-stylesheet href='a'?>", 0, true, 27, L"xml-stylesheet href='a'", {}},
      {L"<?t?>", 0, true, 5, L"t", {}},
      {L"<?XML x?>", 0, false, 2, L"", {"15@1:3"}},
      {L"<?xMl?>", 0, false, 2, L"", {"15@1:3"}},
      {L"<? x?>", 0, false, 2, L"", {"15@1:3"}},
      {L"<?t=x?>", 0, false, 3, L"", {"15@1:4"}},
      {L"<?t x?>", 0, false, 5, L"", {"15@1:6"}},
      {L"<?abc", 0, false, 2, L"", {"16@1:3"}},
      {L"<a?>", 0, true, 0, L"", {}},
  };
  for (const CCase& c : cases) {
    CRun<CParsePI> run(c.text, c.start);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    if (c.ok) {
      EXPECT_EQ(c.read, W(run.production.m_pi)) << c.text;
    }
  }
}
