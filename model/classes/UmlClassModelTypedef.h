#pragma once
#include "model/classes/UmlClassCommentModel.h"
#include "model/classes/UmlClassModelCharacteristic.h"

namespace TUML {

// One typedef declared in a class. Its class-scope flag is not stored.
class CUmlClassModelTypedef : public CUmlClassModelCharacteristic {
 public:
  CUmlClassModelTypedef() = default;
  CUmlClassModelTypedef(const CUmlClassModelTypedef&) = default;
  CUmlClassModelTypedef& operator=(const CUmlClassModelTypedef&) = default;
  ~CUmlClassModelTypedef() override;

  // Writes its entry of "TypedefList"; always true.
  bool ToXML(ClassItem::IItemWriter& writer) const;
  bool FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry);

  // The name declared, and the type it stands for.
  AnsiString _newType;
  AnsiString _oldType;
  CUmlClassCommentModel _comment;
};

}  // namespace TUML
