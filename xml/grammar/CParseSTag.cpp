/*
 * Turns ReadTag's result into a start-tag match; an empty-element tag counts as absent, with end
 * put back to start, though m_name and m_attList stay filled.
 */
#include "xml/grammar/CParseSTag.h"

#include "xml/grammar/ParseTag.h"
#include "xml/parser/CParseCache.h"

namespace zx {

bool CParseSTag::Interpreter(CParse& parser, int start, int& end) {
  switch (ReadTag(parser, start, end, m_name, m_attList)) {
    case tagFailed:
      return false;
    case tagStart:
      m_name = ElementNameCache().Get(m_name);
      return true;
    default:  // no tag, or an empty-element tag
      end = start;
      return true;
  }
}

}  // namespace zx
