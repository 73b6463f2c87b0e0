// The document windows: finding, opening and closing them.
#include "app/core/CloseMDIChild.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "forms/TApplication.h"
#include "forms/TForm.h"

namespace TUML {
namespace {

// The first MDI child showing the document; with diagramsOnly, windows
// without a screen do not count.
Forms::TForm* FindDocumentWindow(const CPrjDataID& id, bool diagramsOnly) {
  if (!g_MainWindowServices) return nullptr;
  const int count = g_MainWindowServices->MDIChildCount();
  for (int i = 0; i < count; ++i) {
    Forms::TForm* child = g_MainWindowServices->MDIChildren(i);
    auto* window = dynamic_cast<IDocumentWindow*>(child);
    // Windows that are no documents are skipped before their identity is asked.
    if (!window || (diagramsOnly && !window->GetScreen())) continue;
    if (window->PrjDataID() == id) return child;
  }
  return nullptr;
}

}  // namespace

// form is written only on success; after false the caller's pointer is what it was.
bool CUmlApp::FindMDIChild(const CPrjDataID& id, Forms::TForm*& form) {
  Forms::TForm* found = FindDocumentWindow(id, false);
  if (!found) return false;
  form = found;
  return true;
}

bool CUmlApp::FindChildDgm(const CPrjDataID& id, IDocumentWindow*& window) {
  Forms::TForm* found = FindDocumentWindow(id, true);
  if (!found) return false;
  // The search returns the form, so the interface is fetched again; it is not null, as the search
  // has already tested it.
  window = dynamic_cast<IDocumentWindow*>(found);
  return true;
}

// Searches, opens, then searches again, since ShowChildWindow hands back no form. The second
// search also decides whether the opening really worked.
bool CUmlApp::FindOrShowMDIChild(const CPrjDataID& id, Forms::TForm*& form) {
  return FindMDIChild(id, form) || (ShowChildWindow(id) && FindMDIChild(id, form));
}

// For a document whose window has no screen the result is false, although that window has been
// opened or brought up.
bool CUmlApp::FindOrShowChildDgm(const CPrjDataID& id, IDocumentWindow*& window) {
  return FindChildDgm(id, window) || (ShowChildWindow(id) && FindChildDgm(id, window));
}

bool CUmlApp::IsChildWindowOpen(const CPrjDataID& id) {
  Forms::TForm* form = nullptr;
  return FindMDIChild(id, form);
}

// An open window is shown again rather than opened twice; the project's data is checked only
// before a new one is made.
bool CUmlApp::ShowChildWindow(const CPrjDataID& id) {
  Forms::TForm* form = nullptr;
  if (FindMDIChild(id, form)) {
    form->Show();
    return true;
  }
  // Without a main window there is nothing to open a window in; a window
  // for a document the project does not hold would show nothing real.
  if (id.GetProjectName().IsEmpty() || !g_MainWindowServices || !ExistsProjectData(id)) {
    PutDocumentLogEntry(__LINE__, "CUmlApp::ShowChildWindow", "ウィンドウの表示に失敗(PrjName=%s, DgmName=%s, DgmType=%s)",
                     id);
    return false;
  }
  const AnsiString& type = id.GetDataType();
  const AnsiString& project = id.GetProjectName();
  const AnsiString& name = id.GetDataName();
  // The exact type name chooses the window. Types other than these three are taken for diagrams,
  // and their window gets the whole identity.
  if (type == "CUmlAttTypeList")
    g_MainWindowServices->CreateChildTypeList(Forms::Application, project, name);
  else if (type == "CUmlAssociationDictionary")
    g_MainWindowServices->CreateChildAssociationDictionary(Forms::Application, project, name);
  else if (type == "CUmlClassDictionary")
    g_MainWindowServices->CreateChildClassDictionary(Forms::Application, project, name);
  else
    g_MainWindowServices->CreateChildDgm(Forms::Application, id);
  // Says that a window was asked for, not that it exists; the FindOrShow methods search again for
  // that reason.
  return true;
}

// True means that the document exists and has no window left, so one that was not open counts as
// closed. An unknown project or document is false.
bool CUmlApp::CloseDgmWindow(const CPrjDataID& id) {
  const char* function = "CUmlApp::CloseDgmWindow";
  if (!ExistsProject(id.GetProjectName())) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, function, "プロジェクト名が異常(PrjName=%s)", id.GetProjectName().c_str());
    return false;
  }
  if (!ExistsProjectData(id)) {
    PutDocumentLogEntry(__LINE__, function, "ダイアグラムが不正(PrjName=%s , DgmName=%s , DgmType=%s)", id);
    return false;
  }
  Forms::TForm* form = nullptr;
  if (!FindMDIChild(id, form)) return true;
  // The main window needs no test here: without it FindMDIChild would have found nothing.
  CloseMDIChild(*g_MainWindowServices, form);
  // A window whose closing was refused (a cancelled save) is still there.
  if (FindMDIChild(id, form)) {
    PutDocumentLogEntry(__LINE__, function, "ウィンドウが閉じられなかった(PrjName=%s , DgmName=%s , DgmType=%s)", id);
    return false;
  }
  // Closing can make another child active, so the tab bar is set to follow it.
  g_MainWindowServices->SetActiveTab(g_MainWindowServices->ActiveMDIChild());
  return true;
}

// May open the window as a side effect. The screen is not null on success, because FindChildDgm
// passes over windows without one.
TZelUmlScreen* CUmlApp::UMLScreen(const CPrjDataID& id) {
  IDocumentWindow* window = nullptr;
  if (FindOrShowChildDgm(id, window)) return window->GetScreen();
  PutDocumentLogEntry(__LINE__, "CUmlApp::UMLScreen", "ウィンドウが発見できなかった(PrjName=%s , DgmName=%s , DgmType=%s)", id);
  return nullptr;
}

}  // namespace TUML
