/*
 * Turns one attribute into a display line, and into the fields of a stored entry and back. ToXML
 * and FromXML rely on the same key names, so a key changed in one must be changed in the other.
 * The comment adds its own two keys under the prefix "Attr".
 */
#include "model/classes/UmlClassModelAttribute.h"

#include "model/classes/ClassItemValue.h"
#include "model/classes/ItemWriter.h"

namespace TUML {

CUmlClassModelAttribute::~CUmlClassModelAttribute() = default;

AnsiString CUmlClassModelAttribute::ToDisplayString(bool showType) const {
  AnsiString text;
  // The sign and the name bring their own trailing blank, so a part that is not set leaves no gap.
  // The type brings none, which is why the bracket follows it directly, as in "int[ 0 .. * ]".
  if (!_visibility.IsEmpty()) text += _visibility + " ";
  if (!_name.IsEmpty()) text += _name + " ";
  if (showType && !_type.IsEmpty()) text += ": " + _type;
  const AnsiString& lower = _multiplicity[0];
  const AnsiString& upper = _multiplicity[1];
  if (!lower.IsEmpty() || !upper.IsEmpty()) {
    // Bounds 1 and 1 give "[ 1 ] ", and so does a lower bound of 1 alone. An upper bound alone
    // keeps the range form with its left side blank.
    if (lower == upper || upper.IsEmpty())
      text += "[ " + lower + " ] ";
    else
      text += "[ " + lower + " .. " + upper + " ] ";
  }
  if (!_initValue.IsEmpty()) text += "= " + _initValue;
  return text;
}

bool CUmlClassModelAttribute::ToXML(ClassItem::IItemWriter& writer) const {
  ClassItem::Write(writer, L"AttrName", _name);
  ClassItem::WriteIfAny(writer, L"AttrType", _type);
  ClassItem::WriteIfAny(writer, L"AttrInit", _initValue);
  ClassItem::Write(writer, L"AttrAccess", _visibility);
  ClassItem::Write(writer, L"AttrVirtual", _virtual ? "Virtual" : "Normal");
  ClassItem::WriteFlag(writer, L"AttrClassScope", _classScope);
  ClassItem::WriteIfAny(writer, L"AttrMultiplicityFrom", _multiplicity[0]);
  ClassItem::WriteIfAny(writer, L"AttrMultiplicityTo", _multiplicity[1]);
  if (!_comment.ToXML(writer, L"Attr")) return false;
  ClassItem::WriteFlag(writer, L"AttrVolatile", _volatile);
  ClassItem::WriteFlag(writer, L"AttrMutable", _mutable);
  return true;
}

bool CUmlClassModelAttribute::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry) {
  _name = ClassItem::Read(list, pEntry, "AttrName");
  _type = ClassItem::Read(list, pEntry, "AttrType");
  _initValue = ClassItem::Read(list, pEntry, "AttrInit");
  SetVisibility(ClassItem::Read(list, pEntry, "AttrAccess", "+"));
  // Only this exact word sets the flag; any other text reads as not virtual.
  _virtual = ClassItem::Read(list, pEntry, "AttrVirtual") == "Virtual";
  _classScope = ClassItem::ReadFlag(list, pEntry, "AttrClassScope");
  _multiplicity[0] = ClassItem::Read(list, pEntry, "AttrMultiplicityFrom");
  _multiplicity[1] = ClassItem::Read(list, pEntry, "AttrMultiplicityTo");
  _volatile = ClassItem::ReadFlag(list, pEntry, "AttrVolatile");
  _mutable = ClassItem::ReadFlag(list, pEntry, "AttrMutable");
  return _comment.FromXML(list, pEntry, "Attr");
}

}  // namespace TUML
