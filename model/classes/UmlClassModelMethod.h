#pragma once
#include <deque>

#include "model/classes/UmlClassCommentModel.h"
#include "model/classes/UmlClassModelCharacteristic.h"
#include "model/classes/UmlClassModelMethodArg.h"

namespace TUML {

// One operation of a class.
class CUmlClassModelMethod : public CUmlClassModelCharacteristic {
 public:
  CUmlClassModelMethod() = default;
  CUmlClassModelMethod(const CUmlClassModelMethod&) = default;
  CUmlClassModelMethod& operator=(const CUmlClassModelMethod&) = default;
  ~CUmlClassModelMethod() override;

  // Replaces argument i, or appends for i == count; any other i is logged
  // and throws std::invalid_argument "引数が大きい".
  void SetArg(int i, const CUmlClassModelMethodArg& arg);

  // «+ calc ( in a : int , b  ) : bool»: sign, name, the arguments when
  // showArgs, the return type when showReturnType; the texts are drawn as
  // they are, blanks included.
  AnsiString ToDisplayString(bool showArgs, bool showReturnType) const;

  // Writes its entry of "MethodList"; false when an argument fails.
  bool ToXML(ClassItem::IItemWriter& writer) const;
  // Arguments read are appended to those the operation holds.
  bool FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry);

  AnsiString _name;
  AnsiString _retType;
  bool _virtual = false;
  bool _pureVirtual = false;
  bool _const = false;
  std::deque<CUmlClassModelMethodArg> _args;
  CUmlClassCommentModel _comment;
  AnsiString _exception;
  bool _volatile = false;
  bool _explicit = false;
};

}  // namespace TUML
