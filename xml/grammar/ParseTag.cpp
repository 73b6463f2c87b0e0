#include "xml/grammar/ParseTag.h"

#include <cwchar>
#include <string>
#include <unordered_set>
#include <vector>

#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParseS.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

namespace {

const std::size_t kFewAttributes = 8;

std::wstring Key(const zelstr::CZelStrW& name) {
  return std::wstring(name.c_str(), static_cast<std::size_t>(name.Length()));
}

// Whether the last attribute read has the name of an earlier one.
bool IsDuplicate(const std::vector<CParseAttribute>& read, std::unordered_set<std::wstring>& names) {
  const zelstr::CZelStrW& name = read.back().m_name;
  if (read.size() <= kFewAttributes) {
    for (std::size_t i = 0; i + 1 < read.size(); ++i) {
      const zelstr::CZelStrW& other = read[i].m_name;
      if (other.Length() == name.Length() &&
          std::wmemcmp(other.c_str(), name.c_str(), static_cast<std::size_t>(name.Length())) == 0)
        return true;
    }
    return false;
  }
  if (names.empty())
    for (std::size_t i = 0; i + 1 < read.size(); ++i) names.insert(Key(read[i].m_name));
  return !names.insert(Key(name)).second;
}

}  // namespace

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
  // every insertion. Room for the usual few from the start.
  std::vector<CParseAttribute> read;
  read.reserve(kFewAttributes);
  // Names seen so far, once there are many: a tag with many attributes is
  // checked in linear time, one with a few without building the set.
  std::unordered_set<std::wstring> names;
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
    if (IsDuplicate(read, names)) {
      parser.AddError(CParseError::ERR_DUPLICATE_ATT, p);
      end = p;
      return tagFailed;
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
