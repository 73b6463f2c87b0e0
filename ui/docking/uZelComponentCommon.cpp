/*
 * Turns bytes into hexadecimal text and back, and uses that to keep a dock site's size and docking
 * layout in one string. Writing puts two padded sizes before the hex of the manager's stream;
 * reading cuts the text at the same offsets, decodes the rest into a memory stream, and restores
 * the size before the layout.
 */
#include "ui/docking/uZelComponentCommon.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "SysUtils.h"
#include "base/log/LogEntry.h"

namespace TUML {
namespace {

// Two sizes of eight digits and a percent sign each: 2 * 9 = 18 characters.
constexpr int kSizesLength = 18;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// 640 becomes "00000640%"; the zero padding keeps the reader's offsets fixed.
AnsiString SizeText(int size) {
  char text[32];
  std::snprintf(text, sizeof text, "%08d%%", size);
  return text;
}

}  // namespace

AnsiString BinaryToHex(const void* data, int size) {
  static const char kDigits[] = "0123456789abcdef";
  if (size <= 0) return AnsiString();
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::string text(static_cast<std::size_t>(size) * 2, '0');
  for (int i = 0; i < size; ++i) {
    text[static_cast<std::size_t>(i) * 2] = kDigits[bytes[i] >> 4];
    text[static_cast<std::size_t>(i) * 2 + 1] = kDigits[bytes[i] & 0x0f];
  }
  return AnsiString(text.data(), static_cast<int>(text.size()));
}

void HexToBinary(AnsiString hex, TStream* s) {
  if (!s) {
    zel::PutLogEntry(__FILE__, __LINE__, "HexToBinary", "s==NULL");
    throw std::invalid_argument("s==NULL");
  }
  // The text comes from a settings file a user may have edited: a half
  // decoded text would give a stream that is wrong from some byte on.
  const char* text = hex.c_str();
  const int length = hex.Length();
  if (length % 2 != 0) throw ERangeError();
  for (int i = 0; i < length; ++i)
    if (HexDigit(text[i]) < 0) throw ERangeError();
  std::string bytes(static_cast<std::size_t>(length / 2), '\0');
  // The first digit is the high half: "3f" gives 3 << 4 | 15 = 63.
  for (int i = 0; i < length / 2; ++i)
    bytes[static_cast<std::size_t>(i)] = static_cast<char>(HexDigit(text[2 * i]) << 4 | HexDigit(text[2 * i + 1]));
  if (!bytes.empty()) s->WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

void WriteDockSiteInfo(TWinControl* site, IDockManager* manager, AnsiString* data) {
  if (!data) throw std::invalid_argument("WriteDockSiteInfo : 引数dataがNULLです");
  const AnsiString sizes = SizeText(site->GetWidth()) + SizeText(site->GetHeight());
  TMemoryStream layout;
  manager->SaveToStream(&layout);
  *data = sizes + BinaryToHex(layout.GetMemory(), static_cast<int>(layout.GetSize()));
}

void ReadDockSiteInfo(TWinControl* site, IDockManager* manager, AnsiString data) {
  if (data.Length() < kSizesLength) throw std::invalid_argument("引数dataの内容が不正です");
  const std::string text(data.c_str(), static_cast<std::size_t>(data.Length()));
  const int width = StrToInt(AnsiString(text.substr(0, 8).c_str()));
  // The first percent sign stands at position 8, so the height starts at 9.
  const int height = StrToInt(AnsiString(text.substr(9, 8).c_str()));
  TMemoryStream layout;
  HexToBinary(AnsiString(text.data() + kSizesLength, data.Length() - kSizesLength), &layout);
  // Decoding leaves the position behind the last byte written; the manager has to read from the
  // start.
  layout.SetPosition(0);
  site->SetWidth(width);
  site->SetHeight(height);
  manager->LoadFromStream(&layout);
  // Its docked controls are laid out again only when its size changes.
  site->SetWidth(width + 1);
  site->SetWidth(width - 1);
  site->SetWidth(width);
  site->SetHeight(height + 1);
  site->SetHeight(height - 1);
  site->SetHeight(height);
}

}  // namespace TUML
