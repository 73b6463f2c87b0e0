/*
 * Reads one markup declaration by trying six productions in turn from one position, and keeps the
 * node of the first that matches together with a kind that tells its class. The node is held
 * through its base class, so copying goes by that kind. ReadSubsetItem drives this over a subset:
 * outside the document text it first tries declarations holding parameter-entity references and
 * conditional sections, then a plain declaration, and last a separator.
 */
#include "xml/grammar/CParseMarkupDecl.h"

#include <string>

#include "base/log/LogEntry.h"
#include "xml/grammar/CParseAttlistDecl.h"
#include "xml/grammar/CParseComment.h"
#include "xml/grammar/CParseConditionalSect.h"
#include "xml/grammar/CParseDeclSep.h"
#include "xml/grammar/CParseElementDecl.h"
#include "xml/grammar/CParseEntityDecl.h"
#include "xml/grammar/CParseNotationDecl.h"
#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParsePI.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

namespace {

template <class T>
std::unique_ptr<CAbstractExpression> CopyAs(const CAbstractExpression* pDecl) {
  // The pointer form of dynamic_cast gives null instead of throwing, so a null node and a node of
  // a class other than T both come back as null.
  const T* pTyped = dynamic_cast<const T*>(pDecl);
  return std::unique_ptr<CAbstractExpression>(pTyped ? new T(*pTyped) : nullptr);
}

// Tries a declaration of class T at p; a match is kept with its kind.
template <class T>
bool TryDecl(CParse& parser, int& p, CParseMarkupDecl::eKind kind, CParseMarkupDecl& markup) {
  std::unique_ptr<T> pDecl(new T);
  if (!TryAt(parser, *pDecl, p)) return false;
  markup.m_pDecl = std::move(pDecl);
  markup.m_kind = kind;
  return true;
}

}  // namespace

CParseMarkupDecl::CParseMarkupDecl(const CParseMarkupDecl& other) : CAbstractExpression(other) {
  CopyDecl(other, "CParseMarkupDecl::CParseMarkupDecl");
}

CParseMarkupDecl& CParseMarkupDecl::operator=(const CParseMarkupDecl& other) {
  if (this != &other) {
    // Emptied first because CopyDecl returns early for kindNone and for an unknown kind; otherwise
    // the old node would survive the assignment.
    m_pDecl.reset();
    m_kind = kindNone;
    CopyDecl(other, "CParseMarkupDecl::operator =");
  }
  return *this;
}

void CParseMarkupDecl::CopyDecl(const CParseMarkupDecl& other, const char* function) {
  const CAbstractExpression* pDecl = other.m_pDecl.get();
  switch (other.m_kind) {
    case kindNone:
      return;
    case kindElementDecl:
      m_pDecl = CopyAs<CParseElementDecl>(pDecl);
      break;
    case kindAttlistDecl:
      m_pDecl = CopyAs<CParseAttlistDecl>(pDecl);
      break;
    case kindEntityDecl:
      m_pDecl = CopyAs<CParseEntityDecl>(pDecl);
      break;
    case kindNotationDecl:
      m_pDecl = CopyAs<CParseNotationDecl>(pDecl);
      break;
    case kindPI:
      m_pDecl = CopyAs<CParsePI>(pDecl);
      break;
    case kindComment:
      m_pDecl = CopyAs<CParseComment>(pDecl);
      break;
    default:
      zel::PutLogEntry(__FILE__, __LINE__, function, "不正な型です");
      return;
  }
  // The kind is taken over only along with a node. If kind and class do not agree, this object
  // stays at kindNone, as both callers left it.
  if (m_pDecl) m_kind = other.m_kind;
}

bool CParseMarkupDecl::Interpreter(CParse& parser, int start, int& end) {
  m_pDecl.reset();
  m_kind = kindNone;
  int p = start;
  if (TryDecl<CParseElementDecl>(parser, p, kindElementDecl, *this) ||
      TryDecl<CParseAttlistDecl>(parser, p, kindAttlistDecl, *this) ||
      TryDecl<CParseEntityDecl>(parser, p, kindEntityDecl, *this) ||
      TryDecl<CParseNotationDecl>(parser, p, kindNotationDecl, *this) ||
      TryDecl<CParsePI>(parser, p, kindPI, *this) || TryDecl<CParseComment>(parser, p, kindComment, *this)) {
    end = p;
    return true;
  }
  end = start;
  return true;
}

namespace {

// In an external text, a markup declaration at p that holds parameter-entity
// references: the declaration with their replacement texts is read as a text
// of its own, and p moves past it. False when no such declaration stands at
// p or it failed.
bool ReadDeclWithReferences(CParse& parser, int& p, std::list<CParseMarkupDecl>& decls) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // A '%' in a comment is plain text, and a conditional section holds declarations of its own, so
  // the scan below would cut it at the first inner '>'.
  if (!MatchAt(text, p, L"<!") || MatchAt(text, p, L"<!--") || MatchAt(text, p, L"<![")) return false;
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  bool hasReference = false;
  wchar_t quote = 0;
  int close = p + 2;
  // Looks for the '>' that ends the declaration. One inside quotes is passed over: in <!ENTITY a
  // "x>y"> the scan stops at the last character, not after x.
  for (; close < length; ++close) {
    const wchar_t c = s[close];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == L'"' || c == L'\'') {
      quote = c;
    } else if (c == L'>') {
      break;
    } else if (c == L'%' && close + 1 < length &&
               (CParseName::IsLetter(s[close + 1]) || s[close + 1] == L'_' || s[close + 1] == L':')) {
      // Counts only outside quotes and right before the start of a name. <!ENTITY % a "%b;">
      // therefore has no reference here: the first '%' stands before a blank, the second is
      // quoted.
      hasReference = true;
    }
  }
  // Without a reference, or without a closing '>', the declaration is left to the reading in place
  // that ReadSubsetItem tries later.
  if (!hasReference || close >= length) return false;
  std::wstring expanded;
  if (!parser.ExpandParameterEntities(SubText(text, p, close + 1), false, expanded)) return false;
  decls.emplace_back();
  if (!parser.InterpretEntityText(zelstr::CZelStrW(L"<!"),
                                  zelstr::CZelStrW(expanded.data(), static_cast<int>(expanded.size())),
                                  decls.back())) {
    decls.pop_back();
    return false;
  }
  // p counts in the original text, so it moves past the '>' found there, however long the expanded
  // text became.
  p = close + 1;
  return true;
}

}  // namespace

bool ReadSubsetItem(CParse& parser, int& p, std::list<CParseMarkupDecl>& decls) {
  // XML allows references inside declarations, and conditional sections, only outside the internal
  // subset, so the document's own text skips both attempts.
  if (!parser.InDocumentText()) {
    if (ReadDeclWithReferences(parser, p, decls)) return true;
    CParseConditionalSect section;
    if (TryAt(parser, section, p)) return true;
  }
  // Read in place in the list, which then holds a node of its own.
  decls.emplace_back();
  if (TryAt(parser, decls.back(), p)) return true;
  // CParseMarkupDecl leaves end at start when nothing matches, and its node is then still empty.
  // It must go before the separator is tried, or the list would gain an entry of kindNone.
  decls.pop_back();
  CParseDeclSep separator;
  return TryAt(parser, separator, p);
}

}  // namespace zx
