#pragma once
#include "model/classes/UmlClassCommentModel.h"
#include "model/classes/UmlClassModelCharacteristic.h"

namespace TUML {

// One attribute of a class.
class CUmlClassModelAttribute : public CUmlClassModelCharacteristic {
 public:
  CUmlClassModelAttribute() = default;
  CUmlClassModelAttribute(const CUmlClassModelAttribute&) = default;
  CUmlClassModelAttribute& operator=(const CUmlClassModelAttribute&) = default;
  ~CUmlClassModelAttribute() override;

  // «- count : int[ 0 .. * ] = 0»: sign, name, the type when showType, the
  // multiplicity, "= " initial value, each part only when set.
  AnsiString ToDisplayString(bool showType) const;

  // Writes its entry of "AttrList"; false when the comment fails.
  bool ToXML(ClassItem::IItemWriter& writer) const;
  bool FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry);

  AnsiString _type;
  AnsiString _name;
  AnsiString _initValue;
  // Lower bound, then upper bound.
  AnsiString _multiplicity[2];
  bool _virtual = false;
  CUmlClassCommentModel _comment;
  bool _volatile = false;
  bool _mutable = false;
};

}  // namespace TUML
