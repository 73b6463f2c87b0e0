// The productions that read the whole text of an external file: a DTD
// subset or a parsed entity, each after an optional text declaration.
#include "xml/grammar/CParseAttribute.h"
#include "xml/grammar/CParseExtParsedEnt.h"
#include "xml/grammar/CParseExtSubset.h"
#include "xml/grammar/CParseExtSubsetDecl.h"
#include "xml/grammar/CParseTextDecl.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

namespace {

// Where the text after an optional text declaration at start begins: a
// failed declaration leaves its errors and the text begins at start.
int AfterTextDecl(CParse& parser, int start) {
  int p = start;
  CParseTextDecl textDecl;
  TryAt(parser, textDecl, p);
  return p;
}

}  // namespace

bool CParseTextDecl::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"<?xml")) {
    end = start;
    return true;
  }
  int p = start + 5;
  if (!RequireBlanks(parser, p)) {
    end = p;
    return false;
  }
  // An optional version, then the encoding, which a text declaration needs.
  CParseAttribute attribute;
  if (!attribute.Interpreter(parser, p, p)) return FailAt(parser, CParseError::ERR_NO_VERSION, p, end);
  if (attribute.GetName() == zelstr::CZelStrW(L"version")) {
    if (!(attribute.m_value.GetValue() == zelstr::CZelStrW(L"1.0")))
      return FailAt(parser, CParseError::ERR_UNSUPPORTED_VERSION, p, end);
    const int afterBlanks = CParseS::Skip(text, p);
    attribute = CParseAttribute();
    if (afterBlanks != p) {
      p = afterBlanks;
      TryAt(parser, attribute, p);
    }
  }
  if (!(attribute.GetName() == zelstr::CZelStrW(L"encoding")))
    return FailAt(parser, CParseError::ERR_UNEXPECTED_ATTVALUE, p, end);
  p = CParseS::Skip(text, p);
  if (!MatchAt(text, p, L"?>")) return FailAt(parser, CParseError::ERR_XMLDECL_NOT_CLOSED, p, end);
  end = p + 2;
  return true;
}

bool CParseExtSubsetDecl::Interpreter(CParse& parser, int start, int& end) {
  int p = start;
  while (ReadSubsetItem(parser, p, m_markupDecls)) {
  }
  end = p;
  return true;
}

bool CParseExtSubset::Interpreter(CParse& parser, int start, int& end) {
  CParseExtSubsetDecl decls;
  return decls.Interpreter(parser, AfterTextDecl(parser, start), end);
}

CParseExtParsedEnt::CParseExtParsedEnt(const CParseExtParsedEnt& other)
    : CAbstractExpression(other), m_pContent(CopyNode(other.m_pContent)) {}

CParseExtParsedEnt& CParseExtParsedEnt::operator=(const CParseExtParsedEnt& other) {
  if (this != &other) m_pContent = CopyNode(other.m_pContent);
  return *this;
}

bool CParseExtParsedEnt::Interpreter(CParse& parser, int start, int& end) {
  ClearContent();
  const int p = AfterTextDecl(parser, start);
  m_pContent.reset(new CParseContent);
  if (!m_pContent->Interpreter(parser, p, end)) end = p;
  return true;
}

}  // namespace zx
