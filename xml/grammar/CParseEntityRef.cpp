/*
 * Reads a general entity reference and keeps its name. Text without "&" at start counts as absent;
 * after "&" a missing name or ";" is an error, and m_name changes only on a full match.
 */
#include "xml/grammar/CParseEntityRef.h"

#include "xml/grammar/CParseName.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseEntityRef::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const int length = text.Length();
  if (start >= length || text.c_str()[start] != L'&') {
    end = start;
    return true;
  }
  int p = start + 1;
  if (p >= length) {
    parser.AddError(CParseError::ERR_UNEXPECTED_END, p);
    end = p;
    return false;
  }
  CParseName name;
  int nameEnd;
  name.Interpreter(parser, p, nameEnd);
  if (nameEnd == p) {
    parser.AddError(CParseError::ERR_NO_ENTITY_NAME, p);
    end = p;
    return false;
  }
  p = nameEnd;
  // Tells a text that ends too early from a wrong character: "&x" gives ERR_UNEXPECTED_END at 2,
  // "&x y" ERR_NO_ENTITY_END at 2.
  if (p >= length) {
    parser.AddError(CParseError::ERR_UNEXPECTED_END, p);
    end = p;
    return false;
  }
  if (text.c_str()[p] != L';') {
    parser.AddError(CParseError::ERR_NO_ENTITY_END, p);
    end = p;
    return false;
  }
  m_name = name.m_name;
  end = p + 1;
  return true;
}

}  // namespace zx
