#pragma once
// An element filled from an XML fragment in memory (CXmlElement's
// ParseFromMemory), for a reader that puts the fragment's declaration in
// front of its text itself: a text of many megabytes is then not copied
// once more to put it there.
#include "base/string/ZelStr.h"

namespace zx {

class CParseErrorList;
class CXmlElement;

// The declaration that goes in front of a fragment, and its length.
inline constexpr wchar_t kFragmentDeclaration[] = L"<?xml version=\"1.0\" encoding=\"ISO-10646-UCS-2\" ?>";
inline constexpr int kFragmentDeclarationLength = static_cast<int>(sizeof(kFragmentDeclaration) / sizeof(wchar_t)) - 1;

// ParseFromMemory of a fragment whose text already begins with
// kFragmentDeclaration; mayHoldCr false for a text known to hold no CR.
bool ParseDeclaredFragment(CXmlElement& element, const zelstr::CZelStrW& declaredXml, CParseErrorList* pErrList,
                           bool mayHoldCr = true);

// The element filled from a fragment of length UTF-16 units followed by a
// zero unit, read as they lie, when the fragment's decoded text is a plain
// document (see ReadPlainUtf16Body): ParseDeclaredFragment of that text
// would fill it so, without errors. False, the element as it was, for
// anything else: the text is then for ParseDeclaredFragment to read.
// referencedLineEnd tells whether a character reference gave a CR or LF.
bool ReadPlainUtf16Fragment(CXmlElement& element, const char16_t* units, int length, bool& referencedLineEnd);

}  // namespace zx
