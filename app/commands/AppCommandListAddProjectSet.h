#pragma once
#include "app/commands/AppCommand.h"
#include "system/AnsiString.h"

namespace TUML {

// A new project with its class and association dictionaries and the three
// file names, in six steps run afresh on every execution. Later steps
// address the names the adds actually gave, so blanks around a name or a
// name already taken do not send them elsewhere.
class CAppCommandListAddProjectSet : public CAppCommand {
 public:
  CAppCommandListAddProjectSet* Clone() const override;
  // Stops at the first failing step, logging its name; nothing is undone.
  bool Execute() override;

  void SetProject(AnsiString name, AnsiString fileName);
  void SetClassDictionary(AnsiString name, AnsiString fileName);
  void SetAssociationDictionary(AnsiString name, AnsiString fileName);

  AnsiString m_sPrjName;
  AnsiString m_sPrjFileName;
  AnsiString m_sClassDicName;
  AnsiString m_sClassDicFileName;
  AnsiString m_sAssDicName;
  AnsiString m_sAssDicFileName;
  // The name the project was added under, for the caller's inverse;
  // written once the project is added.
  AnsiString m_sAddedPrjName;
};

}  // namespace TUML
