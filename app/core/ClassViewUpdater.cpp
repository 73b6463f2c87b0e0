/*
 * Forwards notifications to the class view through g_MainWindowServices, and does nothing while
 * there is no main window. Dictionary changes are applied one model at a time, while OnRefresh
 * rebuilds the whole tree. Activating a document window selects the project whose dictionaries are
 * shown.
 */
#include "app/core/ClassViewUpdater.h"

#include "app/core/IMainWindowServices.h"
#include "comctrls/TTreeNodes.h"

namespace TUML {

void ClassViewUpdater::OnRefresh() {
  if (g_MainWindowServices) g_MainWindowServices->RefreshClassView();
}

void ClassViewUpdater::BeginUpdate() {
  // The nodes are null while there is no class view, even when the main window exists.
  if (Comctrls::TTreeNodes* nodes = g_MainWindowServices ? g_MainWindowServices->ClassViewNodes() : nullptr)
    nodes->BeginUpdate();
}

void ClassViewUpdater::EndUpdate() {
  if (Comctrls::TTreeNodes* nodes = g_MainWindowServices ? g_MainWindowServices->ClassViewNodes() : nullptr)
    nodes->EndUpdate();
}

// Adding and updating make the same call; only the last argument, true for a deletion, tells the
// view to remove the model.
void ClassViewUpdater::OnAddDicData(const CPrjDataID& dictionary, AnsiString name) {
  if (g_MainWindowServices) g_MainWindowServices->ClassViewDoChangeModel(dictionary, name, false);
}

void ClassViewUpdater::OnUpdateDicData(const CPrjDataID& dictionary, AnsiString name) {
  if (g_MainWindowServices) g_MainWindowServices->ClassViewDoChangeModel(dictionary, name, false);
}

void ClassViewUpdater::OnDeleteDicData(const CPrjDataID& dictionary, AnsiString name) {
  if (g_MainWindowServices) g_MainWindowServices->ClassViewDoChangeModel(dictionary, name, true);
}

void ClassViewUpdater::OnActiveDgmWnd(const CPrjDataID& document) {
  if (g_MainWindowServices) g_MainWindowServices->SetClassViewProjectName(document.GetProjectName());
}

void ClassViewUpdater::OnDeactiveDgmWnd(const CPrjDataID&) {
  // The empty project name makes the view show no dictionaries.
  if (g_MainWindowServices) g_MainWindowServices->SetClassViewProjectName("");
}

void ClassViewUpdater::OnCloseQuery(bool*) {}

}  // namespace TUML
