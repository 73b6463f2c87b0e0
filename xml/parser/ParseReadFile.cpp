// Reading a file's bytes and turning them into the reader's wide text.
#include <cstring>
#include <stdexcept>
#include <string>

#include "base/file/ZelFile.h"
#include "xml/parser/CParse.h"

namespace zx {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// The encoding name of an XML declaration at the start of text, which is
// ended by its first '>': 1 with the name, 0 when the text holds no
// declaration or the declaration names no encoding, -1 when the encoding's
// value is not closed. Bytes and wide text are read alike, so that a
// UTF-16 file's declaration can be checked after conversion.
template <class TChar>
int DeclaredEncoding(const TChar* text, std::size_t length, std::string& name) {
  static const char kOpen[] = "<?xml";
  static const char kKey[] = "encoding";
  if (length < 6 || !std::equal(kOpen, kOpen + 5, text) || !IsBlank(text[5])) return 0;
  std::size_t p = 5;
  for (; p + 8 <= length && text[p] != '>'; ++p) {
    if (IsBlank(text[p - 1]) && std::equal(kKey, kKey + 8, text + p)) break;
  }
  if (p + 8 > length || text[p] == '>') return 0;
  p += 8;
  while (p < length && IsBlank(text[p])) ++p;
  if (p >= length || text[p] != '=') return -1;
  ++p;
  while (p < length && IsBlank(text[p])) ++p;
  if (p >= length || (text[p] != '"' && text[p] != '\'')) return -1;
  const TChar quote = text[p++];
  name.clear();
  for (; p < length && text[p] != quote; ++p) {
    if (text[p] == '>' || static_cast<unsigned long>(text[p]) > 0x7E) return -1;
    name += static_cast<char>(text[p]);
  }
  return p < length ? 1 : -1;
}

// The code of an encoding name, compared without regard to case; the
// UTF-16 names are told by the byte order alone and are not listed.
bool CodeTypeOfName(std::string name, zcc::eCodeType& type) {
  static const struct {
    const char* name;
    zcc::eCodeType type;
  } kNames[] = {
      {"SHIFT_JIS", zcc::ctShiftJIS},   {"EUC-JP", zcc::ctEucJp},        {"ISO-2022-JP", zcc::ctIso2022Jp},
      {"UTF-8", zcc::ctUtf8},           {"MS932", zcc::ctMS932},         {"WINDOWS-31J", zcc::ctMS932},
      {"CP932", zcc::ctMS932},          {"ISO-8859-1", CParse::kLatin1}, {"ISO_8859-1", CParse::kLatin1},
      {"LATIN1", CParse::kLatin1},      {"US-ASCII", CParse::kAscii},    {"ASCII", CParse::kAscii},
  };
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (const auto& entry : kNames) {
    if (name == entry.name) {
      type = entry.type;
      return true;
    }
  }
  return false;
}

// Up to size bytes from the file's current position.
int ReadSome(zelfile::CZelFile& file, char* buffer, int size) {
  int got = 0;
  while (got < size) {
    const int n = file.ReadEx(buffer + got, size - got);
    if (n <= 0) break;
    got += n;
  }
  return got;
}

// The file from its current position up to and including the first '>',
// or up to its end.
void ReadUpToFirstGreater(zelfile::CZelFile& file, std::string& out) {
  char block[256];
  for (;;) {
    const int got = file.ReadEx(block, sizeof block);
    if (got <= 0) return;
    if (const void* gt = std::memchr(block, '>', static_cast<std::size_t>(got))) {
      out.append(block, static_cast<std::size_t>(static_cast<const char*>(gt) - block + 1));
      return;
    }
    out.append(block, static_cast<std::size_t>(got));
  }
}

// Bytes of one byte each, as ISO-8859-1 or US-ASCII: false for a byte that
// US-ASCII lacks.
bool WidenBytes(const zelstr::CZelStr& bytes, bool ascii, zelstr::CZelStrW& wide) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes.c_str());
  const int length = bytes.Length();
  wide.SetLength(length);
  wchar_t* out = wide.GetBuffer();
  for (int i = 0; i < length; ++i) {
    if (ascii && s[i] > 0x7F) return false;
    out[i] = s[i];
  }
  return true;
}

// CheckCodeType on a file that is open, from its start.
bool CheckCodeTypeOfFile(zelfile::CZelFile& file, bool& determined, zcc::eCodeType& type) {
  try {
    char bytes[4] = {};
    const int got = ReadSome(file, bytes, 4);
    const unsigned char* head = reinterpret_cast<const unsigned char*>(bytes);
    determined = true;
    // Byte-order marks, then the patterns of "<?" in the wide codes.
    if (got >= 2 && head[0] == 0xFE && head[1] == 0xFF) {
      type = CParse::kUtf16Be;
      return true;
    }
    if (got >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
      type = zcc::ctWide;
      return true;
    }
    static const unsigned char kUcs4LePattern[4] = {0x3C, 0x00, 0x00, 0x00};
    static const unsigned char kUtf16LePattern[4] = {0x3C, 0x00, 0x3F, 0x00};
    static const unsigned char kUtf16BePattern[4] = {0x00, 0x3C, 0x00, 0x3F};
    if (got == 4 && std::memcmp(head, kUcs4LePattern, 4) == 0) {
      type = zcc::ctUcs4;
      return true;
    }
    if (got == 4 && (std::memcmp(head, kUtf16LePattern, 4) == 0 || std::memcmp(head, kUtf16BePattern, 4) == 0)) {
      type = head[0] == 0x00 ? CParse::kUtf16Be : zcc::ctWide;
      return true;
    }
    // Other orders of the wide codes cannot be read.
    if (std::memchr(head, 0, static_cast<std::size_t>(got))) {
      determined = false;
      return true;
    }

    // A byte code: UTF-8 unless the declaration names another; after a
    // UTF-8 mark it may name only UTF-8.
    const bool utf8Mark = got >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF;
    if (!file.SeekToTop()) return false;
    std::string declaration;
    ReadUpToFirstGreater(file, declaration);
    const std::size_t skip = utf8Mark ? 3 : 0;
    std::string name;
    zcc::eCodeType named = zcc::ctUtf8;
    const int found = DeclaredEncoding(declaration.data() + skip, declaration.size() - skip, name);
    if (found < 0) return false;
    if (found > 0) determined = CodeTypeOfName(name, named) && (!utf8Mark || named == zcc::ctUtf8);
    if (determined) type = named;
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool CParse::CheckCodeType(const zelstr::CZelStr& path, bool& determined, zcc::eCodeType& type) {
  zelfile::CZelFile file;
  return file.CreateFileA(path.c_str(), zelfile::CZelFile::ReadShared) && CheckCodeTypeOfFile(file, determined, type);
}

CParseError::eError CParse::ReadFileText(zelfile::CZelFile& file, zelstr::CZelStrW& text) {
  bool determined = false;
  zcc::eCodeType type = zcc::ctShiftJIS;
  if (!CheckCodeTypeOfFile(file, determined, type) || !determined) return CParseError::ERR_CODE_DETECT;
  // Read through the same descriptor: the file checked is the file read.
  if (!file.SeekToTop()) throw std::runtime_error("CParse::ReadFileText");
  zelstr::CZelStr bytes;
  bytes.LoadFromFile(file);
  zelstr::CZelStrW wide;
  if (type == kLatin1 || type == kAscii) {
    if (!WidenBytes(bytes, type == kAscii, wide)) return CParseError::ERR_CODE_CONVERT;
  } else {
    if (type == kUtf16Be) {
      // Swapped into the library's little-endian UTF-16.
      char* s = bytes.GetBuffer();
      for (int i = 0; i + 1 < bytes.Length(); i += 2) std::swap(s[i], s[i + 1]);
      type = zcc::ctWide;
    }
    const std::size_t byteCount = static_cast<std::size_t>(bytes.Length());
    // Our wide text is UTF-32, so the file is converted to UCS-4 (a UTF-16
    // file's surrogate pairs become whole code points).
    std::size_t size = 0;
    if (!GetBufSizeByByte(&size, byteCount, type, zcc::ctUcs4)) return CParseError::ERR_OUT_OF_MEMORY;
    const std::size_t units = size / sizeof(wchar_t);
    if (units > 0x7FFFFFFF) return CParseError::ERR_OUT_OF_MEMORY;
    if (units > 0) {
      // Written by the conversion alone; its count says where the text ends.
      wchar_t* out = wide.SetLengthUnfilled(static_cast<int>(units));
      std::size_t converted = units * sizeof(wchar_t);
      if (!ConvertTo(bytes.c_str(), byteCount, type, out, &converted, zcc::ctUcs4))
        return CParseError::ERR_CODE_CONVERT;
      wide.SetLength(static_cast<int>(converted / sizeof(wchar_t)));
    }
  }
  TruncateAtNullChar(wide);
  // The mark is no part of the text.
  if (wide.Length() > 0 && wide.c_str()[0] == 0xFEFF) wide = zelstr::CZelStrW(wide.c_str() + 1, wide.Length() - 1);
  // A wide file may not name a byte code in its declaration.
  std::string name;
  zcc::eCodeType named;
  if ((type == zcc::ctWide || type == zcc::ctUcs4) &&
      DeclaredEncoding(wide.c_str(), static_cast<std::size_t>(wide.Length()), name) > 0 && CodeTypeOfName(name, named))
    return CParseError::ERR_CODE_DETECT;
  text = wide;
  return CParseError::ERR_NONE;
}

}  // namespace zx
