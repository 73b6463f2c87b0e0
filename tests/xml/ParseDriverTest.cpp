/*
 * Runs whole texts through the parser and compares the error list, written by Describe as
 * "code@line:column" or a bare code, with what the tree holds afterwards. A failed parse still
 * returns a document, so the tests read errors and root from the same object. The later tests
 * parse a fragment into an existing element, which must be replaced completely on success and left
 * as it was on failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ParseTestUtil.h"
#include "XmlTestUtil.h"
#include "xml/dom/CXmlDocument.h"

using namespace zx;
using parsetest::Describe;
using parsetest::W;
using Errors = std::vector<std::string>;

namespace {

// The caller owns the document that the static form returns, hence the unique_ptr. The text is
// passed as a C string, so it would end at a NUL.
std::unique_ptr<CXmlDocument> Parse(const std::wstring& text) {
  return std::unique_ptr<CXmlDocument>(CParse::ParseForBuf(zelstr::CZelStrW(text.c_str())));
}

// The declaration takes 21 columns and each start tag three more; the depth test computes its
// error column from these widths.
std::wstring NestedDocument(int depth) {
  std::wstring text = L"<?xml version=\"1.0\"?>";
  for (int i = 0; i < depth; ++i) text += L"<a>";
  for (int i = 0; i < depth; ++i) text += L"</a>";
  return text;
}

}  // namespace

// Columns start at 1. In the version 1.1 case the value's closing quote is at column 19, so error
// 11 stands at 20, and the second reading as a processing instruction fails at the target "xml" in
// column 3. An empty root name means that no tree was kept.
TEST(ParseDriverTest, DocumentsAndTheirErrors) {
  const struct {
    const wchar_t* text;
    Errors errors;
    const wchar_t* root;  // name of the built root element
  } cases[] = {
      {L"<?xml version=\"1.0\"?><r/>", {}, L"r"},
      {L"<?xml version=\"1.0\"?>\n<!--c-->\n<?pi?>\n<r>\n</r>\n<!--end-->\n", {}, L"r"},
      // The declaration is optional; a faulty one, read again as a processing
      // instruction, has the reserved target.
      {L"<r/>", {}, L"r"},
      {L"<?xml version=\"1.1\"?><r/>", {"11@1:20", "15@1:3", "15@1:3", "7"}, L""},
      // A declaration only at the very start.
      {L"<?xml version=\"1.0\"?><r/><?xml version=\"1.0\"?>", {"15@1:28", "7"}, L""},
      {L" <?xml version=\"1.0\"?><r/>", {"15@1:4", "15@1:4", "7"}, L""},
      // Text after the root element: no tree.
      {L"<?xml version=\"1.0\"?><r/>x", {"7"}, L""},
      {L"<?xml version=\"1.0\"?><r/><s/>", {"7"}, L""},
      {L"", {"28", "27"}, L""},
      {L"<?xml version=\"1.0\"?><!--only-->", {"28", "27"}, L""},
      {L"<?xml version=\"1.0\"?><r>", {"29@1:25", "7"}, L""},
      // A document type declaration is read and leaves nothing in the tree;
      // a faulty one stops the parse before it.
      {L"<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r/>", {}, L"r"},
      {L"<?xml version=\"1.0\"?>\n<!DOCTYPE r\n<r/>", {"59@3:1", "7"}, L""},
      {L"<?xml version=\"1.0\"?><r>&#0;</r>", {"21@1:25", "30@1:25", "29@1:25", "7"}, L""},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<CXmlDocument> doc = Parse(c.text);
    ASSERT_TRUE(doc) << c.text;
    EXPECT_EQ(c.errors, Describe(doc->GetErrList())) << c.text;
    EXPECT_EQ(c.root, W(doc->m_root.GetName())) << c.text;
  }
}

TEST(ParseDriverTest, PositionsCountLinesOfEveryLineEnd) {
  for (const wchar_t* lineEnd : {L"\n", L"\r\n", L"\r"}) {
    const std::wstring text = std::wstring(L"<?xml version=\"1.0\"?>") + lineEnd + L"<r>" + lineEnd + L"&#;</r>";
    const std::unique_ptr<CXmlDocument> doc = Parse(text);
    ASSERT_TRUE(doc);
    // The error on the first character of the third line is at column 1.
    EXPECT_EQ((Errors{"21@3:3", "30@3:3", "29@3:1", "7"}), Describe(doc->GetErrList())) << lineEnd[0];
  }
}

// Error positions count in the text after line ends became LF, so the source kept with an error
// has to be that text and not the caller's.
TEST(ParseDriverTest, ErrorsShareTheNormalisedText) {
  const std::unique_ptr<CXmlDocument> doc = Parse(L"<r>\r\n</x>");
  ASSERT_TRUE(doc);
  const CParseErrorList errors = doc->GetErrList();
  ASSERT_GT(errors.GetCount(), 0);
  EXPECT_EQ(L"<r>\n</x>", W(errors.GetAt(0).GetSource()));
}

// A line break inside an attribute value stays a line break here; it does not become a space.
TEST(ParseDriverTest, TextsAreNormalisedToLf) {
  const std::unique_ptr<CXmlDocument> doc = Parse(L"<?xml version=\"1.0\"?><r a='1\r\n2'>x\r\ny\rz</r>");
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  EXPECT_EQ(L"1\n2", W(doc->m_root.GetAttValue(L"a")));
  EXPECT_EQ(L"x\ny\nz", W(doc->m_root.GetText()));
}

// The two-argument form works on a parser object and takes the path the text came from. Both the
// document's list and the parser's own list must stay empty.
TEST(ParseDriverTest, MemberFormParsesTextOfAFile) {
  CParse parser;
  std::unique_ptr<CXmlDocument> doc(parser.ParseForBuf(L"<?xml version=\"1.0\"?><r/>", "memory.xml"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  EXPECT_EQ(0, parser.GetErrList().GetCount());
}

// The limit is inclusive: a document of exactly kMaxElementDepth elements is read, and one level
// more is refused.
TEST(ParseDriverTest, NestingDepthIsLimited) {
  std::unique_ptr<CXmlDocument> doc = Parse(NestedDocument(CParse::kMaxElementDepth));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  // The deepest element is there, and the tree can be written.
  const CXmlElement* pElement = &doc->m_root;
  int depth = 1;
  // Follows first children down; each element has at most one, so the number of steps is the
  // depth.
  while (const CXmlElement* pChild = pElement->GetFirstChildElement()) {
    pElement = pChild;
    ++depth;
  }
  EXPECT_EQ(CParse::kMaxElementDepth, depth);
  // Each outer element is written as "<a></a>", 7 characters, and the innermost as "<a/>", 4
  // characters: 7 * (n - 1) + 4 = 7 * n - 3.
  EXPECT_EQ(static_cast<std::size_t>(7 * CParse::kMaxElementDepth - 3), xmltest::Source(doc->m_root).size());

  doc = Parse(NestedDocument(CParse::kMaxElementDepth + 1));
  ASSERT_TRUE(doc);
  const Errors errors = Describe(doc->GetErrList());
  ASSERT_FALSE(errors.empty());
  // The error stands at the first start tag too many: after 21 columns of declaration and
  // kMaxElementDepth tags of three characters, at the next column.
  EXPECT_EQ("5@1:" + std::to_string(21 + 3 * CParse::kMaxElementDepth + 1), errors.front());
  EXPECT_EQ("7", errors.back());
  // No partly built tree is left behind by the refusal.
  EXPECT_EQ(0u, doc->m_root.m_childList.m_list.size());
}

TEST(ParseFromMemoryTest, WellFormedFragmentReplacesTheElement) {
  CXmlDocument holder(nullptr);
  CXmlElement& element = holder.m_root;
  element.SetName(L"old");
  element.SetAttValue(L"gone", L"1");
  element.SetText(L"old text");
  CParseErrorList errors;
  // An error left from earlier use; the parse must empty the list, as the count of 0 below shows.
  errors.PushBack(CParseError(CParseError::ERR_FILE_OPEN));
  ASSERT_TRUE(element.ParseFromMemory(L"<新しい a=\"1\"><b>テキスト</b></新しい>", &errors));
  EXPECT_EQ(0, errors.GetCount());
  EXPECT_EQ(L"新しい", W(element.GetName()));
  EXPECT_FALSE(element.IsExistAtt(L"gone"));
  EXPECT_EQ(L"1", W(element.GetAttValue(L"a")));
  EXPECT_EQ(L"テキスト", W(element.GetFirstChildElement(L"b")->GetText()));
  // The element keeps its own place in the holder while its name, attributes and children are
  // exchanged.
  EXPECT_EQ(&holder, element.GetParent());
  // What the parse made belongs to the element's tree, not the parser's.
  EXPECT_EQ(&element, element.GetFirstChildElement(L"b")->GetParentElement());
  // Nodes are reached through parent links, so a link still leading to the parser's tree would
  // give the wrong document here.
  EXPECT_EQ(&holder, element.GetFirstChildElement(L"b")->GetDocument());
  EXPECT_EQ(&element, element.m_attList[0].m_pParent);
}

TEST(ParseFromMemoryTest, MalformedFragmentLeavesTheElement) {
  CXmlElement element(nullptr);
  element.SetName(L"kept");
  CParseErrorList errors;
  EXPECT_FALSE(element.ParseFromMemory(L"<a><b></a>", &errors));
  EXPECT_GT(errors.GetCount(), 0);
  // The list ends with the general "parse stopped" error; the specific causes come before it.
  EXPECT_EQ("7", Describe(errors.GetAt(errors.GetCount() - 1)));
  EXPECT_EQ(L"kept", W(element.GetName()));
  // The error list is optional: without one, failure shows only in the return value.
  EXPECT_FALSE(element.ParseFromMemory(L"<a>", nullptr));
  EXPECT_EQ(L"kept", W(element.GetName()));
}
