/*
 * Moves one template parameter between its three text fields and an XML entry.
 */
#include "model/classes/UmlClassModelTemplateArg.h"

#include "model/classes/ClassItemValue.h"
#include "model/classes/ItemWriter.h"

namespace TUML {

CUmlClassModelTemplateArg::~CUmlClassModelTemplateArg() = default;

bool CUmlClassModelTemplateArg::ToXML(ClassItem::IItemWriter& writer) const {
  // These names must stay the same as the ones FromXML reads, or saved values would not be found
  // again.
  ClassItem::WriteIfAny(writer, L"TemplateArgName", _name);
  ClassItem::WriteIfAny(writer, L"TemplateArgType", _type);
  ClassItem::WriteIfAny(writer, L"TemplateArgInit", _initValue);
  return true;
}

bool CUmlClassModelTemplateArg::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry) {
  _name = ClassItem::Read(list, pEntry, "TemplateArgName");
  _type = ClassItem::Read(list, pEntry, "TemplateArgType");
  _initValue = ClassItem::Read(list, pEntry, "TemplateArgInit");
  return true;
}

}  // namespace TUML
