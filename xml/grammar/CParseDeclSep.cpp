/*
 * Reads one separator: a parameter-entity reference is kept and its replacement text parsed at
 * once as declarations; otherwise blanks are skipped, possibly none.
 */
#include "xml/grammar/CParseDeclSep.h"

#include "xml/grammar/CParseExtSubset.h"
#include "xml/grammar/CParseS.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseDeclSep::Interpreter(CParse& parser, int start, int& end) {
  m_isPEReference = false;
  CParsePEReference reference;
  if (reference.Interpreter(parser, start, end) && end != start) {
    m_isPEReference = true;
    m_reference = reference;
    // Its replacement text holds declarations of the subset.
    CParseExtSubset declarations;
    if (!parser.ParseParameterEntity(reference.m_name, declarations)) {
      // The reference itself was readable, but end still goes back to its start.
      end = start;
      return false;
    }
    return true;
  }
  end = CParseS::Skip(parser.GetSourceRef(), start);
  return true;
}

}  // namespace zx
