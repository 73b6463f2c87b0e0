#pragma once
#include <string>

namespace System {

// The VCL string: Shift-JIS bytes with 1-based byte indexes. A string
// without text holds no data.
class AnsiString {
 public:
  AnsiString() = default;
  // A null pointer gives the empty string.
  AnsiString(const char* text);
  AnsiString(const char* text, int length);
  AnsiString(const AnsiString&) = default;
  AnsiString& operator=(const AnsiString&) = default;

  // Never null: "" when empty.
  const char* c_str() const { return m_Text.c_str(); }
  // Null when the string holds no data.
  const char* data() const { return m_Text.empty() ? nullptr : m_Text.data(); }
  int Length() const { return static_cast<int>(m_Text.size()); }
  bool IsEmpty() const { return m_Text.empty(); }
  // Cuts or extends with NUL bytes.
  AnsiString& SetLength(int length);

  // 1-based; an index outside 1..Length() throws std::out_of_range.
  char operator[](int index) const;
  char& operator[](int index);

  AnsiString& operator+=(const AnsiString& other);
  friend AnsiString operator+(const AnsiString& a, const AnsiString& b);
  // Byte order as unsigned values.
  friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.m_Text == b.m_Text; }
  friend bool operator!=(const AnsiString& a, const AnsiString& b) { return a.m_Text != b.m_Text; }
  friend bool operator<(const AnsiString& a, const AnsiString& b) { return a.m_Text < b.m_Text; }
  friend bool operator>(const AnsiString& a, const AnsiString& b) { return a.m_Text > b.m_Text; }
  friend bool operator<=(const AnsiString& a, const AnsiString& b) { return a.m_Text <= b.m_Text; }
  friend bool operator>=(const AnsiString& a, const AnsiString& b) { return a.m_Text >= b.m_Text; }

 private:
  std::string m_Text;
};

}  // namespace System

using System::AnsiString;
