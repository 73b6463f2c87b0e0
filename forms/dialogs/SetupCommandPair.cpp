/*
 * Runs a prepared change and, on success, files it in the history with its inverse as first
 * argument.
 */
#include "forms/dialogs/SetupCommandPair.h"

#include "app/commands/AppCommand.h"
#include "app/commands/uUndoRedo.h"

namespace TUML {

bool ExecuteCommandPair(CAppCommand& forward, CAppCommand& reverse, CUndoRedoList& history) {
  if (!forward.Execute()) {
    reverse.Execute();
    return false;
  }
  history.AddCommand(reverse, forward);
  return true;
}

}  // namespace TUML
