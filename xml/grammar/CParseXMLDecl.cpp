#include "xml/grammar/CParseXMLDecl.h"

#include "xml/grammar/CParseS.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseXMLDecl::GetAttValueByName(const zelstr::CZelStrW& name, zelstr::CZelStrW& value) const {
  for (const CParseAttribute& attribute : m_attList) {
    if (attribute.m_name == name) {
      value = attribute.m_value.m_value;
      return true;
    }
  }
  return false;
}

bool CParseXMLDecl::GetVersion(zelstr::CZelStrW& value) const { return GetAttValueByName(L"version", value); }

bool CParseXMLDecl::GetEncording(zelstr::CZelStrW& value) const { return GetAttValueByName(L"encoding", value); }

bool CParseXMLDecl::GetStandard(zelstr::CZelStrW& value) const { return GetAttValueByName(L"standalone", value); }

bool CParseXMLDecl::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kOpen[] = L"<?xml";
  static const wchar_t kClose[] = L"?>";
  m_attList.resize(0, CParseAttribute());
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, kOpen)) {
    parser.AddError(CParseError::ERR_NO_XMLDECL, start);
    end = start;
    return false;
  }
  int p = start + 5;
  const int afterSpace = CParseS::Skip(text, p);
  if (afterSpace == p) {
    parser.AddError(CParseError::ERR_NEED_SPACE, p);
    end = p;
    return false;
  }
  p = afterSpace;

  CParseAttribute attributes[3];
  if (!attributes[0].Interpreter(parser, p, p)) {
    parser.AddError(CParseError::ERR_NO_VERSION, p);
    end = p;
    return false;
  }
  if (!(attributes[0].m_name == zelstr::CZelStrW(L"version"))) {
    parser.AddError(CParseError::ERR_NO_VERSION, p);
    end = p;
    return false;
  }
  if (!(attributes[0].m_value.m_value == zelstr::CZelStrW(L"1.0"))) {
    parser.AddError(CParseError::ERR_UNSUPPORTED_VERSION, p);
    end = p;
    return false;
  }

  for (int i = 1; i < 3; ++i) {
    const int spaceEnd = CParseS::Skip(text, p);
    if (spaceEnd == p) continue;
    p = spaceEnd;
    CParseAttribute attribute;
    int attributeEnd;
    if (!attribute.Interpreter(parser, p, attributeEnd) || attributeEnd == p) continue;
    p = attributeEnd;
    if (!(attribute.m_name == zelstr::CZelStrW(L"encoding")) && !(attribute.m_name == zelstr::CZelStrW(L"standalone")))
      parser.AddError(CParseError::ERR_UNEXPECTED_ATTVALUE, p);
    attributes[i] = attribute;
  }

  p = CParseS::Skip(text, p);
  if (!MatchAt(text, p, kClose)) {
    parser.AddError(CParseError::ERR_XMLDECL_NOT_CLOSED, p);
    end = p;
    return false;
  }
  m_attList.resize(3, CParseAttribute());
  for (unsigned i = 0; i < 3; ++i) m_attList[i] = attributes[i];
  end = p + 2;
  return true;
}

}  // namespace zx
