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
#include "ParseTestUtil.h"
#include "base/file/ZelFile.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CommonFunc.h"
#include "xml/parser/PlainDocumentReader.h"

using namespace zx;
namespace fs = std::filesystem;

namespace {

std::string Narrow(const zelstr::CZelStrW& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) {
    const unsigned long c = static_cast<unsigned long>(s.c_str()[i]);
    out += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(c);
  }
  return out;
}

std::string Text(const char* what, const zelstr::CZelStrW& a, const zelstr::CZelStrW& b) {
  if (a.Length() == b.Length() &&
      std::wmemcmp(a.c_str(), b.c_str(), static_cast<std::size_t>(a.Length())) == 0)
    return "";
  return std::string(what) + ": '" + Narrow(a) + "' / '" + Narrow(b) + "'";
}

std::string ListDifference(const CXmlListContainer& a, const CXmlListContainer& b, const std::string& path);

// The first difference of two elements (names, attributes in order, parents,
// children), or empty.
std::string ElementDifference(const CXmlElement& a, const CXmlElement& b, const std::string& path) {
  std::string d = Text("name", a.m_name, b.m_name);
  if (!d.empty()) return path + " " + d;
  const std::string here = path + "/" + Narrow(a.m_name);
  if (a.m_attList.size() != b.m_attList.size()) return here + " attribute count";
  for (unsigned i = 0; i < a.m_attList.size(); ++i) {
    const CXmlAttribute& x = a.m_attList[i];
    const CXmlAttribute& y = b.m_attList[i];
    d = Text("attribute name", x.m_name, y.m_name) + Text("attribute value", x.m_value, y.m_value);
    if (!d.empty()) return here + " " + d;
    if (x.m_pParent != &a || y.m_pParent != &b) return here + " attribute parent";
  }
  if (a.m_childList.m_pParent != &a || b.m_childList.m_pParent != &b) return here + " child list parent";
  return ListDifference(a.m_childList, b.m_childList, here);
}

std::string ListDifference(const CXmlListContainer& a, const CXmlListContainer& b, const std::string& path) {
  if (a.m_list.size() != b.m_list.size())
    return path + " child count " + std::to_string(a.m_list.size()) + " / " + std::to_string(b.m_list.size());
  for (unsigned i = 0; i < a.m_list.size(); ++i) {
    const CXmlBaseObject* x = a.m_list[i];
    const CXmlBaseObject* y = b.m_list[i];
    const std::string here = path + "[" + std::to_string(i) + "]";
    if (x->GetClassType() != y->GetClassType()) return here + " kind";
    if (x->m_pParent != &a || y->m_pParent != &b) return here + " parent";
    std::string d;
    switch (x->GetClassType()) {
      case xctElement:
        d = ElementDifference(*static_cast<const CXmlElement*>(x), *static_cast<const CXmlElement*>(y), here);
        break;
      case xctCData:
        d = Text("text", static_cast<const CXmlCData*>(x)->m_text, static_cast<const CXmlCData*>(y)->m_text);
        break;
      case xctCDSect:
        d = Text("section", static_cast<const CXmlCDSect*>(x)->m_text, static_cast<const CXmlCDSect*>(y)->m_text);
        break;
      default:
        d = "unexpected node kind";
    }
    if (!d.empty()) return here + " " + d;
  }
  return "";
}

std::string ErrorDifference(const CParseErrorList& a, const CParseErrorList& b) {
  if (a.GetCount() != b.GetCount())
    return "error count " + std::to_string(a.GetCount()) + " / " + std::to_string(b.GetCount());
  for (int i = 0; i < a.GetCount(); ++i) {
    const CParseError x = a.GetAt(i);
    const CParseError y = b.GetAt(i);
    if (!(x == y)) return "error " + std::to_string(i) + ": " + Narrow(x.MakeErrMsg());
  }
  return "";
}

// The first difference of two whole documents, or empty.
std::string DocumentDifference(const CXmlDocument* a, const CXmlDocument* b) {
  if (!a || !b) return a == b ? "" : "one parse threw";
  std::string d = Text("version", a->m_version, b->m_version) + Text("encoding", a->m_encoding, b->m_encoding) +
                  Text("standalone", a->m_standalone, b->m_standalone) + Text("line end", a->m_retCode, b->m_retCode) +
                  ErrorDifference(a->m_errList, b->m_errList);
  if (!d.empty()) return d;
  if (!!a->m_pDtd != !!b->m_pDtd || a->m_parsedEntities.size() != b->m_parsedEntities.size()) return "DTD";
  d = ListDifference(a->m_prologList, b->m_prologList, "prolog");
  if (d.empty()) d = ListDifference(a->m_trailingList, b->m_trailingList, "trailing");
  if (d.empty()) d = ElementDifference(a->m_root, b->m_root, "");
  return d;
}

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
  return DocumentDifference(both.get(), grammar.get());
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
  };
  const wchar_t replacements[] = {L'<', L'>', L'&', L';', L'"', L'\'', L'/', L'-', L'?', L'!', L']', L' ',
                                  L'\0', L'x', L'#', L'=', L'\r', L'a', 0xFFFE, 0x3042, 0xD800, 0xB7};
  int variants = 0;
  for (const std::wstring& seed : seeds) {
    bool plain = false;
    ASSERT_EQ("", Compare(seed, &plain));
    ASSERT_TRUE(plain) << Show(seed);
    for (std::size_t i = 0; i <= seed.size(); ++i) {
      std::vector<std::wstring> texts{seed.substr(0, i)};
      if (i < seed.size()) {
        texts.push_back(seed.substr(0, i) + seed.substr(i + 1));
        for (const wchar_t c : replacements) {
          std::wstring changed = seed;
          changed[i] = c;
          texts.push_back(changed);
        }
      }
      for (const std::wstring& text : texts) {
        ++variants;
        const std::string d = Compare(text);
        if (!d.empty()) ADD_FAILURE() << d << " in variant " << i << " of " << Show(seed);
      }
    }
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
// is one predefined entity more than the expansion bound allows.
TEST(PlainDocumentReaderTest, KeepsTheNestingAndExpansionBounds) {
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

  const long perEntity = CParse::kExpansionPerNode + 1;
  const long allowed = CParse::kMaxEntityExpansion / perEntity;
  std::wstring entities;
  for (long i = 0; i < allowed; ++i) entities += L"&lt;";
  EXPECT_EQ("", Compare(L"<r>" + entities + L"</r>", &plain));
  EXPECT_TRUE(plain);
  EXPECT_EQ("", Compare(L"<r>" + entities + L"&gt;</r>", &plain));
  EXPECT_FALSE(plain);
}
