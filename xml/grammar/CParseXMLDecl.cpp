/*
 * Reads the optional XML declaration and answers lookups by attribute name. Interpreter gathers up
 * to three attributes in a local array and copies them to m_attList only once the closing mark is
 * found. A bad version or a missing close ends the read with false, while a fault in a later
 * attribute is only reported. The getters therefore find nothing after a failed or absent
 * declaration.
 */
#include "xml/grammar/CParseXMLDecl.h"

#include "xml/grammar/CParseS.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseXMLDecl::GetAttValueByName(const zelstr::CZelStrW& name, zelstr::CZelStrW& value) const {
  // Entries for missing attributes have an empty name, so looking up "encoding" passes over them
  // and gives false.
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

namespace {

// [81] EncName: a Latin letter, then letters, digits, ".", "_" and "-".
bool IsEncName(const zelstr::CZelStrW& name) {
  const wchar_t* s = name.c_str();
  const auto isLetter = [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); };
  // The length test comes first, so an empty value is refused. "UTF-8" passes, "8859-1" fails on
  // its first character.
  if (name.Length() == 0 || !isLetter(s[0])) return false;
  for (int i = 1; i < name.Length(); ++i) {
    if (!isLetter(s[i]) && !(s[i] >= L'0' && s[i] <= L'9') && s[i] != L'.' && s[i] != L'_' && s[i] != L'-')
      return false;
  }
  return true;
}

// Whether an attribute may stand after the ones before it: encoding before
// standalone, each once, with a value of its kind.
bool IsDeclAttribute(const CParseAttribute& attribute, const CParseAttribute& previous) {
  const zelstr::CZelStrW& value = attribute.m_value.m_value;
  // Only version may stand directly before encoding, which rules out both a second encoding and
  // one after standalone.
  if (attribute.m_name == zelstr::CZelStrW(L"encoding"))
    return previous.m_name == zelstr::CZelStrW(L"version") && IsEncName(value);
  if (attribute.m_name == zelstr::CZelStrW(L"standalone"))
    return !(previous.m_name == zelstr::CZelStrW(L"standalone")) &&
           (value == zelstr::CZelStrW(L"yes") || value == zelstr::CZelStrW(L"no"));
  return false;
}

}  // namespace

bool CParseXMLDecl::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kOpen[] = L"<?xml";
  static const wchar_t kClose[] = L"?>";
  // Cleared before any return, so a reused object keeps no entries from an earlier read.
  m_attList.resize(0, CParseAttribute());
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // The declaration is optional; "<?xml" not followed by white space is a
  // processing instruction, whose target decides whether it is allowed.
  if (!MatchAt(text, start, kOpen) || CParseS::Skip(text, start + 5) == start + 5) {
    end = start;
    return true;
  }
  int p = CParseS::Skip(text, start + 5);

  CParseAttribute attributes[3];
  // The start is passed by value and the end by reference, so p can serve as both.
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
    // Without blanks no attribute can follow; whatever stands at p is left for the closing test
    // below.
    if (spaceEnd == p) continue;
    p = spaceEnd;
    CParseAttribute attribute;
    int attributeEnd;
    if (!attribute.Interpreter(parser, p, attributeEnd) || attributeEnd == p) continue;
    p = attributeEnd;
    // Checked after p has moved, so the error is placed at the attribute's end. The attribute is
    // stored even when reported, because the next round compares against it.
    if (!IsDeclAttribute(attribute, attributes[i - 1])) parser.AddError(CParseError::ERR_UNEXPECTED_ATTVALUE, p);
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
