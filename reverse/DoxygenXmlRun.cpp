/*
 * Groundwork for reading one run's Doxygen XML. ParseDoxygenFile turns a path into a document
 * without parse errors, ReadInheritanceGraph copies out of an element what a later step needs, and
 * AddAssociation enters relations under a name built from start, end and kind. What goes wrong is
 * told through Log, which passes lines to the run object. CUtf16Less orders the wide keys of the
 * run's tables the same way whether wchar_t has 16 or 32 bits.
 */
#include "reverse/DoxygenXmlRun.h"

#include <algorithm>
#include <cstdint>

#include "app/core/IApplication.h"
#include "base/log/LogEntry.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "reverse/UseDoxygen.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseErrorList.h"

namespace TUML::re {
namespace {

// A code point as the UTF-16 unit that decides its order: a surrogate pair
// sorts by its lead unit, below U+E000.
std::uint32_t FirstUnit(wchar_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  // U+1F600 gives 0xD800 + (0xF600 >> 10) = 0xD83D, so it sorts before U+FF5E although its code
  // point is larger.
  return u < 0x10000 ? u : 0xD800 + ((u - 0x10000) >> 10);
}

std::uint32_t SecondUnit(wchar_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  // U+1F600 gives 0xDC00 + (0xF600 & 0x3FF) = 0xDE00. A character of one unit gives 0, which puts
  // a lone 0xD83D before a pair that starts with it.
  return u < 0x10000 ? 0 : 0xDC00 + ((u - 0x10000) & 0x3FF);
}

}  // namespace

const wchar_t* const kRefidPrefix = L"%<header>%";

bool CUtf16Less::operator()(const zelstr::CZelStrW& a, const zelstr::CZelStrW& b) const {
  const int n = std::min(a.Length(), b.Length());
  for (int i = 0; i < n; ++i) {
    const wchar_t x = a.c_str()[i], y = b.c_str()[i];
    if (x == y) continue;
    if (FirstUnit(x) != FirstUnit(y)) return FirstUnit(x) < FirstUnit(y);
    // Reached when two different characters share their first unit, as two pairs with one lead do.
    return SecondUnit(x) < SecondUnit(y);
  }
  // A text sorts before its own continuations, and equal texts give false, as std::map demands of
  // its ordering.
  return a.Length() < b.Length();
}

void Log(UseDoxygen& re, const AnsiString& text) {
  // The run object takes a pointer to a modifiable string, hence the copy. The first of the three
  // slots is our own log; Doxygen's output and errors go in the other two.
  AnsiString line = text;
  re.ExecuteReverseEngineeringOutputLog(&line, nullptr, nullptr);
}

bool IsDebugRun() { return g_Application && g_Application->IsDebug(); }

void DebugLog(UseDoxygen& re, const AnsiString& text) {
  if (IsDebugRun()) Log(re, AnsiString("<DEBUG> : ") + text);
}

AnsiString Narrow(const zelstr::CZelStrW& text) { return zelstr::CZelStr(text); }

CInheritanceGraph ReadInheritanceGraph(const zx::CXmlElement* graph) {
  CInheritanceGraph result;
  if (!graph) return result;
  // Set before the nodes are read, so an element without nodes still differs from a missing one.
  result.present = true;
  for (const zx::CXmlElement* node = graph->GetFirstChildElement(L"node"); node; node = node->GetNextElement(L"node")) {
    CGraphNode read;
    read.id = node->GetAttValue(L"id");
    if (const zx::CXmlElement* link = node->GetFirstChildElement(L"link")) {
      read.hasLink = true;
      read.linkRefid = link->GetAttValue(L"refid");
    }
    for (const zx::CXmlElement* child = node->GetFirstChildElement(L"childnode"); child;
         child = child->GetNextElement(L"childnode"))
      read.childRefids.push_back(child->GetAttValue(L"refid"));
    const zx::CXmlElement* first = node->GetFirstChildElement(L"childnode");
    if (const zx::CXmlElement* label = first ? first->GetFirstChildElement(L"edgelabel") : nullptr) {
      // The flag tells an empty label from none at all.
      read.hasEdgeLabel = true;
      read.edgeLabel = label->GetText();
    }
    result.nodes.push_back(std::move(read));
  }
  return result;
}

void AddAssociation(UseDoxygen& re, CUmlAssociationDictionary& associations, const AnsiString& start,
                    const AnsiString& end, int kind) {
  // The name is rebuilt after each field, as an edit of the three would.
  CUmlAssociation association;
  association._objectName[0] = start;
  association.UpdateObjectName();
  association._objectName[1] = end;
  association.UpdateObjectName();
  association._rerationshipKind = static_cast<std::int8_t>(kind);
  association.UpdateObjectName();
  // The name must be complete by now, since it alone decides what counts as a duplicate.
  if (associations._items.IsExists(association.GetName())) {
    DebugLog(re, "既に存在するため関係・モデルは追加しない");
  } else {
    associations._items.Add(association);
  }
}

std::unique_ptr<zx::CXmlDocument> ParseDoxygenFile(UseDoxygen& re, const AnsiString& path) {
  std::unique_ptr<zx::CXmlDocument> document(zx::CParse::ParseForFile(zelstr::CZelStr(path)));
  const zx::CParseErrorList errors = document ? document->GetErrList() : zx::CParseErrorList();
  // A document that parsed with errors is given up too, and the unique_ptr frees it on the way
  // out.
  if (!document || errors.GetCount() > 0) {
    zel::PutLogEntry(__FILE__, __LINE__, "UseDoxygen::ExecuteReverseEngineeringXML", "XML読み込みエラー");
    for (int i = errors.GetCount() - 1; i >= 0; --i) Log(re, Narrow(errors.GetAt(i).MakeErrMsg()));
    zelstr::CZelStr line;
    line.Format("XML読み込みエラー(%s)\n", path.c_str());
    Log(re, line);
    return nullptr;
  }
  // Later readers can count on one form of line end.
  document->ConvertReturnCode(L"\r\n");
  return document;
}

}  // namespace TUML::re
