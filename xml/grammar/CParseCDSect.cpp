/*
 * Reads a CDATA section by running start mark, data and end mark one after the other. Without the
 * start mark the section is absent.
 */
#include "xml/grammar/CParseCDSect.h"

#include "xml/grammar/CParseCDEnd.h"
#include "xml/grammar/CParseCDStart.h"
#include "xml/grammar/CParseCData.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseCDSect::Interpreter(CParse& parser, int start, int& end) {
  CParseCDStart mark;
  int p;
  mark.Interpreter(parser, start, p);
  if (p == start) {
    end = start;
    return true;
  }
  CParseCData data;
  int dataEnd;
  // If the data fails, p stays behind the start mark, where no "]]>" stands, so the test below
  // adds its own error too.
  if (data.Interpreter(parser, p, dataEnd)) p = dataEnd;
  CParseCDEnd endMark;
  int markEnd;
  endMark.Interpreter(parser, p, markEnd);
  if (markEnd == p) {
    parser.AddError(CParseError::ERR_CDSECT_NOT_CLOSED, p);
    end = p;
    return false;
  }
  m_cdata = data.m_cdata;
  end = markEnd;
  return true;
}

}  // namespace zx
