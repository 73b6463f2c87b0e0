/*
 * Gives the nodes of the tree their link to the parent and the handling of line ends. A node
 * reaches its document by climbing the parent chain, and the document's m_retCode decides the line
 * ends of the text written out. A detached node finds no document, so its text is left alone.
 */
#include "xml/dom/CXmlBaseObject.h"

#include <stdexcept>

#include "base/log/LogEntry.h"
#include "xml/dom/CXmlDocument.h"

namespace zx {

CXmlBaseObject::CXmlBaseObject(CXmlBaseObject* pParent) : m_pParent(pParent) {}

CXmlBaseObject::CXmlBaseObject(const CXmlBaseObject&) : m_pParent(nullptr) {}

CXmlBaseObject& CXmlBaseObject::operator=(const CXmlBaseObject&) { return *this; }

CXmlBaseObject::~CXmlBaseObject() {}

CXmlBaseObject* CXmlBaseObject::GetParent() const { return m_pParent; }

CXmlDocument* CXmlBaseObject::GetDocument() const {
  if (GetClassType() == xctDocument) {
    return static_cast<CXmlDocument*>(const_cast<CXmlBaseObject*>(this));
  }
  return m_pParent ? m_pParent->GetDocument() : nullptr;
}

namespace {

bool HasLineEnd(const zelstr::CZelStrW& text) {
  const wchar_t* s = text.c_str();
  const wchar_t* end = s + text.Length();
  for (; s != end; ++s) {
    if (*s == L'\r' || *s == L'\n') return true;
  }
  return false;
}

}  // namespace

bool CXmlBaseObject::RetCodeConv(zelstr::CZelStrW& text, const zelstr::CZelStrW& retCode) {
  try {
    // Most texts hold no line end: they keep their buffer, and only the
    // line-end text is checked.
    zelstr::CZelStrW none;
    (HasLineEnd(text) ? text : none).ConvRetCode(retCode.c_str());
  } catch (const std::exception& e) {
    // A line-end text without a Shift-JIS form is logged as empty.
    zelstr::CZelStr shown;
    // Making the text for the log can itself throw; swallowing that keeps the promise to report a
    // bad retCode by returning false.
    try {
      shown = zelstr::CZelStr(retCode);
    } catch (const std::exception&) {
    }
    zel::PutLogEntry(__FILE__, __LINE__, "CXmlBaseObject::RetCodeConv",
                     "引数が異常です。exception=%s , retcode='%s'", e.what(), shown.c_str());
    return false;
  }
  return true;
}

// A refusal leaves two log entries, the one from RetCodeConv with the cause and this one with the
// calling method.
void CXmlBaseObject::RetCodeConvOrThrow(zelstr::CZelStrW& text, const zelstr::CZelStrW& retCode,
                                        const char* func) {
  if (!RetCodeConv(text, retCode)) {
    zel::PutLogEntry(__FILE__, __LINE__, func, "改行コード変換に失敗");
    throw std::runtime_error(std::string(func) + " : 改行コード変換エラー");
  }
}

// Changes the text passed in, so the const GetSource methods hand over a copy of their member.
void CXmlBaseObject::ApplyDocumentRetCode(zelstr::CZelStrW& text, const char* func) const {
  if (const CXmlDocument* pDoc = GetDocument()) {
    RetCodeConvOrThrow(text, pDoc->m_retCode, func);
  }
}

}  // namespace zx
