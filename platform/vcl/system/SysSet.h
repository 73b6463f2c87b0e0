/*
 * Holds a set of enumeration values as bits of one 64-bit word, so that union (+), difference (-),
 * intersection (*) and comparison are plain bit operations. The compile-time check on the range
 * keeps the bit of every value from minEl to maxEl within the word.
 */
#pragma once
#include <cstdint>

namespace System {

// The VCL's set of enumeration values (TShiftState, TAnchors, TFontStyles):
// `s << ssShift` adds, `s >> ssShift` removes, `s.Contains(ssShift)` tests.
template <class T, T minEl, T maxEl>
class Set {
  static_assert(static_cast<int>(maxEl) - static_cast<int>(minEl) < 64, "Set holds up to 64 values");

 public:
  Set() = default;

  Set& operator<<(T value) {
    m_Bits |= Bit(value);
    return *this;
  }
  Set& operator>>(T value) {
    m_Bits &= ~Bit(value);
    return *this;
  }
  bool Contains(T value) const { return (m_Bits & Bit(value)) != 0; }
  bool Empty() const { return m_Bits == 0; }
  Set& Clear() {
    m_Bits = 0;
    return *this;
  }

  friend Set operator+(Set a, const Set& b) {
    a.m_Bits |= b.m_Bits;
    return a;
  }
  friend Set operator-(Set a, const Set& b) {
    a.m_Bits &= ~b.m_Bits;
    return a;
  }
  friend Set operator*(Set a, const Set& b) {
    a.m_Bits &= b.m_Bits;
    return a;
  }
  friend bool operator==(const Set& a, const Set& b) { return a.m_Bits == b.m_Bits; }
  friend bool operator!=(const Set& a, const Set& b) { return a.m_Bits != b.m_Bits; }

 private:
  static std::uint64_t Bit(T value) {
    // Bits count from minEl: with minEl 3, value 5 is bit 2. A value below minEl would give a
    // negative shift, which is undefined.
    return std::uint64_t{1} << (static_cast<int>(value) - static_cast<int>(minEl));
  }
  std::uint64_t m_Bits = 0;
};

}  // namespace System

using System::Set;
