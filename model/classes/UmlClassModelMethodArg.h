#pragma once
#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace zx {
class CXmlElement;
}

namespace TUML::ClassItem {
class IItemWriter;
}

namespace TUML {

// One argument of an operation.
class CUmlClassModelMethodArg {
 public:
  CUmlClassModelMethodArg() = default;
  CUmlClassModelMethodArg(const CUmlClassModelMethodArg&) = default;
  CUmlClassModelMethodArg& operator=(const CUmlClassModelMethodArg&) = default;
  virtual ~CUmlClassModelMethodArg();

  // "in", "out" or "inout" in any case of ASCII letters is stored in lower
  // case; anything else as the empty text.
  void SetIOKind(const AnsiString& kind);

  // «in count : int= 0»: direction, name, ": " type, "= " initial value,
  // each part only when set.
  AnsiString ToDisplayString() const;

  // Writes its entry of "MethodArgList"; always true.
  bool ToXML(ClassItem::IItemWriter& writer) const;
  bool FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry);

  AnsiString _type;
  AnsiString _name;
  AnsiString _initValue;
  AnsiString _ioKind;
};

}  // namespace TUML
