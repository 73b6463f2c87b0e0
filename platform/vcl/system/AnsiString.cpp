/*
 * Implements the byte string on a std::string. A null pointer or a length of zero or less gives an
 * empty text, and the checked 1-based indexes are shifted down by one, so index 1 is the first
 * byte.
 */
#include "system/AnsiString.h"

#include <stdexcept>

namespace System {

AnsiString::AnsiString(const char* text) {
  if (text) m_Text = text;
}

AnsiString::AnsiString(const char* text, int length) {
  // Copies exactly length bytes, NULs included, so text must hold at least that many.
  if (text && length > 0) m_Text.assign(text, static_cast<std::size_t>(length));
}

AnsiString& AnsiString::SetLength(int length) {
  m_Text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return *this;
}

char AnsiString::operator[](int index) const {
  if (index < 1 || index > Length()) throw std::out_of_range("AnsiString::operator[]");
  return m_Text[static_cast<std::size_t>(index - 1)];
}

char& AnsiString::operator[](int index) {
  if (index < 1 || index > Length()) throw std::out_of_range("AnsiString::operator[]");
  return m_Text[static_cast<std::size_t>(index - 1)];
}

AnsiString& AnsiString::operator+=(const AnsiString& other) {
  m_Text += other.m_Text;
  return *this;
}

AnsiString operator+(const AnsiString& a, const AnsiString& b) {
  AnsiString result(a);
  result += b;
  return result;
}

}  // namespace System
