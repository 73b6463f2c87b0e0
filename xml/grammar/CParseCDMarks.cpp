// The two marks of a CDATA section.
#include "xml/grammar/CParseCDEnd.h"
#include "xml/grammar/CParseCDStart.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseCDStart::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kMark[] = L"<![CDATA[";
  // The mark is nine characters long. No error is added without it, as CParseCDSect then takes the
  // section as absent.
  end = MatchAt(parser.GetSourceRef(), start, kMark) ? start + 9 : start;
  return true;
}

bool CParseCDEnd::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kMark[] = L"]]>";
  // Here too absence adds no error; CParseCDSect turns it into one.
  end = MatchAt(parser.GetSourceRef(), start, kMark) ? start + 3 : start;
  return true;
}

}  // namespace zx
