// An attribute-list declaration and its attribute definitions.
#include <vector>

#include "xml/grammar/CParseAttlistDecl.h"
#include "xml/grammar/CParseName.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

bool CParseAttDef::Interpreter(CParse& parser, int start, int& end) {
  // Set before anything is read, so both early returns report absence and give back the blanks
  // already skipped. CParseAttlistDecl skips them again before its ">".
  end = start;
  int p = CParseS::Skip(parser.GetSourceRef(), start);
  if (p == start) return true;
  CParseName name;
  if (!TryAt(parser, name, p)) return true;
  m_name = name.GetName();
  // The chain stops at the first part that fails, and p then becomes the reported end.
  if (!RequireBlanks(parser, p) || !Require(parser, m_type, p, CParseError::ERR_NO_ATT_TYPE) ||
      !RequireBlanks(parser, p) || !Require(parser, m_default, p, CParseError::ERR_NO_DEFAULTDECL)) {
    end = p;
    return false;
  }
  end = p;
  return true;
}

bool CParseAttlistDecl::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"<!ATTLIST")) {
    end = start;
    return true;
  }
  int p = start + 9;
  CParseName name;
  if (!RequireBlanks(parser, p) || !Require(parser, name, p, CParseError::ERR_NO_ELEMENT_NAME)) {
    end = p;
    return false;
  }
  m_elementName = name.GetName();
  std::vector<CParseAttDef> defs;
  for (;;) {
    // A new node for each definition, so no type or default carries over from the one before.
    CParseAttDef def;
    if (!TryAt(parser, def, p)) break;
    defs.push_back(def);
  }
  AssignAll(m_defs, defs);
  p = CParseS::Skip(text, p);
  // The loop ends at the first definition TryAt does not accept; unless a ">" stands there after
  // blanks, the declaration fails.
  if (!MatchAt(text, p, L">")) return FailAt(parser, CParseError::ERR_ATTLISTDECL_NOT_CLOSED, p, end);
  end = p + 1;
  return true;
}

}  // namespace zx
