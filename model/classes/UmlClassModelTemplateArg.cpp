#include "model/classes/UmlClassModelTemplateArg.h"

#include "model/classes/ClassItemValue.h"

namespace TUML {

CUmlClassModelTemplateArg::~CUmlClassModelTemplateArg() = default;

bool CUmlClassModelTemplateArg::ToXML(TZelPropertyDataList& list, zx::CXmlElement* pListProperty) const {
  zx::CXmlElement* pEntry = list.CreateStructArray(pListProperty);
  ClassItem::WriteIfAny(list, pEntry, L"TemplateArgName", _name);
  ClassItem::WriteIfAny(list, pEntry, L"TemplateArgType", _type);
  ClassItem::WriteIfAny(list, pEntry, L"TemplateArgInit", _initValue);
  return true;
}

bool CUmlClassModelTemplateArg::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry) {
  _name = ClassItem::Read(list, pEntry, "TemplateArgName");
  _type = ClassItem::Read(list, pEntry, "TemplateArgType");
  _initValue = ClassItem::Read(list, pEntry, "TemplateArgInit");
  return true;
}

}  // namespace TUML
