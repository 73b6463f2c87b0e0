#include "xml/dom/XmlFileWriter.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <vector>

#include "platform/cclib/ZelmoCCLIB.h"

namespace zx {

namespace {

// Our wide text is UTF-32, so the converter reads it as UCS-4.
const zcc::eCodeType kSourceType = zcc::ctUcs4;
// Characters converted and written at a time.
const std::size_t kPieceUnits = 256 * 1024;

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

// Converts units [0, count) of text into its own zero-filled buffer and
// hands the bytes to sink; false when the converter refuses.
bool ConvertPiece(const wchar_t* text, std::size_t count, zcc::eCodeType outputType, std::vector<char>& bytes,
                  const zelstr::TByteSink& sink) {
  const std::size_t srcBytes = count * static_cast<std::size_t>(GetTermCharSize(kSourceType));
  std::size_t bufSize = 0;
  if (!GetBufSizeByByte(&bufSize, srcBytes, kSourceType, outputType)) return false;
  bytes.assign(bufSize, 0);
  // The converter reports the converted length; a U+0000 in the text is
  // written, not taken for the end.
  std::size_t converted = bufSize;
  if (!ConvertTo(text, srcBytes, kSourceType, bytes.data(), &converted, outputType) || converted > bufSize ||
      converted > INT_MAX)
    return false;
  return sink(bytes.data(), converted);
}

// The text, or the rest of it, as pieces the converter takes apart.
bool ConvertText(const zelstr::CZelStrW& text, zcc::eCodeType outputType, std::vector<char>& bytes,
                 const zelstr::TByteSink& sink) {
  const std::size_t length = static_cast<std::size_t>(text.Length());
  // ISO-2022-JP carries its shift state from one character to the next:
  // it is converted whole. The other codes convert piece by piece, which
  // gives the same bytes without a buffer for all of them.
  if (outputType == zcc::ctIso2022Jp) return ConvertPiece(text.c_str(), length, outputType, bytes, sink);
  for (std::size_t start = 0; start < length;) {
    std::size_t end = std::min(length, start + kPieceUnits);
    // The converter drops a byte-order mark at the start of what it is
    // given; inside the text it must stay.
    while (end < length && text.c_str()[end] == 0xFEFF) ++end;
    if (!ConvertPiece(text.c_str() + start, end - start, outputType, bytes, sink)) return false;
    start = end;
  }
  return true;
}

// Codes whose bytes for a character depend on that character alone and
// that have no form for a byte-order mark, which the converter drops at the
// start of a piece: their texts may be split anywhere.
bool SplitsAnywhere(zcc::eCodeType type) { return type == zcc::ctShiftJIS || type == zcc::ctEucJp; }

}  // namespace

bool WriteXmlFile(const zelstr::CZelStr& path, const zelstr::CZelStrW& encodingName,
                  const std::function<void(CZelStringBuffer<zelstr::CZelStrW>& buf, const TXmlFlush& flush)>& produce) {
  zcc::eCodeType outputType;
  if (!SelectOutputType(encodingName, outputType)) return false;
  std::exception_ptr failure;
  bool written = false;
  // The narrow string's save writes a file beside the target and renames it
  // over the target, so a failure leaves the old file whole.
  try {
    written = zelstr::SaveBytesToFile(path.c_str(), [&](const zelstr::TByteSink& sink) {
      std::vector<char> bytes;
      CZelStringBuffer<zelstr::CZelStrW> buf;
      bool converted = true;
      const TXmlFlush flush = [&] {
        zelstr::CZelStrW& text = buf.ToString();
        if (!converted || !SplitsAnywhere(outputType) || text.Length() < static_cast<int>(kPieceUnits)) return;
        converted = ConvertPiece(text.c_str(), static_cast<std::size_t>(text.Length()), outputType, bytes, sink);
        text = zelstr::CZelStrW();
      };
      try {
        produce(buf, flush);
      } catch (...) {
        failure = std::current_exception();
        return false;
      }
      return converted && ConvertText(buf.ToString(), outputType, bytes, sink);
    });
  } catch (const std::exception&) {
    written = false;
  }
  if (failure) std::rethrow_exception(failure);
  return written;
}

}  // namespace zx
