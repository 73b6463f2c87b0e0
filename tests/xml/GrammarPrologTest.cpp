/*
 * Checks what may stand before the root element: the XML declaration and the list of comments,
 * processing instructions and white space. Both are optional, so text that does not begin with
 * them succeeds with end 0. Some faults are only reported while parsing goes on, so the tests
 * compare the errors as well as the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParseTestUtil.h"
#include "xml/grammar/CParseMisc.h"
#include "xml/grammar/CParseMiscList.h"
#include "xml/grammar/CParseXMLDecl.h"

using namespace zx;
using parsetest::CRun;
using parsetest::W;
using Errors = std::vector<std::string>;

namespace {

// "name=value" of the three entries, or the reason the list is not three.
std::vector<std::wstring> Entries(const CParseXMLDecl& decl) {
  // An entry that was not given has an empty name and value and shows as "=", so a declaration
  // with only a version yields "version=1.0", "=", "=".
  std::vector<std::wstring> out;
  for (const CParseAttribute& attribute : decl.m_attList)
    out.push_back(W(attribute.GetName()) + L"=" + W(attribute.m_value.GetValue()));
  return out;
}

}  // namespace

// Code 12 alone does not fail the declaration, whereas a missing version, a version of "1.1" or a
// missing "?>" does. After the version at most two more entries are read: with a fourth, reading
// stops at offset 48, where "x" begins and "?>" was due.
TEST(GrammarPrologTest, XmlDeclarations) {
  const struct {
    const wchar_t* text;
    bool ok;
    int end;
    std::vector<std::wstring> entries;
    Errors errors;
  } cases[] = {
      {L"<?xml version=\"1.0\"?>", true, 21, {L"version=1.0", L"=", L"="}, {}},
      {L"<?xml version='1.0' ?><a/>", true, 22, {L"version=1.0", L"=", L"="}, {}},
      {L"<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"yes\"?>", true, 59,
       {L"version=1.0", L"encoding=Shift_JIS", L"standalone=yes"}, {}},
      // Encoding before standalone, each once, with a value of its kind:
      // reported, the declaration still read.
      {L"<?xml version=\"1.0\" standalone=\"yes\" encoding=\"Shift_JIS\"?>", true, 59,
       {L"version=1.0", L"standalone=yes", L"encoding=Shift_JIS"}, {"12@1:58"}},
      {L"<?xml version=\"1.0\" standalone=\"maybe\"?>", true, 40, {L"version=1.0", L"standalone=maybe", L"="},
       {"12@1:39"}},
      {L"<?xml version=\"1.0\" encoding=\"8bit\"?>", true, 37, {L"version=1.0", L"encoding=8bit", L"="},
       {"12@1:36"}},
      {L"<?xml\tversion = \"1.0\"\nencoding='EUC-JP'?>", true, 41, {L"version=1.0", L"encoding=EUC-JP", L"="}, {}},
      {L"<?xml version=\"1.0\" foo=\"x\"?>", true, 29, {L"version=1.0", L"foo=x", L"="}, {"12@1:28"}},
      {L"<?xml version=\"1.1\"?>", false, 19, {}, {"11@1:20"}},
      {L"<?xml encoding=\"UTF-8\" version=\"1.0\"?>", false, 22, {}, {"9@1:23"}},
      {L"<?xml ?>", false, 6, {}, {"9@1:7"}},
      {L"<?xml version?>", false, 13, {}, {"24@1:14", "9@1:14"}},
      // Without white space after "<?xml" it is no declaration.
      {L"<?xmlversion=\"1.0\"?>", true, 0, {}, {}},
      {L"<?xml version=\"1.0\"", false, 19, {}, {"13@1:20"}},
      {L"<?xml version=\"1.0\" encoding=\"a\" standalone=\"b\" x=\"c\"?>", false, 48, {}, {"12@1:48", "13@1:49"}},
      // The declaration is optional.
      {L"<!--c--><a/>", true, 0, {}, {}},
      {L"", true, 0, {}, {}},
  };
  for (const auto& c : cases) {
    CRun<CParseXMLDecl> run(c.text);
    EXPECT_EQ(c.ok, run.ok) << c.text;
    EXPECT_EQ(c.end, run.end) << c.text;
    EXPECT_EQ(c.errors, run.errors) << c.text;
    // Failed rows leave their entries column empty, and what the production then holds is not
    // checked.
    if (c.ok) {
      EXPECT_EQ(c.entries, Entries(run.production)) << c.text;
    }
  }
}

// Here standalone comes before encoding, so the accessors must find an entry by its name and not
// by its position.
TEST(GrammarPrologTest, DeclarationAccessors) {
  CRun<CParseXMLDecl> full(L"<?xml version=\"1.0\" standalone=\"yes\" encoding=\"Shift_JIS\"?>");
  zelstr::CZelStrW value;
  ASSERT_TRUE(full.production.GetVersion(value));
  EXPECT_EQ(L"1.0", W(value));
  ASSERT_TRUE(full.production.GetEncording(value));
  EXPECT_EQ(L"Shift_JIS", W(value));
  ASSERT_TRUE(full.production.GetStandard(value));
  EXPECT_EQ(L"yes", W(value));

  CRun<CParseXMLDecl> versionOnly(L"<?xml version=\"1.0\"?>");
  // A marker that shows whether a failed lookup touches the output: it must return false and leave
  // the caller's value as it was.
  value = L"kept";
  EXPECT_FALSE(versionOnly.production.GetEncording(value));
  EXPECT_FALSE(versionOnly.production.GetStandard(value));
  EXPECT_EQ(L"kept", W(value));
}

TEST(GrammarPrologTest, MiscItems) {
  CRun<CParseMiscList> run(L"<!--a--> <?p?>\n<!--b--><r/>");
  EXPECT_TRUE(run.ok);
  // The five items take 8 + 1 + 5 + 1 + 8 characters, so the list ends right before "<r/>".
  EXPECT_EQ(23, run.end);
  std::vector<int> kinds;
  for (const CParseMisc& misc : run.production.m_list) kinds.push_back(misc.m_kind);
  EXPECT_EQ((std::vector<int>{CParseMisc::kindComment, CParseMisc::kindS, CParseMisc::kindPI, CParseMisc::kindS,
                              CParseMisc::kindComment}),
            kinds);
  // The kind of an item tells which of its members holds the text.
  EXPECT_EQ(L"a", W(run.production.m_list[0].m_comment.m_comment));
  EXPECT_EQ(L"p", W(run.production.m_list[2].m_pi.m_pi));
  EXPECT_EQ(L"\n", W(run.production.m_list[3].m_s.GetText()));

  // A second run appends to the items of the first.
  int end;
  // Starts again at offset 0 and finds the same five items, which makes ten. A caller that reuses
  // a list has to empty it first if it wants only the new items.
  run.production.Interpreter(run.parser, 0, end);
  EXPECT_EQ(10u, run.production.m_list.size());
}

// The white space is kept and the unclosed comment is not, so end is 1, where the comment begins.
// The list itself still succeeds, and only the error, at column 6 just after "<!--", shows that an
// item was malformed.
TEST(GrammarPrologTest, FailedItemEndsTheList) {
  CRun<CParseMiscList> run(L" <!--abc");
  EXPECT_TRUE(run.ok);
  EXPECT_EQ(1, run.end);
  EXPECT_EQ((Errors{"14@1:6"}), run.errors);
}
