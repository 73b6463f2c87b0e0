/*
 * Reads the group in one forward pass: a mismatch up to "#PCDATA" means absent, but after it
 * anything unexpected is an error.
 */
#include "xml/grammar/CParseMixed.h"

#include <vector>

#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

bool CParseMixed::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  end = start;
  if (!MatchAt(text, start, L"(")) return true;
  int p = CParseS::Skip(text, start + 1);
  if (!MatchAt(text, p, L"#PCDATA")) return true;
  p = CParseS::Skip(text, p + 7);
  if (MatchAt(text, p, L")*")) {
    end = p + 2;
    return true;
  }
  if (MatchAt(text, p, L")")) {
    end = p + 1;
    return true;
  }
  std::vector<CParseName> names;
  for (;;) {
    p = CParseS::Skip(text, p);
    // With names the star is required: in (#PCDATA|a) the ')' after a matches neither ")*" nor
    // "|", so the group fails there.
    if (MatchAt(text, p, L")*")) break;
    if (!MatchAt(text, p, L"|")) return FailAt(parser, CParseError::ERR_UNEXPECTED_CHAR, p, end);
    p = CParseS::Skip(text, p + 1);
    CParseName name;
    name.Interpreter(parser, p, p);
    names.push_back(name);
  }
  AssignAll(m_names, names);
  end = p + 2;
  return true;
}

}  // namespace zx
