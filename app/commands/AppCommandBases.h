#pragma once
#include <deque>

#include "app/commands/AppCommand.h"
#include "app/commands/CommandMessage.h"
#include "classes/Types.h"
#include "system/AnsiString.h"

namespace TUML {

class CPrjDataID;
class CPrjDataNameID;
class CPrjDataTypeID;
class CPrjID;
class IAppCommandTarget;
class IProjectData;
class IUIFacade;

// The documents without a diagram screen: type lists and dictionaries.
bool IsTypeListOrDictionary(const AnsiString& dataType);

// A command on a project.
class CAppCommandPrjBase : public CAppCommand {
 public:
  CPrjID MakePrjID() const;

  // The application object the commands run on; std::runtime_error while
  // there is none.
  static IAppCommandTarget& App();
  // Its model access and its facade, the same way.
  static IProjectData& ProjectData();
  static IUIFacade& Facade();

  AnsiString m_sPrjName;
};

// A command on one document of a project. Execute brings the document's
// window up first (the window step), unless told not to or the document is
// not fully named.
class CAppCommandDgmBase : public CAppCommandPrjBase {
 public:
  CPrjDataID MakePrjDataID() const;
  CPrjDataTypeID MakePrjDataTypeID() const;
  CPrjDataNameID MakePrjDataNameID() const;
  // Brings the document's window to the front when one shows it; opens
  // one only when openIfClosed.
  bool ShowTargetWindow(bool openIfClosed) const;
  bool Execute() override;

  AnsiString m_sDgmName;
  // The document's class name, such as "CUmlClassDgm".
  AnsiString m_sDgmType;
  bool m_bShowWindow = true;

 protected:
  bool IsNamed() const;
};

// Execute adds the position step: the window step, the document marked
// modified, and the view scrolled back to m_ptViewPos.
class CAppCommandDgmPosBase : public CAppCommandDgmBase {
 public:
  // Both coordinates at NoViewPos: leave the view where it is.
  static constexpr int NoViewPos = 2147483647;

  bool Execute() override;

  TPoint m_ptViewPos{NoViewPos, NoViewPos};
};

// Puts the item of that name at pos among the items of the command's
// document (a dictionary's models, a type list's types); nothing for a
// negative pos.
void PlaceItem(const CAppCommandDgmBase& command, const AnsiString& itemName, int pos);

// The run of an add of a dictionary's model or a type list's type: the
// position step, the operation (its failure shown with the message), then
// the item put at pos. The add that undoes a deletion puts the item back in
// its place so, where the application object alone would append it.
template <class Operation>
bool ExecuteAddAt(CAppCommandDgmPosBase& command, Operation operation, const char* message,
                  const AnsiString& itemName, int pos) {
  if (!command.CAppCommandDgmPosBase::Execute() || !ShowFailure(operation(), message)) return false;
  PlaceItem(command, itemName, pos);
  return true;
}

// A command on one drawing object of a diagram.
class CAppCommandUMLObjBase : public CAppCommandDgmPosBase {
 public:
  AnsiString m_sUMLObj;
};

// A command on several drawing objects of a diagram.
class CAppCommandUMLObjListBase : public CAppCommandDgmPosBase {
 public:
  // idx from 0 to the size; std::out_of_range otherwise.
  void InsertToUMLObjList(const AnsiString& id, int idx);
  // idx from 0 to size - 1; std::out_of_range otherwise.
  AnsiString UMLObj(int idx) const;

  std::deque<AnsiString> m_UMLObjList;
};

}  // namespace TUML
