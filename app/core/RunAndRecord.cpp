/*
 * Executes an edit's forward command and puts it with its inverse into the undo history, stopping
 * before the record when Execute fails.
 */
#include "app/core/RunAndRecord.h"

#include <utility>

#include "Dialogs.h"
#include "app/commands/AppCommand.h"
#include "app/commands/uUndoRedo.h"

namespace TUML {

namespace {

bool RunForward(CAppCommand& forward) {
  if (forward.Execute()) return true;
  Dialogs::ShowMessage("コマンドの実行に失敗しました");
  return false;
}

}  // namespace

bool RunAndRecord(CUndoRedoList& history, const CAppCommand& inverse, CAppCommand& forward) {
  if (!RunForward(forward)) return false;
  history.AddCommand(inverse, forward);
  return true;
}

bool RunAndRecord(CUndoRedoList& history, const CAppCommand& inverse, std::unique_ptr<CAppCommand> forward) {
  // forward must not be null; it runs before the move below, which empties the pointer.
  if (!RunForward(*forward)) return false;
  history.AddCommand(std::unique_ptr<CAppCommand>(inverse.Clone()), std::move(forward));
  return true;
}

}  // namespace TUML
