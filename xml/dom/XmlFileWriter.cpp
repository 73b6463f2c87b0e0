#include "xml/dom/XmlFileWriter.h"

#include <climits>
#include <exception>
#include <vector>

#include "platform/cclib/ZelmoCCLIB.h"

namespace zx {

namespace {

// Our wide text is UTF-32, so the converter reads it as UCS-4.
const zcc::eCodeType kSourceType = zcc::ctUcs4;

bool SelectOutputType(const zelstr::CZelStrW& encodingName, zcc::eCodeType& type) {
  static const struct {
    const wchar_t* name;
    zcc::eCodeType type;
  } kEncodings[] = {
      {L"Shift_jis", zcc::ctShiftJIS},    {L"EUC-JP", zcc::ctEucJp},
      {L"ISO-2022-JP", zcc::ctIso2022Jp}, {L"ISO-10646-UCS-2", zcc::ctWide},
      {L"ISO-10646-UCS-4", zcc::ctUcs4},
  };
  for (const auto& encoding : kEncodings) {
    const zelstr::CZelStrW name(encoding.name);
    if (encodingName.Length() >= name.Length() && encodingName.Strnicmp(0, name, 0, name.Length()) == 0) {
      type = encoding.type;
      return true;
    }
  }
  return false;
}

}  // namespace

bool WriteXmlFile(const zelstr::CZelStr& path, const zelstr::CZelStrW& text,
                  const zelstr::CZelStrW& encodingName) {
  zcc::eCodeType outputType;
  if (!SelectOutputType(encodingName, outputType)) return false;
  const std::size_t srcBytes =
      static_cast<std::size_t>(text.Length()) * static_cast<std::size_t>(GetTermCharSize(kSourceType));
  std::size_t bufSize = 0;
  if (!GetBufSizeByByte(&bufSize, srcBytes, kSourceType, outputType)) return false;
  std::vector<char> bytes(bufSize, 0);
  // The converter reports the converted length; a U+0000 in the text is
  // written, not taken for the end.
  std::size_t converted = bufSize;
  if (!ConvertTo(text.c_str(), srcBytes, kSourceType, bytes.data(), &converted, outputType) ||
      converted > bufSize || converted > INT_MAX) {
    return false;
  }
  // The narrow string's save writes a file beside the target and renames it
  // over the target, so a failure leaves the old file whole.
  try {
    zelstr::CZelStr(bytes.data(), static_cast<int>(converted)).SaveToFile(path.c_str());
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace zx
