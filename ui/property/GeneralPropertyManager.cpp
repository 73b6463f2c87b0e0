/*
 * Reads, writes, inserts and erases text values in a property document, first resolving the group
 * to its data element and then looking up the key inside it. The numeric setters turn their number
 * into text and go through the string versions, which check it against the key's definition before
 * calling the NoCheck writers. Index -1 stands for the first value in reads and overwrites,
 * whereas inserting and erasing need a real position.
 */
#include "ui/property/GeneralPropertyManager.h"

#include <stdexcept>

#include "base/log/ZelGuard.h"
#include "ui/property/PropertyText.h"
#include "ui/property/PropertyXmlNames.h"

using zel::proptext::ToAnsi;
using zel::proptext::ToWide;

namespace {

// These helpers do not return, so a caller may use the pointer or index it has just tested without
// a further branch.
[[noreturn]] void ThrowGroupNotFound() { throw std::invalid_argument("指定のグループが見つらなかった"); }
[[noreturn]] void ThrowKeyNotFound() { throw std::invalid_argument("指定のキーが見つらなかった"); }
[[noreturn]] void ThrowBadIndex() { throw std::invalid_argument("インデックスが不正"); }

}  // namespace

CGeneralPropertyManager::CGeneralPropertyManager() = default;

CGeneralPropertyManager::CGeneralPropertyManager(const CGeneralPropertyManager& other) = default;

CGeneralPropertyManager& CGeneralPropertyManager::operator=(const CGeneralPropertyManager& other) = default;

CGeneralPropertyManager::~CGeneralPropertyManager() = default;

const zx::CXmlElement& CGeneralPropertyManager::GroupData(const AnsiString& group) const {
  const zx::CXmlElement* pGroupData = m_propData.FindPropDataElement(group);
  if (!pGroupData) ThrowGroupNotFound();
  return *pGroupData;
}

// Reuses the const lookup, so both forms throw alike; the cast only takes off the const added for
// that call.
zx::CXmlElement& CGeneralPropertyManager::GroupData(const AnsiString& group) {
  return const_cast<zx::CXmlElement&>(static_cast<const CGeneralPropertyManager*>(this)->GroupData(group));
}

zx::CXmlAttribute CGeneralPropertyManager::Att(AnsiString group, AnsiString key, int index) const {
  const zx::CXmlElement& groupData = GroupData(group);
  // -1 skips the range test and reads entry 0, so a key without entries is reported as not found.
  // With three values, 0 to 2 pass and 3 is a bad index.
  if (index != -1) {
    if (index < 0 || index >= m_propData.ArrayCount(key, &groupData)) ThrowBadIndex();
  }
  const zx::CXmlElement* pEntry = m_propData.FindPropDataElement(index == -1 ? 0 : index, key, &groupData);
  if (!pEntry) ThrowKeyNotFound();
  return pEntry->GetAtt(zel::propxml::kData);
}

AnsiString CGeneralPropertyManager::ValueStr(AnsiString group, AnsiString key, int index) const {
  return ToAnsi(Att(group, key, index).GetValue());
}

int CGeneralPropertyManager::ValueInt(AnsiString group, AnsiString key, int index) const {
  return Att(group, key, index).ToInt();
}

double CGeneralPropertyManager::ValueDbl(AnsiString group, AnsiString key, int index) const {
  return Att(group, key, index).ToDouble();
}

void CGeneralPropertyManager::SetValueStr(AnsiString value, AnsiString group, AnsiString key, int index) {
  // The check finds group and key in the schema, the write finds them again in the data, so both
  // must hold them.
  Validate(value, group, key, index);
  SetValueStrNoCheck(value, group, key, index);
}

void CGeneralPropertyManager::InsertValueStr(AnsiString value, AnsiString group, AnsiString key, int index) {
  Validate(value, group, key, index);
  InsertValueStrNoCheck(value, group, key, index);
}

void CGeneralPropertyManager::SetValueInt(int value, AnsiString group, AnsiString key, int index) {
  ZEL_GUARD_BEGIN("CGeneralPropertyManager::SetValueInt")
    SetValueStr(zelstr::CZelStr(value), group, key, index);
  ZEL_RETHROW_GUARD_END()
}

void CGeneralPropertyManager::InsertValueInt(int value, AnsiString group, AnsiString key, int index) {
  ZEL_GUARD_BEGIN("CGeneralPropertyManager::InsertValueInt")
    InsertValueStr(zelstr::CZelStr(value), group, key, index);
  ZEL_RETHROW_GUARD_END()
}

void CGeneralPropertyManager::SetValueDbl(double value, AnsiString group, AnsiString key, int index) {
  ZEL_GUARD_BEGIN("CGeneralPropertyManager::SetValueDbl")
    SetValueStr(zelstr::CZelStr(value), group, key, index);
  ZEL_RETHROW_GUARD_END()
}

void CGeneralPropertyManager::InsertValueDbl(double value, AnsiString group, AnsiString key, int index) {
  ZEL_GUARD_BEGIN("CGeneralPropertyManager::InsertValueDbl")
    InsertValueStr(zelstr::CZelStr(value), group, key, index);
  ZEL_RETHROW_GUARD_END()
}

void CGeneralPropertyManager::SetValueStrNoCheck(AnsiString value, AnsiString group, AnsiString key, int index) {
  zx::CXmlElement& groupData = GroupData(group);
  zx::CXmlElement* pEntry = nullptr;
  // Here -1 only overwrites: without an entry it ends in the key error, while index 0 on a
  // property without values appends one.
  if (index == -1) {
    pEntry = m_propData.FindPropDataElement(key, &groupData);
  } else {
    const int count = m_propData.ArrayCount(key, &groupData);
    // The count itself is allowed as the append position: with two values, 0 and 1 overwrite, 2
    // adds a third and 3 throws, so no gap can arise.
    if (index < 0 || index > count) ThrowBadIndex();
    if (index < count) {
      pEntry = m_propData.FindPropDataElement(index, key, &groupData);
    } else if (zx::CXmlElement* pProp = m_propData.FindPropElement(key, &groupData)) {
      pEntry = m_propData.CreateStructArray(pProp);
    }
  }
  if (!pEntry) ThrowKeyNotFound();
  pEntry->SetAttValue(zel::propxml::kData, ToWide(value));
}

void CGeneralPropertyManager::InsertValueStrNoCheck(AnsiString value, AnsiString group, AnsiString key,
                                                    int index) {
  zx::CXmlElement& groupData = GroupData(group);
  const int count = m_propData.ArrayCount(key, &groupData);
  // -1 is refused here, since an insertion has no default position.
  if (index < 0 || index > count) ThrowBadIndex();
  zx::CXmlElement* pProp = m_propData.FindPropElement(key, &groupData);
  if (!pProp) ThrowKeyNotFound();

  // The entry gets its name and data before it enters the list, so the property does not hold a
  // half-filled value.
  zx::CXmlElement entry(nullptr);
  entry.SetName(zel::propxml::kValue);
  entry.SetAttValue(zel::propxml::kData, ToWide(value));
  if (index < count) {
    // The index counts values, while the list wants a child position, so the entry is found first
    // and its own position looked up. Were another kind of child to stand first, value 0 would be
    // at child position 1.
    const zx::CXmlElement* pAt = m_propData.FindPropDataElement(index, key, &groupData);
    pProp->m_childList.Insert(entry, pProp->m_childList.GetIndex(pAt));
  } else {
    pProp->m_childList.PushBack(entry);
  }
}

int CGeneralPropertyManager::ValueCount(AnsiString group, AnsiString key) const {
  return m_propData.ArrayCount(key, &GroupData(group));
}

void CGeneralPropertyManager::EraseValue(AnsiString group, AnsiString key, int index) {
  zx::CXmlElement& groupData = GroupData(group);
  // Unlike insertion, the count itself is out of range here. The lookups below rely on this test:
  // an index under the count means that the property and its entry exist.
  if (index < 0 || index >= m_propData.ArrayCount(key, &groupData)) ThrowBadIndex();
  zx::CXmlElement* pProp = m_propData.FindPropElement(key, &groupData);
  const zx::CXmlElement* pEntry = m_propData.FindPropDataElement(index, key, &groupData);
  pProp->m_childList.Erase(pProp->m_childList.GetIndex(pEntry));
}

// The key is sought beneath the group's own definition, and a missing group is reported before a
// missing key.
const zx::CXmlElement* CGeneralPropertyManager::Schema(AnsiString group, AnsiString key) const {
  const zx::CXmlElement* pGroup = m_propData.FindSchemaElement(group);
  if (!pGroup) ThrowGroupNotFound();
  const zx::CXmlElement* pKey = m_propData.FindSchemaElement(key, pGroup);
  if (!pKey) ThrowKeyNotFound();
  return pKey;
}

void CGeneralPropertyManager::Validate(AnsiString value, AnsiString group, AnsiString key, int index) const {
  const zx::CXmlElement* pDef = Schema(group, key);
  // Only the schema's limit is tested here; whether the index fits the values present is left to
  // the writers.
  if (index != -1 && (index < 0 || index > TZelPropertyDataList::GetArrayMax(pDef)))
    throw std::out_of_range("インデックスが不正");
  AnsiString message;
  if (!m_propData.Validate(value, pDef, message)) throw std::runtime_error(message.c_str());
}

bool CGeneralPropertyManager::LoadFromFile(AnsiString path) { return m_propData.LoadFromFile(path); }

bool CGeneralPropertyManager::SaveToFile(AnsiString path) const { return m_propData.SaveToFile(path); }
