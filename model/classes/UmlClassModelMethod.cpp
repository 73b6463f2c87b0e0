/*
 * Renders one operation as a display line and converts it to and from its stored entry. Arguments
 * are nested: the entry helpers store them under "MethodArgList", and the display line asks each
 * one for its own text. The two virtual flags are stored as a single word, which FromXML turns
 * back into a pair.
 */
#include "model/classes/UmlClassModelMethod.h"

#include "model/classes/ClassItemValue.h"
#include "model/classes/ItemWriter.h"
#include "model/classes/SetListMember.h"

namespace TUML {

CUmlClassModelMethod::~CUmlClassModelMethod() = default;

void CUmlClassModelMethod::SetArg(int i, const CUmlClassModelMethodArg& arg) {
  SetListMember(_args, i, arg, "CUmlClassModelMethod::SetArg", "i=%d");
}

AnsiString CUmlClassModelMethod::ToDisplayString(bool showArgs, bool showReturnType) const {
  AnsiString text;
  if (!_visibility.IsEmpty()) text += _visibility + " ";
  if (!_name.IsEmpty()) text += _name + " ";
  // The parentheses are drawn even when showArgs is off, giving "+ calc ( ) " for a public calc.
  text += "( ";
  if (showArgs) {
    for (std::size_t i = 0; i < _args.size(); ++i) {
      if (i > 0) text += ", ";
      text += _args[i].ToDisplayString() + " ";
    }
  }
  text += ") ";
  if (showReturnType && !_retType.IsEmpty()) text += ": " + _retType;
  return text;
}

bool CUmlClassModelMethod::ToXML(ClassItem::IItemWriter& writer) const {
  ClassItem::Write(writer, L"MethodName", _name);
  ClassItem::WriteIfAny(writer, L"MethodRetType", _retType);
  ClassItem::Write(writer, L"MethodAccess", _visibility);
  // _pureVirtual decides first: set without _virtual, it is still stored as "PureVirtual".
  ClassItem::Write(writer, L"MethodVirtual",
                   !_virtual && !_pureVirtual ? "Normal" : _pureVirtual ? "PureVirtual" : "Virtual");
  ClassItem::WriteFlag(writer, L"MethodConst", _const);
  // A failure here returns before the class scope, the exception, the remaining flags and the
  // comment are written.
  if (!ClassItem::WriteEntries(writer, L"MethodArgList", _args)) return false;
  ClassItem::WriteFlag(writer, L"MethodClassScope", _classScope);
  ClassItem::Write(writer, L"MethodException", _exception);
  ClassItem::WriteFlag(writer, L"MethodVolatile", _volatile);
  ClassItem::WriteFlag(writer, L"MethodExplicit", _explicit);
  return _comment.ToXML(writer, L"Method");
}

bool CUmlClassModelMethod::FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry) {
  _name = ClassItem::Read(list, pEntry, "MethodName");
  _retType = ClassItem::Read(list, pEntry, "MethodRetType");
  SetVisibility(ClassItem::Read(list, pEntry, "MethodAccess", "+"));
  const AnsiString kind = ClassItem::Read(list, pEntry, "MethodVirtual");
  _pureVirtual = kind == "PureVirtual";
  // Pure virtual implies virtual, so "PureVirtual" sets both flags, "Virtual" only this one, and
  // any other text neither.
  _virtual = _pureVirtual || kind == "Virtual";
  _const = ClassItem::ReadFlag(list, pEntry, "MethodConst");
  // Older files mark class scope as "MethodStatic"; it is read, never written.
  const bool isStatic = ClassItem::ReadFlag(list, pEntry, "MethodStatic");
  // Each operation has a list of this name, so the search is tied to pEntry.
  if (!ClassItem::ReadEntries(list, list.FindPropDataElement("MethodArgList", pEntry), _args)) return false;
  // Either mark is enough: an operation marked only with "MethodStatic" loads as class-scoped and
  // is saved under "MethodClassScope" from then on.
  _classScope = ClassItem::ReadFlag(list, pEntry, "MethodClassScope") || isStatic;
  _exception = ClassItem::Read(list, pEntry, "MethodException");
  _volatile = ClassItem::ReadFlag(list, pEntry, "MethodVolatile");
  _explicit = ClassItem::ReadFlag(list, pEntry, "MethodExplicit");
  return _comment.FromXML(list, pEntry, "Method");
}

}  // namespace TUML
