#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ParseTestUtil.h"
#include "base/file/ZelFile.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlDtd.h"

using namespace zx;
using parsetest::Children;
using parsetest::Describe;
using parsetest::Encode;
using parsetest::Repeat;
using parsetest::W;
using Errors = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;
using Nodes = std::vector<std::wstring>;
namespace fs = std::filesystem;

namespace {

const wchar_t kRefused[] = L"サポートしない機能を使用しました。";

std::string Utf8(const std::wstring& text) { return Encode(text, zcc::ctUtf8); }

// A text declaration and the text, as the bytes of an external file.
std::string External(const std::wstring& text) { return Utf8(L"<?xml version='1.0' encoding='UTF-8'?>" + text); }

// All character data of a list, joined.
std::wstring TextOf(const CXmlListContainer& list) {
  std::wstring text;
  for (const std::wstring& child : Children(list)) {
    if (child.compare(0, 2, L"d:") == 0) text += child.substr(2);
  }
  return text;
}

std::wstring FirstMessage(const CXmlDocument& doc) {
  const CParseErrorList errors = doc.GetErrList();
  return errors.GetCount() > 0 ? W(errors.GetAt(0).MakeErrMsg()) : std::wstring();
}

// Parses "doc/doc.xml" of the folder, written with the document (after an
// XML declaration) beside the files (named relative to "doc").
std::unique_ptr<CXmlDocument> ParseIn(const parsetest::CTempFolder& folder, const Files& files,
                                      const std::wstring& document) {
  for (const auto& file : files) folder.Write("doc/" + file.first, file.second);
  const std::string declared = Utf8(L"<?xml version='1.0' encoding='UTF-8'?>" + document);
  return std::unique_ptr<CXmlDocument>(CParse::ParseForFile(folder.Write("doc/doc.xml", declared)));
}

class ParseExternalTest : public ::testing::Test {
 protected:
  parsetest::CTempFolder m_folder;
};

}  // namespace

TEST_F(ParseExternalTest, CatalogWithBothSubsets) {
  const fs::path fixture = fs::path(ZEL_XML_TEST_DATA) / "catalog";
  for (const char* name : {"catalog.xml", "catalog.dtd", "notice.xml"}) {
    std::ifstream in(fixture / name, std::ios::binary);
    m_folder.Write(name, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  const zelstr::CZelStr path = m_folder.PathOf("catalog.xml");
  zelstr::CZelStrW text;
  zelfile::CZelFile file;
  ASSERT_TRUE(file.CreateFileA(path.c_str(), zelfile::CZelFile::ReadShared));
  ASSERT_EQ(CParseError::ERR_NONE, CParse::ReadFileText(file, text));
  CParse parser;
  const std::unique_ptr<CXmlDocument> doc(parser.ParseForBuf(text, path));
  ASSERT_TRUE(doc);
  ASSERT_EQ(Errors{}, Describe(doc->GetErrList()));

  // The internal subset, read after the external one, wins.
  const CXmlElement& root = doc->m_root;
  EXPECT_EQ(L"内部の所有者", W(root.GetAttValue(L"owner")));
  const CXmlElement* pItem = root.GetFirstChildElement(L"item");
  ASSERT_TRUE(pItem);
  EXPECT_EQ(L"kg", W(pItem->GetAttValue(L"unit")));
  EXPECT_EQ(L"ゼルモ商会 & 内部の所有者", TextOf(pItem->m_childList));
  // The external entity's nodes, built at its first reference.
  const CXmlElement* pNote = root.GetFirstChildElement(L"note");
  ASSERT_TRUE(pNote);
  EXPECT_EQ(L"ja", W(pNote->GetAttValue(L"lang")));
  EXPECT_EQ(L"在庫はゼルモ商会まで", TextOf(pNote->m_childList));

  const CXmlDtd& dtd = *parser.GetDtd();
  EXPECT_EQ(L"内部の所有者", W(dtd.getInternalGE(L"owner")));
  EXPECT_EQ(L"kg", W(dtd.getInternalGE(L"unit")));
  EXPECT_EQ(L"notice.xml", W(dtd.getExternalGE(L"notice").getSystemLiteral()));
  EXPECT_FALSE(dtd.getExternalGE(L"notice").m_isPublic);
  ASSERT_TRUE(dtd.getExternalGEContent(L"notice"));
  EXPECT_EQ((Nodes{L"d:\n", L"e:note", L"d:\n"}), Children(dtd.getExternalGEContent(L"notice")->m_content));

  // The document keeps no trace of the declarations (saved in the system's
  // own encoding; UTF-8 is read, not written).
  doc->m_encoding = L"Shift_JIS";
  ASSERT_TRUE(doc->SaveToFile(m_folder.PathOf("saved.xml")));
  std::ifstream saved(m_folder.Dir() + "/saved.xml", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
  EXPECT_EQ(std::string::npos, bytes.find("DOCTYPE"));
  EXPECT_EQ(std::string::npos, bytes.find("ENTITY"));
  EXPECT_NE(std::string::npos, bytes.find(Encode(L"在庫はゼルモ商会まで", zcc::ctShiftJIS)));
}

TEST_F(ParseExternalTest, ExternalSubsets) {
  const std::wstring doc = L"<!DOCTYPE r SYSTEM 's.dtd'><r>&a;</r>";
  const struct {
    Files files;
    std::wstring document;
    Errors errors;
    const wchar_t* text;
  } cases[] = {
      // Declared outside and inside: the inside one was read last.
      {{{"s.dtd", Encode(L"<?xml version='1.0' encoding='Shift_JIS'?><!ENTITY a 'out'><!ENTITY j '日本'>",
                         zcc::ctShiftJIS)}},
       L"<!DOCTYPE r SYSTEM 's.dtd' [<!ENTITY a 'in'>]><r>&a;&j;</r>", {}, L"in日本"},
      {{{"s.dtd", External(L"\n<!ENTITY a 'x'>")}}, doc, {}, L"x"},
      // Conditional sections, nested, with the keyword from a parameter entity.
      {{{"s.dtd", External(L"<!ENTITY a 'x'> <![INCLUDE[ <!ENTITY b 'y'> ]]>")}},
       L"<!DOCTYPE r SYSTEM 's.dtd'><r>&a;&b;</r>", {}, L"xy"},
      {{{"s.dtd", External(L"<![ IGNORE [ <!ENTITY a 'no'> <![INCLUDE[ ]]> ]]><!ENTITY a 'x'>")}}, doc, {}, L"x"},
      {{{"s.dtd", External(L"<!ENTITY % on 'INCLUDE'><![%on;[<![ %on; [<!ENTITY a 'x'>]]>]]>")}}, doc, {}, L"x"},
      // A subset without a text declaration is UTF-8.
      {{{"s.dtd", Utf8(L"<!ENTITY a 'x'>")}}, doc, {}, L"x"},
      {{{"s.dtd", "\xFF\xFE" + Encode(L"<![IGNORE[ ]]>", zcc::ctWide)}}, doc, {"62", "27"}, L""},
      // What the subset cannot read is an error.
      {{{"s.dtd", External(L"<!ENTITY a 'x'> junk")}}, doc, {"15@1:55", "7"}, L""},
      {{{"s.dtd", External(L"<![INCLUDE[ <!ENTITY a 'x'>")}}, doc, {"19@1:66", "15@1:39", "7"}, L""},
      {{{"s.dtd", External(L"<![MAYBE[ ]]>")}}, doc, {"15@1:42", "15@1:39", "7"}, L""},
      {{}, doc, {"2", "7"}, L""},
      {{}, L"<!DOCTYPE r SYSTEM 'http://example.com/s.dtd'><r/>", {"61", "7"}, L""},
      {{}, L"<!DOCTYPE r SYSTEM 'ftp://example.com/s.dtd'><r/>", {"2", "7"}, L""},
      // Literals in a subset resolve against the document's folder.
      {{{"dtd/s.dtd", External(L"<!ENTITY a SYSTEM 'x.xml'>")},
        {"x.xml", External(L"top")},
        {"dtd/x.xml", External(L"nested")}},
       L"<!DOCTYPE r SYSTEM 'dtd/s.dtd'><r>&a;</r>", {}, L"top"},
      // An entity that is never referenced is never read.
      {{{"s.dtd", External(L"<!ENTITY a 'x'><!ENTITY e SYSTEM 'none.xml'><!ENTITY b 'y'>")}},
       L"<!DOCTYPE r SYSTEM 's.dtd'><r>&a;&b;</r>", {}, L"xy"},
      // Parameter entities: declarations between others, and references
      // inside declarations and literals of the external subset.
      {{{"s.dtd", External(L"<!ENTITY % v \"'x'\"><!ENTITY % n 'a'><!ENTITY %n; %v;>")}}, doc, {}, L"x"},
      {{{"s.dtd", External(L"<!ENTITY % v 'x'><!ENTITY a 'a%v;%v;'>")}}, doc, {}, L"axx"},
      {{{"s.dtd", External(L"<!ENTITY % d SYSTEM 'd.ent'>%d;")}, {"d.ent", External(L"<!ENTITY a 'x'>")}}, doc, {},
       L"x"},
      {{}, L"<!DOCTYPE r [<!ENTITY % d '<!ENTITY a \"x\">'>%d;]><r>&a;</r>", {}, L"x"},
      // The internal subset comes first: its parameter entities reach the
      // external one.
      {{{"s.dtd", External(L"<![%on;[<!ENTITY a 'x'>]]>")}},
       L"<!DOCTYPE r SYSTEM 's.dtd' [<!ENTITY % on 'INCLUDE'>]><r>&a;</r>", {}, L"x"},
      // A parameter entity that refers to itself.
      {{{"s.dtd", External(L"<!ENTITY % p '&#37;p;'><!ENTITY a '%p;'>")}}, doc, {"30", "53@1:73", "15@1:62", "7"}, L""},
  };
  for (const auto& c : cases) {
    parsetest::CTempFolder folder;
    const std::unique_ptr<CXmlDocument> parsed = ParseIn(folder, c.files, c.document);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(c.errors, Describe(parsed->GetErrList())) << c.document;
    EXPECT_EQ(c.text, TextOf(parsed->m_root.m_childList)) << c.document;
  }
}

TEST_F(ParseExternalTest, ErrorsCountInTheTextTheyWereFoundIn) {
  const std::unique_ptr<CXmlDocument> doc =
      ParseIn(m_folder, {{"s.dtd", External(L"\n<!ENTITY a 'x'>\n<!ENTITY b>")}},
              L"\n<!DOCTYPE r SYSTEM 's.dtd'>\n<r a='&b;'/>");
  ASSERT_TRUE(doc);
  // Line 3 of the subset, where it stopped, then the document's own stop.
  EXPECT_EQ((Errors{"10@3:11", "15@3:1", "7"}), Describe(doc->GetErrList()));
}

TEST_F(ParseExternalTest, ExternalEntities) {
  const struct {
    Files files;
    std::wstring document;
    Errors errors;
    Nodes nodes;
  } cases[] = {
      // Each reference gets copies; the entity's CR LF stays as written.
      {{{"e.xml", External(L"line1\r\nline2<b>t</b>")}},
       L"<!DOCTYPE r [<!ENTITY e SYSTEM 'e.xml'>]><r>&e;|&e;</r>", {},
       {L"d:line1\r\nline2", L"e:b", L"d:|", L"d:line1\r\nline2", L"e:b"}},
      // The whole file must read as content.
      {{{"e.xml", External(L"ok</x>rest")}}, L"<!DOCTYPE r [<!ENTITY e SYSTEM 'e.xml'>]><r>&e;</r>",
       {"15@1:41", "27"}, {}},
      // Its text declaration may leave out the version, not the encoding.
      {{{"e.xml", Utf8(L"<?xml encoding='UTF-8'?>ok")}}, L"<!DOCTYPE r [<!ENTITY e SYSTEM 'e.xml'>]><r>&e;</r>", {},
       {L"d:ok"}},
      {{{"e.xml", Utf8(L"ok")}}, L"<!DOCTYPE r [<!ENTITY e SYSTEM 'e.xml'>]><r>&e;</r>", {}, {L"d:ok"}},
      {{{"e.xml", Utf8(L"<?xml version='1.0'?>ok")}}, L"<!DOCTYPE r [<!ENTITY e SYSTEM 'e.xml'>]><r>&e;</r>",
       {"12@1:20", "15@1:3", "7", "27"}, {}},
      // An entity may use the entities declared before it, external ones too.
      {{{"a.xml", External(L"<a/>")}, {"b.xml", External(L"[&a;&i;]")}},
       L"<!DOCTYPE r [<!ENTITY i 'in'><!ENTITY a SYSTEM 'a.xml'><!ENTITY b SYSTEM 'b.xml'>]><r>&b;</r>", {},
       {L"d:[", L"e:a", L"d:in", L"d:]"}},
      // Read at the first reference, when every entity is declared.
      {{{"a.xml", External(L"<a/>")}, {"b.xml", External(L"[&a;]")}},
       L"<!DOCTYPE r [<!ENTITY b SYSTEM 'b.xml'><!ENTITY a SYSTEM 'a.xml'>]><r>&b;</r>", {},
       {L"d:[", L"e:a", L"d:]"}},
      // Never referenced: never read.
      {{{"self.xml", External(L"&self;")}}, L"<!DOCTYPE r [<!ENTITY self SYSTEM 'self.xml'>]><r/>", {}, {}},
      {{{"self.xml", External(L"&self;")}}, L"<!DOCTYPE r [<!ENTITY self SYSTEM 'self.xml'>]><r>&self;</r>",
       {"30", "27"}, {}},
      {{{"e.xml", "\xFF\xFE" + Encode(L"</x>", zcc::ctWide)}}, L"<!DOCTYPE r [<!ENTITY e SYSTEM 'e.xml'>]><r/>", {},
       {}},
      // An unparsed entity (NDATA) is never read, and no reference may name it.
      {{{"pic.gif", "GIF89a\x01\x00"}}, L"<!DOCTYPE r [<!ENTITY p SYSTEM 'pic.gif' NDATA gif>]><r/>", {}, {}},
      {{{"pic.gif", External(L"<img/>")}}, L"<!DOCTYPE r [<!ENTITY p SYSTEM 'pic.gif' NDATA gif>]><r>&p;</r>",
       {"62", "27"}, {}},
      // A file and a value under one name: the first declaration holds.
      {{{"a.xml", External(L"<a/>")}}, L"<!DOCTYPE r [<!ENTITY a SYSTEM 'a.xml'><!ENTITY a 'v'>]><r>&a;</r>", {},
       {L"e:a"}},
  };
  for (const auto& c : cases) {
    parsetest::CTempFolder folder;
    const std::unique_ptr<CXmlDocument> doc = ParseIn(folder, c.files, c.document);
    ASSERT_TRUE(doc);
    EXPECT_EQ(c.errors, Describe(doc->GetErrList())) << c.document;
    EXPECT_EQ(c.nodes, Children(doc->m_root.m_childList)) << c.document;
  }
}

TEST_F(ParseExternalTest, ExternalEntityIsRecordedWithItsIdentifier) {
  m_folder.Write("e.xml", External(L"<e/>"));
  const zelstr::CZelStr path = m_folder.PathOf("doc.xml");
  CParse parser;
  const std::unique_ptr<CXmlDocument> doc(parser.ParseForBuf(
      L"<?xml version='1.0'?><!DOCTYPE r [<!ENTITY e PUBLIC '-//Z//E//EN' 'e.xml'>]><r>&e;</r>", path));
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->GetErrList().GetCount());
  const CXmlDtdExternalID id = parser.GetDtd()->getExternalGE(L"e");
  EXPECT_TRUE(id.m_isPublic);
  EXPECT_EQ(L"e.xml", W(id.getSystemLiteral()));
  EXPECT_EQ(L"-//Z//E//EN", W(id.m_publicLiteral));
  EXPECT_EQ((Nodes{L"e:e"}), Children(parser.GetDtd()->getExternalGEContent(L"e")->m_content));
}

TEST_F(ParseExternalTest, OnlyRegularFilesInsideTheDocumentsFolderAreRead) {
  const std::string doc = m_folder.Dir() + "/doc";
  m_folder.Write("outside.xml", External(L"<secret/>"));
  m_folder.Write("doc/sub/inner.xml", External(L"<inner/>"));
  ASSERT_EQ(0, ::mkfifo((doc + "/fifo").c_str(), 0600));
  fs::create_symlink(m_folder.Dir() + "/outside.xml", doc + "/link.xml");
  fs::create_symlink("/dev/zero", doc + "/zero");
  const std::string outside = fs::canonical(m_folder.Dir() + "/outside.xml").string();
  const std::string inside = fs::canonical(doc).string();
  const std::wstring outsideW = W(zelstr::CZelStrW(zelstr::CZelStr(outside.c_str())));
  const std::wstring insideW = W(zelstr::CZelStrW(zelstr::CZelStr(inside.c_str())));

  const struct {
    std::wstring literal;
    std::wstring refused;  // the path shown with the refusal; empty: read
  } cases[] = {
      {L"../outside.xml", outsideW},
      {L"sub/../../outside.xml", outsideW},
      {outsideW, outsideW},
      {L"file://" + outsideW, outsideW},
      // Links are followed before the check; the refusal names the link.
      {L"link.xml", insideW + L"/link.xml"},
      {L"zero", insideW + L"/zero"},
      {L"fifo", insideW + L"/fifo"},
      {L"sub", insideW + L"/sub"},
      {L"sub/inner.xml", L""},
      {L"sub/../sub/./inner.xml", L""},
      {L"file://" + insideW + L"/sub/inner.xml", L""},
  };
  for (const auto& c : cases) {
    // The same rules for an entity and for the external subset.
    const std::unique_ptr<CXmlDocument> entity =
        ParseIn(m_folder, {}, L"<!DOCTYPE r [<!ENTITY e SYSTEM '" + c.literal + L"'>]><r>&e;</r>");
    const std::unique_ptr<CXmlDocument> subset = ParseIn(m_folder, {}, L"<!DOCTYPE r SYSTEM '" + c.literal + L"'><r/>");
    ASSERT_TRUE(entity && subset);
    if (c.refused.empty()) {
      EXPECT_EQ(Errors{}, Describe(entity->GetErrList())) << c.literal;
      EXPECT_EQ((Nodes{L"e:inner"}), Children(entity->m_root.m_childList)) << c.literal;
      // Read as a subset, where an element has no place.
      EXPECT_EQ((Errors{"15@1:39", "7"}), Describe(subset->GetErrList())) << c.literal;
      continue;
    }
    // The entity is read, and refused, at its reference.
    EXPECT_EQ((Errors{"5", "27"}), Describe(entity->GetErrList())) << c.literal;
    EXPECT_EQ((Errors{"5", "7"}), Describe(subset->GetErrList())) << c.literal;
    const std::wstring message = kRefused + (L"(" + c.refused + L")");
    EXPECT_EQ(message, FirstMessage(*entity)) << c.literal;
    EXPECT_EQ(message, FirstMessage(*subset)) << c.literal;
  }
}

TEST_F(ParseExternalTest, TextsFromMemoryReadNoFile) {
  // The files exist in the current folder, where a relative literal of a
  // text without a path would otherwise lead.
  m_folder.Write("a.dtd", External(L"<!ENTITY a 'x'>"));
  m_folder.Write("e.xml", External(L"<e/>"));
  const fs::path kept = fs::current_path();
  fs::current_path(m_folder.Dir());
  const std::unique_ptr<CXmlDocument> subset(
      CParse::ParseForBuf(L"<?xml version='1.0'?><!DOCTYPE r SYSTEM 'a.dtd'><r>&a;</r>"));
  const std::unique_ptr<CXmlDocument> entity(
      CParse::ParseForBuf(L"<?xml version='1.0'?><!DOCTYPE r [<!ENTITY e SYSTEM 'e.xml'>]><r>&e;</r>"));
  CXmlElement element(nullptr);
  CParseErrorList errors;
  const bool pasted = element.ParseFromMemory(L"<!DOCTYPE r [<!ENTITY e SYSTEM 'e.xml'>]><r>&e;</r>", &errors);
  fs::current_path(kept);

  ASSERT_TRUE(subset && entity);
  EXPECT_EQ((Errors{"5", "7"}), Describe(subset->GetErrList()));
  EXPECT_EQ(kRefused + std::wstring(L"(a.dtd)"), FirstMessage(*subset));
  EXPECT_EQ((Errors{"5", "27"}), Describe(entity->GetErrList()));
  EXPECT_EQ(kRefused + std::wstring(L"(e.xml)"), FirstMessage(*entity));
  EXPECT_FALSE(pasted);
  ASSERT_LT(0, errors.GetCount());
  EXPECT_EQ("5", Describe(errors.GetAt(0)));
}

TEST_F(ParseExternalTest, InternalEntityExpansionIsBounded) {
  // Each reference stands for the whole value: 200 references to 100000
  // characters would be 20 million characters.
  const std::wstring declared = L"<?xml version='1.0'?><!DOCTYPE r [<!ENTITY a '" + Repeat(L"x", 100000) + L"'>]>";
  std::unique_ptr<CXmlDocument> doc(CParse::ParseForBuf((declared + L"<r>" + Repeat(L"&a;", 200) + L"</r>").c_str()));
  ASSERT_TRUE(doc);
  EXPECT_EQ((Errors{"5", "27"}), Describe(doc->GetErrList()));
  EXPECT_EQ(kRefused + std::wstring(L"(&a;)"), FirstMessage(*doc));

  doc.reset(CParse::ParseForBuf((declared + L"<r>" + Repeat(L"&a;", 100) + L"</r>").c_str()));
  ASSERT_TRUE(doc);
  EXPECT_EQ(Errors{}, Describe(doc->GetErrList()));
  EXPECT_EQ(100u * 100000u, TextOf(doc->m_root.m_childList).size());

  // In an attribute value the expansion is refused where the value stands.
  const int column = static_cast<int>(declared.size()) + 6;
  doc.reset(CParse::ParseForBuf((declared + L"<r a='" + Repeat(L"&a;", 200) + L"'/>").c_str()));
  ASSERT_TRUE(doc);
  const Errors errors = Describe(doc->GetErrList());
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ("5@1:" + std::to_string(column), errors.front());
  EXPECT_EQ("7", errors.back());

  doc.reset(CParse::ParseForBuf((declared + L"<r a='" + Repeat(L"&a;", 50) + L"'/>").c_str()));
  ASSERT_TRUE(doc);
  EXPECT_EQ(Errors{}, Describe(doc->GetErrList()));
  EXPECT_EQ(50u * 100000u, W(doc->m_root.GetAttValue(L"a")).size());
}

TEST_F(ParseExternalTest, ExternalEntityExpansionIsBounded) {
  // Ten copies of the entity before at each level, each node counted with
  // its characters: the sixth level alone would charge 26 million.
  Files files;
  std::wstring declarations = L"<!ENTITY l0 '0123456789'>";
  for (int level = 1; level <= 7; ++level) {
    const std::wstring name = L"l" + std::to_wstring(level);
    files.push_back({"l" + std::to_string(level) + ".xml", External(Repeat(L"&l" + std::to_wstring(level - 1) + L";", 10))});
    declarations += L"<!ENTITY " + name + L" SYSTEM '" + name + L".xml'>";
  }
  std::unique_ptr<CXmlDocument> doc = ParseIn(m_folder, files, L"<!DOCTYPE r [" + declarations + L"]><r>&l7;</r>");
  ASSERT_TRUE(doc);
  const Errors errors = Describe(doc->GetErrList());
  ASSERT_EQ(2u, errors.size());
  EXPECT_EQ("5", errors[0]);
  EXPECT_EQ("27", errors[1]);
  // Refused while the sixth level copies the fifth.
  EXPECT_EQ(kRefused + std::wstring(L"(&l5;)"), FirstMessage(*doc));

  // Five levels stay within the bound, and so does a reference to the fifth.
  doc = ParseIn(m_folder, files, L"<!DOCTYPE r [" + declarations.substr(0, declarations.find(L"<!ENTITY l6")) +
                                     L"]><r>&l5;</r>");
  ASSERT_TRUE(doc);
  EXPECT_EQ(Errors{}, Describe(doc->GetErrList()));
  EXPECT_EQ(100000u * 10u, TextOf(doc->m_root.m_childList).size());
}

TEST_F(ParseExternalTest, ExpandedTreesNestNoDeeperThanElements) {
  const int entityDepth = 3000;
  const Files files{{"deep.xml", External(Repeat(L"<a>", entityDepth) + Repeat(L"</a>", entityDepth))}};
  const std::wstring declaration = L"<!DOCTYPE r [<!ENTITY deep SYSTEM 'deep.xml'>]>";
  // The reference stands inside the root and the elements around it.
  const int fits = CParse::kMaxElementDepth - entityDepth - 1;
  for (const int around : {fits, fits + 1}) {
    const std::unique_ptr<CXmlDocument> doc =
        ParseIn(m_folder, files, declaration + L"<r>" + Repeat(L"<b>", around) + L"&deep;" + Repeat(L"</b>", around) + L"</r>");
    ASSERT_TRUE(doc);
    if (around == fits) {
      EXPECT_EQ(Errors{}, Describe(doc->GetErrList()));
    } else {
      EXPECT_EQ((Errors{"5", "27"}), Describe(doc->GetErrList()));
      EXPECT_EQ(kRefused + std::wstring(L"(&deep;)"), FirstMessage(*doc));
    }
  }
}

TEST_F(ParseExternalTest, ExternalReadsCountTowardsTheBound) {
  // One file of three million characters, read at each reference.
  m_folder.Write("doc/big.xml", External(L"<!--" + Repeat(L"x", 3000000) + L"-->"));
  const std::unique_ptr<CXmlDocument> doc =
      ParseIn(m_folder, {}, L"<!DOCTYPE r [<!ENTITY % e SYSTEM 'big.xml'>" + Repeat(L"%e;", 6) + L"]><r/>");
  ASSERT_TRUE(doc);
  const Errors errors = Describe(doc->GetErrList());
  ASSERT_EQ(3u, errors.size());
  EXPECT_EQ("5", errors[0]);
  const std::wstring big = W(zelstr::CZelStrW(zelstr::CZelStr(fs::canonical(m_folder.Dir() + "/doc/big.xml").c_str())));
  EXPECT_EQ(kRefused + (L"(" + big + L")"), FirstMessage(*doc));
}
