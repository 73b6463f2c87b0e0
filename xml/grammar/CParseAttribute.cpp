/*
 * Matches name, equals sign and quoted value in turn, with p as the running position. Only a
 * missing name means that no attribute stands here; after a name, whatever else is lacking is an
 * error.
 */
#include "xml/grammar/CParseAttribute.h"

#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParseS.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseCache.h"

namespace zx {

bool CParseAttribute::Interpreter(CParse& parser, int start, int& end) {
  CParseName name;
  int p;
  name.Interpreter(parser, start, p);
  if (p == start) {
    end = start;
    return true;
  }
  m_name = AttributeNameCache().Get(name.m_name);
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  p = CParseS::Skip(text, p);
  if (p >= text.Length() || text.c_str()[p] != L'=') {
    parser.AddError(CParseError::ERR_NO_ATT_EQUAL, p);
    end = p;
    return false;
  }
  p = CParseS::Skip(text, p + 1);
  // An absent value also returns true but leaves p where it was, so the position is compared as
  // well as the result.
  const int valueStart = p;
  if (!m_value.Interpreter(parser, p, p) || p == valueStart) {
    parser.AddError(CParseError::ERR_BAD_ATTVALUE, p);
    end = p;
    return false;
  }
  end = p;
  return true;
}

}  // namespace zx
