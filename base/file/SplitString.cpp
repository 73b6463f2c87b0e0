/*
 * Cuts a text at its separators, with one template behind the vector and deque overloads.
 */
#include "base/file/SplitString.h"

#include <stdexcept>

namespace zel {
namespace {

template <class Container>
void Split(Container& pieces, const zelstr::CZelStr& text, const zelstr::CZelStr& separator) {
  // The loop advances by the separator's length, so an empty one could leave it standing still.
  if (separator.Length() == 0) throw std::invalid_argument("SplitString()");
  int pos = 0;
  while (pos < text.Length()) {
    int found = text.Pos(separator, pos);
    if (found < 0) found = text.Length();
    // The last index is inclusive, so an empty piece is made separately. "a,,b" gives "a" (0 to
    // 0), an empty piece at 2, and "b" (3 to 3).
    pieces.push_back(found == pos ? zelstr::CZelStr() : zelstr::CZelStr(text, pos, found - 1));
    pos = found + separator.Length();
  }
}

}  // namespace

void SplitString(std::vector<zelstr::CZelStr>& pieces, const zelstr::CZelStr& text,
                 const zelstr::CZelStr& separator) {
  Split(pieces, text, separator);
}

void SplitString(std::deque<zelstr::CZelStr>& pieces, const zelstr::CZelStr& text,
                 const zelstr::CZelStr& separator) {
  Split(pieces, text, separator);
}

void SplitString(std::vector<zelstr::CZelStr>& pieces, const zelstr::CZelStr& text, const char* separator) {
  SplitString(pieces, text, zelstr::CZelStr(separator));
}

}  // namespace zel
