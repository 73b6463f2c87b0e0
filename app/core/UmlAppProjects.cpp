// Opening, saving, closing, creating and renaming projects, and the active
// project.
#include <memory>
#include <vector>

#include "Dialogs.h"
#include "app/core/CloseMDIChild.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/ProjectSaveDialog.h"
#include "app/core/ScreenUpdaterCollectionEx.h"
#include "app/core/UmlApp.h"
#include "app/core/UmlAppLog.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"
#include "comctrls/TTreeView.h"
#include "forms/TForm.h"
#include "forms/main/TreeNodeLookup.h"
#include "model/UmlProject.h"
#include "sysutils/SysUtilsText.h"

namespace TUML {

namespace {

// The project view's tree while the main window has one.
TTreeNodes* ProjectNodes() { return g_MainWindowServices ? g_MainWindowServices->ProjectViewNodes() : nullptr; }

// The project's node: the top-level node of that text.
TTreeNode* ProjectNode(TTreeNodes& nodes, const AnsiString& projectName) {
  return FindNodeByText(&nodes, projectName, false);
}

// The project tree shows what happens inside once, and is released even
// when a window throws.
class CNodesUpdate {
 public:
  // Null is allowed and makes the guard do nothing, so callers can create it before they test for
  // a tree.
  explicit CNodesUpdate(TTreeNodes* nodes) : m_Nodes(nodes) {
    if (m_Nodes) m_Nodes->BeginUpdate();
  }
  ~CNodesUpdate() {
    if (m_Nodes) m_Nodes->EndUpdate();
  }
  // A copy would call EndUpdate a second time for a single BeginUpdate.
  CNodesUpdate(const CNodesUpdate&) = delete;
  CNodesUpdate& operator=(const CNodesUpdate&) = delete;

 private:
  // Not owned; the tree must outlive the guard.
  TTreeNodes* m_Nodes;
};

// Both indexes get the same image, so the node does not change its picture when it is selected. A
// name without a node, such as the empty name of "no project", is skipped.
void SetProjectImage(TTreeNodes& nodes, const AnsiString& projectName, int image) {
  if (TTreeNode* node = ProjectNode(nodes, projectName)) {
    node->SetImageIndex(image);
    node->SetSelectedIndex(image);
  }
}

// The document window of the child at index that belongs to the project,
// or null.
IDocumentWindow* ProjectWindow(int index, const AnsiString& projectName) {
  // Callers must have checked g_MainWindowServices. A child that is no document window comes out
  // of the cast as null and so belongs to no project.
  auto* window = dynamic_cast<IDocumentWindow*>(g_MainWindowServices->MDIChildren(index));
  return window && window->PrjDataID().GetProjectName() == projectName ? window : nullptr;
}

// Collects the documents' save failures for the one message of a
// project's save, for the scope of that save.
class CSaveFailureList {
 public:
  // The list must outlive this object, as the slot points straight at it.
  CSaveFailureList(std::vector<AnsiString>*& slot, std::vector<AnsiString>& list) : m_Slot(slot) { m_Slot = &list; }
  // The slot goes back to null and not to an earlier list, so scopes over the same slot must not
  // be nested.
  ~CSaveFailureList() { m_Slot = nullptr; }
  CSaveFailureList(const CSaveFailureList&) = delete;
  CSaveFailureList& operator=(const CSaveFailureList&) = delete;

 private:
  // A reference to the owner's pointer, so that setting it here is seen by whoever reads that
  // pointer during the save.
  std::vector<AnsiString>*& m_Slot;
};

}  // namespace

// Each miss is logged, including one from a mere question such as ExistsProject.
const CUmlProject* CUmlApp::Project(AnsiString projectName) const {
  auto* project = dynamic_cast<const CUmlProject*>(_projects._projects.Find(projectName));
  if (!project)
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::Project", "プロジェクトが見つからない(PrjName=%s)",
                     projectName.c_str());
  return project;
}

// Casting const away is allowed here because this overload runs only on a non-const CUmlApp.
CUmlProject* CUmlApp::Project(AnsiString projectName) {
  return const_cast<CUmlProject*>(static_cast<const CUmlApp*>(this)->Project(projectName));
}

bool CUmlApp::ExistsProject(AnsiString projectName) { return Project(projectName) != nullptr; }

int CUmlApp::ProjectPosition(AnsiString projectName) const { return _projects._projects.GetIndex(projectName); }

std::deque<AnsiString> CUmlApp::ProjectNames() const {
  std::deque<AnsiString> names;
  _projects._projects.GetNameList(names);
  return names;
}

// An empty name stands for no active project, and SetActiveProject takes it in the same sense.
AnsiString CUmlApp::ActiveProjectName() const {
  return _projects._currentProject ? _projects._currentProject->GetName() : AnsiString();
}

void CUmlApp::NotifyAddProject(AnsiString projectName) { _updaters->OnAddProject(CPrjID(projectName)); }

bool CUmlApp::SetActiveProject(AnsiString projectName) {
  // Has to be read before SetCurrentProject replaces it; ShowActiveProject needs the old name to
  // reset that project's image.
  const AnsiString previous = ActiveProjectName();
  if (!_projects.SetCurrentProject(projectName)) return false;
  ShowActiveProject(previous, projectName);
  return true;
}

// Brings the main window in step with a change of active project: image 0 for the one that was
// active, 1 for the new one. The class view and the recent files are updated even when there is no
// tree.
void CUmlApp::ShowActiveProject(AnsiString oldName, AnsiString newName) {
  if (oldName == newName || !g_MainWindowServices) return;
  TTreeNodes* nodes = ProjectNodes();
  CNodesUpdate update(nodes);
  if (nodes) {
    SetProjectImage(*nodes, oldName, 0);
    SetProjectImage(*nodes, newName, 1);
    if (TTreeView* tree = nodes->GetOwner()) tree->Repaint();
  }
  g_MainWindowServices->SetClassViewProjectName(newName);
  g_MainWindowServices->UpdateMRUFileList();
}

void CUmlApp::RemoveProjectTreeNode(AnsiString projectName) {
  TTreeNodes* nodes = ProjectNodes();
  if (!nodes) return;
  // Declared after the null test but before the deletion, so the tree is held still until the node
  // is gone.
  CNodesUpdate update(nodes);
  if (TTreeNode* node = ProjectNode(*nodes, projectName)) nodes->Delete(node);
}

bool CUmlApp::OpenProject(AnsiString fileName, AnsiString& projectName) {
  // The file heads the recent files even when it cannot be read.
  AddRecentFile(fileName);
  auto project = std::make_unique<CUmlProject>();
  AnsiString errorText;
  // On failure the unique_ptr frees the half-loaded project, and neither the project list nor
  // projectName has been touched.
  if (!project->LoadFromFile(fileName, errorText)) {
    Dialogs::ShowMessage(errorText);
    return false;
  }
  // The name comes from the loaded project and not from the file name. It must be read before the
  // move below, which leaves the pointer empty.
  projectName = project->GetName();
  _projects._projects.Add(std::move(project));
  // Announced before it is activated, because ShowActiveProject marks only a node it can find in
  // the tree.
  NotifyAddProject(projectName);
  SetActiveProject(projectName);
  return true;
}

bool CUmlApp::SaveProject(AnsiString fileName, AnsiString projectName) {
  CUmlProject* project = Project(projectName);
  if (!project) return false;
  // A screen that cannot be stored leaves its document as last stored; the
  // project's save names that document when it needs writing, and saves
  // every other.
  SaveAllUmlDgm(projectName);
  bool cancelled = false;
  // A cancel counts as done, as a cancelled project dialog does.
  if (!SaveProjectFiles(*project, fileName, false, cancelled)) return cancelled;
  // Unlike in OpenProject, the file joins the recent files only once the save has worked.
  AddRecentFile(fileName);
  NotifyAddProject(projectName);
  return true;
}

bool CUmlApp::SaveProjectToFile(AnsiString fileName, AnsiString projectName) {
  // Tested first, so that nobody is asked for the file name of a project that is not open.
  if (!ExistsProject(projectName)) return false;
  if (fileName.IsEmpty()) {
    // Nobody to ask: nothing is saved.
    if (!g_MainWindowServices) return false;
    if (!AskProjectFileName(g_MainWindowServices->ProjectSaveDialog(), projectName, fileName)) return true;
  }
  return SaveProject(fileName, projectName);
}

bool CUmlApp::SaveAsProjectToFile(AnsiString projectName) {
  if (!g_MainWindowServices) return false;
  AnsiString fileName;
  // The file name is always asked for, and closing that dialog without a choice counts as done.
  if (!AskProjectFileName(g_MainWindowServices->ProjectSaveDialog(), projectName, fileName)) return true;
  CUmlProject* project = Project(projectName);
  if (!project) return false;
  // A failure is logged but does not stop the save; documents that could be stored are still
  // written.
  if (!SaveAllUmlDgm(projectName))
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::SaveAsProjectToFile",
                     "ダイアグラムをプロジェクトデータに対して保存に失敗しました");
  bool cancelled = false;
  if (!SaveProjectFiles(*project, fileName, true, cancelled)) return cancelled;
  NotifyAddProject(projectName);
  return true;
}

// Returns true only when the project was saved. On false, cancelled tells the caller whether to
// treat the outcome as a cancel or as an error.
bool CUmlApp::SaveProjectFiles(CUmlProject& project, AnsiString fileName, bool saveAs, bool& cancelled) {
  std::vector<AnsiString> failures;
  AnsiString errorText;
  bool saved = false;
  {
    // The inner block limits the collecting to SaveToFile; _saveFailures is null again before the
    // message is built from the list.
    CSaveFailureList collecting(_saveFailures, failures);
    saved = project.SaveToFile(fileName, errorText, saveAs);
  }
  if (saved) return true;
  // A failed save without an error text is taken as a cancel.
  cancelled = errorText.IsEmpty();
  // A cancel stays silent only if no document failed. With an empty error text and one failure,
  // the message shows the heading and that failure without a cause, and cancelled remains true.
  if (cancelled && failures.empty()) return false;
  AnsiString message("プロジェクトの保存が行えませんでした。");
  if (!cancelled) message += AnsiString("\n\n原因 = ") + errorText;
  for (const AnsiString& failure : failures) message += AnsiString("\n\n") + failure;
  Dialogs::ShowMessage(message);
  return false;
}

// True means that no window of the project is left. Without a main window there is nothing to
// close.
bool CUmlApp::CloseProjectWindows(AnsiString projectName) {
  if (!g_MainWindowServices) return true;
  // Runs backwards, so that a closed child does not shift those still to be visited: closing 3 of
  // 0 to 3 leaves 0 to 2 where they were.
  for (int i = g_MainWindowServices->MDIChildCount() - 1; i >= 0; --i) {
    // A closing window may take others with it.
    if (i < g_MainWindowServices->MDIChildCount() && ProjectWindow(i, projectName))
      CloseMDIChild(*g_MainWindowServices, g_MainWindowServices->MDIChildren(i));
  }
  // Looks again instead of counting the closes, as a window may have refused. A single one left
  // makes the result false.
  for (int i = 0; i < g_MainWindowServices->MDIChildCount(); ++i)
    if (ProjectWindow(i, projectName)) return false;
  return true;
}

// On false, canceled separates a window that stayed open from a real failure such as an unknown
// project name.
bool CUmlApp::UnloadProject(AnsiString projectName, bool /*query*/, bool& canceled) {
  canceled = false;
  CUmlProject* project = Project(projectName);
  if (!project) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::UnloadProject", "プロジェクト名が存在しない(%s)",
                     projectName.c_str());
    return false;
  }
  // A window the user kept open (a cancelled save) keeps its project open.
  if (!CloseProjectWindows(projectName)) {
    canceled = true;
    return false;
  }
  // The active project is changed before the deletion, so that _currentProject does not go on
  // referring to a deleted entry.
  if (_projects._currentProject == project) {
    // Deactivating first covers the last open project: the loop below then finds no other name,
    // and no project is active.
    if (!SetActiveProject(AnsiString())) {
      zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::UnloadProject", "アクティブプロジェクトが存在しない");
      return false;
    }
    std::deque<AnsiString> names;
    _projects._projects.GetNameList(names);
    // The first other project in list order takes over. Unloading A from A, B, C activates B.
    for (const AnsiString& name : names) {
      if (name == projectName) continue;
      if (SetActiveProject(name)) break;
      zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::UnloadProject", "プロジェクトのアクティブ化に失敗(%s)",
                       name.c_str());
      return false;
    }
  }
  // Everything that can refuse lies above; from here on the project is gone. projectName is the
  // method's own copy, so it can still be used to find the tree node.
  _projects._projects.Delete(projectName);
  RemoveProjectTreeNode(projectName);
  return true;
}

// Asks the projects in list order. The first CloseQuery that returns 2 ends the round with false,
// and later projects are not asked.
bool CUmlApp::CloseQueryProjects() {
  std::deque<AnsiString> names;
  _projects._projects.GetNameList(names);
  for (const AnsiString& name : names) {
    // Looked up again by name, since the list of names was taken before the first query and an
    // entry may have gone by its turn.
    CUmlObject* project = _projects._projects.Find(name);
    if (project && project->CloseQuery() == 2) return false;
  }
  return true;
}

// Does not fail: a blank name becomes "Project", and a name in use is replaced by a unique one.
// The caller's string is changed in place.
bool CUmlApp::MakeUniqueProjectName(AnsiString& projectName) {
  projectName = Sysutils::Trim(projectName);
  if (projectName.IsEmpty()) projectName = "Project";
  if (_projects._projects.IsExists(projectName)) projectName = _projects._projects.MakeUniqueName(projectName);
  return true;
}

bool CUmlApp::AddProjectNew(AnsiString& projectName) {
  MakeUniqueProjectName(projectName);
  CUmlProject project;
  project.SetName(projectName);
  // The name was just made unique, so AddProject takes its insert path, and the count as position
  // puts the project last: with two open, it goes in at 2.
  if (!AddProject(projectName, project, _projects._projects.Count())) {
    zel::PutLogEntry(kUmlAppUnit, __LINE__, "CUmlApp::AddProjectNew", "プロジェクト追加失敗(PrjName=%s)",
                     projectName.c_str());
    return false;
  }
  return true;
}

// Replaces the open project called projectName, or inserts a new one when there is none. The two
// names may differ; the one the project carries itself is the one it ends up under.
bool CUmlApp::AddProject(AnsiString projectName, const CUmlProject& project, int pos) {
  const AnsiString givenName = project.GetName();
  // The replacement below uses an unchecked cast, so it relies on the list holding nothing but
  // CUmlProject objects.
  if (CUmlObject* open = _projects._projects.Find(projectName)) {
    if (givenName != projectName) {
      // Refused when a different open project already has that name, before anything is changed.
      if (_projects._projects.IsExists(givenName)) return false;
      // The list's entry follows the name the project takes, so that it is
      // found under it.
      _projects._projects.Rename(projectName, givenName);
    }
    *static_cast<CUmlProject*>(open) = project;
  } else {
    _projects._projects.Insert(project, pos);
    // Only a new project is announced, and this comes before it is activated below.
    NotifyAddProject(givenName);
  }
  // The project becomes the active one whether it was inserted or replaced.
  SetActiveProject(givenName);
  return true;
}

void CUmlApp::SetProjectFileName(AnsiString projectName, AnsiString fileName) {
  CUmlProject* project = Project(projectName);
  if (!project) return;
  project->SetFileName(fileName);
  // The file name alone marks the project as modified, even if it equals the old one.
  project->SetModified(true);
  NotifyAddProject(projectName);
}

// The order matters: windows close first, then the list entry is renamed, then the tree. A refused
// rename shows a message and leaves the node's text alone, but the windows are closed by then.
bool CUmlApp::SetProjectName(AnsiString oldName, AnsiString newName) {
  if (oldName == newName) return true;
  // Windows name their documents by the project: none may stay open.
  if (!CloseProjectWindows(oldName)) return false;
  if (!_projects._projects.Rename(oldName, newName)) {
    Dialogs::ShowMessage("既に同名の名前が存在します。");
    return false;
  }
  // The node is searched for by the old name, which it still carries at this point.
  if (TTreeNodes* nodes = ProjectNodes())
    if (TTreeNode* node = ProjectNode(*nodes, oldName)) node->SetText(newName);
  return true;
}

}  // namespace TUML
