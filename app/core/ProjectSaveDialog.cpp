/*
 * Prompts for a project file, keeping the folder of the dialog's previous name; fileName is
 * written only when the user accepts.
 */
#include "app/core/ProjectSaveDialog.h"

#include "base/file/ZelPath.h"
#include "dialogs/TSaveDialog.h"

namespace TUML {

bool AskProjectFileName(Dialogs::TSaveDialog& dialog, const AnsiString& projectName, AnsiString& fileName) {
  const AnsiString folder = zel::ExtractFilePath(dialog.GetFileName());
  dialog.SetFileName(folder + projectName);
  dialog.SetDefaultExt("KWP");
  dialog.SetFilterIndex(1);
  if (!dialog.Execute()) return false;
  fileName = dialog.GetFileName();
  return true;
}

}  // namespace TUML
