#pragma once
#include <climits>
#include <cstdlib>

#include "xml/dom/CXmlBaseObject.h"

namespace zx {

// One attribute: name and value (after reference expansion, without quotes).
class CXmlAttribute : public CXmlBaseObject {
 public:
  explicit CXmlAttribute(CXmlBaseObject* pParent = nullptr);
  CXmlAttribute(const CXmlAttribute& other);
  CXmlAttribute& operator=(const CXmlAttribute& other);
  ~CXmlAttribute() override;

  eXmlClassType GetClassType() const override;
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;

  // Both keep the interned equal text (name and value caches).
  void SetName(const zelstr::CZelStrW& name);
  void SetValue(const zelstr::CZelStrW& value);
  zelstr::CZelStrW GetName() const { return m_name; }
  zelstr::CZelStrW GetValue() const { return m_value; }

  zelstr::CZelStr ToString() const { return zelstr::CZelStr(m_value); }
  // strtol with base 0 ("0x" hexadecimal, leading 0 octal), clamped to the
  // 32-bit range as on a platform whose long is 32 bits.
  int ToInt() const {
    const long value = std::strtol(ToString().c_str(), nullptr, 0);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
  }
  double ToDouble() const { return std::atof(ToString().c_str()); }
  bool ToBool() const { return m_value == zelstr::CZelStrW(L"true"); }

  CXmlAttribute& FromString(const zelstr::CZelStr& value) {
    m_value = zelstr::CZelStrW(value);
    return *this;
  }
  // Decimal text.
  CXmlAttribute& FromInt(int value);
  // "%G": six significant digits, exponent only where needed.
  CXmlAttribute& FromDouble(double value) {
    m_value = zelstr::CZelStrW(zelstr::CZelStr(value));
    return *this;
  }
  CXmlAttribute& FromBool(bool value);

  zelstr::CZelStrW m_name;
  zelstr::CZelStrW m_value;
};

}  // namespace zx
