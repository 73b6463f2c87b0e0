/*
 * Moves one typedef between its fields and an XML entry, leaving the comment to its own reader and
 * writer.
 */
#include "model/classes/UmlClassModelTypedef.h"

#include "model/classes/ClassItemValue.h"
#include "model/classes/ItemWriter.h"

namespace TUML {

CUmlClassModelTypedef::~CUmlClassModelTypedef() = default;

bool CUmlClassModelTypedef::ToXML(ClassItem::IItemWriter& writer) const {
  ClassItem::Write(writer, L"TypedefOldType", _oldType);
  ClassItem::Write(writer, L"TypedefNewType", _newType);
  ClassItem::Write(writer, L"TypedefAccess", _visibility);
  // The comment's result becomes the method's result; "Typedef" must match the text that FromXML
  // passes.
  return _comment.ToXML(writer, L"Typedef");
}

bool CUmlClassModelTypedef::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry) {
  _oldType = ClassItem::Read(list, pEntry, "TypedefOldType");
  _newType = ClassItem::Read(list, pEntry, "TypedefNewType");
  SetVisibility(ClassItem::Read(list, pEntry, "TypedefAccess", "+"));
  return _comment.FromXML(list, pEntry, "Typedef");
}

}  // namespace TUML
