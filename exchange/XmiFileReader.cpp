/*
 * Loads an XMI file in three steps, opening, reading as text and parsing from the buffer; a
 * failure in the first two becomes an otherwise empty document with one error, so callers check a
 * single error list.
 */
#include "exchange/XmiFileReader.h"

#include "base/file/ZelFile.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace TUML {

std::unique_ptr<zx::CXmlDocument> ReadXmiFile(const AnsiString& path) {
  auto failed = [](const zx::CParseError& error) {
    auto doc = std::make_unique<zx::CXmlDocument>(nullptr);
    doc->AddError(error);
    return doc;
  };
  zelfile::CZelFile file;
  if (!file.CreateFileA(path.c_str(), zelfile::CZelFile::ReadShared))
    return failed(zx::CParseError(zx::CParseError::ERR_FILE_OPEN, -1, -1, zelstr::CZelStrW(zelstr::CZelStr(path))));
  zelstr::CZelStrW text;
  const zx::CParseError::eError error = zx::CParse::ReadFileText(file, text);
  if (error != zx::CParseError::ERR_NONE) return failed(zx::CParseError(error));
  // Takes ownership of the parser's raw pointer; null passes through.
  return std::unique_ptr<zx::CXmlDocument>(zx::CParse::ParseForBuf(text));
}

}  // namespace TUML
