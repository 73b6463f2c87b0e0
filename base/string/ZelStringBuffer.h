#pragma once
#include <algorithm>
#include <cstddef>
#include <list>
#include <stdexcept>

// Collects the pieces of a long text and joins them once, on demand.
// T is zelstr::CZelStr or zelstr::CZelStrW; appending shares the piece's
// buffer, so it copies no text.
template <typename T>
class CZelStringBuffer {
 public:
  void Append(const T& piece) { m_Pieces.push_back(piece); }

  // Joins the earlier result and every piece appended since into one text,
  // allocated once.
  T& ToString() {
    if (m_Pieces.empty()) return m_Result;
    m_Pieces.push_front(m_Result);
    std::size_t total = 0;
    for (const T& piece : m_Pieces) total += static_cast<std::size_t>(piece.Length());
    if (total > 0x7FFFFFFF) throw std::length_error("CZelStringBuffer::ToString");
    T joined;
    if (total > 0) {
      joined.SetLength(static_cast<int>(total));
      auto* dst = joined.GetBuffer();
      for (const T& piece : m_Pieces) {
        dst = std::copy(piece.c_str(), piece.c_str() + piece.Length(), dst);
      }
    }
    m_Pieces.clear();
    m_Result = joined;
    return m_Result;
  }

 private:
  std::list<T> m_Pieces;
  T m_Result;
};
