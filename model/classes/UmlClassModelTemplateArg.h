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

// One template parameter of a class.
class CUmlClassModelTemplateArg {
 public:
  CUmlClassModelTemplateArg() = default;
  CUmlClassModelTemplateArg(const CUmlClassModelTemplateArg&) = default;
  CUmlClassModelTemplateArg& operator=(const CUmlClassModelTemplateArg&) = default;
  virtual ~CUmlClassModelTemplateArg();

  // Writes its entry of "TemplateArgList"; always true.
  bool ToXML(ClassItem::IItemWriter& writer) const;
  bool FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry);

  // «class» or a type such as «int».
  AnsiString _type;
  AnsiString _name;
  AnsiString _initValue;
};

}  // namespace TUML
