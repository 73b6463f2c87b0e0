// Filling a data tree from its schema.
#include <stdexcept>

#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace zel::propxml;
using namespace zel::proptree;

namespace {

bool IsStruct(const zx::CXmlElement& def) { return def.GetAttValue(kType) == zelstr::CZelStrW(kTypeStruct); }

}  // namespace

void TZelPropertyDataList::MakeDefaultValueForAllSchema() {
  for (zx::CXmlElement* pDef = m_schema->GetFirstChildElement(kDefinition); pDef;
       pDef = pDef->GetNextElement(kDefinition)) {
    MakeDefaultValueForOneSchema(pDef, m_data.Get());
  }
}

void TZelPropertyDataList::MakeDefaultValueForOneSchema(zx::CXmlElement* pDef, zx::CXmlElement* pDataParent) {
  if (!pDef || !pDataParent) throw std::invalid_argument("TZelPropertyDataList::MakeDefaultValueForOneSchema");
  const zelstr::CZelStrW name = pDef->GetAttValue(kName);
  const int minCount = pDef->IsExistAtt(kMinCount) ? pDef->GetAtt(kMinCount).ToInt() : 1;
  const bool isStruct = IsStruct(*pDef);
  if (minCount == 0 && !isStruct) return;
  if (!isStruct && !pDef->IsExistAtt(kInitData)) return;
  const zelstr::CZelStrW initData = pDef->GetAttValue(kInitData);

  zx::CXmlElement* pProp = FindOrAppendProperty(*pDataParent, name);
  auto fillMembers = [this, pDef](zx::CXmlElement* pValue) {
    for (zx::CXmlElement* pMember = pDef->GetFirstChildElement(kDefinition); pMember;
         pMember = pMember->GetNextElement(kDefinition)) {
      MakeDefaultValueForOneSchema(pMember, pValue);
    }
  };
  if (isStruct) {
    for (zx::CXmlElement* pValue = pProp->GetFirstChildElement(kValue); pValue;
         pValue = pValue->GetNextElement(kValue)) {
      fillMembers(pValue);
    }
  }
  for (int count = pProp->GetElementCount(kValue); count < minCount; ++count) {
    zx::CXmlElement* pValue = AppendChild(*pProp, kValue);
    if (isStruct)
      fillMembers(pValue);
    else
      pValue->SetAttValue(kData, initData);
  }
}

void TZelPropertyDataList::MakeInitData(const zx::CXmlElement* pDef, zx::CXmlElement& out) const {
  if (!pDef) throw std::invalid_argument("TZelPropertyDataList::MakeInitData");
  out = zx::CXmlElement(nullptr);
  out.SetName(kValue);
  if (!IsStruct(*pDef)) {
    out.SetAttValue(kData, pDef->GetAttValue(kInitData));
    return;
  }
  for (const zx::CXmlElement* pMember = pDef->GetFirstChildElement(kDefinition); pMember;
       pMember = pMember->GetNextElement(kDefinition)) {
    zx::CXmlElement* pProp = AppendChild(out, kProperty);
    pProp->SetAttValue(kName, pMember->GetAttValue(kName));
    // A plain member always gets one value; a structure member as many as
    // its minimum says.
    int count = 1;
    if (IsStruct(*pMember) && pMember->GetAttValue(kMinCount).Length() > 0)
      count = pMember->GetAtt(kMinCount).ToInt();
    for (int i = 0; i < count; ++i) MakeInitData(pMember, *AppendChild(*pProp, kValue));
  }
}
