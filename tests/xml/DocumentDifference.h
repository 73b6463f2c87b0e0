/*
 * Walks two document trees in step and returns a text that says where they first part, or an empty
 * string when they agree. The values of the document itself and its errors come first, then the
 * nodes before, after and inside the root. Elements and child lists call each other down the tree
 * and hand on a path, so the second child of root r is "/r[1]".
 */
#pragma once
// The first difference of two parsed documents, for checks that two ways of
// reading a text agree.
#include <cwchar>
#include <string>

#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"

namespace xmltest {

namespace difference {

using namespace zx;

inline std::string Narrow(const zelstr::CZelStrW& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) {
    const unsigned long c = static_cast<unsigned long>(s.c_str()[i]);
    out += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(c);
  }
  return out;
}

inline std::string Text(const char* what, const zelstr::CZelStrW& a, const zelstr::CZelStrW& b) {
  // The length test comes first so that wmemcmp stays inside both buffers; unlike a comparison up
  // to the first null, it also sees characters after an embedded one.
  if (a.Length() == b.Length() &&
      std::wmemcmp(a.c_str(), b.c_str(), static_cast<std::size_t>(a.Length())) == 0)
    return "";
  return std::string(what) + ": '" + Narrow(a) + "' / '" + Narrow(b) + "'";
}

inline std::string ListDifference(const CXmlListContainer& a, const CXmlListContainer& b, const std::string& path);

// The first difference of two elements (names, attributes in order, parents,
// children), or empty.
inline std::string ElementDifference(const CXmlElement& a, const CXmlElement& b, const std::string& path) {
  std::string d = Text("name", a.m_name, b.m_name);
  if (!d.empty()) return path + " " + d;
  const std::string here = path + "/" + Narrow(a.m_name);
  // Equal counts are what allow one index to serve both lists below.
  if (a.m_attList.size() != b.m_attList.size()) return here + " attribute count";
  for (unsigned i = 0; i < a.m_attList.size(); ++i) {
    const CXmlAttribute& x = a.m_attList[i];
    const CXmlAttribute& y = b.m_attList[i];
    d = Text("attribute name", x.m_name, y.m_name) + Text("attribute value", x.m_value, y.m_value);
    if (!d.empty()) return here + " " + d;
    if (x.m_pParent != &a || y.m_pParent != &b) return here + " attribute parent";
  }
  if (a.m_childList.m_pParent != &a || b.m_childList.m_pParent != &b) return here + " child list parent";
  return ListDifference(a.m_childList, b.m_childList, here);
}

inline std::string ListDifference(const CXmlListContainer& a, const CXmlListContainer& b, const std::string& path) {
  if (a.m_list.size() != b.m_list.size())
    return path + " child count " + std::to_string(a.m_list.size()) + " / " + std::to_string(b.m_list.size());
  for (unsigned i = 0; i < a.m_list.size(); ++i) {
    const CXmlBaseObject* x = a.m_list[i];
    const CXmlBaseObject* y = b.m_list[i];
    const std::string here = path + "[" + std::to_string(i) + "]";
    // Must come before the switch, which casts y to the class that x's kind names.
    if (x->GetClassType() != y->GetClassType()) return here + " kind";
    // A child's parent is the list that holds it, not the element; the list in turn points to its
    // element. Each side is checked against its own tree.
    if (x->m_pParent != &a || y->m_pParent != &b) return here + " parent";
    std::string d;
    switch (x->GetClassType()) {
      case xctElement:
        d = ElementDifference(*static_cast<const CXmlElement*>(x), *static_cast<const CXmlElement*>(y), here);
        break;
      case xctCData:
        d = Text("text", static_cast<const CXmlCData*>(x)->m_text, static_cast<const CXmlCData*>(y)->m_text);
        break;
      case xctCDSect:
        d = Text("section", static_cast<const CXmlCDSect*>(x)->m_text, static_cast<const CXmlCDSect*>(y)->m_text);
        break;
      // Reported even when both sides have the same kind, so a node that cannot be compared here
      // does not pass as equal.
      default:
        d = "unexpected node kind";
    }
    // For an element, d already begins with a path, so the outer path is put before the deeper
    // one.
    if (!d.empty()) return here + " " + d;
  }
  return "";
}

inline std::string ErrorDifference(const CParseErrorList& a, const CParseErrorList& b) {
  if (a.GetCount() != b.GetCount())
    return "error count " + std::to_string(a.GetCount()) + " / " + std::to_string(b.GetCount());
  for (int i = 0; i < a.GetCount(); ++i) {
    const CParseError x = a.GetAt(i);
    const CParseError y = b.GetAt(i);
    if (!(x == y)) return "error " + std::to_string(i) + ": " + Narrow(x.MakeErrMsg());
  }
  return "";
}

}  // namespace difference

// The first difference of two whole documents (declaration values, errors,
// every node, parents included), or empty; null stands for a parse that threw.
inline std::string DocumentDifference(const zx::CXmlDocument* a, const zx::CXmlDocument* b) {
  using namespace difference;
  if (!a || !b) return a == b ? "" : "one parse threw";
  // These are joined without stopping, so one result can name several differing values.
  std::string d = Text("version", a->m_version, b->m_version) + Text("encoding", a->m_encoding, b->m_encoding) +
                  Text("standalone", a->m_standalone, b->m_standalone) + Text("line end", a->m_retCode, b->m_retCode) +
                  ErrorDifference(a->m_errList, b->m_errList);
  if (!d.empty()) return d;
  // Compares only whether a DTD is there and how many parsed entities there are, not what they
  // hold.
  if (!!a->m_pDtd != !!b->m_pDtd || a->m_parsedEntities.size() != b->m_parsedEntities.size()) return "DTD";
  d = ListDifference(a->m_prologList, b->m_prologList, "prolog");
  if (d.empty()) d = ListDifference(a->m_trailingList, b->m_trailingList, "trailing");
  if (d.empty()) d = ElementDifference(a->m_root, b->m_root, "");
  return d;
}

}  // namespace xmltest
