#pragma once
#include <deque>
#include <vector>

#include "base/string/ZelStr.h"

namespace zel {

// Appends the pieces of text between the separators (found multibyte-aware)
// to the container, which is not cleared first. Empty pieces are kept, except
// that a trailing separator gives no final piece and the empty text gives
// nothing. An empty separator throws std::invalid_argument "SplitString()".
void SplitString(std::vector<zelstr::CZelStr>& pieces, const zelstr::CZelStr& text,
                 const zelstr::CZelStr& separator);
void SplitString(std::deque<zelstr::CZelStr>& pieces, const zelstr::CZelStr& text,
                 const zelstr::CZelStr& separator);
// The same with the separator given as a literal ("::").
void SplitString(std::vector<zelstr::CZelStr>& pieces, const zelstr::CZelStr& text, const char* separator);

}  // namespace zel
