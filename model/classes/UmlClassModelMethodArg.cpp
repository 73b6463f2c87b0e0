/*
 * Stores one operation argument as plain texts, joins them for display and moves them to and from
 * XML. The display text skips parts that are empty, and reading passes the direction through
 * SetIOKind so that only a known keyword is kept.
 */
#include "model/classes/UmlClassModelMethodArg.h"

#include <strings.h>

#include "model/classes/ClassItemValue.h"
#include "model/classes/ItemWriter.h"

namespace TUML {

CUmlClassModelMethodArg::~CUmlClassModelMethodArg() = default;

void CUmlClassModelMethodArg::SetIOKind(const AnsiString& kind) {
  // The C library stays in the "C" locale, so this folds ASCII letters only.
  for (const char* keyword : {"in", "out", "inout"}) {
    // The whole text must match: "InOut" is stored as "inout", while "in " with a trailing space
    // matches nothing and clears the field.
    if (strcasecmp(kind.c_str(), keyword) == 0) {
      _ioKind = keyword;
      return;
    }
  }
  _ioKind = AnsiString();
}

AnsiString CUmlClassModelMethodArg::ToDisplayString() const {
  AnsiString text;
  if (!_ioKind.IsEmpty()) text += _ioKind + " ";
  if (!_name.IsEmpty()) text += _name + " ";
  if (!_type.IsEmpty()) text += ": " + _type;
  if (!_initValue.IsEmpty()) text += "= " + _initValue;
  return text;
}

bool CUmlClassModelMethodArg::ToXML(ClassItem::IItemWriter& writer) const {
  ClassItem::WriteIfAny(writer, L"MethodArgName", _name);
  ClassItem::WriteIfAny(writer, L"MethodArgType", _type);
  ClassItem::WriteIfAny(writer, L"MethodArgInit", _initValue);
  ClassItem::WriteIfAny(writer, L"MethodArgIOKind", _ioKind);
  return true;
}

bool CUmlClassModelMethodArg::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry) {
  _name = ClassItem::Read(list, pEntry, "MethodArgName");
  _type = ClassItem::Read(list, pEntry, "MethodArgType");
  _initValue = ClassItem::Read(list, pEntry, "MethodArgInit");
  SetIOKind(ClassItem::Read(list, pEntry, "MethodArgIOKind"));
  return true;
}

}  // namespace TUML
