#include "model/UmlData.h"

#include <cwchar>
#include <optional>

#include "drawing/DrawObjectFactory.h"
#include "drawing/DrawSerializeIF.h"
#include "drawing/DrawUMLBase.h"
#include "ui/property/PropertyTree.h"
#include "xml/dom/CXmlAttribute.h"
#include "xml/dom/CXmlElement.h"

namespace TUML {

const AnsiString g_UmlDataClassName("CUmlData");

namespace {

const char kObjectID[] = "ObjectID";

// The list's "ObjectID" value, looked up with a wide name made once: one
// lookup per object of a diagram.
const zx::CXmlElement* ObjectIDValue(const TZelPropertyDataList& list) {
  static const zelstr::CZelStrW kObjectIDWide(L"ObjectID");
  return zel::proptree::FindFirstValue(list.GetDataRoot(), kObjectIDWide);
}

// The name of a value's attribute, made once: each object read names it.
const zelstr::CZelStrW& DataName() {
  static const zelstr::CZelStrW name = zelstr::CZelStrW::Permanent(L"Data");
  return name;
}

}  // namespace

CUmlData::CUmlData() = default;

CUmlData::CUmlData(const CUmlData& other) : CUmlObject(other), _propertyList(other._propertyList) {}

CUmlData::~CUmlData() = default;

bool CUmlData::SaveToFile(const AnsiString&, AnsiString&, bool) { return false; }
bool CUmlData::LoadFromFile(const AnsiString&, AnsiString&) { return false; }
void CUmlData::ClearFileName() {}
bool CUmlData::SaveToXML(zelstr::CZelStrW&, AnsiString&) { return false; }
bool CUmlData::LoadFromXML(const zelstr::CZelStrW&, AnsiString&) { return false; }
void CUmlData::ClearAllData(const CPrjDataID&) {}
void CUmlData::DoAddAllData(const CPrjDataID&) {}

void CUmlData::SetName(AnsiString name) {
  CUmlObject::SetName(name);
  const zx::CXmlElement* pID = ObjectIDValue(_propertyList);
  if (!pID) return;
  zx::CXmlAttribute att;
  att.m_value = zelstr::CZelStrW::FromNarrow(name.c_str());
  // A stored screen names each datum with the ID it has just saved: an
  // equal text is left as it is.
  const zx::CXmlAttribute* pData = pID->FindAtt(DataName());
  if (pData && pData->m_value.Length() == att.m_value.Length() &&
      std::wmemcmp(pData->m_value.c_str(), att.m_value.c_str(), static_cast<std::size_t>(att.m_value.Length())) == 0)
    return;
  _propertyList.SetData(kObjectID, att);
}

CUmlObject* CUmlData::Clone() const { return new CUmlData(*this); }

AnsiString CUmlData::GetClassName() const { return g_UmlDataClassName; }

bool CUmlData::RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*> element) {
  // Restored aside first, so that a list without a name leaves the old one.
  TZelPropertyDataList restored;
  const zx::CXmlElement* pID = RestoreDataList(element, restored);
  if (!pID) return false;
  const AnsiString name = zelstr::CZelStr(pID->GetAttValue(DataName()));
  CUmlObject::SetName(name);
  // The restored trees move over as they are, their defaults already filled.
  _propertyList.Swap(restored);
  return true;
}

bool CUmlData::ExchangeInstance(TZelPropertyDataList& list) {
  zel::CZelRefCnt<zx::CXmlElement*> schema;
  const zel::proptree::CSchemaDefaults* defaults = nullptr;
  if (!LoadDrawObjectSchema(list.DataRoot(), schema, defaults)) return false;
  // Made only when needed: its empty roots would be dropped at once.
  std::optional<TZelPropertyDataList> bound;
  const bool rebind = list.SchemaRoot() != schema.Get();
  if (rebind && !bound.emplace().RestoreInstance(
                    zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(*list.DataRoot())), schema, *defaults))
    return false;
  const TZelPropertyDataList& restored = rebind ? *bound : list;
  const zx::CXmlElement* pID = ObjectIDValue(restored);
  if (!pID) return false;
  CUmlObject::SetName(zelstr::CZelStr(pID->GetAttValue(DataName())));
  if (rebind) list.Swap(*bound);
  _propertyList.Swap(list);
  return true;
}

const zx::CXmlElement* RestoreDataList(const zel::CZelRefCnt<zx::CXmlElement*>& element, TZelPropertyDataList& list) {
  zel::CZelRefCnt<zx::CXmlElement*> schema;
  const zel::proptree::CSchemaDefaults* defaults = nullptr;
  if (!LoadDrawObjectSchema(element.Get(), schema, defaults)) return nullptr;
  if (!list.RestoreInstance(element, schema, *defaults)) return nullptr;
  return ObjectIDValue(list);
}

std::unique_ptr<CDrawUMLBase> CUmlData::CreateDrawObject() const { return TUML::CreateDrawObject(_propertyList); }

}  // namespace TUML
