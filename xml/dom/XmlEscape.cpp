#include "xml/dom/XmlEscape.h"

namespace zx {

namespace {

typedef const wchar_t* (*TRefOf)(wchar_t c);

const wchar_t* AttValueRef(wchar_t c) {
  switch (c) {
    case L'&':
      return L"&#38;";
    case L'"':
      return L"&#34;";
    case L'<':
      return L"&#60;";
    case L' ':
      return L"&#32;";
    case L'\t':
      return L"&#9;";
    case L'\r':
      return L"&#13;";
    case L'\n':
      return L"&#10;";
    default:
      return nullptr;
  }
}

const wchar_t* CharDataRef(wchar_t c) {
  switch (c) {
    case L'&':
      return L"&#38;";
    case L'<':
      return L"&#60;";
    case L'>':
      return L"&#62;";
    default:
      return nullptr;
  }
}

// Appends text with the characters that have a reference replaced by it;
// the runs between them are copied in one piece each. The whole length counts,
// so a NUL unit inside the text does not end it.
void AppendEscaped(TXmlStrBuf& buf, const wchar_t* p, int length, TRefOf refOf) {
  int runStart = 0;
  for (int i = 0; i < length; ++i) {
    const wchar_t* ref = refOf(p[i]);
    if (!ref) continue;
    buf.Append(p + runStart, i - runStart);
    buf.Append(ref);
    runStart = i + 1;
  }
  buf.Append(p + runStart, length - runStart);
}

}  // namespace

void AppendAttribute(TXmlStrBuf& buf, const zelstr::CZelStrW& name, const zelstr::CZelStrW& value) {
  AppendAttribute(buf, name, value.c_str(), value.Length());
}

void AppendAttribute(TXmlStrBuf& buf, const zelstr::CZelStrW& name, const wchar_t* value, int length) {
  buf.Append(name);
  buf.Append(L"=\"");
  AppendEscaped(buf, value, length, AttValueRef);
  buf.Append(L"\"");
}

void AppendCharData(TXmlStrBuf& buf, const zelstr::CZelStrW& text) {
  AppendEscaped(buf, text.c_str(), text.Length(), CharDataRef);
}

void AppendCDSect(TXmlStrBuf& buf, const zelstr::CZelStrW& text) {
  static const wchar_t kEnd[] = L"]]>";
  buf.Append(L"<![CDATA[");
  const wchar_t* p = text.c_str();
  const int length = text.Length();
  int runStart = 0;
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
