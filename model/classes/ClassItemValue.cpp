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
  result = body(list);
  ZEL_MODEL_GUARD_END()
  return result;
}

namespace {

void WriteData(TZelPropertyDataList& list, zx::CXmlElement* pParent, const zelstr::CZelStrW& key,
               const zelstr::CZelStrW& value) {
  zx::CXmlElement* pValue = list.GetPropDataElementEx(key, pParent);
  const zelstr::CZelStrW& data = zel::proptree::TreeNames().data;
  if (!pValue->IsExistAtt(data)) {
    pValue->AddAtt(data, value);
    return;
  }
  zx::CXmlAttribute att;
  att.m_value = value;
  pValue->SetAtt(data, att);
}

}  // namespace

void Write(TZelPropertyDataList& list, zx::CXmlElement* pParent, const zelstr::CZelStrW& key,
           const AnsiString& value) {
  WriteData(list, pParent, key, zelstr::CZelStrW(zelstr::CZelStr(value)));
}

void Write(TZelPropertyDataList& list, zx::CXmlElement* pParent, const char* key, const AnsiString& value) {
  Write(list, pParent, zelstr::CZelStrW(zelstr::CZelStr(key)), value);
}

void WriteIfAny(TZelPropertyDataList& list, zx::CXmlElement* pParent, const zelstr::CZelStrW& key,
                const AnsiString& value) {
  if (!value.IsEmpty()) Write(list, pParent, key, value);
}

void WriteFlag(TZelPropertyDataList& list, zx::CXmlElement* pParent, const zelstr::CZelStrW& key, bool value) {
  // The two words are made once, not converted for every flag.
  static const zelstr::CZelStrW kTrue(L"true"), kFalse(L"false");
  WriteData(list, pParent, key, value ? kTrue : kFalse);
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
