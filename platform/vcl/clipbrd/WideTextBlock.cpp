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

TWideTextFault ReadWideTextBlock(const TGlobalBlock& block, std::wstring& text) {
  text.clear();
  if (block.size() % 2 != 0) return TWideTextFault::OddSize;
  const std::size_t units = block.size() / 2;
  const unsigned char* bytes = block.data();
  const auto unitAt = [bytes](std::size_t i) { return unsigned(bytes[2 * i]) | (unsigned(bytes[2 * i + 1]) << 8); };
  std::size_t end = 0;
  while (end < units && unitAt(end) != 0) ++end;
  if (end == units) return TWideTextFault::NoTerminator;
  // At most one character per unit; a pair makes one of two.
  text.resize(end);
  std::size_t length = 0;
  for (std::size_t i = 0; i < end; ++i) {
    const unsigned unit = unitAt(i);
    if (IsHighSurrogate(unit) && i + 1 < end && IsLowSurrogate(unitAt(i + 1))) {
      text[length++] = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      text[length++] = static_cast<wchar_t>(kReplacement);
    } else {
      text[length++] = static_cast<wchar_t>(unit);
    }
  }
  text.resize(length);
  return TWideTextFault::None;
}

}  // namespace Clipbrd
