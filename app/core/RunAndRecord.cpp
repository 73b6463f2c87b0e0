#include "app/core/RunAndRecord.h"

#include "Dialogs.h"
#include "app/commands/AppCommand.h"
#include "app/commands/uUndoRedo.h"

namespace TUML {

bool RunAndRecord(CUndoRedoList& history, const CAppCommand& inverse, CAppCommand& forward) {
  if (!forward.Execute()) {
    Dialogs::ShowMessage("コマンドの実行に失敗しました");
    return false;
  }
  history.AddCommand(inverse, forward);
  return true;
}

}  // namespace TUML
