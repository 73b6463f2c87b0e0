#include "xml/dom/CXmlAttribute.h"

#include <charconv>
#include <cwchar>

#include "xml/dom/XmlEscape.h"
#include "xml/parser/CParseCache.h"

namespace zx {

CXmlAttribute::CXmlAttribute(CXmlBaseObject* pParent) : CXmlBaseObject(pParent) {}

CXmlAttribute::CXmlAttribute(const CXmlAttribute& other)
    : CXmlBaseObject(other), m_name(other.m_name), m_value(other.m_value) {}

CXmlAttribute& CXmlAttribute::operator=(const CXmlAttribute& other) {
  CXmlBaseObject::operator=(other);
  m_name = other.m_name;
  m_value = other.m_value;
  return *this;
}

CXmlAttribute::~CXmlAttribute() {}

eXmlClassType CXmlAttribute::GetClassType() const { return xctAttribute; }

TXmlStrBuf& CXmlAttribute::GetSource(TXmlStrBuf& buf) const {
  zelstr::CZelStrW value = m_value;
  ApplyDocumentRetCode(value, "CXmlAttribute::GetSource");
  AppendAttribute(buf, m_name, value);
  return buf;
}

void CXmlAttribute::ConvertReturnCode(const zelstr::CZelStrW& retCode) {
  zelstr::CZelStrW value = m_value;
  RetCodeConvOrThrow(value, retCode, "CXmlAttribute::ConvertReturnCode");
  // A value the conversion left alone (most hold no line end) or whose line
  // ends are already the asked ones keeps its text, and the cache is not
  // searched for it.
  if (value.c_str() == m_value.c_str()) return;
  if (value.Length() == m_value.Length() &&
      std::wmemcmp(value.c_str(), m_value.c_str(), static_cast<std::size_t>(value.Length())) == 0)
    return;
  SetValue(value);
}

namespace {

// The texts of small numbers, made once and permanent: a stored diagram
// holds them by the thousand (kinds, flags, counts, small offsets), and a
// copy of a permanent text counts no reference.
constexpr int kSharedNumbers = 256;

}  // namespace

CXmlAttribute& CXmlAttribute::FromInt(int value) {
  static const zelstr::CZelStrW* const shared = [] {
    auto* texts = new zelstr::CZelStrW[kSharedNumbers];
    for (int n = 0; n < kSharedNumbers; ++n)
      texts[n] = zelstr::CZelStrW::Permanent(zelstr::CZelStrW(zelstr::CZelStr(n)).c_str());
    return texts;
  }();
  if (value >= 0 && value < kSharedNumbers) {
    m_value = shared[value];
    return *this;
  }
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  wchar_t wide[16];
  const int n = static_cast<int>(end - digits);
  for (int i = 0; i < n; ++i) wide[i] = static_cast<wchar_t>(digits[i]);
  m_value = zelstr::CZelStrW(wide, n);
  return *this;
}

CXmlAttribute& CXmlAttribute::FromBool(bool value) {
  static const zelstr::CZelStrW kTrue = zelstr::CZelStrW::Permanent(L"true");
  static const zelstr::CZelStrW kFalse = zelstr::CZelStrW::Permanent(L"false");
  m_value = value ? kTrue : kFalse;
  return *this;
}

void CXmlAttribute::SetName(const zelstr::CZelStrW& name) { m_name = AttributeNameCache().Get(name); }

void CXmlAttribute::SetValue(const zelstr::CZelStrW& value) { m_value = AttributeValueCache().Get(value); }

}  // namespace zx
