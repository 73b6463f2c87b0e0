#include "xml/grammar/CParseMiscList.h"

#include <vector>

#include "xml/parser/CParse.h"

namespace zx {

bool CParseMiscList::Interpreter(CParse& parser, int start, int& end) {
  const int length = parser.GetSourceRef().Length();
  // Gathered apart and appended in one block (the small vector reallocates
  // on every insertion).
  std::vector<CParseMisc> read;
  int p = start;
  while (p < length) {
    CParseMisc misc;
    int miscEnd;
    misc.Interpreter(parser, p, miscEnd);
    if (miscEnd == p) break;
    read.push_back(misc);
    p = miscEnd;
  }
  if (!read.empty()) {
    const unsigned old = m_list.size();
    m_list.resize(old + static_cast<unsigned>(read.size()), CParseMisc());
    for (unsigned i = 0; i < read.size(); ++i) m_list[old + i] = read[i];
  }
  end = p;
  return true;
}

}  // namespace zx
