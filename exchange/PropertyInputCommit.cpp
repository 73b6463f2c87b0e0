/*
 * Commits a pending property edit ahead of a clipboard command, except when the focused control is
 * that edit's own input control; without main window services it still commits.
 */
#include "exchange/PropertyInputCommit.h"

#include "app/core/IMainWindowServices.h"
#include "forms/tools/ProjectCommands.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

namespace TUML {

void CommitPropertyInputFor(Controls::TWinControl* focused) {
  TZelPropertyEdit* editor = g_MainWindowServices ? g_MainWindowServices->PropertyEditor() : nullptr;
  if (editor && focused && editor->m_pGrid->CurrentInputControl() == focused) return;
  CommitPropertyInput();
}

}  // namespace TUML
