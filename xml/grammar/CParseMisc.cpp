/*
 * Tries a comment, a processing instruction and white space in turn from the same start and keeps
 * the first that moves end; a failed attempt counts as absent and the next is tried.
 */
#include "xml/grammar/CParseMisc.h"

namespace zx {

bool CParseMisc::Interpreter(CParse& parser, int start, int& end) {
  CParseComment comment;
  if (comment.Interpreter(parser, start, end) && end != start) {
    m_kind = kindComment;
    m_comment = comment;
    return true;
  }
  CParsePI pi;
  if (pi.Interpreter(parser, start, end) && end != start) {
    m_kind = kindPI;
    m_pi = pi;
    return true;
  }
  CParseS s;
  if (s.Interpreter(parser, start, end) && end != start) {
    m_kind = kindS;
    m_s = s;
    return true;
  }
  end = start;
  return true;
}

}  // namespace zx
