#pragma once
#include "xml/dom/CXmlBaseObject.h"

namespace zx {

// The escaping rules of the writer, shared by every node's GetSource.

// name="value" with the seven attribute-value references (&, ", <, space,
// TAB, CR, LF); '>' and '\'' stay as they are.
void AppendAttribute(TXmlStrBuf& buf, const zelstr::CZelStrW& name, const zelstr::CZelStrW& value);
// The same with length units of value, NUL units included.
void AppendAttribute(TXmlStrBuf& buf, const zelstr::CZelStrW& name, const wchar_t* value, int length);
// Character data with '&', '<' and '>' written as references.
void AppendCharData(TXmlStrBuf& buf, const zelstr::CZelStrW& text);
// A whole CDATA section. A "]]>" inside the text closes the section after
// "]]" and opens a new one for '>', so the text reads back unchanged.
void AppendCDSect(TXmlStrBuf& buf, const zelstr::CZelStrW& text);

}  // namespace zx
