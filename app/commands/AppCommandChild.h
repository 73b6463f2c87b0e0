#pragma once
#include <memory>

#include "classes/Types.h"
#include "model/PrjDataID.h"
#include "system/AnsiString.h"

namespace TUML {

class CAppCommand;

// Aims a command at the diagram: its project, name and type.
template <class Command>
void AimAt(Command& command, const CPrjDataID& diagram) {
  command.m_sPrjName = diagram.GetProjectName();
  command.m_sDgmName = diagram.GetDataName();
  command.m_sDgmType = diagram.GetDataType();
}

// A default child command aimed at the diagram, as the composites' Append
// operations build them.
template <class Child>
Child ChildFor(const CPrjDataID& diagram) {
  Child child;
  AimAt(child, diagram);
  return child;
}

// The same, aimed at one object of the diagram.
template <class Child>
Child ChildFor(const CPrjDataID& diagram, const AnsiString& objectID) {
  Child child = ChildFor<Child>(diagram);
  child.m_sUMLObj = objectID;
  return child;
}

// A command on the model of that name in the dictionary (any identifier
// of a project's document).
template <class Command, class Dictionary>
Command ModelCommandFor(const Dictionary& dictionary, const AnsiString& modelName) {
  Command command;
  command.m_sPrjName = dictionary.GetProjectName();
  command.m_sDgmName = dictionary.GetDataName();
  command.m_sUMLObj = modelName;
  return command;
}

// A clone of child after the composite's last one.
void AppendChild(CAppCommand& composite, const CAppCommand& child);
// The child itself after the composite's last one.
void AppendChild(CAppCommand& composite, std::unique_ptr<CAppCommand> child);

// The children that more than one composite appends.
void AppendObjectPos(CAppCommand& composite, const CPrjDataID& diagram, const AnsiString& objectID, const TPoint& pos);
void AppendObjectParent(CAppCommand& composite, const CPrjDataID& diagram, const AnsiString& objectID,
                        const AnsiString& parentID);

}  // namespace TUML
