#pragma once
#include <memory>

#include "system/AnsiString.h"

namespace zx {
class CXmlDocument;
}

namespace TUML {

// Reads an XMI file as the parser reads a file (regular files only, the
// encoding found from its first bytes) but parses its text as from memory:
// an import reads no external subset or entity the file names. Errors of
// opening and reading join the document's error list as the parser's do;
// null only when the parser gave no document.
std::unique_ptr<zx::CXmlDocument> ReadXmiFile(const AnsiString& path);

}  // namespace TUML
