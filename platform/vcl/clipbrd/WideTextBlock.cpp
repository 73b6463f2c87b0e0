#include "clipbrd/WideTextBlock.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Clipbrd {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsSurrogate(unsigned unit) { return unit - 0xD800u < 0x800u; }

// Written through a pointer into a block sized once: a block holds millions
// of units, and a growth check per byte costs more than the conversion.
unsigned char* PutUnit(unsigned char* out, unsigned unit) {
  out[0] = static_cast<unsigned char>(unit & 0xFF);
  out[1] = static_cast<unsigned char>(unit >> 8);
  return out + 2;
}

unsigned UnitAt(const unsigned char* bytes, std::size_t i) { return unsigned(bytes[2 * i]) | (unsigned(bytes[2 * i + 1]) << 8); }

char32_t Scalar(wchar_t c) {
  const auto value = static_cast<char32_t>(c);
  return value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ? kReplacement : value;
}

// Texts are millions of characters, almost all of one unit: they go in
// groups of this many, each group tested and converted in loops without a
// branch, which the compiler turns into vector code.
constexpr std::size_t kGroup = 16;

// A unit as the block holds it (little-endian) from one as the machine
// holds it, and back.
constexpr bool kLittleEndianHost = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
std::uint16_t BlockOrder(std::uint16_t unit) { return kLittleEndianHost ? unit : __builtin_bswap16(unit); }

// Whether every character of the group is one unit as it is: below the
// surrogates or between them and U+FFFF.
bool AllOneUnit(const wchar_t* group) {
  unsigned other = 0;
  for (std::size_t k = 0; k < kGroup; ++k) {
    const auto c = static_cast<std::uint32_t>(group[k]);
    other |= (c - 0xD800u < 0x800u) | (c > 0xFFFFu);
  }
  return other == 0;
}

bool IsLineEnd(unsigned unit) { return unit == 0x0D || unit == 0x0A; }

// The character whose first unit is at i of the first units of the block;
// a pair moves i to its second unit.
wchar_t DecodeAt(const unsigned char* bytes, std::size_t units, std::size_t& i) {
  const unsigned unit = UnitAt(bytes, i);
  if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(UnitAt(bytes, i + 1))) {
    ++i;
    return static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (UnitAt(bytes, i) - 0xDC00));
  }
  if (IsSurrogate(unit)) return static_cast<wchar_t>(kReplacement);
  return static_cast<wchar_t>(unit);
}

// The character's units from out on; answers where they end.
unsigned char* PutChar(unsigned char* out, wchar_t ch) {
  char32_t c = Scalar(ch);
  if (c <= 0xFFFF) return PutUnit(out, static_cast<unsigned>(c));
  c -= 0x10000;
  out = PutUnit(out, 0xD800 + static_cast<unsigned>(c >> 10));
  return PutUnit(out, 0xDC00 + static_cast<unsigned>(c & 0x3FF));
}

// The text's units from out on; answers where they end.
unsigned char* PutText(unsigned char* out, const wchar_t* text, std::size_t length) {
  std::size_t i = 0;
  for (; i + kGroup <= length; i += kGroup) {
    if (!AllOneUnit(text + i)) {
      for (std::size_t k = 0; k < kGroup; ++k) out = PutChar(out, text[i + k]);
      continue;
    }
    std::uint16_t units[kGroup];
    for (std::size_t k = 0; k < kGroup; ++k) units[k] = BlockOrder(static_cast<std::uint16_t>(text[i + k]));
    std::memcpy(out, units, sizeof units);
    out += sizeof units;
  }
  for (; i < length; ++i) out = PutChar(out, text[i]);
  return out;
}

}  // namespace

std::size_t WideTextBlockSize(const wchar_t* text, std::size_t length) {
  // The pairs are the characters from U+10000 to U+10FFFF, counted a group at a time.
  const auto isPair = [](wchar_t c) { return static_cast<std::uint32_t>(c) - 0x10000u < 0x100000u; };
  std::size_t units = 1 + length;
  std::size_t i = 0;
  for (; i + kGroup <= length; i += kGroup) {
    std::uint32_t pairs = 0;
    for (std::size_t k = 0; k < kGroup; ++k) pairs += isPair(text[i + k]);
    units += pairs;
  }
  for (; i < length; ++i) units += isPair(text[i]);
  return 2 * units;
}

HGLOBAL MakeWideTextBlock(const wchar_t* text, std::size_t length) {
  auto block = std::make_unique<TGlobalBlock>(WideTextBlockSize(text, length));
  PutUnit(PutText(block->data(), text, length), 0);
  return block;
}

void TWideTextBuffer::MakeRoom(int length) {
  if (length < 0) throw std::length_error("TWideTextBuffer::Append");
  const std::size_t capacity = std::max(m_size + 4 * static_cast<std::size_t>(length), 2 * m_capacity);
  std::unique_ptr<unsigned char[]> bytes(new unsigned char[capacity]);
  if (m_size > 0) std::memcpy(bytes.get(), m_bytes.get(), m_size);
  m_bytes = std::move(bytes);
  m_capacity = capacity;
}

unsigned char* TWideTextBuffer::PutOther(unsigned char* out, wchar_t c) { return PutChar(out, c); }

TWideTextFault WideTextUnits(const TGlobalBlock& block, std::size_t& units, bool* lineEnd) {
  units = 0;
  if (block.size() % 2 != 0) return TWideTextFault::OddSize;
  const std::size_t all = block.size() / 2;
  const unsigned char* bytes = block.data();
  // Whether a CR or LF was met: one unit's bits per kind, joined.
  unsigned ends = 0;
#if defined(__SSE2__)
  // The block's order is the machine's here.
  const __m128i zero = _mm_setzero_si128();
  const __m128i cr = _mm_set1_epi16(0x0D);
  const __m128i lf = _mm_set1_epi16(0x0A);
  __m128i endsMet = zero;
  for (; units + 8 <= all; units += 8) {
    const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * units));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(group, zero)) != 0) break;
    endsMet = _mm_or_si128(endsMet, _mm_or_si128(_mm_cmpeq_epi16(group, cr), _mm_cmpeq_epi16(group, lf)));
  }
  ends = static_cast<unsigned>(_mm_movemask_epi8(endsMet));
#else
  for (; units + kGroup <= all; units += kGroup) {
    unsigned zero = 0;
    unsigned groupEnds = 0;
    for (std::size_t k = 0; k < kGroup; ++k) {
      const unsigned unit = UnitAt(bytes, units + k);
      zero |= unit == 0;
      groupEnds |= IsLineEnd(unit);
    }
    if (zero != 0) break;
    ends |= groupEnds;
  }
#endif
  for (; units < all && UnitAt(bytes, units) != 0; ++units) ends |= IsLineEnd(UnitAt(bytes, units));
  if (units < all) {
    if (lineEnd) *lineEnd = ends != 0;
    return TWideTextFault::None;
  }
  units = 0;
  return TWideTextFault::NoTerminator;
}

std::size_t DecodeWideText(const TGlobalBlock& block, std::size_t units, wchar_t* out) {
  const unsigned char* bytes = block.data();
  std::size_t length = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Eight units at a time. The block's order is the machine's here. A unit
  // plus 0x2800 wraps the surrogates onto 0 to 0x7FF, which a saturated
  // subtraction of 0x7FF leaves at zero.
  const __m128i zero = _mm_setzero_si128();
  const __m128i toZero = _mm_set1_epi16(0x2800);
  const __m128i lastSurrogate = _mm_set1_epi16(0x7FF);
  while (i + 8 <= units) {
    const __m128i group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * i));
    const __m128i surrogates =
        _mm_cmpeq_epi16(_mm_subs_epu16(_mm_add_epi16(group, toZero), lastSurrogate), zero);
    if (_mm_movemask_epi8(surrogates) != 0) {
      // One character at a time up to the group's end, a pair that starts
      // at its last unit taken whole.
      const std::size_t groupEnd = i + 8;
      for (; i < groupEnd; ++i) out[length++] = DecodeAt(bytes, units, i);
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + length), _mm_unpacklo_epi16(group, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + length + 4), _mm_unpackhi_epi16(group, zero));
    length += 8;
    i += 8;
  }
#else
  while (i + kGroup <= units) {
    std::uint16_t group[kGroup];
    std::memcpy(group, bytes + 2 * i, sizeof group);
    unsigned surrogates = 0;
    for (std::size_t k = 0; k < kGroup; ++k) {
      group[k] = BlockOrder(group[k]);
      surrogates |= IsSurrogate(group[k]);
    }
    if (surrogates != 0) {
      const std::size_t groupEnd = i + kGroup;
      for (; i < groupEnd; ++i) out[length++] = DecodeAt(bytes, units, i);
      continue;
    }
    for (std::size_t k = 0; k < kGroup; ++k) out[length + k] = static_cast<wchar_t>(group[k]);
    length += kGroup;
    i += kGroup;
  }
#endif
  // The last units one character at a time.
  for (; i < units; ++i) out[length++] = DecodeAt(bytes, units, i);
  return length;
}

TWideTextFault ReadWideTextBlock(const TGlobalBlock& block, std::wstring& text) {
  text.clear();
  std::size_t units = 0;
  const TWideTextFault fault = WideTextUnits(block, units);
  if (fault != TWideTextFault::None) return fault;
  text.resize(units);
  text.resize(DecodeWideText(block, units, text.data()));
  return TWideTextFault::None;
}

}  // namespace Clipbrd
