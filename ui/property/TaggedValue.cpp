/*
 * Holds a value as text beside the name of its type and converts the text on request. The type
 * decides which reader may be called: ToInt and ToColor check it first and throw, while ToString
 * hands out the text for any type.
 */
#include "ui/property/TaggedValue.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace TUML {

namespace {

// C atol on a platform whose long has 32 bits.
int ReadDecimal(const AnsiString& text) {
  // strtol skips leading blanks and stops at the first character that is no digit: "12px" gives
  // 12, "abc" and an empty text give 0. Where long has 64 bits, "3000000000" arrives whole and is
  // cut to INT_MAX below.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

const AnsiString& CTaggedValue::TypeString() {
  static const AnsiString type("String");
  return type;
}

const AnsiString& CTaggedValue::TypeInt() {
  static const AnsiString type("int");
  return type;
}

const AnsiString& CTaggedValue::TypeColor() {
  static const AnsiString type("Color");
  return type;
}

CTaggedValue::CTaggedValue() : m_type(TypeString()) {}

CTaggedValue::CTaggedValue(const CTaggedValue& other) = default;

CTaggedValue& CTaggedValue::operator=(const CTaggedValue& other) = default;

void CTaggedValue::SetType(const AnsiString& type) {
  // Checked before the assignment, so a refused name leaves the object as it was.
  if (type != TypeString() && type != TypeInt() && type != TypeColor())
    throw std::invalid_argument("CTaggedValue::SetType : typeは不明な型です");
  m_type = type;
}

void CTaggedValue::SetValue(const AnsiString& value) { m_value = value; }

AnsiString CTaggedValue::ToString() const { return m_value; }

int CTaggedValue::ToInt() const {
  if (m_type != TypeInt()) throw std::runtime_error("CTaggedValue::ToInt : 型エラー");
  return ReadDecimal(m_value);
}

Graphics::TColor CTaggedValue::ToColor() const {
  if (m_type != TypeColor()) throw std::runtime_error("CTaggedValue::ToColor : 型エラー");
  // The colour is stored as a decimal number too: "255" reads as 255, but "0xFF" stops at the x
  // and reads as 0.
  return static_cast<Graphics::TColor>(ReadDecimal(m_value));
}

bool CTaggedValue::operator==(const CTaggedValue& other) const {
  return m_type == other.m_type && m_value == other.m_value;
}

bool CTaggedValue::operator>(const CTaggedValue& other) const {
  // Values of one type compare as text, not as numbers, so "9" is greater than "10".
  return m_type == other.m_type ? m_value > other.m_value : m_type > other.m_type;
}

bool CTaggedValue::operator>=(const CTaggedValue& other) const { return *this == other || *this > other; }

bool CTaggedValue::operator<(const CTaggedValue& other) const { return !(*this >= other); }

bool CTaggedValue::operator<=(const CTaggedValue& other) const { return !(*this > other); }

}  // namespace TUML
