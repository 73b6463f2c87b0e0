#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

// Collects the pieces of a long text in one growing string and hands it out
// on demand. T is zelstr::CZelStr or zelstr::CZelStrW.
template <typename T>
class CZelStringBuffer {
 public:
  using Unit = std::remove_const_t<std::remove_pointer_t<decltype(std::declval<const T&>().c_str())>>;

  void Append(const T& piece) { Append(piece.c_str(), piece.Length()); }
  // n units of text, NUL units included.
  void Append(const Unit* text, int n) {
    if (n < 0) throw std::length_error("CZelStringBuffer::Append");
    m_Result.AppendUnits(text, static_cast<std::size_t>(n));
  }
  // A text up to its first NUL.
  void Append(const Unit* text) { Append(text, static_cast<int>(std::char_traits<Unit>::length(text))); }

  // Everything appended so far.
  T& ToString() { return m_Result; }

 private:
  T m_Result;
};
