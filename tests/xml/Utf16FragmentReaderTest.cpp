// The one-pass reader over UTF-16 units against the reading of the same
// units decoded (a pair one character, an unpaired surrogate U+FFFD) behind
// the fragment's declaration: where the units' reader takes a fragment, the
// decoded text must give the same tree without errors, and the reader must
// tell of every line end that the tree holds but the units do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentDifference.h"
#include "ParseTestUtil.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParseErrorList.h"
#include "xml/parser/ParseFromMemory.h"

using namespace zx;

namespace {

std::wstring Decoded(const std::u16string& units) {
  std::wstring text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const unsigned unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      text += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      text += static_cast<wchar_t>(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
  }
  return text;
}

bool HoldsLineEnd(const zelstr::CZelStrW& text) {
  for (int i = 0; i < text.Length(); ++i) {
    if (text.c_str()[i] == L'\r' || text.c_str()[i] == L'\n') return true;
  }
  return false;
}

bool HoldsLineEnd(const CXmlElement& element) {
  for (const CXmlAttribute& attribute : element.m_attList) {
    if (HoldsLineEnd(attribute.m_value)) return true;
  }
  for (const CXmlBaseObject* child : element.m_childList.m_list) {
    if (child->GetClassType() == xctElement) {
      if (HoldsLineEnd(*static_cast<const CXmlElement*>(child))) return true;
    } else if (HoldsLineEnd(static_cast<const CXmlTextObject*>(child)->GetText())) {
      return true;
    }
  }
  return false;
}

// Reads the units (which the reader's caller ends with a zero unit) both
// ways: the first fault, empty when none; taken tells whether the units'
// reader took them.
std::string Compare(std::u16string units, bool* taken = nullptr) {
  const int length = static_cast<int>(units.size());
  units.push_back(0);
  CXmlElement read(nullptr);
  bool referencedLineEnd = false;
  const bool plain = ReadPlainUtf16Fragment(read, units.data(), length, referencedLineEnd);
  if (taken) *taken = plain;
  if (!plain) return read.m_name.Length() == 0 && read.m_childList.m_list.size() == 0 ? "" : "element changed";
  const std::wstring text = kFragmentDeclaration + Decoded(units.substr(0, static_cast<std::size_t>(length)));
  CXmlElement parsed(nullptr);
  CParseErrorList errors;
  if (!ParseDeclaredFragment(parsed, zelstr::CZelStrW(text.data(), static_cast<int>(text.size())), &errors))
    return "the decoded text is no document";
  bool unitLineEnd = false;
  for (int i = 0; i < length; ++i) unitLineEnd |= units[i] == u'\r' || units[i] == u'\n';
  if (HoldsLineEnd(read) && !unitLineEnd && !referencedLineEnd) return "a referenced line end untold";
  return xmltest::difference::ElementDifference(read, parsed, "");
}

std::string Show(const std::u16string& units) {
  std::string shown;
  for (const char16_t unit : units) {
    shown += unit >= 0x20 && unit < 0x7F ? std::string(1, static_cast<char>(unit)) : "\\u" + std::to_string(unit);
  }
  return shown;
}

}  // namespace

TEST(Utf16FragmentReaderTest, TakesPlainFragmentsWithPairsLoneSurrogatesAndLineEnds) {
  const struct {
    std::u16string units;
    bool taken;
  } cases[] = {
      {u"<r/>", true},
      {u" <!--c--><r a='1' b=\"x&amp;&#65;&#x1F600;\">t&lt;&#67;<e/><![CDATA[<&]]></r><?p d?> ", true},
      {u"<ルート 属性=\"値😀\">テキスト😀<子/></ルート>", true},
      {u"<r a='\xD800' b='x\xDC00y'>\xDBFF<e>\xD83D</e>\xDE00\xD83D\xDE00</r>", true},
      {u"<r a='x\r\ny\rz\n'>a\r\nb\r\rc\n\r</r>\r\n", true},
      {u"<r a='&#13;&#10;'>&#xD;</r>", true},
      {u"<r>&#x0A;<![CDATA[\r\n]]></r>", true},
      {u"<r \xD83D\xDE00='1'/>", false},
      {u"<r\xD800/>", false},
      {u"<r>\xFFFE</r>", false},
      {u"<?xml version='1.0'?><r/>", false},
      {u"<!DOCTYPE r><r/>", false},
      {u"<r>&e;</r>", false},
      {u"<r></s>", false},
      {u"<r>", false},
      {u"", false},
  };
  for (const auto& c : cases) {
    bool taken = false;
    EXPECT_EQ("", Compare(c.units, &taken)) << Show(c.units);
    EXPECT_EQ(c.taken, taken) << Show(c.units);
  }
}

// Every cut, every deleted unit and every unit replaced by one that means
// something to a reader or to the decoding.
TEST(Utf16FragmentReaderTest, AgreesWithTheDecodedTextOnEveryVariant) {
  const std::u16string seeds[] = {
      u"<!-- c --><?pi data?>\n<r a=\"1\" b='x&amp;&#65;&#x42;y\r\n'>t&lt;&#67;&#68;<!--k-->&#69;<e/>"
      u"<![CDATA[<x>&\r]]>\r\n<f g=\"h\"\t>i</f ><?p?>&gt;&#10;</r>\n<!--after-->",
      u"<ルート 属性=\"値\xD83D\xDE00\">テキスト<子 x='&quot;'/>\xD83D\xDE00</ルート>",
      u"<ab abc='1' ab=\"2\"><abc/><ab/><a a='3'/><\xE1b \xE1='4' a='5'/><ab a='6'></ab><abc/></ab>",
      // Values long enough to be looked through several units at a time.
      u"<r a='0123456789abcdefghij' b=\"ABCDEFGHIJKLMNOP\u3042QRSTUVWXYZ\"/>",
  };
  const char16_t replacements[] = {u'<', u'>',    u'&',    u';',    u'"',    u'\'',   u'/',   u'-',
                                   u'?', u'!',    u']',    u' ',    u'x',    u'#',    u'=',   u'\r',
                                   u'\n', u'a',   0xFFFE,  0x3042,  0xD800,  0xDBFF,  0xDC00, 0xDFFF,
                                   0xFFFD, 0xB7};
  for (const std::u16string& seed : seeds) {
    bool taken = false;
    ASSERT_EQ("", Compare(seed, &taken));
    ASSERT_TRUE(taken) << Show(seed);
    parsetest::ForEachVariant(seed, replacements, [](const std::u16string& variant, std::size_t) {
      const std::string d = Compare(variant);
      if (!d.empty()) ADD_FAILURE() << d << " in " << Show(variant);
    });
  }
}
