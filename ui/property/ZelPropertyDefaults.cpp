// Filling a data tree from its schema.
#include <cstdint>
#include <stdexcept>

#include "base/log/LogEntry.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/SchemaDefaults.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace zel::propxml;
using namespace zel::proptree;

namespace {

bool IsStruct(const zx::CXmlElement& def) { return def.GetAttValue(TreeNames().type) == TreeNames().typeStruct; }

// Fills data as defaults asks; false, logged for function and with nothing
// created, when that would make too many elements.
bool FillWithin(const CSchemaDefaults& defaults, zx::CXmlElement& data, const char* function) {
  const std::int64_t count = defaults.Count(data);
  if (count > CSchemaDefaults::kMaxElements) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "既定値で作成する要素数が上限(%lld)を超えるスキーマです",
                     static_cast<long long>(CSchemaDefaults::kMaxElements));
    return false;
  }
  // Nothing to create (a copy of a filled list, a list just saved): the
  // walk would only look.
  if (count > 0) defaults.Fill(data);
  return true;
}

}  // namespace

bool TZelPropertyDataList::FillDefaults(const CSchemaDefaults& defaults, zx::CXmlElement& data) {
  return FillWithin(defaults, data, "TZelPropertyDataList::MakeDefaultValueForAllSchema");
}

void TZelPropertyDataList::MakeDefaultValueForAllSchema() {
  // What the filling adds is not in a writer's index.
  m_pWriting = nullptr;
  FillDefaults(CSchemaDefaults(*m_schema.Get()), *m_data.Get());
}

void TZelPropertyDataList::MakeDefaultValueForOneSchema(zx::CXmlElement* pDef, zx::CXmlElement* pDataParent) {
  if (!pDef || !pDataParent) throw std::invalid_argument("TZelPropertyDataList::MakeDefaultValueForOneSchema");
  m_pWriting = nullptr;
  FillWithin(CSchemaDefaults::OfDefinition(*pDef), *pDataParent, "TZelPropertyDataList::MakeDefaultValueForOneSchema");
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
