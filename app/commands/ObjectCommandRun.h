#pragma once
#include "app/commands/AppCommandSetScreenRedraw.h"
#include "model/PrjDataID.h"

namespace TUML {

// Writes "PrjName=..., DgmType=..., DgmName=..., UMLObj=..." with ", " and
// the values when there are any, then shows the message.
void ReportObjectCommandFailure(const CAppCommandUMLObjBase& command, const char* function, const char* message,
                                const AnsiString& values);

// The common run of a command on one object of a diagram: redraw off, the
// position step, the operation (given the diagram's ID) only when that step
// succeeded, redraw on, and on failure the failure line and the message.
// values() gives the failure line's values; it runs only on failure.
template <class Operation, class Values>
bool ExecuteObjectCommand(CAppCommandUMLObjBase& command, const char* function, const char* message,
                          Operation operation, Values values) {
  const bool result = CScreenRedrawBracket(command.MakePrjDataID(), function).Run([&] {
    return command.CAppCommandDgmPosBase::Execute() && operation(command.MakePrjDataID());
  });
  if (!result) ReportObjectCommandFailure(command, function, message, values());
  return result;
}

// The run of a composite on one diagram: redraw off, the position step,
// the children only when that step succeeded, redraw on. No message: a
// failing child has shown its own.
bool ExecuteDiagramComposite(CAppCommandDgmPosBase& composite, const char* function);

}  // namespace TUML
