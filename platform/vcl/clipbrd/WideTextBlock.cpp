#include "clipbrd/WideTextBlock.h"

namespace Clipbrd {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void PutUnit(TGlobalBlock& block, unsigned unit) {
  block.push_back(static_cast<unsigned char>(unit & 0xFF));
  block.push_back(static_cast<unsigned char>(unit >> 8));
}

}  // namespace

HGLOBAL MakeWideTextBlock(const wchar_t* text, std::size_t length) {
  auto block = std::make_unique<TGlobalBlock>();
  block->reserve(2 * length + 2);
  for (std::size_t i = 0; i < length; ++i) {
    auto c = static_cast<char32_t>(text[i]);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c > 0xFFFF) {
      c -= 0x10000;
      PutUnit(*block, 0xD800 + static_cast<unsigned>(c >> 10));
      PutUnit(*block, 0xDC00 + static_cast<unsigned>(c & 0x3FF));
    } else {
      PutUnit(*block, static_cast<unsigned>(c));
    }
  }
  PutUnit(*block, 0);
  return block;
}

TWideTextFault ReadWideTextBlock(const TGlobalBlock& block, std::wstring& text) {
  text.clear();
  if (block.size() % 2 != 0) return TWideTextFault::OddSize;
  const std::size_t units = block.size() / 2;
  const auto unitAt = [&block](std::size_t i) { return unsigned(block[2 * i]) | (unsigned(block[2 * i + 1]) << 8); };
  std::size_t end = 0;
  while (end < units && unitAt(end) != 0) ++end;
  if (end == units) return TWideTextFault::NoTerminator;
  text.reserve(end);
  for (std::size_t i = 0; i < end; ++i) {
    const unsigned unit = unitAt(i);
    if (IsHighSurrogate(unit) && i + 1 < end && IsLowSurrogate(unitAt(i + 1))) {
      text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00)));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      text.push_back(static_cast<wchar_t>(kReplacement));
    } else {
      text.push_back(static_cast<wchar_t>(unit));
    }
  }
  return TWideTextFault::None;
}

}  // namespace Clipbrd
