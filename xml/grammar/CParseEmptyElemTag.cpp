#include "xml/grammar/CParseEmptyElemTag.h"

#include "xml/grammar/ParseTag.h"

namespace zx {

bool CParseEmptyElemTag::Interpreter(CParse& parser, int start, int& end) {
  switch (ReadTag(parser, start, end, m_name, m_attList)) {
    case tagFailed:
      return false;
    case tagEmpty:
      return true;
    default:  // no tag, or a start tag
      end = start;
      return true;
  }
}

}  // namespace zx
