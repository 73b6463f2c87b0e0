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

}  // namespace zx
