/*
 * Parses small XML texts and checks both the node tree built from them and the list of errors
 * recorded. ParseBody sends a whole document through the parser. CBuild instead parses a single
 * element and then builds it in a second step, which leaves room to declare entities in between.
 * The last tests hand the builder parse items made by hand. Expected children are written as a
 * kind and a value: e: for an element's name, d: for character data, s: for a CDATA section.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ParseTestUtil.h"
#include "XmlTestUtil.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlDtd.h"
#include "xml/grammar/CParseContent.h"
#include "xml/grammar/CParseReference.h"
#include "xml/grammar/CParseS.h"

using namespace zx;
using parsetest::Children;
using parsetest::Describe;
using parsetest::W;
using Errors = std::vector<std::string>;

namespace {

const wchar_t kDecl[] = L"<?xml version=\"1.0\"?>";

std::unique_ptr<CXmlDocument> ParseBody(const std::wstring& body) {
  // ParseForBuf returns a raw pointer that the caller must delete, so it is wrapped at once.
  return std::unique_ptr<CXmlDocument>(CParse::ParseForBuf(zelstr::CZelStrW((kDecl + body).c_str())));
}

// A parser over text whose DTD declares what a test needs; the tree is built
// without the document production.
struct CBuild {
  // Only the source is set here, so a test can add entities to the parser's DTD before it calls
  // Run.
  explicit CBuild(const wchar_t* text) : element(nullptr) { parser.SetSource(text); }
  bool Run() {
    int end;
    // Parsing starts at offset 0 and must succeed before anything is built. The end position is
    // not compared with the text's length, so text left after the element does not make Run fail.
    if (!parsed.Interpreter(parser, 0, end)) return false;
    return parser.SetElementInfo(element, parsed);
  }
  CParse parser;
  CParseElement parsed;
  CXmlElement element;
};

}  // namespace

TEST(ParseTreeBuilderTest, ContentItemsBecomeNodes) {
  // A character reference joins the data node before it, while literal text after a reference
  // opens a new node. In a&#65;&#x42;b&#67; the A and B join a, giving aAB, then b starts a node
  // that C joins, giving bC. Predefined entities each get their own node, a CDATA section is never
  // joined, and comments and processing instructions leave no node but still split the text.
  const struct {
    const wchar_t* body;
    std::vector<std::wstring> children;
  } cases[] = {
      {L"<r/>", {}},
      {L"<r></r>", {}},
      {L"<r> \n </r>", {L"d: \n "}},
      {L"<r>a&amp;b</r>", {L"d:a", L"d:&", L"d:b"}},
      {L"<r>a&#65;</r>", {L"d:aA"}},
      {L"<r>&#65;b</r>", {L"d:A", L"d:b"}},
      {L"<r>a&#65;&#x42;b&#67;</r>", {L"d:aAB", L"d:bC"}},
      {L"<r><x/>&#65;&#66;</r>", {L"e:x", L"d:AB"}},
      {L"<r><![CDATA[c]]>&#65;</r>", {L"s:c", L"d:A"}},
      {L"<r>&amp;&#65;</r>", {L"d:&A"}},
      {L"<r>&lt;&gt;&quot;&apos;</r>", {L"d:<", L"d:>", L"d:\"", L"d:'"}},
      {L"<r>a<!--c-->b<?p?>c</r>", {L"d:a", L"d:b", L"d:c"}},
      {L"<r>&#x1F600;</r>", {L"d:\U0001F600"}},
      {L"<r><a>1</a><b/>2</r>", {L"e:a", L"e:b", L"d:2"}},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<CXmlDocument> doc = ParseBody(c.body);
    ASSERT_TRUE(doc) << c.body;
    EXPECT_EQ(Errors{}, Describe(doc->GetErrList())) << c.body;
    EXPECT_EQ(L"r", W(doc->m_root.GetName())) << c.body;
    EXPECT_EQ(c.children, Children(doc->m_root.m_childList)) << c.body;
  }
}

TEST(ParseTreeBuilderTest, AttributesInTagOrder) {
  const std::unique_ptr<CXmlDocument> doc = ParseBody(L"<r b='2' a=\"&lt;1&#x1F600;\"><c d=''/></r>");
  ASSERT_TRUE(doc);
  ASSERT_EQ(2u, doc->m_root.m_attList.size());
  EXPECT_EQ(L"b", W(doc->m_root.m_attList[0].GetName()));
  EXPECT_EQ(L"a", W(doc->m_root.m_attList[1].GetName()));
  // References inside a value are resolved into one string, unlike in content, where they can
  // split the text into nodes.
  EXPECT_EQ(L"<1\U0001F600", W(doc->m_root.GetAttValue(L"a")));
  const CXmlElement* pChild = doc->m_root.GetFirstChildElement(L"c");
  ASSERT_NE(nullptr, pChild);
  // An attribute with an empty value still counts as present.
  EXPECT_TRUE(pChild->IsExistAtt(L"d"));
  EXPECT_EQ(&doc->m_root, pChild->GetParentElement());
}

TEST(ParseTreeBuilderTest, DeclarationValuesGoToTheDocument) {
  // Errors read as code@line:column, counted from 1, or as the code alone when there is no
  // position. Column 11 is the x of the target: the comment takes columns 1 to 8 and the opening
  // <? takes 9 and 10.
  std::unique_ptr<CXmlDocument> doc(
      CParse::ParseForBuf(L"<!--c--><?xml version=\"1.0\" encoding=\"EUC-JP\"?><r/>"));
  ASSERT_TRUE(doc);
  // Not at the start, the declaration is a processing instruction with a
  // reserved target.
  EXPECT_EQ((Errors{"15@1:11", "15@1:11", "7"}), Describe(doc->GetErrList()));
  EXPECT_EQ(L"", W(doc->m_version));

  doc.reset(CParse::ParseForBuf(L"<?xml version=\"1.0\" encoding=\"EUC-JP\"?><!--before--><r/><!--after-->"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  EXPECT_EQ(L"1.0", W(doc->m_version));
  EXPECT_EQ(L"EUC-JP", W(doc->m_encoding));
  // With no standalone in the declaration, the document keeps the value it was constructed with.
  EXPECT_EQ(W(CXmlDocument(nullptr).m_standalone), W(doc->m_standalone));
  // Comments around the root are accepted but not stored in either list.
  EXPECT_EQ(0u, doc->m_prologList.m_list.size());
  EXPECT_EQ(0u, doc->m_trailingList.m_list.size());
}

TEST(ParseTreeBuilderTest, UndeclaredEntityFailsEveryEnclosingElement) {
  const std::unique_ptr<CXmlDocument> doc = ParseBody(L"<r><a/>x<b>y&undefined;z</b>w</r>");
  ASSERT_TRUE(doc);
  // Code 27 is recorded once, although both b and r enclose the reference.
  EXPECT_EQ((Errors{"62", "27"}), Describe(doc->GetErrList()));
  // What was built before the reference stays.
  EXPECT_EQ((std::vector<std::wstring>{L"e:a", L"d:x", L"e:b"}), Children(doc->m_root.m_childList));
  // Building stops at the reference, so z is missing here and w is missing from the root.
  EXPECT_EQ((std::vector<std::wstring>{L"d:y"}), Children(doc->m_root.GetFirstChildElement(L"b")->m_childList));
}

TEST(ParseTreeBuilderTest, InternalEntitiesAreParsedAsMarkupAndPredefinedOnesWin) {
  CBuild build(L"<r a='[&t;]'>&e;&lt;&e;&#65;&t;</r>");
  build.parser.GetDtd()->setInternalGE(L"e", L"<b>&amp;</b>");
  // The references in this text are resolved when the entity is used, so [&t;] becomes [x&<y].
  build.parser.GetDtd()->setInternalGE(L"t", L"x&amp;&#60;y");
  build.parser.GetDtd()->setInternalGE(L"lt", L"not this");
  ASSERT_TRUE(build.Run());
  EXPECT_EQ(L"[x&<y]", W(build.element.GetAttValue(L"a")));
  // The text of one entity stays one node.
  EXPECT_EQ((std::vector<std::wstring>{L"e:b", L"d:<", L"e:b", L"d:A", L"d:x&<y"}),
            Children(build.element.m_childList));
  const CXmlElement* pB = build.element.GetFirstChildElement(L"b");
  ASSERT_TRUE(pB);
  EXPECT_EQ((std::vector<std::wstring>{L"d:&"}), Children(pB->m_childList));
}

TEST(ParseTreeBuilderTest, ExternalEntitiesAreCopiedForEveryReference) {
  CBuild build(L"<r>&ext;-&ext;</r>");
  CXmlParsedEntity* pEntity = new CXmlParsedEntity(nullptr);
  CXmlElement node(nullptr);
  node.SetName(L"n");
  pEntity->m_content.PushBack(node);
  CXmlDtdExternalID id;
  id.setSystemLiteral(L"ext.xml");
  build.parser.GetDtd()->setExternalGE(L"ext", id, pEntity);
  ASSERT_TRUE(build.Run());
  EXPECT_EQ((std::vector<std::wstring>{L"e:n", L"d:-", L"e:n"}), Children(build.element.m_childList));
  CXmlElement* pFirst = build.element.GetFirstChildElement();
  // The step to the next element passes over the "-" text node between the two copies.
  CXmlElement* pSecond = pFirst->GetNextElement();
  ASSERT_NE(pFirst, pSecond);
  // Renaming the first copy would show up in the second, or in the DTD's own content, if they
  // shared a node.
  pFirst->SetName(L"changed");
  EXPECT_EQ(L"n", W(pSecond->GetName()));
  const CXmlBaseObject* pOriginal =
      build.parser.GetDtd()->getExternalGEContent(L"ext")->m_content.GetAt(xctElement, 0);
  EXPECT_EQ(L"n", W(static_cast<const CXmlElement*>(pOriginal)->GetName()));
}

TEST(ParseTreeBuilderTest, ParsedContentIsFreedOnceBuilt) {
  CBuild build(L"<r><a>x</a>y</r>");
  ASSERT_TRUE(build.Run());
  // Building empties the parsed items, so a parsed element can be built from only once.
  EXPECT_EQ(0u, build.parsed.GetContent()->m_items.size());
}

TEST(ParseTreeBuilderTest, ElementOfNoKindIsError28) {
  CParse parser;
  // Never run through Interpreter, this element has no recorded kind, which gives an error and
  // false rather than an exception.
  CParseElement nothing;
  CXmlElement element(nullptr);
  EXPECT_FALSE(parser.SetElementInfo(element, nothing));
  EXPECT_EQ((Errors{"28"}), Describe(parser.GetErrList()));
}

TEST(ParseTreeBuilderTest, ItemsOfUnknownKindThrow) {
  CParse parser;
  CXmlListContainer list(nullptr);
  CParseContent content;
  content.m_items.insert(content.m_items.end(), new CParseS);
  EXPECT_THROW(parser.SetElementContentInfo(&list, &content), std::runtime_error);
  CParseContent references;
  references.m_items.insert(references.m_items.end(), new CParseReference);  // records neither kind
  EXPECT_THROW(parser.SetElementContentInfo(&list, &references), std::runtime_error);
  // Null content is valid and simply adds nothing.
  EXPECT_TRUE(parser.SetElementContentInfo(&list, nullptr));
}

TEST(ParseTreeBuilderTest, ManyChildrenAndLongReferenceRuns) {
  std::wstring body = L"<r>";
  // Tags and text alternate because neighbouring t's would merge into one node. The last index,
  // 49999, is odd, so the references that follow have a text node to join.
  for (int i = 0; i < 50000; ++i) body += (i % 2) ? L"t" : L"<a/>";
  for (int i = 0; i < 20000; ++i) body += L"&#60;";
  body += L"</r>";
  const std::unique_ptr<CXmlDocument> doc = ParseBody(body);
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  const CXmlListContainer& list = doc->m_root.m_childList;
  ASSERT_EQ(50000u, list.m_list.size());
  EXPECT_EQ(25000, doc->m_root.GetElementCount(L"a"));
  // The run of references joins the last text node.
  EXPECT_EQ(L"t" + std::wstring(20000, L'<'), W(static_cast<const CXmlCData*>(list.m_list[49999])->m_text));
}
