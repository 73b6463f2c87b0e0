#include "app/core/MDIChildUpdater.h"

#include "app/core/IDocumentWindow.h"
#include "app/core/UmlApp.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace TUML {

bool MDIChildUpdater::OfWindowsProject(const CPrjID& project) const {
  return project.GetProjectName() == _window->PrjDataID().GetProjectName();
}

// Every window of the project does this: the changed diagram is repainted
// once per window, and a closed one is opened.
void MDIChildUpdater::OnUpdateProjectData(const CPrjDataID& document) {
  if (!OfWindowsProject(document)) return;
  if (TZelUmlScreen* screen = g_UmlApp->UMLScreen(document)) screen->RedrawObject(nullptr);
}

void MDIChildUpdater::OnAddDicData(const CPrjDataID& dictionary, AnsiString name) {
  if (OfWindowsProject(dictionary)) _window->OnChangeModel(dictionary, name, false);
}

void MDIChildUpdater::OnUpdateDicData(const CPrjDataID& dictionary, AnsiString name) {
  if (OfWindowsProject(dictionary)) _window->OnChangeModel(dictionary, name, false);
}

void MDIChildUpdater::OnDeleteDicData(const CPrjDataID& dictionary, AnsiString name) {
  if (OfWindowsProject(dictionary)) _window->OnChangeModel(dictionary, name, true);
}

}  // namespace TUML
