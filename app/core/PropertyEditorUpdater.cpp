/*
 * Keeps the property editor showing what is selected in the active document window. Change
 * notifications pass through RefreshFor, which drops those about projects other than the target's;
 * the rest reach OnRefresh, which commits pending input, reads the window's property list and
 * binds it through g_UmlApp. m_Target, set only by OnRefresh, is the state that links one
 * notification to the next.
 */
#include "app/core/PropertyEditorUpdater.h"

#include <cstdio>

#include "app/core/ActiveDocumentWindow.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyDataList.h"
#include "ui/property/ZelPropertyEdit.h"

namespace TUML {
namespace {

// Commits the text of a cell being edited into the object bound now.
void EndEditorInput() {
  if (TZelPropertyEdit* editor = g_MainWindowServices ? g_MainWindowServices->PropertyEditor() : nullptr)
    editor->m_pGrid->EndInput();
}

}  // namespace

void PropertyEditorUpdater::OnRefresh() {
  // g_UmlApp does the binding, so without it nothing happens, not even the commit of pending
  // input.
  if (!g_UmlApp) return;
  // A selection change unbinds before it rebinds: what was typed goes to
  // its object first, and the list read below shows it.
  EndEditorInput();
  CPrjDataID active;
  IDocumentWindow* window = ActiveDocumentWindow(active);
  if (!window) {
    g_UmlApp->UnsetPropertyEditorData();
    return;
  }
  TZelPropertyDataList list;
  if (window->GetSelectedPropertyList(list)) {
    g_UmlApp->SetPropertyEditorData(active, list);
    m_Target = active;
  } else {
    g_UmlApp->UnsetPropertyEditorData();
    // An empty target makes RefreshFor accept notifications of every project, so the next change
    // anywhere can bind the editor again.
    m_Target = CPrjDataID();
  }
}

void PropertyEditorUpdater::RefreshFor(const CPrjID& project) {
  // Only project names are compared: with a target in A, a change to another document of A
  // refreshes too, one in B does not.
  if (m_Target.GetProjectName().IsEmpty() || m_Target.GetProjectName() == project.GetProjectName()) OnRefresh();
}

void PropertyEditorUpdater::BeginUpdate() {}
void PropertyEditorUpdater::EndUpdate() {}
void PropertyEditorUpdater::OnAddProject(const CPrjID& project) { RefreshFor(project); }
void PropertyEditorUpdater::OnUpdateProject(const CPrjID& project) { RefreshFor(project); }
void PropertyEditorUpdater::OnDeleteProject(const CPrjID& project) { RefreshFor(project); }
void PropertyEditorUpdater::OnAddProjectData(const CPrjDataID& document) { RefreshFor(document); }
void PropertyEditorUpdater::OnUpdateProjectData(const CPrjDataID& document) { RefreshFor(document); }
void PropertyEditorUpdater::OnDeleteProjectData(const CPrjDataID& document) { RefreshFor(document); }
void PropertyEditorUpdater::OnAddDicData(const CPrjDataID& dictionary, AnsiString) { RefreshFor(dictionary); }
void PropertyEditorUpdater::OnUpdateDicData(const CPrjDataID& dictionary, AnsiString) { RefreshFor(dictionary); }
void PropertyEditorUpdater::OnDeleteDicData(const CPrjDataID& dictionary, AnsiString) { RefreshFor(dictionary); }
void PropertyEditorUpdater::OnSelectedDicData(const CPrjDataID& dictionary, AnsiString) { RefreshFor(dictionary); }

// Skips the RefreshFor filter, because the window just activated may belong to a project other
// than the target's.
void PropertyEditorUpdater::OnActiveDgmWnd(const CPrjDataID&) {
  std::fputs("OnActiveDgmWnd()\n", stdout);
  OnRefresh();
}

void PropertyEditorUpdater::OnDeactiveDgmWnd(const CPrjDataID&) {
  if (g_UmlApp) g_UmlApp->UnsetPropertyEditorData();
}

void PropertyEditorUpdater::OnUpdateDgmData(const CPrjDataID& diagram, AnsiString) { RefreshFor(diagram); }
void PropertyEditorUpdater::OnSelectedDgmData(const CPrjDataID& diagram, AnsiString) { RefreshFor(diagram); }

// canClose is left untouched, so this updater does not veto the close.
void PropertyEditorUpdater::OnCloseQuery(bool*) { EndEditorInput(); }

}  // namespace TUML
