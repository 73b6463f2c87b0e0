/*
 * Appends markup to the caller's buffer as the calls arrive and keeps only a stack of the elements
 * still open. A start tag stays unfinished until the first child or the Close, which decides
 * between the short and the long form. Calls must nest: each Close ends the innermost element.
 */
#include "model/classes/TextItemWriter.h"

#include <cwchar>

#include "ui/property/PropertyTree.h"
#include "xml/dom/XmlEscape.h"

namespace TUML::ClassItem {

void CTextItemWriter::Open(const zelstr::CZelStrW& element) {
  // The parent's tag has to end before the child begins: Open(a), Open(b), Close, Close gives
  // "<a><b/></a>".
  Enter();
  m_buf.Append(L"<");
  m_buf.Append(element);
  m_open.push_back(COpen{&element, true});
}

void CTextItemWriter::Close() {
  const COpen open = m_open.back();
  m_open.pop_back();
  if (open.empty) {
    m_buf.Append(L"/>");
    return;
  }
  m_buf.Append(L"</");
  m_buf.Append(*open.element);
  m_buf.Append(L">");
}

void CTextItemWriter::Enter() {
  if (m_open.empty() || !m_open.back().empty) return;
  m_buf.Append(L">");
  m_open.back().empty = false;
}

void CTextItemWriter::Value(const wchar_t* key, const zelstr::CZelStrW& value) {
  const zel::proptree::CTreeNames& names = zel::proptree::TreeNames();
  OpenProperty(key);
  Open(names.value);
  m_buf.Append(L" ");
  // The attribute belongs in the start tag that Open left unfinished, so it is appended before
  // Close.
  zx::AppendAttribute(m_buf, names.data, value);
  Close();
  Close();
}

void CTextItemWriter::BeginList(const wchar_t* key) { OpenProperty(key); }

void CTextItemWriter::OpenProperty(const wchar_t* key) {
  const zel::proptree::CTreeNames& names = zel::proptree::TreeNames();
  Open(names.property);
  m_buf.Append(L" ");
  zx::AppendAttribute(m_buf, names.name, key, static_cast<int>(std::wcslen(key)));
}

void CTextItemWriter::BeginEntry() { Open(zel::proptree::TreeNames().value); }

}  // namespace TUML::ClassItem
