#include "xml/grammar/ParseTag.h"

#include <vector>

#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParseS.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

eTagClose ReadTag(CParse& parser, int start, int& end, zelstr::CZelStrW& name,
                  zel::CSmallVector<CParseAttribute>& attributes) {
  static const wchar_t kEmptyClose[] = L"/>";
  name = zelstr::CZelStrW();
  attributes.resize(0, CParseAttribute());
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const int length = text.Length();
  if (start >= length || text.c_str()[start] != L'<') {
    end = start;
    return tagAbsent;
  }
  CParseName tagName;
  int p;
  tagName.Interpreter(parser, start + 1, p);
  if (p == start + 1) {
    end = start;
    return tagAbsent;
  }
  name = tagName.m_name;

  // Gathered apart and stored in one block: the small vector reallocates on
  // every insertion.
  std::vector<CParseAttribute> read;
  while (p < length) {
    const int afterSpace = CParseS::Skip(text, p);
    if (afterSpace == p) break;
    // Read in place, so the texts are not copied once more.
    read.emplace_back();
    CParseAttribute& attribute = read.back();
    int attributeEnd;
    if (!attribute.Interpreter(parser, afterSpace, attributeEnd) || attributeEnd == afterSpace) {
      read.pop_back();
      p = afterSpace;
      break;
    }
    p = attributeEnd;
    for (std::size_t i = 0; i + 1 < read.size(); ++i) {
      if (read[i].m_name == attribute.m_name) {
        parser.AddError(CParseError::ERR_DUPLICATE_ATT, p);
        end = p;
        return tagFailed;
      }
    }
  }
  if (!read.empty()) {
    attributes.resize(static_cast<unsigned>(read.size()), CParseAttribute());
    for (unsigned i = 0; i < read.size(); ++i) attributes[i] = read[i];
  }

  p = CParseS::Skip(text, p);
  if (MatchAt(text, p, kEmptyClose)) {
    end = p + 2;
    return tagEmpty;
  }
  if (p < length && text.c_str()[p] == L'>') {
    end = p + 1;
    return tagStart;
  }
  parser.AddError(p >= length ? CParseError::ERR_UNEXPECTED_END : CParseError::ERR_UNEXPECTED_CHAR, p);
  end = p;
  return tagFailed;
}

}  // namespace zx
