#include "model/classes/UmlClassModelTypedef.h"

#include "model/classes/ClassItemValue.h"

namespace TUML {

CUmlClassModelTypedef::~CUmlClassModelTypedef() = default;

bool CUmlClassModelTypedef::ToXML(TZelPropertyDataList& list, zx::CXmlElement* pListProperty) const {
  zx::CXmlElement* pEntry = list.CreateStructArray(pListProperty);
  ClassItem::Write(list, pEntry, L"TypedefOldType", _oldType);
  ClassItem::Write(list, pEntry, L"TypedefNewType", _newType);
  ClassItem::Write(list, pEntry, L"TypedefAccess", _visibility);
  return _comment.ToXML(list, pEntry, L"Typedef");
}

bool CUmlClassModelTypedef::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry) {
  _oldType = ClassItem::Read(list, pEntry, "TypedefOldType");
  _newType = ClassItem::Read(list, pEntry, "TypedefNewType");
  SetVisibility(ClassItem::Read(list, pEntry, "TypedefAccess", "+"));
  return _comment.FromXML(list, pEntry, "Typedef");
}

}  // namespace TUML
