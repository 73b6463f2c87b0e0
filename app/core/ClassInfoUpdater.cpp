/*
 * Fills the class info window's tree with the class selected in the active document window. Nearly
 * every notification ends in OnRefreshImpl, which goes from the active window to its selected
 * class model, then to the name of the dictionary holding it, and hands all of these to the main
 * window to show. The tree's Tag records the class shown; GetPrjDataID and GetObjID answer from
 * that record, not from the current selection.
 */
#include "app/core/ClassInfoUpdater.h"

#include "app/core/ActiveDocumentWindow.h"
#include "app/core/EditClassTreeViewData.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "comctrls/TTreeNodes.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeView.h"

namespace TUML {

namespace {

constexpr char kClassInfoUnit[] = "uUpdaters";

// Null both without a main window and without a class info window, so a non-null tree also means
// g_MainWindowServices is set.
TZelTreeView* ClassInfoTree() { return g_MainWindowServices ? g_MainWindowServices->ClassInfoTree() : nullptr; }

// The record belongs to the tree and is released when the tree is cleared, so callers copy what
// they need at once.
const CEditClassTreeViewData* Shown(const TZelTreeView& tree, const char* function) {
  const auto* shown = reinterpret_cast<const CEditClassTreeViewData*>(tree.GetTag());
  if (!shown) zel::PutLogEntry(kClassInfoUnit, __LINE__, function, "trvClassInfo->Tag==NULL");
  return shown;
}

void ClearTree() {
  if (TZelTreeView* tree = ClassInfoTree()) g_MainWindowServices->ClearClassModelTree(tree);
}

}  // namespace

void ClassInfoUpdater::OnRefresh() { OnRefreshImpl(false); }

// With activation set, a tree that already shows the selected class is left alone; otherwise it is
// refilled, since the class's content may have changed under the same name.
void ClassInfoUpdater::OnRefreshImpl(bool activation) {
  const char* function = "ClassInfoUpdater::OnRefreshImpl";
  TZelTreeView* tree = ClassInfoTree();
  if (!tree || !g_UmlApp) return;
  CPrjDataID active;
  IDocumentWindow* window = ActiveDocumentWindow(active);
  CUmlClassModel model;
  if (!window || !window->GetSelectedClassModel(model)) {
    ClearTree();
    return;
  }
  const AnsiString projectName = active.GetProjectName();
  const AnsiString modelName = model.GetName();
  AnsiString dictionaryName;
  // The dictionary is looked up by project and model name. On failure the tree is emptied, so it
  // does not go on showing the previously selected class.
  if (!g_UmlApp->GetClassDictionaryName(projectName, modelName, dictionaryName)) {
    zel::PutLogEntry(kClassInfoUnit, __LINE__, function, "ディクショナリ名の取得に失敗(PrjName=%s, ModelName=%s)",
                     projectName.c_str(), modelName.c_str());
    ClearTree();
    return;
  }
  if (activation) {
    // Reads the Tag directly rather than through Shown(), because an empty tree is normal here and
    // should not be logged.
    const auto* shown = reinterpret_cast<const CEditClassTreeViewData*>(tree->GetTag());
    // All four fields must match: a class of the same name in another project or dictionary still
    // causes a refill.
    if (shown && shown->PrjName == projectName && shown->DataType == "CUmlClassDictionary" &&
        shown->DataName == dictionaryName && shown->ObjID == modelName)
      return;
  }
  g_MainWindowServices->ShowClassModelTree(model, tree, projectName, modelName, dictionaryName,
                                           "CUmlClassDictionary");
}

void ClassInfoUpdater::BeginUpdate() {
  if (TZelTreeView* tree = ClassInfoTree()) tree->GetItems()->BeginUpdate();
}

void ClassInfoUpdater::EndUpdate() {
  if (TZelTreeView* tree = ClassInfoTree()) tree->GetItems()->EndUpdate();
}

void ClassInfoUpdater::OnAddProject(const CPrjID&) { OnRefresh(); }
void ClassInfoUpdater::OnUpdateProject(const CPrjID&) { OnRefresh(); }
void ClassInfoUpdater::OnDeleteProject(const CPrjID&) { OnRefresh(); }
void ClassInfoUpdater::OnAddProjectData(const CPrjDataID&) { OnRefresh(); }
void ClassInfoUpdater::OnUpdateProjectData(const CPrjDataID&) { OnRefresh(); }
void ClassInfoUpdater::OnDeleteProjectData(const CPrjDataID&) { OnRefresh(); }
void ClassInfoUpdater::OnAddDicData(const CPrjDataID&, AnsiString) { OnRefresh(); }
void ClassInfoUpdater::OnUpdateDicData(const CPrjDataID&, AnsiString) { OnRefresh(); }
void ClassInfoUpdater::OnDeleteDicData(const CPrjDataID&, AnsiString) { OnRefresh(); }
void ClassInfoUpdater::OnSelectedDicData(const CPrjDataID&, AnsiString) { OnRefresh(); }
void ClassInfoUpdater::OnActiveDgmWnd(const CPrjDataID&) { OnRefreshImpl(true); }
// Empties the tree, so a later activation finds no record and fills it again.
void ClassInfoUpdater::OnDeactiveDgmWnd(const CPrjDataID&) { ClearTree(); }
void ClassInfoUpdater::OnSelectedDgmData(const CPrjDataID&, AnsiString) { OnRefresh(); }
void ClassInfoUpdater::OnCloseQuery(bool*) {}

CPrjDataID ClassInfoUpdater::GetPrjDataID() {
  TZelTreeView* tree = ClassInfoTree();
  const CEditClassTreeViewData* shown = tree ? Shown(*tree, "ClassInfoUpdater::GetPrjDataID") : nullptr;
  return shown ? GetPrjDataIDFromClassTreeViewData(*shown) : CPrjDataID();
}

AnsiString ClassInfoUpdater::GetObjID() {
  TZelTreeView* tree = ClassInfoTree();
  const CEditClassTreeViewData* shown = tree ? Shown(*tree, "ClassInfoUpdater::GetObjID") : nullptr;
  return shown ? shown->ObjID : AnsiString();
}

}  // namespace TUML
