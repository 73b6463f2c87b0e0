/*
 * Carries values between class items and property lists. ReadFromList and WriteToList let an
 * item's FromXML and ToXML work on a list's data, while OnElement goes the other way and wraps an
 * element in a temporary list for a reading function. Read and ReadFlag fetch the single values
 * such a function asks for.
 */
#include "model/classes/ClassItemValue.h"

#include <stdexcept>

#include "base/log/ZelGuard.h"
#include "base/refcnt/SerializeIF.h"
#include "base/string/ZelStr.h"
#include "ui/property/PropertyTree.h"
#include "xml/dom/CXmlAttribute.h"

namespace TUML::ClassItem {

bool ReadFromList(zel::CSerializeIF& item, const TZelPropertyDataList* list) {
  if (!list) return false;
  zel::CZelRefCnt<zx::CXmlElement*> data(new zx::CXmlElement(nullptr));
  list->SaveInstance(data.Get(), nullptr);
  return item.FromXML(data);
}

bool WriteToList(zel::CSerializeIF& item, TZelPropertyDataList* list) {
  if (!list) return false;
  TZelPropertyDataList::TElementHandle data = list->Release();
  const bool written = item.ToXML(data);
  // Runs for either answer of ToXML, so a failed write also gives the root back, with whatever was
  // written by then.
  list->Reset(data);
  return written;
}

bool OnElement(const char* function, zel::CZelRefCnt<zx::CXmlElement*> element,
               const std::function<bool(TZelPropertyDataList&)>& body) {
  bool result = false;
  ZEL_GUARD_BEGIN(function)
  // A damaged dictionary file can lack the element.
  if (!element.Get()) throw std::invalid_argument("element==NULL");
  TZelPropertyDataList list;
  list.Reset(element);
  // Assigned only once body has returned, so an exception caught by the guard leaves the initial
  // false.
  result = body(list);
  ZEL_MODEL_GUARD_END()
  return result;
}

AnsiString Read(TZelPropertyDataList& list, zx::CXmlElement* pParent, const char* key, const AnsiString& fallback) {
  const zx::CXmlElement* pValue = list.FindPropDataElement(key, pParent);
  if (!pValue) return fallback;
  return zelstr::CZelStr(pValue->GetAtt(zel::proptree::TreeNames().data).ToString());
}

bool ReadFlag(TZelPropertyDataList& list, zx::CXmlElement* pParent, const char* key) {
  return Read(list, pParent, key) == "true";
}

}  // namespace TUML::ClassItem
