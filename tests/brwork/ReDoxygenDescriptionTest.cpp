// Doxygen descriptions turned into the multi-line comment of a class or
// member.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/string/ZelStr.h"
#include "model/classes/UmlClassCommentModel.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseErrorList.h"

#include "tests/brwork/ModelTestSupport.h"
#include "tests/support/StrBytes.h"

namespace {

// Named here so that another source's using-declaration in the same batch
// does not hide it.
using ::Bytes;
using TUML::CUmlClassCommentModel;

using modeltest::Bytes;

// The line ends made "\r\n" first, as the reader does with every file.
std::unique_ptr<zx::CXmlDocument> Prepared(zx::CXmlDocument* document) {
  // The raw pointer is owned before the first check, so the document is freed on every way out.
  std::unique_ptr<zx::CXmlDocument> owned(document);
  // This check does not stop the test: a document with parse errors is still returned, and the
  // later text comparison then shows what came of it.
  EXPECT_EQ(0, owned->GetErrList().GetCount());
  owned->ConvertReturnCode(L"\r\n");
  return owned;
}

// classShape.xml is Doxygen 1.9.4's output (XML only, EXTRACT_ALL) for
// data/re/Shape.h.in.
class ReDoxygenDescriptionTest : public ::testing::Test {
 protected:
  ReDoxygenDescriptionTest()
      : m_Document(Prepared(zx::CParse::ParseForFile(
            (std::filesystem::path(ZEL_BRWORK_TEST_DATA) / "re" / "classShape.xml").c_str()))) {}

  // The element belongs to m_Document, so it is valid only while the fixture lives.
  const zx::CXmlElement* Compound() const { return m_Document->m_root.GetFirstChildElement(L"compounddef"); }

  // Looks through the memberdefs of each sectiondef in document order and returns the first with
  // this name, so of several overloads only the first can be reached. Each memberdef needs a name
  // child, because its text is read without a check. An unknown name gives nullptr, which Comment
  // turns into a test failure.
  const zx::CXmlElement* Member(const wchar_t* name) const {
    for (const zx::CXmlElement* section = Compound()->GetFirstChildElement(L"sectiondef"); section;
         section = section->GetNextElement(L"sectiondef"))
      for (const zx::CXmlElement* member = section->GetFirstChildElement(L"memberdef"); member;
           member = member->GetNextElement(L"memberdef"))
        if (member->GetFirstChildElement(L"name")->GetText() == name) return member;
    return nullptr;
  }

  // The comment made from an element's detailed description.
  static std::string Comment(const zx::CXmlElement* owner) {
    // A missing element is reported here, and the return below then keeps the null pointer from
    // being used.
    EXPECT_NE(nullptr, owner);
    if (!owner) return "";
    CUmlClassCommentModel comment;
    EXPECT_TRUE(comment.LoadDoxygenDescription(owner->GetFirstChildElement(L"detaileddescription")));
    return Bytes(comment._multiComment);
  }

  // Owns every element that Compound and Member hand out.
  std::unique_ptr<zx::CXmlDocument> m_Document;
};

// The blanks of the code example are gone because Doxygen writes each blank of a program listing
// as an empty element, which has no text to give. The sections come last, behind the rule, one
// command to a line.
TEST_F(ReDoxygenDescriptionTest, AClassDescriptionKeepsParagraphsListsCodeAndSections) {
  EXPECT_EQ(
      "図形の描画を受け持つ。最初の段落です。\r\n"
      "二つ目の段落、途中で改行します。<BR>\r\n改行の後の続き。\r\n"
      "箇条書きの段落:- 一つ目の項目\r\n\r\n- 二つ目の項目 with bold text\r\n\r\n\r\n"
      "番号付き:-# 最初\r\n\r\n-# 次\r\n\r\n\r\n"
      "コード例: \r\n<CODE>intx=1;Draw(x);</CODE>\r\n"
      "\r\n<HR>\r\n \\note\t注意書きです。 \r\n\\see\tOther \r\n\r\n",
      Comment(Compound()));
}

// In a command the tab parts the command, the name and the text. \return has no name and so one
// tab, while \param, \retval and \exception have two.
TEST_F(ReDoxygenDescriptionTest, AMethodDescriptionWritesParametersAndReturnAsCommands) {
  EXPECT_EQ(
      "指定の倍率で描きます。 emphasis と code と Shape と リンク を含む。 "
      "\\param\tscale\t倍率（1 以上） \r\n"
      "\\param\tdryRun\t試すだけのとき true \r\n"
      "\\return\t描けたとき true \r\n"
      "\\retval\tfalse\t失敗 \r\n"
      "\\exception\tstd::runtime_error\t描けないとき \r\n"
      "\r\n",
      Comment(Member(L"Draw")));
  EXPECT_EQ(
      "名前なしの段落。 \\par\t節の本文。 \r\n"
      "\\return\t二段落目の 戻り値。\r\n"
      "\r\n続く段落。 \r\n",
      Comment(Member(L"Size")));
  // Runs of blanks and the line end inside preformatted text must survive, in contrast to the code
  // example of the class.
  EXPECT_EQ("\r\n<PRE>そのまま  の  テキスト\r\n</PRE> \r\n", Comment(Member(L"value")));
}

// Fragments written by hand, in Shift-JIS.
std::unique_ptr<zx::CXmlDocument> Fragment(const std::string& xml) {
  // The literal's bytes are widened first, since the parser takes wide text. Going through
  // Prepared also turns each "\n" of a fragment into "\r\n", which is why the expected texts hold
  // only "\r\n".
  return Prepared(zx::CParse::ParseForBuf(zelstr::CZelStrW(zelstr::CZelStr(xml.c_str()))));
}

// The root element itself is converted, so a row wrapped in "para" ends with that element's own
// "\r\n". In the exception row the inner "para" gives the first "\r\n" after "e" and the outer one
// the second. The last parameter of the list row has an empty description without a "para", so the
// single "\r\n" after it is the outer one.
TEST(ReDoxygenNodeTest, FragmentsConvertAsTheMarkupSays) {
  // Among the rows, a parameter description uses only its first "para", so "dropped" is lost,
  // while a "return" section repeats its command for each "para" and skips the title and the
  // unknown element.
  const struct {
    const char* xml;
    const char* text;
  } cases[] = {
      {"<para>前半<linebreak/>後半</para>", "前半<BR>後半\r\n"},
      {"<para>a\n<hruler/>b</para>", "a\r\n\r\n<HR>b\r\n"},
      {"<para>x<preformatted>p  q</preformatted><verbatim>v</verbatim></para>",
       "x\r\n<PRE>p  q</PRE>\r\n<PRE>v</PRE>\r\n"},
      // Names and descriptions as direct children of the list.
      {"<para><parameterlist kind=\"param\">\n"
       "<parametername>x</parametername>\n<parameterdescription><para>横</para><para>dropped</para></parameterdescription>\n"
       "<parametername>y</parametername>\n<parameterdescription>\n<para>縦</para>\n</parameterdescription>\n"
       "<parameterdescription><para>名前なし</para></parameterdescription>\n"
       "<parameterdescription/>"
       "</parameterlist></para>",
       "\\param\tx\t横\r\n\\param\ty\t縦\r\n\\param\t名前なし\r\n\\param\t\r\n"},
      {"<para><parameterlist kind=\"exception\"><parameteritem><parameternamelist/>"
       "<parameterdescription><para>e</para></parameterdescription></parameteritem></parameterlist></para>",
       "\\exception\te\r\n\r\n"},
      {"<para><simplesect kind=\"return\"><title>題</title><para>one</para><other>no</other><para>two</para>"
       "</simplesect></para>",
       "\\return\tone\r\n\\return\ttwo\r\n\r\n"},
      // An item's markup is not converted; only the list decides the mark.
      {"<para><orderedlist><listitem><para>a<linebreak/>b</para></listitem></orderedlist>"
       "<itemizedlist><listitem>c<bold>d</bold></listitem></itemizedlist></para>",
       "-# ab\r\n- cd\r\n\r\n"},
      // Any other element gives its text alone.
      {"<para><variablelist><varlistentry><term>t</term></varlistentry><listitem><para>i</para></listitem>"
       "</variablelist></para>",
       "ti\r\n"},
      {"<para>\n<![CDATA[a<b]]>&amp;<ulink url=\"u\">リンク<linebreak/></ulink>\r</para>", "a<b&リンク\r\n"},
      // Only a "para" element ends with a line end.
      {"<sect1>a<para>b</para>c</sect1>", "ab\r\nc"},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<zx::CXmlDocument> document = Fragment(c.xml);
    // The fragment is added to the failure message because the rows have no names.
    EXPECT_EQ(c.text, Bytes(CUmlClassCommentModel::ConvertDoxygenNode(&document->m_root))) << c.xml;
  }
  // A null element is valid input and gives an empty text.
  EXPECT_EQ("", Bytes(CUmlClassCommentModel::ConvertDoxygenNode(nullptr)));
}

TEST(ReDoxygenNodeTest, NestingAsDeepAsTheParserAllowsConverts) {
  // The count is taken from the parser's own limit, so the test follows when that limit changes.
  // Prepared checks that this depth still parses without an error.
  const int depth = zx::CParse::kMaxElementDepth - 1;
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<para>";
  xml += "x";
  for (int i = 0; i < depth; ++i) xml += "</para>";
  const std::unique_ptr<zx::CXmlDocument> document = Fragment(xml);
  std::string expected = "x";
  // Each "para" adds its own line end after its content: a depth of 3 would give "x" and three
  // "\r\n". A level left out or converted twice would change the length.
  for (int i = 0; i < depth; ++i) expected += "\r\n";
  EXPECT_EQ(expected, Bytes(CUmlClassCommentModel::ConvertDoxygenNode(&document->m_root)));
}

TEST(ReDoxygenNodeTest, OnlyParagraphsOfADescriptionAreConverted) {
  const std::unique_ptr<zx::CXmlDocument> document =
      Fragment("<detaileddescription>\n<title>題<bold>名</bold></title>loose<para>p<linebreak/></para>"
               "<sect1>s<linebreak/>t</sect1>\n</detaileddescription>");
  CUmlClassCommentModel comment;
  // Set beforehand to show that loading a description writes the multi-line comment alone.
  comment._comment = "one line";
  EXPECT_TRUE(comment.LoadDoxygenDescription(&document->m_root));
  // The title gives "題名" without its bold mark, the loose text is dropped, and the "para" is
  // converted with its line break and line end. The "sect1" gives its bare text, so its line break
  // leaves no <BR> between "s" and "t".
  EXPECT_EQ("題名p<BR>\r\nst", Bytes(comment._multiComment));
  EXPECT_EQ("one line", Bytes(comment._comment));

  // No description at all: nothing to read, the comment stays.
  EXPECT_FALSE(comment.LoadDoxygenDescription(nullptr));
  // The refused load must not clear what the first one stored.
  EXPECT_EQ("題名p<BR>\r\nst", Bytes(comment._multiComment));
}

}  // namespace
