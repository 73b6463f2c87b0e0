#pragma once
#include "xml/grammar/ParseClassType.h"

namespace zx {

class CParse;

// Base of every grammar production. Interpreter matches the production at
// start in the parser's text and always writes end:
//   true, end == start: the production does not stand there (no error);
//   true, end > start:  it occupies start..end-1 and its fields hold it;
//   false:              it is malformed; errors were added and end is where
//                       the fault was found.
class CAbstractExpression {
 public:
  CAbstractExpression() {}
  CAbstractExpression(const CAbstractExpression&) {}
  CAbstractExpression& operator=(const CAbstractExpression&) { return *this; }
  virtual ~CAbstractExpression() {}

  virtual bool Interpreter(CParse& parser, int start, int& end) = 0;
  virtual eParseClassType GetClassType() const = 0;
};

}  // namespace zx
