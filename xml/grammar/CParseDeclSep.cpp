#include "xml/grammar/CParseDeclSep.h"

#include "xml/grammar/CParseS.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseDeclSep::Interpreter(CParse& parser, int start, int& end) {
  m_isPEReference = false;
  CParsePEReference reference;
  if (reference.Interpreter(parser, start, end) && end != start) {
    m_isPEReference = true;
    m_reference = reference;
    return true;
  }
  end = CParseS::Skip(parser.GetSourceRef(), start);
  return true;
}

}  // namespace zx
