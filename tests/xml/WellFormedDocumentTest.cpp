#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ParseTestUtil.h"
#include "xml/dom/CXmlDocument.h"

using namespace zx;
using parsetest::Describe;
using parsetest::Encode;
using parsetest::W;
using Errors = std::vector<std::string>;

namespace {

// An element as name, attributes and children: "r@a=1('text',b(),[cdata])".
std::wstring Tree(const CXmlElement& element) {
  std::wstring out = W(element.GetName());
  for (const CXmlAttribute& attribute : element.m_attList)
    out += L"@" + W(attribute.m_name) + L"=" + W(attribute.m_value);
  out += L"(";
  for (const CXmlBaseObject* pNode : element.m_childList.m_list) {
    if (out.back() != L'(') out += L",";
    switch (pNode->GetClassType()) {
      case xctCData:
        out += L"'" + W(static_cast<const CXmlCData*>(pNode)->m_text) + L"'";
        break;
      case xctCDSect:
        out += L"[" + W(static_cast<const CXmlCDSect*>(pNode)->m_text) + L"]";
        break;
      case xctElement:
        out += Tree(*static_cast<const CXmlElement*>(pNode));
        break;
      default:
        out += L"?";
    }
  }
  return out + L")";
}

// The codes a document file comes in: UTF-8 without a declaration, with a
// byte-order mark, UTF-16 in both byte orders with their marks, and
// Shift_JIS with a declaration on a line of its own.
struct SCode {
  const char* name;
  std::string (*bytes)(const std::wstring& text);
  int lineShift;
};

std::string SwapPairs(std::string bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}

const SCode kCodes[] = {
    {"UTF-8", [](const std::wstring& text) { return Encode(text, zcc::ctUtf8); }, 0},
    {"UTF-8 mark", [](const std::wstring& text) { return "\xEF\xBB\xBF" + Encode(text, zcc::ctUtf8); }, 0},
    {"UTF-16BE mark", [](const std::wstring& text) { return "\xFE\xFF" + SwapPairs(Encode(text, zcc::ctWide)); }, 0},
    {"UTF-16LE mark", [](const std::wstring& text) { return "\xFF\xFE" + Encode(text, zcc::ctWide); }, 0},
    {"Shift_JIS",
     [](const std::wstring& text) {
       return Encode(L"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + text, zcc::ctShiftJIS);
     },
     1},
};

// Positioned errors moved down by lines.
Errors Shifted(const Errors& errors, int lines) {
  Errors out;
  for (const std::string& error : errors) {
    const std::size_t at = error.find('@');
    const std::size_t colon = error.find(':');
    if (at == std::string::npos) {
      out.push_back(error);
      continue;
    }
    const int line = std::stoi(error.substr(at + 1, colon - at - 1)) + lines;
    out.push_back(error.substr(0, at + 1) + std::to_string(line) + error.substr(colon));
  }
  return out;
}

class WellFormedDocumentTest : public ::testing::Test {
 protected:
  // The document read from a file in each code; the expectation is checked
  // for each.
  template <class TCheck>
  void InEveryCode(const std::wstring& text, TCheck check) {
    for (const SCode& code : kCodes) {
      const std::unique_ptr<CXmlDocument> doc(CParse::ParseForFile(m_folder.Write("doc.xml", code.bytes(text))));
      ASSERT_TRUE(doc);
      check(*doc, code);
    }
  }

  parsetest::CTempFolder m_folder;
};

}  // namespace

TEST_F(WellFormedDocumentTest, AcceptedInEveryCode) {
  const struct {
    std::wstring text;
    std::wstring tree;
  } cases[] = {
      {L"<r/>", L"r()"},
      {L"<r a=\"1\" b='2'>t</r>", L"r@a=1@b=2('t')"},
      {L"<名前 属性=\"値\">日本語<_x.y-z:w/></名前>", L"名前@属性=値('日本語',_x.y-z:w())"},
      {L"<?pi data?><!-- a - b --><r><?xml-stylesheet x?><![CDATA[<&]]></r><!---->", L"r([<&])"},
      // Entities: replacement texts parsed as markup where they are used,
      // recursively in attribute values.
      {L"<!DOCTYPE r [<!ENTITY e '<b>x&amp;</b>'>]><r>&e;&e;</r>", L"r(b('x','&'),b('x','&'))"},
      {L"<!DOCTYPE r [<!ENTITY e 'a&#38;lt;b'>]><r>&e;</r>", L"r('a<b')"},
      {L"<!DOCTYPE r [<!ENTITY a '&b;&lt;'><!ENTITY b 'x'>]><r v='&a;'/>", L"r@v=x<()"},
      // A parameter entity between declarations holds declarations.
      {L"<!DOCTYPE r [<!ENTITY % d '<!ENTITY e \"y\">'>%d;]><r>&e;</r>", L"r('y')"},
      // A notation with a public identifier alone; unparsed and unreferenced
      // external entities are not read.
      {L"<!DOCTYPE r [<!NOTATION n PUBLIC 'p'><!ENTITY g SYSTEM 'no.gif' NDATA n>"
       L"<!ENTITY x SYSTEM 'missing.xml'>]><r/>",
       L"r()"},
  };
  for (const auto& c : cases) {
    InEveryCode(c.text, [&](const CXmlDocument& doc, const SCode& code) {
      EXPECT_EQ(Errors{}, Describe(doc.GetErrList())) << code.name << ": " << Encode(c.text, zcc::ctUtf8);
      EXPECT_EQ(c.tree, Tree(doc.m_root)) << code.name << ": " << Encode(c.text, zcc::ctUtf8);
    });
  }
}

TEST_F(WellFormedDocumentTest, RefusedInEveryCode) {
  const struct {
    std::wstring text;
    Errors errors;  // as in the codes without a declaration line
  } cases[] = {
      // Processing-instruction targets: a name, not "xml" in any case.
      {L"<r><? x?></r>", {"15@1:6", "29@1:4", "7"}},
      {L"<r><?xml version='1.0'?></r>", {"15@1:6", "29@1:4", "7"}},
      {L"<r/><?XmL x?>", {"15@1:7", "7"}},
      // Characters outside Char, and "--" in a comment.
      {L"<r>a\x01</r>", {"15@1:5", "29@1:5", "7"}},
      {L"<r a='\x7'/>", {"15@1:7", "26@1:7", "15@1:4", "15@1:7", "26@1:7", "15@1:4", "7"}},
      {L"<r><![CDATA[\x1F]]></r>", {"15@1:13", "31@1:13", "29@1:4", "7"}},
      {L"<r><!-- a -- b --></r>", {"14@1:11", "29@1:4", "7"}},
      // An attribute needs a value.
      {L"<r b=>", {"26@1:6", "15@1:4", "26@1:6", "15@1:4", "7"}},
      // Entities: recursion, markup that is not balanced, an undeclared
      // entity inside one, and "<" reaching an attribute value.
      {L"<!DOCTYPE r [<!ENTITY a '&b;'><!ENTITY b '&a;'>]><r>&a;</r>", {"30", "27"}},
      {L"<!DOCTYPE r [<!ENTITY e '</r><r>'>]><r>&e;</r>", {"7", "27"}},
      {L"<!DOCTYPE r [<!ENTITY e '&u;'>]><r>&e;</r>", {"62", "27"}},
      {L"<!DOCTYPE r [<!ENTITY e '&#60;'>]><r a='&e;'/>",
       {"15@1:40", "26@1:40", "15@1:38", "15@1:40", "26@1:40", "15@1:38", "7"}},
      // No parameter entity inside a declaration of the internal subset.
      {L"<!DOCTYPE r [<!ENTITY % p 'x'><!ENTITY e '%p;'>]><r/>", {"50@1:43", "53@1:42", "15@1:31", "7"}},
      {L"<!DOCTYPE r [<!ENTITY % p 'x'><!ATTLIST r a %p; #IMPLIED>]><r/>", {"48@1:45", "47@1:43", "15@1:31", "7"}},
  };
  for (const auto& c : cases) {
    InEveryCode(c.text, [&](const CXmlDocument& doc, const SCode& code) {
      EXPECT_EQ(Shifted(c.errors, code.lineShift), Describe(doc.GetErrList()))
          << code.name << ": " << Encode(c.text, zcc::ctUtf8);
    });
  }
}

TEST(WellFormedDocumentFromMemoryTest, DeclarationValuesAndPlace) {
  const struct {
    const wchar_t* text;
    Errors errors;
  } cases[] = {
      {L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><r/>", {}},
      {L"<?xml version='1.0' standalone='no'?><r/>", {}},
      {L"<?xml version='1.0' standalone='YES'?><r/>", {"12@1:37"}},
      {L"<?xml version='1.0' standalone='no' encoding='UTF-8'?><r/>", {"12@1:53"}},
      {L"<?xml version='1.0' encoding='UTF-8' encoding='UTF-8'?><r/>", {"12@1:54"}},
      {L"<?xml version='1.0' encoding='-x'?><r/>", {"12@1:34"}},
      {L"<?xml version='2.0'?><r/>", {"11@1:20", "15@1:3", "15@1:3", "7"}},
      {L"<?XML version='1.0'?><r/>", {"15@1:3", "15@1:3", "7"}},
      {L"<r/><?xml version='1.0'?>", {"15@1:7", "7"}},
      {L"\n<?xml version='1.0'?><r/>", {"15@2:3", "15@2:3", "7"}},
      // Errors inside an entity's text count in that text.
      {L"<!DOCTYPE r [<!ENTITY e '<b>'>]>\n<r>&e;</r>", {"29@1:4", "7", "27"}},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<CXmlDocument> doc(CParse::ParseForBuf(c.text));
    ASSERT_TRUE(doc);
    EXPECT_EQ(c.errors, Describe(doc->GetErrList())) << Encode(c.text, zcc::ctUtf8);
  }
}
