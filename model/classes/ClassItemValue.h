#pragma once
// Reading the values of a class item from its property list: the scalar
// properties, the flags and the entries of the list properties, as the class
// and its members share them (ItemWriter.h writes them).
#include <deque>
#include <functional>

#include "system/AnsiString.h"
#include "base/refcnt/ZelRefCnt.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

namespace zel {
class CSerializeIF;
}

namespace TUML::ClassItem {

// The property-list side of a dictionary item: it reads itself from a copy
// of the constant list's data, and writes itself into the list's data root,
// which the list holds afterwards without a schema (SaveInstance attaches
// the kind's schema). Null lists answer false.
bool ReadFromList(zel::CSerializeIF& item, const TZelPropertyDataList* list);
bool WriteToList(zel::CSerializeIF& item, TZelPropertyDataList* list);

// Runs body on a property list over the caller's element, inside the model
// guard under the function's name: a null element or an exception is logged
// and answered false. The list shares the element only while body runs and
// lets go on every return, so the element stays the caller's.
bool OnElement(const char* function, zel::CZelRefCnt<zx::CXmlElement*> element,
               const std::function<bool(TZelPropertyDataList&)>& body);

// A missing property gives the fallback; a value without "Data" the empty
// text.
AnsiString Read(TZelPropertyDataList& list, zx::CXmlElement* pParent, const char* key,
                const AnsiString& fallback = AnsiString());
// True only for exactly "true".
bool ReadFlag(TZelPropertyDataList& list, zx::CXmlElement* pParent, const char* key);

// Appends one new member per entry, starting at the first value of the list
// property (null when there is none); the first false stops the reading.
template <class TMember>
bool ReadEntries(TZelPropertyDataList& list, zx::CXmlElement* pEntry, std::deque<TMember>& members) {
  for (; pEntry; pEntry = pEntry->GetNextElement(L"dpdData")) {
    TMember member;
    if (!member.FromXML(list, pEntry)) return false;
    members.push_back(member);
  }
  return true;
}

}  // namespace TUML::ClassItem
