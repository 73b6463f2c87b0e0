#pragma once
// Wide text in a clipboard block as Windows keeps it: UTF-16 little-endian
// code units and one zero unit after them. Our wide text is UTF-32, so the
// conversion happens here, characters beyond U+FFFF as surrogate pairs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "clipbrd/TClipboard.h"

namespace Clipbrd {

// 2 × (code units) + 2 bytes. A wide character that is no Unicode scalar
// value (a surrogate or beyond U+10FFFF) becomes U+FFFD.
HGLOBAL MakeWideTextBlock(const wchar_t* text, std::size_t length);
// The size in bytes of the block MakeWideTextBlock makes of the text.
std::size_t WideTextBlockSize(const wchar_t* text, std::size_t length);
// Text converted as above, without the zero unit, for a writer that hands
// it over in many short runs: each run is converted as it comes, without
// being counted first, into room that only grows and whose bytes are not
// set before they are written. Clear keeps the room for the next text.
class TWideTextBuffer {
 public:
  // length units of text, NUL units included; std::length_error when
  // negative. Inline: a writer appends a run for every name and value.
  void Append(const wchar_t* text, int length) {
    // A character takes two units at most.
    if (length < 0 || static_cast<std::size_t>(length) > (m_capacity - m_size) / 4) MakeRoom(length);
    unsigned char* out = m_bytes.get() + m_size;
    for (int i = 0; i < length; ++i) {
      const auto c = static_cast<std::uint32_t>(text[i]);
      if (c < 0xD800) {
        out[0] = static_cast<unsigned char>(c & 0xFF);
        out[1] = static_cast<unsigned char>(c >> 8);
        out += 2;
      } else {
        out = PutOther(out, text[i]);
      }
    }
    m_size = static_cast<std::size_t>(out - m_bytes.get());
  }
  const unsigned char* Data() const { return m_bytes.get(); }
  std::size_t Size() const { return m_size; }
  void Clear() { m_size = 0; }

 private:
  void MakeRoom(int length);
  // A character from U+D800 on: one unit, a pair or U+FFFD.
  static unsigned char* PutOther(unsigned char* out, wchar_t c);

  std::unique_ptr<unsigned char[]> m_bytes;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};

// Why a block is not wide text.
enum class TWideTextFault { None, OddSize, NoTerminator };

// The text up to the first zero unit, never reading past the block's end;
// an unpaired surrogate becomes U+FFFD. A block of an odd size or without a
// zero unit is no such text: text is left empty.
TWideTextFault ReadWideTextBlock(const TGlobalBlock& block, std::wstring& text);
// The same in two steps, for a reader that decodes into a buffer of its
// own or reads the units themselves: the units before the first zero unit
// (at least as many as the characters they make) or the fault, lineEnd,
// where given, telling whether a CR or LF was among them; then the
// characters of those units written to out, their count answered.
TWideTextFault WideTextUnits(const TGlobalBlock& block, std::size_t& units, bool* lineEnd = nullptr);
std::size_t DecodeWideText(const TGlobalBlock& block, std::size_t units, wchar_t* out);

}  // namespace Clipbrd
