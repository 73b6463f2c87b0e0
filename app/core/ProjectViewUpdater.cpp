/*
 * Keeps the main window's project tree in line with the open projects: a node per project, six
 * fixed folders under it and the documents inside those, with file names as list text. Nodes are
 * found by their text, so the labels from LabelFromDataType serve as keys. OnAddProject builds the
 * project's node and folders, then announces its documents, and each of them comes back to
 * OnAddProjectData for a node of its own. GetPrjDataIDFromPrjTreeView goes the other way, from a
 * document's node to its ID.
 */
#include "app/core/ProjectViewUpdater.h"

#include <stdexcept>

#include "Dialogs.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"
#include "forms/main/TreeNodeLookup.h"
#include "model/UmlProject.h"
#include "ui/docking/ZelTreeListView.h"

namespace TUML {

namespace {

const char kUnit[] = "ProjectViewUpdater.cpp";

// The folders under a project node, in their order, with their images.
const struct {
  // Also the data type inside a document's CPrjDataID, so it has to match the strings in
  // kAnnounced exactly; a document of a type not listed here finds no folder.
  const char* dataType;
  int image;
} kFolders[] = {
    {"CUmlUseCaseDgm", 5},      {"CUmlActivityDgm", 9},      {"CUmlClassDgm", 4},
    {"CUmlAttTypeList", 13},    {"CUmlClassDictionary", 14}, {"CUmlAssociationDictionary", 15},
};

// The order in which a project's documents are announced.
const char* const kAnnounced[] = {"CUmlAssociationDictionary", "CUmlClassDictionary", "CUmlAttTypeList",
                                  "CUmlUseCaseDgm",            "CUmlClassDgm",        "CUmlActivityDgm"};

bool IsFolderType(const AnsiString& dataType) {
  for (const auto& folder : kFolders)
    if (dataType == folder.dataType) return true;
  return false;
}

// A tree node has separate images for its normal and its selected state; setting both alike keeps
// the icon from changing on selection.
void SetImages(TTreeNode* node, int image) {
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
}

TTreeNode* ProjectNode(TZelTreeListView& view, const AnsiString& projectName) {
  return FindNodeByText(view.GetItems(), projectName, false);
}

// The project's position in the open-project list; a project without one
// is a broken list.
int ProjectPositionOf(const char* function, const char* format, const AnsiString& projectName) {
  const int position = g_UmlApp->ProjectPosition(projectName);
  if (position < 0) {
    // The format comes from the caller and must hold exactly one %s, which receives the project
    // name.
    zel::PutLogEntry(kUnit, __LINE__, function, format, projectName.c_str());
    throw std::logic_error("プロジェクト位置の取得に失敗");
  }
  return position;
}

int DocumentPositionOf(const char* function, const CPrjDataID& document) {
  const int position = g_UmlApp->ProjectDataPosition(document);
  if (position < 0) {
    zel::PutLogEntry(kUnit, __LINE__, function, "プロジェクトデータ位置の取得に失敗");
    throw std::logic_error("プロジェクトデータ位置の取得に失敗");
  }
  return position;
}

void NotFound(const AnsiString& text) { Dialogs::ShowMessage(AnsiString("「") + text + "」が見つかりませんでした。"); }

}  // namespace

TZelTreeListView* ProjectViewUpdater::View() {
  // Null without main window services or a project view; the handlers then return before asking
  // for any project data.
  return g_MainWindowServices ? g_MainWindowServices->ProjectView() : nullptr;
}

void ProjectViewUpdater::BeginUpdate() {
  if (TZelTreeListView* view = View()) view->GetItems()->BeginUpdate();
}

void ProjectViewUpdater::EndUpdate() {
  if (TZelTreeListView* view = View()) view->GetItems()->EndUpdate();
}

// Serves a project new to the tree as well as one that already has a node. The existing node is
// emptied and filled again, so a repeated announcement adds no second one.
void ProjectViewUpdater::OnAddProject(const CPrjID& project) {
  TZelTreeListView* view = View();
  if (!view) return;
  const AnsiString& name = project.GetProjectName();
  CUmlProject* data = g_UmlApp->Project(name);
  // An unknown project is passed over silently here, whereas OnUpdateProject throws.
  if (!data) return;
  // Looked up before the tree is changed, so a failure leaves the tree as it was.
  const int position = ProjectPositionOf("ProjectViewUpdater::OnAddProject", "プロジェクト位置の取得に失敗(Name=%s)", name);
  TTreeNode* node = ProjectNode(*view, name);
  if (node) {
    // The folders are added anew below, and keeping the old ones would double them.
    node->DeleteChildren();
    view->SetListStr(node, data->GetFileName());
  } else {
    node = view->Add(nullptr, name, data->GetFileName());
    SetImages(node, 0);
  }
  view->ChangeNodeIndex(node, position);
  // The folders have to stand before the documents are announced, because OnAddProjectData looks
  // its folder up by label and gives up with a message if it is missing.
  for (const auto& folder : kFolders) SetImages(view->AddChild(node, LabelFromDataType(folder.dataType), ""), folder.image);
  node->Expand(true);
  // Every updater hears of the documents, this one among them, before the
  // project's own announcement goes on to the next.
  for (const char* dataType : kAnnounced) {
    const CUmlObjectContainer* container = data->GetContainer(dataType);
    // The null test sits in the loop condition, so a kind without a container announces nothing.
    for (int i = 0; container && i < container->Count(); ++i)
      g_UmlApp->GetUpdaters()->OnAddProjectData(CPrjDataID(name, container->GetAt(i).GetName(), dataType));
  }
}

// The project, its position and its node must all exist, and a miss is logged and thrown. Just the
// file name and the place are refreshed, as the node's text is the key it is found by.
void ProjectViewUpdater::OnUpdateProject(const CPrjID& project) {
  TZelTreeListView* view = View();
  if (!view) return;
  const AnsiString& name = project.GetProjectName();
  CUmlProject* data = g_UmlApp->Project(name);
  if (!data) {
    zel::PutLogEntry(kUnit, __LINE__, "ProjectViewUpdater::OnUpdateProject", "プロジェクトの取得失敗(%s)", name.c_str());
    throw std::runtime_error("プロジェクトの取得失敗");
  }
  const int position = ProjectPositionOf("ProjectViewUpdater::OnUpdateProject", "プロジェクト位置の取得に失敗(%s)", name);
  TTreeNode* node = ProjectNode(*view, name);
  if (!node) {
    zel::PutLogEntry(kUnit, __LINE__, "ProjectViewUpdater::OnUpdateProject", "ノードの取得に失敗(%s)", name.c_str());
    throw std::logic_error("ノードの取得に失敗");
  }
  view->SetListStr(node, data->GetFileName());
  view->ChangeNodeIndex(node, position);
}

// Works from the name alone, so the project may already be gone from the application's list.
// Deleting the node takes its folders and documents with it.
void ProjectViewUpdater::OnDeleteProject(const CPrjID& project) {
  TZelTreeListView* view = View();
  if (!view) return;
  TTreeNode* node = ProjectNode(*view, project.GetProjectName());
  if (!node) {
    zel::PutLogEntry(kUnit, __LINE__, "ProjectViewUpdater::OnDeleteProject", "ノードが存在しない(%s)",
                     project.GetProjectName().c_str());
    throw std::logic_error("ノードが存在しない");
  }
  view->GetItems()->Delete(node);
}

// A document the application does not know, or one without a position, throws. A missing project
// node or folder is shown to the user instead, and nothing is added.
void ProjectViewUpdater::OnAddProjectData(const CPrjDataID& document) {
  TZelTreeListView* view = View();
  if (!view) return;
  CUmlObject* data = g_UmlApp->ProjectData(document);
  if (!data) {
    zel::PutLogEntry(kUnit, __LINE__, "ProjectViewUpdater::OnAddProjectData", "プロジェクトデータが存在しない");
    throw std::invalid_argument("指定されたプロジェクトデータが存在しない");
  }
  const int position = DocumentPositionOf("ProjectViewUpdater::OnAddProjectData", document);
  TTreeNode* projectNode = ProjectNode(*view, document.GetProjectName());
  if (!projectNode) {
    Dialogs::ShowMessage("プロジェクト名が見つかりませんでした。");
    return;
  }
  const AnsiString label = LabelFromDataType(document.GetDataType());
  TTreeNode* folder = FindChildNodeByText(projectNode, label, false);
  if (!folder) {
    NotFound(label);
    return;
  }
  TTreeNode* node = FindChildNodeByText(folder, document.GetDataName(), false);
  // A document that already has a node gets its file name refreshed, so announcing it twice does
  // no harm.
  if (node) {
    view->SetListStr(node, data->GetFileName());
  } else {
    node = view->AddChild(folder, document.GetDataName(), data->GetFileName());
    SetImages(node, folder->GetImageIndex());
    // Only a new node is selected; a repeated announcement leaves the selection alone.
    view->SetSelected(node);
  }
  // The document's position serves as its index within the folder, so the nodes follow the
  // application's order.
  view->ChangeNodeIndex(node, position);
}

// Most misses are logged and otherwise ignored, without a message box. The exception is a document
// without a position, for which DocumentPositionOf throws.
void ProjectViewUpdater::OnUpdateProjectData(const CPrjDataID& document) {
  static const char kFunction[] = "ProjectViewUpdater::OnUpdateProjectData";
  TZelTreeListView* view = View();
  if (!view) return;
  CUmlObject* data = g_UmlApp->ProjectData(document);
  if (!data) {
    zel::PutLogEntry(kUnit, __LINE__, kFunction, "idが見つからない。");
    return;
  }
  const int position = DocumentPositionOf(kFunction, document);
  TTreeNode* projectNode = ProjectNode(*view, document.GetProjectName());
  if (!projectNode) {
    zel::PutLogEntry(kUnit, __LINE__, kFunction, "プロジェクト名のノードが存在しない");
    return;
  }
  TTreeNode* folder = FindChildNodeByText(projectNode, LabelFromDataType(document.GetDataType()), false);
  if (!folder) {
    zel::PutLogEntry(kUnit, __LINE__, kFunction, "データタイプに対応するノードが存在しない");
    return;
  }
  TTreeNode* node = FindChildNodeByText(folder, document.GetDataName(), false);
  if (!node) {
    zel::PutLogEntry(kUnit, __LINE__, kFunction, "プロジェクトデータのノードが存在しない");
    return;
  }
  view->SetListStr(node, data->GetFileName());
  view->ChangeNodeIndex(node, position);
}

// Goes down from project to folder to document by text and needs only the ID, so the document
// itself may already be gone.
void ProjectViewUpdater::OnDeleteProjectData(const CPrjDataID& document) {
  TZelTreeListView* view = View();
  if (!view) return;
  TTreeNode* projectNode = ProjectNode(*view, document.GetProjectName());
  if (!projectNode) {
    Dialogs::ShowMessage("プロジェクト名が見つかりませんでした。");
    return;
  }
  const AnsiString label = LabelFromDataType(document.GetDataType());
  TTreeNode* folder = FindChildNodeByText(projectNode, label, false);
  if (!folder) {
    NotFound(label);
    return;
  }
  TTreeNode* node = FindChildNodeByText(folder, document.GetDataName(), false);
  if (!node) {
    NotFound(document.GetDataName());
    return;
  }
  view->GetItems()->Delete(node);
}

// Reads the ID from the node's text and its two ancestors. A node "Main" in the class diagram
// folder of project "Shop" gives the names "Shop" and "Main" with type "CUmlClassDgm". *id is
// written only on success.
bool ProjectViewUpdater::GetPrjDataIDFromPrjTreeView(TTreeNode* node, CPrjDataID* id) {
  static const char kFunction[] = "ProjectViewUpdater::GetPrjDataIDFromPrjTreeView";
  if (!node) {
    zel::PutLogEntry(kUnit, __LINE__, kFunction, "node==NULL");
    return false;
  }
  if (!id) {
    zel::PutLogEntry(kUnit, __LINE__, kFunction, "id==NULL");
    return false;
  }
  // A project or folder node has no document behind it.
  if (node->GetLevel() != 2) return false;
  // At level 2 both the parent and the grandparent exist, so neither needs a null check.
  const AnsiString label = node->GetParent()->GetText();
  const AnsiString dataType = DataTypeFromLabel(label);
  if (dataType.IsEmpty()) {
    Dialogs::ShowMessage(AnsiString("不正なラベル名です(") + label + ")");
    return false;
  }
  *id = CPrjDataID(node->GetParent()->GetParent()->GetText(), node->GetText(), dataType);
  return true;
}

// Tries each folder's label in turn, which avoids a second table to maintain. The labels must
// differ from one another, or the first match would win.
AnsiString ProjectViewUpdater::DataTypeFromLabel(const AnsiString& label) {
  for (const auto& folder : kFolders)
    if (LabelFromDataType(folder.dataType) == label) return folder.dataType;
  return AnsiString();
}

// The check keeps types without a folder away from KindLabel; they get an empty label.
AnsiString ProjectViewUpdater::LabelFromDataType(const AnsiString& dataType) {
  return IsFolderType(dataType) ? CUmlProject::KindLabel(dataType) : AnsiString();
}

}  // namespace TUML
