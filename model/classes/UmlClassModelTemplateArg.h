#pragma once
#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace zx {
class CXmlElement;
}

namespace TUML {

// One template parameter of a class.
class CUmlClassModelTemplateArg {
 public:
  CUmlClassModelTemplateArg() = default;
  CUmlClassModelTemplateArg(const CUmlClassModelTemplateArg&) = default;
  CUmlClassModelTemplateArg& operator=(const CUmlClassModelTemplateArg&) = default;
  virtual ~CUmlClassModelTemplateArg();

  // Appends its entry to "TemplateArgList"; always true.
  bool ToXML(TZelPropertyDataList& list, zx::CXmlElement* pListProperty) const;
  bool FromXML(TZelPropertyDataList& list, zx::CXmlElement* pEntry);

  // «class» or a type such as «int».
  AnsiString _type;
  AnsiString _name;
  AnsiString _initValue;
};

}  // namespace TUML
