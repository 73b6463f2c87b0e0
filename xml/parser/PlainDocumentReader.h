#pragma once
#include "base/string/ZelStr.h"

namespace zx {

class CXmlDocument;

// Builds the tree of a plain document in one pass over its (line-end
// normalised) text: an XML declaration, elements, attributes, character data,
// character references, the five predefined entities, CDATA sections,
// comments and processing instructions. True when the whole text was such a
// document without a fault; the tree in doc is then the one the grammar
// reader builds. False on anything else (a document type, another entity,
// any fault): doc is then half built and must be thrown away, and the
// grammar reader decides what the text is.
bool ReadPlainDocument(const zelstr::CZelStrW& text, CXmlDocument& doc);
// The same for a document without an XML declaration in length UTF-16 units
// (as they are in memory), followed by a zero unit: true when the wide text
// of their decoding (a pair one character, an unpaired surrogate U+FFFD),
// its line ends normalised, is such a document, the tree then as
// ReadPlainDocument builds it of that text. referencedLineEnd tells whether
// a character reference gave a CR or LF.
bool ReadPlainUtf16Body(const char16_t* units, int length, CXmlDocument& doc, bool& referencedLineEnd);

}  // namespace zx
