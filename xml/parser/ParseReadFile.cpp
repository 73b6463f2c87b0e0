// Reading a file's bytes and turning them into the reader's wide text.
#include <cstring>
#include <string>

#include "base/file/ZelFile.h"
#include "xml/parser/CParse.h"

namespace zx {

namespace {

// Code types named by the encoding of an XML declaration, after upper-casing.
bool CodeTypeOfName(const zelstr::CZelStr& name, zcc::eCodeType& type) {
  static const struct {
    const char* name;
    zcc::eCodeType type;
  } kNames[] = {
      {"SHIFT_JIS", zcc::ctShiftJIS}, {"EUC-JP", zcc::ctEucJp}, {"ISO-2022-JP", zcc::ctIso2022Jp},
      {"UTF-8", zcc::ctUtf8},         {"MS932", zcc::ctMS932},
  };
  for (const auto& entry : kNames) {
    if (name == zelstr::CZelStr(entry.name)) {
      type = entry.type;
      return true;
    }
  }
  return false;
}

// The file from its start up to and including the first '>'; false when the
// file ends before one.
bool ReadUpToFirstGreater(zelfile::CZelFile& file, std::string& out) {
  char block[256];
  for (;;) {
    const int got = file.ReadEx(block, sizeof block);
    if (got <= 0) return false;
    if (const void* gt = std::memchr(block, '>', static_cast<std::size_t>(got))) {
      out.append(block, static_cast<std::size_t>(static_cast<const char*>(gt) - block + 1));
      return true;
    }
    out.append(block, static_cast<std::size_t>(got));
  }
}

}  // namespace

bool CParse::CheckCodeType(const zelstr::CZelStr& path, bool& determined, zcc::eCodeType& type) {
  try {
    zelfile::CZelFile file;
    if (!file.CreateFileA(path.c_str(), zelfile::CZelFile::ReadShared)) return false;
    unsigned char head[4];
    if (!file.Read(head, 2)) return false;
    if (head[0] == 0xFE && head[1] == 0xFF) {
      determined = false;
      return true;
    }
    if (head[0] == 0xFF && head[1] == 0xFE) {
      determined = true;
      type = zcc::ctWide;
      return true;
    }
    if (!file.Read(head + 2, 2)) return false;
    // UCS-4 and UCS-2 without a mark, by where the "<" of the text stands;
    // only the little-endian forms can be read.
    static const unsigned char kUnreadable[][4] = {
        {0x00, 0x00, 0x00, 0x3C}, {0x00, 0x00, 0x3C, 0x00}, {0x00, 0x3C, 0x00, 0x00}, {0x00, 0x3C, 0x00, 0x3F}};
    static const unsigned char kUcs4Le[4] = {0x3C, 0x00, 0x00, 0x00};
    static const unsigned char kUcs2Le[4] = {0x3C, 0x00, 0x3F, 0x00};
    for (const auto& pattern : kUnreadable) {
      if (std::memcmp(head, pattern, 4) == 0) {
        determined = false;
        return true;
      }
    }
    if (std::memcmp(head, kUcs4Le, 4) == 0 || std::memcmp(head, kUcs2Le, 4) == 0) {
      determined = true;
      type = head[2] == 0x00 ? zcc::ctUcs4 : zcc::ctWide;
      return true;
    }
    if (std::memcmp(head, "<?xm", 4) != 0) {
      determined = false;
      return true;
    }

    // The encoding named in the declaration: encoding= and a quoted name,
    // no white space around the equals sign.
    if (!file.SeekToTop()) return false;
    std::string bytes;
    if (!ReadUpToFirstGreater(file, bytes)) return false;
    const zelstr::CZelStr declaration(bytes.data(), static_cast<int>(bytes.size()));
    const int at = declaration.Pos("encoding=");
    if (at < 0) return false;
    const char quote = declaration.c_str()[at + 9];
    if (quote != '"' && quote != '\'') return false;
    const int close = declaration.Pos(zelstr::CZelStr(quote), at + 10);
    if (close < 0) return false;
    zelstr::CZelStr name(declaration.c_str() + at + 10, close - (at + 10));
    name.Upper();
    determined = CodeTypeOfName(name, type);
    return true;
  } catch (...) {
    return false;
  }
}

CParseError::eError CParse::ReadFileText(const zelstr::CZelStr& path, zelstr::CZelStrW& text) {
  bool determined = false;
  zcc::eCodeType type = zcc::ctShiftJIS;
  if (!CheckCodeType(path, determined, type) || !determined) return CParseError::ERR_CODE_DETECT;
  zelstr::CZelStr bytes;
  bytes.LoadFromFile(path.c_str());
  const std::size_t byteCount = static_cast<std::size_t>(bytes.Length());
  // Our wide text is UTF-32, so the file is converted to UCS-4 (a UTF-16
  // file's surrogate pairs become whole code points).
  std::size_t size = 0;
  if (!GetBufSizeByByte(&size, byteCount, type, zcc::ctUcs4)) return CParseError::ERR_OUT_OF_MEMORY;
  const std::size_t units = size / sizeof(wchar_t);
  if (units > 0x7FFFFFFF) return CParseError::ERR_OUT_OF_MEMORY;
  zelstr::CZelStrW wide;
  if (units > 0) {
    wide.SetLength(static_cast<int>(units));
    std::size_t converted = units * sizeof(wchar_t);
    if (!ConvertTo(bytes.c_str(), byteCount, type, wide.GetBuffer(), &converted, zcc::ctUcs4))
      return CParseError::ERR_CODE_CONVERT;
  }
  TruncateAtNullChar(wide);
  text = wide;
  return CParseError::ERR_NONE;
}

}  // namespace zx
