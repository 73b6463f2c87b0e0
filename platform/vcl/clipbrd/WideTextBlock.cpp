#include "clipbrd/WideTextBlock.h"

namespace Clipbrd {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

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

// The text's units from out on; answers where they end.
unsigned char* PutText(unsigned char* out, const wchar_t* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    char32_t c = Scalar(text[i]);
    if (c > 0xFFFF) {
      c -= 0x10000;
      out = PutUnit(out, 0xD800 + static_cast<unsigned>(c >> 10));
      out = PutUnit(out, 0xDC00 + static_cast<unsigned>(c & 0x3FF));
    } else {
      out = PutUnit(out, static_cast<unsigned>(c));
    }
  }
  return out;
}

}  // namespace

std::size_t WideTextBlockSize(const wchar_t* text, std::size_t length) {
  std::size_t units = 1;
  for (std::size_t i = 0; i < length; ++i) units += Scalar(text[i]) > 0xFFFF ? 2 : 1;
  return 2 * units;
}

HGLOBAL MakeWideTextBlock(const wchar_t* text, std::size_t length) {
  auto block = std::make_unique<TGlobalBlock>(WideTextBlockSize(text, length));
  PutUnit(PutText(block->data(), text, length), 0);
  return block;
}

void AppendWideText(TGlobalBlock& block, const wchar_t* text, std::size_t length) {
  const std::size_t old = block.size();
  block.resize(old + WideTextBlockSize(text, length) - 2);
  PutText(block.data() + old, text, length);
}

TWideTextFault WideTextUnits(const TGlobalBlock& block, std::size_t& units) {
  units = 0;
  if (block.size() % 2 != 0) return TWideTextFault::OddSize;
  const std::size_t all = block.size() / 2;
  while (units < all && UnitAt(block.data(), units) != 0) ++units;
  if (units < all) return TWideTextFault::None;
  units = 0;
  return TWideTextFault::NoTerminator;
}

std::size_t DecodeWideText(const TGlobalBlock& block, std::size_t units, wchar_t* out) {
  const unsigned char* bytes = block.data();
  std::size_t length = 0;
  for (std::size_t i = 0; i < units; ++i) {
    const unsigned unit = UnitAt(bytes, i);
    if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(UnitAt(bytes, i + 1))) {
      out[length++] = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (UnitAt(bytes, i + 1) - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      out[length++] = static_cast<wchar_t>(kReplacement);
    } else {
      out[length++] = static_cast<wchar_t>(unit);
    }
  }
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
