/*
 * Checks the exact text that XML nodes write when Source calls their GetSource. The nodes are
 * built by hand, not parsed, and the whole strings are compared, so every blank and line end
 * counts. A node made with nullptr stands alone and its text keeps the line ends it stores, while
 * one inside a document is written with the document's m_retCode, CRLF by default. Most tests
 * check one kind of node, often in both situations.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "XmlTestUtil.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlEntity.h"
#include "xml/dom/CXmlParsedEntity.h"

using xmltest::Element;
using xmltest::Source;
using namespace zx;

namespace {

// Leaves m_standalone unset. It returns by value, so wherever the document is copied or moved, its
// root must belong to the new one for the line end tests to hold.
CXmlDocument MainProgramDocument() {
  CXmlDocument doc(nullptr);
  doc.m_version = L"1.0";
  doc.m_encoding = L"Shift_jis";
  doc.m_root.SetName(L"root");
  return doc;
}

}  // namespace

TEST(XmlWriterTest, DocumentAsTheMainProgramMakesIt) {
  EXPECT_EQ(L"<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n<root/>", Source(MainProgramDocument()));
}

// One line end closes the declaration and another comes before the root. Without any of the three
// values the declaration goes together with its line end, and only the second remains.
TEST(XmlWriterTest, DeclarationWritesOnlyTheValuesPresent) {
  CXmlDocument doc(nullptr);
  doc.m_root.SetName(L"r");
  EXPECT_EQ(L"\r\n<r/>", Source(doc));
  doc.m_standalone = L"yes";
  EXPECT_EQ(L"<?xml standalone=\"yes\"?>\r\n\r\n<r/>", Source(doc));
  doc.m_version = L"1.0";
  doc.m_encoding = L"a b";  // written as an attribute value
  EXPECT_EQ(L"<?xml version=\"1.0\" encoding=\"a&#32;b\" standalone=\"yes\"?>\r\n\r\n<r/>", Source(doc));
  // Both line ends come from m_retCode, so both change.
  doc.m_retCode = L"\n";
  EXPECT_EQ(L"<?xml version=\"1.0\" encoding=\"a&#32;b\" standalone=\"yes\"?>\n\n<r/>", Source(doc));
}

// One CRLF is the stored newline after conversion, the other the line end before the root. Nothing
// separates the root from a trailing node.
TEST(XmlWriterTest, PrologAndTrailingNodesAroundTheRoot) {
  CXmlDocument doc(nullptr);
  doc.m_root.SetName(L"r");
  CXmlCData space(nullptr);
  space.m_text = L"\n";
  doc.m_prologList.PushBack(space);
  doc.m_trailingList.PushBack(Element(L"t"));
  EXPECT_EQ(L"\r\n\r\n<r/><t/>", Source(doc));
}

// Blanks, tabs and line ends become references because a parser would otherwise normalize them in
// an attribute value. The apostrophe can stay, as the value stands in double quotes.
TEST(XmlWriterTest, AttributeValueEscapes) {
  struct {
    const wchar_t* value;
    const wchar_t* written;
  } cases[] = {
      {L"plain", L"a=\"plain\""},
      {L"&", L"a=\"&#38;\""},
      {L"\"", L"a=\"&#34;\""},
      {L"<", L"a=\"&#60;\""},
      {L" ", L"a=\"&#32;\""},
      {L"\t", L"a=\"&#9;\""},
      {L"\r", L"a=\"&#13;\""},
      {L"\n", L"a=\"&#10;\""},
      {L">'", L"a=\">'\""},
      {L"x y\"z&w>", L"a=\"x&#32;y&#34;z&#38;w>\""},
      {L"日本 語", L"a=\"日本&#32;語\""},
      {L"", L"a=\"\""},
  };
  for (const auto& c : cases) {
    CXmlAttribute att(nullptr);
    att.m_name = L"a";
    att.m_value = c.value;
    EXPECT_EQ(c.written, Source(att));
  }
}

TEST(XmlWriterTest, AttributeLineEnds) {
  // A stored attribute takes its document's line ends.
  CXmlDocument doc = MainProgramDocument();
  doc.m_root.SetAttValue(L"a", L"x\ny");
  // Line ends are converted before escaping, so one stored newline gives two references. After
  // escaping there would be no newline left to convert.
  EXPECT_EQ(L"a=\"x&#13;&#10;y\"", Source(doc.m_root.m_attList[0]));
  // The element writes the detached copy that GetAtt gives, so the value
  // keeps the line ends it stores.
  EXPECT_EQ(L"<root a=\"x&#10;y\"/>", Source(doc.m_root));
}

// Text is taken literally, so a stored reference has its ampersand escaped again. In a document a
// lone CR or LF becomes CRLF, but an existing CRLF stays one line end. Empty text still gives a
// start and an end tag, not the short form of an element without children.
TEST(XmlWriterTest, CharacterDataEscapesAndLineEnds) {
  struct {
    const wchar_t* text;
    const wchar_t* detached;
    const wchar_t* inDocument;
  } cases[] = {
      {L"a&b<c>d", L"a&#38;b&#60;c&#62;d", L"a&#38;b&#60;c&#62;d"},
      {L"&#38;", L"&#38;#38;", L"&#38;#38;"},
      {L"\"'", L"\"'", L"\"'"},
      {L"x\ny", L"x\ny", L"x\r\ny"},
      {L"x\ry\r\n", L"x\ry\r\n", L"x\r\ny\r\n"},
      {L"", L"", L""},
  };
  for (const auto& c : cases) {
    CXmlElement detached = Element(L"e");
    detached.SetText(c.text);
    EXPECT_EQ(std::wstring(L"<e>") + c.detached + L"</e>", Source(detached));
    CXmlDocument doc(nullptr);
    doc.m_root.SetName(L"e");
    doc.m_root.SetText(c.text);
    EXPECT_EQ(std::wstring(L"\r\n<e>") + c.inDocument + L"</e>", Source(doc));
  }
}

TEST(XmlWriterTest, CDataSections) {
  struct {
    const wchar_t* text;
    const wchar_t* written;
  } cases[] = {
      {L"a<&>b", L"<![CDATA[a<&>b]]>"},
      {L"", L"<![CDATA[]]>"},
      // "]]>" cannot stand inside a section: the section ends after "]]"
      // and a new one holds the '>', so the text reads back unchanged.
      {L"]]>", L"<![CDATA[]]]]><![CDATA[>]]>"},
      {L"x]]>y]]>", L"<![CDATA[x]]]]><![CDATA[>y]]]]><![CDATA[>]]>"},
      {L"]]]>", L"<![CDATA[]]]]]><![CDATA[>]]>"},
      {L"]] >", L"<![CDATA[]] >]]>"},
  };
  for (const auto& c : cases) {
    CXmlCDSect section(nullptr);
    section.m_text = c.text;
    EXPECT_EQ(c.written, Source(section));
  }
  // Inside a document a section has its line ends converted too, though nothing in it is escaped.
  CXmlDocument doc(nullptr);
  doc.m_root.SetName(L"e");
  CXmlCDSect section(nullptr);
  section.m_text = L"1\n2";
  doc.m_root.m_childList.PushBack(section);
  EXPECT_EQ(L"\r\n<e><![CDATA[1\r\n2]]></e>", Source(doc));
}

TEST(XmlWriterTest, EntityReferencesAndNesting) {
  CXmlElement e = Element(L"e");
  e.SetAttValue(L"k", L"v");
  CXmlEntity amp(nullptr);
  amp.m_name = L"amp";
  e.m_childList.PushBack(amp);
  // PushBack gives the stored child, so d goes into the c held by the list, not into the
  // temporary.
  e.m_childList.PushBack(Element(L"c"))->m_childList.PushBack(Element(L"d"));
  EXPECT_EQ(L"<e k=\"v\">&amp;<c><d/></c></e>", Source(e));
}

// The doctype is written once m_rootName is set. The two blanks before the brackets shrink to one
// after a public identifier.
TEST(XmlWriterTest, DocumentType) {
  CXmlDocument doc(nullptr);
  doc.m_root.SetName(L"doc");
  doc.m_pDtd->m_rootName = L"doc";
  EXPECT_EQ(L"<!DOCTYPE doc  []>\r\n<doc/>", Source(doc));
  doc.m_pDtd->m_externalID.setSystemLiteral(L"doc.dtd");
  EXPECT_EQ(L"<!DOCTYPE doc SYSTEM \"doc.dtd\"  []>\r\n<doc/>", Source(doc));
  // The system literal is passed first but written last.
  doc.m_pDtd->m_externalID.setPublicLiteral(L"doc.dtd", L"-//X//DTD Doc//EN");
  EXPECT_EQ(L"<!DOCTYPE doc PUBLIC \"-//X//DTD Doc//EN\" \"doc.dtd\" []>\r\n<doc/>", Source(doc));
  // No identifier text without a system literal.
  doc.m_pDtd->m_externalID.setSystemLiteral(L"");
  EXPECT_EQ(L"<!DOCTYPE doc  []>\r\n<doc/>", Source(doc));
  // Entity declarations are not written.
  doc.m_pDtd->setInternalGE(L"e", L"text");
  EXPECT_EQ(L"<!DOCTYPE doc  []>\r\n<doc/>", Source(doc));
}

// An empty m_retCode is refused even though the text holds no line end.
TEST(XmlWriterTest, RefusedLineEndTextThrowsFromTheNode) {
  CXmlDocument doc = MainProgramDocument();
  doc.m_root.SetText(L"x");
  doc.m_retCode = L"";
  try {
    Source(doc);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("CXmlCData::GetSource : 改行コード変換エラー", e.what());
  }
  CXmlCDSect section(nullptr);
  section.m_text = L"s";
  // The text would throw first and hide whether the section refuses by itself.
  doc.m_root.m_childList.Erase(0);
  doc.m_root.m_childList.PushBack(section);
  EXPECT_THROW(Source(doc), std::runtime_error);
}

TEST(XmlWriterTest, ParsedEntityIsNotWritable) {
  CXmlParsedEntity entity(nullptr);
  try {
    Source(entity);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("未作成", e.what());
  }
}
