/*
 * Binds the escaping templates of XmlSource.h to the tree's own text buffer, so text built there
 * and text sent to another sink follow the same reference tables. Only the CDATA section, which
 * knows no references, is put together here.
 */
#include "xml/dom/XmlEscape.h"

#include "xml/dom/XmlSource.h"

namespace zx {

void AppendAttribute(TXmlStrBuf& buf, const zelstr::CZelStrW& name, const zelstr::CZelStrW& value) {
  AppendAttribute(buf, name, value.c_str(), value.Length());
}

void AppendAttribute(TXmlStrBuf& buf, const zelstr::CZelStrW& name, const wchar_t* value, int length) {
  source::AppendAttribute(buf, name, value, length);
}

void AppendCharData(TXmlStrBuf& buf, const zelstr::CZelStrW& text) {
  source::AppendEscaped(buf, text.c_str(), text.Length(),
                         [](wchar_t c) { return source::RefOf<source::kCharDataRefs>(c); });
}

void AppendCDSect(TXmlStrBuf& buf, const zelstr::CZelStrW& text) {
  static const wchar_t kEnd[] = L"]]>";
  buf.Append(L"<![CDATA[");
  const wchar_t* p = text.c_str();
  const int length = text.Length();
  int runStart = 0;
  // Stopping at i + 2 < length keeps the look-ahead inside the text. For "a]]>b" the match is at i
  // = 1: "a]]" goes out, runStart becomes 3, and ">b" follows in the second section.
  for (int i = 0; i + 2 < length; ++i) {
    if (p[i] == kEnd[0] && p[i + 1] == kEnd[1] && p[i + 2] == kEnd[2]) {
      // "]]" ends this section, '>' starts the next one.
      buf.Append(p + runStart, i + 2 - runStart);
      buf.Append(L"]]><![CDATA[");
      runStart = i + 2;
    }
  }
  buf.Append(p + runStart, length - runStart);
  buf.Append(kEnd);
}

}  // namespace zx
