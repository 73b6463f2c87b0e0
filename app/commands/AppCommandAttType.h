#pragma once
#include "app/commands/AppCommandBases.h"
#include "model/UmlAttType.h"

namespace TUML {

class CPrjDataNameID;

// Adds a type to a type list, or updates the type of that name.
class CAppCommandAddAttType : public CAppCommandDgmPosBase {
 public:
  CAppCommandAddAttType* Clone() const override;
  bool Execute() override;

  CUmlAttType m_AttType;
  // Where the type goes among those of the list; -1 leaves it where the
  // application object puts it (a new one last).
  int m_iPos = -1;
};

// Deletes the types m_UMLObjList names, in order, stopping at the first
// that fails; a name the list does not hold is no failure.
class CAppCommandDeleteAttType : public CAppCommandUMLObjListBase {
 public:
  CAppCommandDeleteAttType* Clone() const override;
  bool Execute() override;
};

// Several type changes as one step.
class CAppCommandListAttType : public CAppCommand {
 public:
  CAppCommandListAttType* Clone() const override;
  bool Execute() override;

  void AppendAddAttType(const CPrjDataNameID& typeList, const CUmlAttType& type, int pos = -1);
  void AppendDeleteAttType(const CPrjDataNameID& typeList, const AnsiString& typeName);
};

}  // namespace TUML
