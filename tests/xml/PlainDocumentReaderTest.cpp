// The one-pass reader of plain documents against the grammar reader: for any
// text the two must give the same tree and the same errors, and the one-pass
// reader must really take the plain documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../brwork/ActivityShapesFileText.h"
#include "../brwork/ClassShapesFileText.h"
#include "DocumentDifference.h"
#include "ParseTestUtil.h"
#include "base/file/ZelFile.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CommonFunc.h"
#include "xml/parser/PlainDocumentReader.h"

using namespace zx;
namespace fs = std::filesystem;

namespace {

// Parses text both ways: the difference, empty when they agree; plain tells
// whether the one-pass reader took it.
std::string Compare(const std::wstring& text, bool* plain = nullptr) {
  const zelstr::CZelStrW wide(text.data(), static_cast<int>(text.size()));
  const std::unique_ptr<CXmlDocument> both(CParse::ParseForBuf(wide));
  const std::unique_ptr<CXmlDocument> grammar(CParse::ParseForBufByGrammar(wide));
  if (plain) {
    zelstr::CZelStrW normalized = wide;
    NormalizeRetCode(normalized);
    CXmlDocument scratch(nullptr);
    *plain = ReadPlainDocument(normalized, scratch);
  }
  return xmltest::DocumentDifference(both.get(), grammar.get());
}

std::wstring Show(const std::wstring& text) { return text.size() > 120 ? text.substr(0, 120) + L"..." : text; }

}  // namespace

TEST(PlainDocumentReaderTest, TakesPlainDocumentsAndLeavesTheRestToTheGrammar) {
  std::wstring many;
  for (int i = 0; i < 20; ++i) many += L" a" + std::to_wstring(i) + L"='" + std::to_wstring(i) + L"'";
  const struct {
    std::wstring text;
    bool plain;
  } cases[] = {
      {L"<r/>", true},
      {L"<?xml version='1.0'?><r/>", true},
      {L"<?xml  version = \"1.0\"  encoding = 'Shift_jis'  standalone=\"no\" ?>\r\n<r></r>\r\n", true},
      {L"<?xml version='1.0' standalone='yes'?><r/>", true},
      {L"<!--a--><?pi  data ?>\n<r><!----><?p?></r><!-- z --><?xml-stylesheet x?> ", true},
      {L"<r a='x&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#x1F600;y' b=\"'\" c='\"\t\n'>t</r>", true},
      {L"<r>a&amp;b&#67;&#68;<!--k-->&#69;<e/>&#70;<![CDATA[<&]]>&#71;&gt;</r>", true},
      {L"<r>\r\n\t<e\n/>\r<f  ></f\t>\n</r>", true},
      {L"<ルート 属性=\"値\">テキスト<子/>&#x3042;</ルート>", true},
      // Names that start alike take turns as the last one met.
      {L"<r><e a1='x'/><e a2='y' a1='z'/><e a1='w' a2='v'/><e b='u' a2='t'/></r>", true},
      {L"<r" + many + L"/>", true},
      {L"<r" + many + L" a7='x'/>", false},
      {L"<r a='1' a='2'/>", false},
      {L"<r a='1'b='2'/>", false},
      {L"<!DOCTYPE r><r/>", false},
      {L"<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>", false},
      {L"<r>&e;</r>", false},
      {L"<r a='&e;'/>", false},
      {L"<?xml version='1.1'?><r/>", false},
      {L"<?xml version='1&#46;0'?><r/>", false},
      {L"<?xml version='1.0' standalone='yes' encoding='x'?><r/>", false},
      {L"<?xml version='1.0' encoding='1x'?><r/>", false},
      {L"<?xml version='1.0'encoding='x'?><r/>", false},
      {L" <?xml version='1.0'?><r/>", false},
      {L"<?xml?><r/>", false},
      {L"<r><?XmL x?></r>", false},
      {L"<r><!-- a -- b --></r>", false},
      {L"<r><!-- a ---></r>", false},
      {L"<r>]]></r>", false},
      {L"<r>&#0;</r>", false},
      {L"<r>&#xD800;</r>", false},
      {L"<r a='&#x110000;'/>", false},
      {L"<r>&#X41;</r>", false},
      {L"<r>&#x;</r>", false},
      {L"<r a='<'/>", false},
      {L"<r a='x/>", false},
      {L"<r>", false},
      {L"<r></s>", false},
      {L"<r/>x", false},
      {L"<r/><r/>", false},
      {L"", false},
      {std::wstring(L"<r>\0</r>", 8), false},
      {std::wstring(L"<r/>\0", 5), false},
      {L"<r><![CDATA[x]]</r>", false},
      {L"<r>\xFFFE</r>", false},
  };
  for (const auto& c : cases) {
    bool plain = false;
    EXPECT_EQ("", Compare(c.text, &plain)) << Show(c.text);
    EXPECT_EQ(c.plain, plain) << Show(c.text);
  }
}

// Every cut, every deleted character and every character replaced by one
// that means something to a reader, in documents that use all that the
// one-pass reader takes.
TEST(PlainDocumentReaderTest, AgreesWithTheGrammarOnEveryVariantOfPlainDocuments) {
  const std::wstring seeds[] = {
      L"<?xml version=\"1.0\" encoding=\"Shift_jis\" standalone='yes'?>\n<!-- c --><?pi data?>\n"
      L"<r a=\"1\" b='x&amp;&#65;&#x42;y'>t&lt;&#67;&#68;<!--k-->&#69;<e/><![CDATA[<x>&]]>\n"
      L"<f g=\"h\"\t>i</f ><?p?>&gt;&#10;</r>\n<!--after-->",
      L"<?xml version='1.0'?><ルート 属性=\"値\">テキスト<子 x='&quot;'/></ルート>",
      L"<a><b><c x=\"1\" y=\"2\" z=\"3\"/></b>text&apos;</a>",
      // Names that recur, that begin alike, that hold one another, and
      // (a, \xE1) that a reader's table of recent names may keep in one place.
      L"<ab abc='1' ab=\"2\"><abc/><ab/><a a='3'/><\xE1b \xE1='4' a='5'/><ab a='6'></ab><abc/></ab>",
  };
  const wchar_t replacements[] = {L'<', L'>', L'&', L';', L'"', L'\'', L'/', L'-', L'?', L'!', L']', L' ',
                                  L'\0', L'x', L'#', L'=', L'\r', L'a', 0xFFFE, 0x3042, 0xD800, 0xB7};
  int variants = 0;
  for (const std::wstring& seed : seeds) {
    bool plain = false;
    ASSERT_EQ("", Compare(seed, &plain));
    ASSERT_TRUE(plain) << Show(seed);
    parsetest::ForEachVariant(seed, replacements, [&](const std::wstring& text, std::size_t i) {
      ++variants;
      const std::string d = Compare(text);
      if (!d.empty()) ADD_FAILURE() << d << " in variant " << i << " of " << Show(seed);
    });
  }
  EXPECT_GT(variants, 0);
}

// The text of a file as the reader reads it; false when it cannot be read
// as text at all.
bool FileText(const std::string& path, std::wstring& text) {
  zelfile::CZelFile file;
  zelstr::CZelStrW wide;
  if (!file.CreateFileA(path.c_str(), zelfile::CZelFile::ReadShared) ||
      CParse::ReadFileText(file, wide) != CParseError::ERR_NONE)
    return false;
  text.assign(wide.c_str(), static_cast<std::size_t>(wide.Length()));
  return true;
}

// The fixture files of the XML and document tests, whose texts include
// document types and entities, and diagram files of every kind of shape as
// the document tests write them.
TEST(PlainDocumentReaderTest, AgreesWithTheGrammarOnFixturesAndDiagramFiles) {
  const fs::path data(ZEL_XML_TEST_DATA);
  std::vector<std::string> paths;
  for (const fs::path& folder : {data, data / ".." / ".." / "brwork" / "data"}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) paths.push_back(entry.path().string());
    }
  }
  parsetest::CTempFolder folder;
  dgmtext::TInfo info;
  info.texts[1] = "&lt;&amp;&gt;&#13;&#10;";
  const std::string diagrams[] = {
      dgmtext::File("ClassDgm", "Class", "1.03", info, dgmtext::ClassShapeObjects()),
      dgmtext::File("UseCaseDgm", "Use&#32;Case", "1.02", info, dgmtext::UseCaseShapeObjects()),
      dgmtext::File("ActivityDgm", "表ソ", "1.02", dgmtext::TInfo(), dgmtext::ActivityShapeObjects()),
  };
  for (const std::string& diagram : diagrams)
    paths.push_back(folder.Write("d" + std::to_string(paths.size()) + ".kwd", diagram).c_str());
  int plainFiles = 0;
  for (const std::string& path : paths) {
    std::wstring text;
    if (!FileText(path, text)) continue;
    bool plain = false;
    EXPECT_EQ("", Compare(text, &plain)) << path;
    plainFiles += plain;
  }
  EXPECT_GE(plainFiles, 5);
}

// The bounds hold on the one-pass reader too: nesting to the deepest allowed
// level is read without recursion, one more is the grammar's refusal, and so
// is one predefined entity more than the expansion bound allows. The three
// are tests of their own, so that the large texts are read side by side.
TEST(PlainDocumentReaderTest, KeepsTheNestingBound) {
  const auto nested = [](int depth) {
    std::wstring text;
    for (int i = 0; i < depth; ++i) text += L"<e a='1'>";
    for (int i = 0; i < depth; ++i) text += L"</e>";
    return text;
  };
  bool plain = false;
  EXPECT_EQ("", Compare(nested(CParse::kMaxElementDepth), &plain));
  EXPECT_TRUE(plain);
  EXPECT_EQ("", Compare(nested(CParse::kMaxElementDepth + 1), &plain));
  EXPECT_FALSE(plain);
}

// Names are kept for good only up to a bound: past it, as many more are
// read as before.
TEST(PlainDocumentReaderTest, ReadsMoreNamesThanItKeeps) {
  std::wstring text = L"<r>";
  for (int i = 0; i < 3000; ++i) {
    const std::wstring name = L"e" + std::to_wstring(i);
    text += L"<" + name + L" " + name + L"a='1'/>";
  }
  text += L"</r>";
  bool plain = false;
  EXPECT_EQ("", Compare(text, &plain));
  EXPECT_TRUE(plain);
}

namespace {

// As many predefined entities as the expansion bound allows.
std::wstring AllowedEntities() {
  const long perEntity = CParse::kExpansionPerNode + 1;
  const long allowed = CParse::kMaxEntityExpansion / perEntity;
  std::wstring entities;
  for (long i = 0; i < allowed; ++i) entities += L"&lt;";
  return entities;
}

}  // namespace

TEST(PlainDocumentReaderTest, TakesEntitiesUpToTheExpansionBound) {
  bool plain = false;
  EXPECT_EQ("", Compare(L"<r>" + AllowedEntities() + L"</r>", &plain));
  EXPECT_TRUE(plain);
}

TEST(PlainDocumentReaderTest, LeavesOneEntityBeyondTheExpansionBoundToTheGrammar) {
  bool plain = true;
  EXPECT_EQ("", Compare(L"<r>" + AllowedEntities() + L"&gt;</r>", &plain));
  EXPECT_FALSE(plain);
}
