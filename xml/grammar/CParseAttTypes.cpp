// The attribute types of an attribute definition.
#include <vector>

#include "xml/grammar/CParseAttType.h"
#include "xml/grammar/CParseNmtoken.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"
#include "xml/parser/CParseCache.h"

namespace zx {

namespace {

// S? item (S? "|" S? item)* S? ")" from p, just after "(": true with p after
// ")", else the item's missing code or error 41 at p.
template <class TItem>
bool ReadAlternatives(CParse& parser, int& p, CParseError::eError missingItem, std::vector<zelstr::CZelStrW>& items) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // Both p and the blanks behind it move together, so each round starts on an item. For "a | b )"
  // p goes from 0 to 4 and then to 6, where the ")" stands, and is left at 7.
  p = CParseS::Skip(text, p);
  for (;;) {
    // A new item each round, so nothing of the one before can show through when this one fails.
    TItem item;
    if (!Require(parser, item, p, missingItem)) return false;
    items.push_back(item.GetName());
    const int next = CParseS::Skip(text, p);
    if (!MatchAt(text, next, L"|")) {
      p = next;
      break;
    }
    p = CParseS::Skip(text, next + 1);
  }
  // Reached only after an item with no "|" behind it, so a list such as "(a b)" fails here, at the
  // b.
  if (!MatchAt(text, p, L")")) {
    parser.AddError(CParseError::ERR_NO_CLOSE_PAREN, p);
    return false;
  }
  ++p;
  return true;
}

}  // namespace

bool CParseStringType::Interpreter(CParse& parser, int start, int& end) {
  // The 5 is the length of the keyword. Only these characters are compared; that blanks follow is
  // required by CParseAttDef, not here.
  end = MatchAt(parser.GetSourceRef(), start, L"CDATA") ? start + 5 : start;
  return true;
}

bool CParseTokenizedType::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t* const kKeywords[] = {L"ID", L"IDREF", L"IDREFS", L"ENTITY", L"ENTITIES", L"NMTOKEN", L"NMTOKENS"};
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // Several keywords start alike, so the whole table is tried and the longest match kept. At
  // "IDREFS" the lengths 2, 5 and 6 match in turn and 6 wins; stopping at "ID" would leave "REFS"
  // behind as stray text.
  int longest = 0;
  for (const wchar_t* keyword : kKeywords) {
    const int length = static_cast<int>(std::wcslen(keyword));
    if (length > longest && MatchAt(text, start, keyword, length)) longest = length;
  }
  // Without a match m_keyword is not touched, so end == start is what tells that no keyword stands
  // here.
  if (longest > 0) m_keyword = SubText(text, start, start + longest);
  end = start + longest;
  return true;
}

bool CParseNmtoken::Interpreter(CParse& parser, int start, int& end) {
  m_name = zelstr::CZelStrW();
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // Every character is put to the same test, with no stricter rule for the first one. When none
  // passes, the token is absent and m_name stays empty, which is no error.
  int p = start;
  while (p < text.Length() && IsNameChar(text.c_str()[p])) ++p;
  if (p != start) m_name = NameCache().Get(SubText(text, start, p));
  end = p;
  return true;
}

bool CParseNotationType::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"NOTATION")) {
    end = start;
    return true;
  }
  // Emptied only after the keyword has matched: a call that finds no notation type leaves the
  // fields alone, while one that fails further on does not keep names from an earlier call.
  m_names.resize(0, zelstr::CZelStrW());
  int p = start + 8;
  if (!RequireBlanks(parser, p)) {
    end = p;
    return false;
  }
  if (!MatchAt(text, p, L"(")) return FailAt(parser, CParseError::ERR_NO_OPEN_PAREN, p, end);
  ++p;
  std::vector<zelstr::CZelStrW> names;
  // The names read before a fault are stored as well, so a filled m_names does not prove success;
  // the result does.
  const bool ok = ReadAlternatives<CParseName>(parser, p, CParseError::ERR_NO_NOTATION_ATT, names);
  AssignAll(m_names, names);
  end = p;
  return ok;
}

bool CParseEnumeration::Interpreter(CParse& parser, int start, int& end) {
  // The opening parenthesis alone decides that an enumeration stands here. From then on a missing
  // token or ")" is an error and no longer absence.
  if (!MatchAt(parser.GetSourceRef(), start, L"(")) {
    end = start;
    return true;
  }
  int p = start + 1;
  std::vector<zelstr::CZelStrW> tokens;
  const bool ok = ReadAlternatives<CParseNmtoken>(parser, p, CParseError::ERR_NO_ENUM_NAME, tokens);
  AssignAll(m_tokens, tokens);
  end = p;
  return ok;
}

// The unique_ptr members rule out a default copy, so each held node is copied through CopyNode and
// the two objects own separate nodes.
CParseEnumeratedType::CParseEnumeratedType(const CParseEnumeratedType& other)
    : CAbstractExpression(other),
      m_pNotationType(CopyNode(other.m_pNotationType)),
      m_pEnumeration(CopyNode(other.m_pEnumeration)) {}

CParseEnumeratedType& CParseEnumeratedType::operator=(const CParseEnumeratedType& other) {
  if (this != &other) {
    m_pNotationType = CopyNode(other.m_pNotationType);
    m_pEnumeration = CopyNode(other.m_pEnumeration);
  }
  return *this;
}

// Both pointers are cleared first, so at most one is set afterwards. The result is true in every
// case; callers learn from end and the pointers whether a type was found.
bool CParseEnumeratedType::Interpreter(CParse& parser, int start, int& end) {
  m_pNotationType.reset();
  m_pEnumeration.reset();
  int p = start;
  // The alternatives begin differently, with "NOTATION" and with "(", so both can never match at
  // one place. The node is built apart and moved into the member only after TryAt accepts it,
  // which keeps a half-read node out of the tree.
  std::unique_ptr<CParseNotationType> pNotation(new CParseNotationType);
  if (TryAt(parser, *pNotation, p)) {
    m_pNotationType = std::move(pNotation);
  } else {
    std::unique_ptr<CParseEnumeration> pEnumeration(new CParseEnumeration);
    if (TryAt(parser, *pEnumeration, p)) m_pEnumeration = std::move(pEnumeration);
  }
  end = p;
  return true;
}

// The kind is copied along with the nodes, since it must go on naming the one pointer that is set.
CParseAttType::CParseAttType(const CParseAttType& other)
    : CAbstractExpression(other),
      m_pStringType(CopyNode(other.m_pStringType)),
      m_pTokenizedType(CopyNode(other.m_pTokenizedType)),
      m_pEnumeratedType(CopyNode(other.m_pEnumeratedType)),
      m_kind(other.m_kind) {}

CParseAttType& CParseAttType::operator=(const CParseAttType& other) {
  if (this != &other) {
    m_pStringType = CopyNode(other.m_pStringType);
    m_pTokenizedType = CopyNode(other.m_pTokenizedType);
    m_pEnumeratedType = CopyNode(other.m_pEnumeratedType);
    m_kind = other.m_kind;
  }
  return *this;
}

// Resets everything, then takes the first alternative that matches and sets its pointer and m_kind
// together. With no match the kind stays kindNone and the result is still true. No keyword of one
// kind begins a keyword of another, so the order of the tests does not change which kind is found.
bool CParseAttType::Interpreter(CParse& parser, int start, int& end) {
  m_pStringType.reset();
  m_pTokenizedType.reset();
  m_pEnumeratedType.reset();
  m_kind = kindNone;
  int p = start;
  // The candidates that do not match are freed on return; only the accepted one is moved into its
  // member.
  std::unique_ptr<CParseStringType> pString(new CParseStringType);
  std::unique_ptr<CParseTokenizedType> pTokenized(new CParseTokenizedType);
  std::unique_ptr<CParseEnumeratedType> pEnumerated(new CParseEnumeratedType);
  if (TryAt(parser, *pString, p)) {
    m_pStringType = std::move(pString);
    m_kind = kindString;
  } else if (TryAt(parser, *pTokenized, p)) {
    m_pTokenizedType = std::move(pTokenized);
    m_kind = kindTokenized;
  } else if (TryAt(parser, *pEnumerated, p)) {
    m_pEnumeratedType = std::move(pEnumerated);
    m_kind = kindEnumerated;
  }
  end = p;
  return true;
}

}  // namespace zx
