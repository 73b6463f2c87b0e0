/*
 * Turns the typed text into a forward and a reverse rename command and hands both to the undo
 * list.
 */
#include "forms/dialogs/SetupProjectName.h"

#include "Dialogs.h"
#include "SysUtils.h"
#include "app/commands/AppCommandProject.h"
#include "app/core/UmlApp.h"
#include "forms/dialogs/SetupCommandPair.h"

namespace TUML {

bool RenameActiveProject(CUmlApp& app, const AnsiString& typed) {
  const AnsiString oldName = app.ActiveProjectName();
  const AnsiString newName = Trim(typed);
  if (newName.IsEmpty()) {
    Dialogs::ShowMessage("プロジェクト名が未入力です");
    return false;
  }
  // The lookup would find the active project under its own name, so an unchanged name is let
  // through.
  if (newName != oldName && app.Project(newName)) {
    Dialogs::ShowMessage("既に同名のプロジェクトが存在します");
    return false;
  }
  CAppCommandSetProjectName forward;
  CAppCommandSetProjectName reverse;
  forward.m_sPrjName = oldName;
  forward.m_sNewPrjName = newName;
  // Undo runs after the rename, so the reverse command has to find the project by its new name.
  reverse.m_sPrjName = newName;
  reverse.m_sNewPrjName = oldName;
  return ExecuteCommandPair(forward, reverse, app.UndoRedoList());
}

}  // namespace TUML
