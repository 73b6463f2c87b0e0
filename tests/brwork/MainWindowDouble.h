/*
 * Stands in for the main window in tests: calls arriving through the services interface are
 * answered from public fields that a test sets beforehand, and they leave counters, journals and
 * last values in such fields for the test to read. Window creation goes out through callbacks; an
 * opened window enters itself with AddChild and leaves with RemoveChild, which also keep the
 * active window valid. Filling and clearing the class model tree belong together, because the
 * tree's tag owns heap data between the two. The second class answers modal dialogs by holding the
 * modal hook for as long as it lives.
 */
#pragma once
// The main window as the application object, the commands, the drop
// handler and the updaters see it: its save dialog, its widget, the property
// editor's commit, the document windows in order, the window creators (each
// left unset creates nothing), and the tool windows' real trees.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "app/core/EditClassTreeViewData.h"
#include "app/core/IMainWindowServices.h"
#include "comctrls/TTreeNodes.h"
#include "controls/ControlTypes.h"
#include "dialogs/ModalHook.h"
#include "dialogs/TSaveDialog.h"
#include "forms/TForm.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeListView.h"
#include "ui/docking/ZelTreeView.h"

namespace cmdtest {

class CMainWindowDouble : public TUML::IMainWindowServices {
 public:
  CMainWindowDouble() {
    // The handler captures this, so the double has to stay at its address; the deleted copy
    // operations below see to that. Changes of the other trees are not counted here.
    ObjectTree.OnChange = [this](System::TObject*, TTreeNode*) { ++ObjectViewChanges; };
  }
  // The members still exist while this body runs, so the data behind ClassInfo's tag is freed
  // before the tree goes. A test that fills another tree through ShowClassModelTree has to clear
  // that one itself.
  ~CMainWindowDouble() override { ClearClassModelTree(&ClassInfo); }
  CMainWindowDouble(const CMainWindowDouble&) = delete;
  CMainWindowDouble& operator=(const CMainWindowDouble&) = delete;

  Dialogs::TSaveDialog& ProjectSaveDialog() override { return Dialog; }
  QWidget* MainWindowWidget() override { return Widget; }
  void EndPropertyInput() override {
    // Counted before the callback runs, so OnCommit already finds its own commit included: Commits
    // is 1 during the first call.
    ++Commits;
    if (OnCommit) OnCommit();
  }

  int MDIChildCount() override { return static_cast<int>(Children.size()); }
  // A bad index throws std::out_of_range. That holds for a negative one too, since the cast turns
  // it into a huge value.
  Forms::TForm* MDIChildren(int index) override { return Children.at(static_cast<size_t>(index)); }
  Forms::TForm* ActiveMDIChild() override { return Active; }
  bool GetEnabled() override { return Enabled; }
  void SetEnabled(bool enabled) override { Enabled = enabled; }
  void SetActiveTab(Forms::TForm* child) override { ActiveTab = child; }
  void UpdateMRUFileList() override { ++MRUUpdates; }
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return OnCreateDgm ? OnCreateDgm(owner, id) : nullptr;
  }
  Forms::TForm* CreateChildTypeList(Classes::TComponent* owner, AnsiString projectName,
                                    AnsiString dataName) override {
    // One callback serves the three document kinds and tells them apart by the data type passed as
    // text; diagrams go through OnCreateDgm instead.
    return OnCreateDocument ? OnCreateDocument(owner, "CUmlAttTypeList", projectName, dataName) : nullptr;
  }
  Forms::TForm* CreateChildAssociationDictionary(Classes::TComponent* owner, AnsiString projectName,
                                                 AnsiString dataName) override {
    return OnCreateDocument ? OnCreateDocument(owner, "CUmlAssociationDictionary", projectName, dataName) : nullptr;
  }
  Forms::TForm* CreateChildClassDictionary(Classes::TComponent* owner, AnsiString projectName,
                                           AnsiString dataName) override {
    return OnCreateDocument ? OnCreateDocument(owner, "CUmlClassDictionary", projectName, dataName) : nullptr;
  }
  TZelTreeListView* ProjectView() override { return ProjectTree; }
  TZelTreeView* ObjectView() override { return ObjectTreeShown; }
  // A hidden class view is a null node list. ClassView keeps its nodes meanwhile, and they are
  // reachable again once ClassViewShown is true.
  Comctrls::TTreeNodes* ClassViewNodes() override { return ClassViewShown ? ClassView.GetItems() : nullptr; }
  void RefreshClassView() override { ClassViewJournal.push_back("Refresh"); }
  void ClassViewDoChangeModel(const TUML::CPrjDataID& dictionary, AnsiString modelName, bool deleted) override {
    ClassViewJournal.push_back("DoChangeModel " + modeltest::Bytes(dictionary.GetProjectName()) + "/" +
                               modeltest::Bytes(dictionary.GetDataName()) + " " + modeltest::Bytes(modelName) +
                               (deleted ? " deleted" : ""));
  }
  void SetClassViewProjectName(AnsiString projectName) override { ClassViewProjects.push_back(projectName); }
  TZelTreeView* ClassInfoTree() override { return ClassInfoShown; }
  // One node, the model's object name, with the model's class name as its
  // value text.
  void ShowClassModelTree(const TUML::CUmlClassModel& model, TZelTreeView* tree, AnsiString projectName,
                          AnsiString objectName, AnsiString dictionaryName, AnsiString dataType) override {
    // Clearing first frees the data of an earlier fill before SetTag overwrites the one pointer to
    // it. Each fill therefore counts as a clear as well: two fills leave both counters at 2.
    ClearClassModelTree(tree);
    auto* node = static_cast<TZelTreeNode*>(tree->GetItems()->Add(nullptr, objectName));
    node->SetStrValue(model.GetClassName());
    // The tag owns this object until ClearClassModelTree deletes it, so nothing else may change
    // the tag of a filled tree.
    tree->SetTag(reinterpret_cast<std::intptr_t>(
        new TUML::CEditClassTreeViewData{projectName, dataType, dictionaryName, objectName}));
    ++ClassModelTreeFills;
  }
  void ClearClassModelTree(TZelTreeView* tree) override {
    tree->GetItems()->Clear();
    // The tag must be zero or a pointer stored by ShowClassModelTree. Deleting null does nothing,
    // and the reset to zero below makes a second clear harmless.
    delete reinterpret_cast<TUML::CEditClassTreeViewData*>(tree->GetTag());
    tree->SetTag(0);
    ++ClassModelTreeClears;
  }
  Dialogs::TSaveDialog& GraphicsSaveDialog() override { return GraphicsDialog; }
  TTabStyle TabBarStyle() override { return TabStyle; }
  void SetTabBarStyle(TTabStyle style) override {
    TabStyle = style;
    ++TabStyleChanges;
  }
  void SetTabBarVisible(bool visible) override { TabBarVisible = visible; }
  void SetTabBarActionChecked(bool checked) override { TabBarActionChecked = checked; }
  TZelPropertyEdit* PropertyEditor() override { return Editor; }

  // A window double adds itself when it opens and removes itself when it
  // goes.
  void AddChild(Forms::TForm* child) {
    Children.push_back(child);
    Active = child;
  }
  void RemoveChild(Forms::TForm* child) {
    // Takes out every entry equal to child; a window that was not entered leaves the list as it
    // is.
    Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
    // This comes after the erase, so the fallback cannot be the window that is going. It is the
    // one added last, not the one active before: with A, B and C entered and C active, removing C
    // activates B.
    if (Active == child) Active = Children.empty() ? nullptr : Children.back();
    if (ActiveTab == child) ActiveTab = nullptr;
  }

  Dialogs::TSaveDialog Dialog{nullptr};
  QWidget* Widget = nullptr;
  int Commits = 0;
  std::function<void()> OnCommit;
  std::vector<Forms::TForm*> Children;
  Forms::TForm* Active = nullptr;
  Forms::TForm* ActiveTab = nullptr;
  bool Enabled = true;
  int MRUUpdates = 0;
  std::function<Forms::TForm*(Classes::TComponent*, const TUML::CPrjDataID&)> OnCreateDgm;
  // (owner, data type, project name, data name)
  std::function<Forms::TForm*(Classes::TComponent*, AnsiString, AnsiString, AnsiString)> OnCreateDocument;
  // Whether window doubles register an MDIChildUpdater of their own.
  bool WindowUpdaters = false;
  // The tool windows' trees; a test sets a pointer to null for a window
  // that is not there.
  TZelTreeListView ProjectTreeList{nullptr};
  TZelTreeListView* ProjectTree = &ProjectTreeList;
  TZelTreeView ObjectTree{nullptr};
  TZelTreeView* ObjectTreeShown = &ObjectTree;
  int ObjectViewChanges = 0;
  TZelTreeView ClassView{nullptr};
  bool ClassViewShown = true;
  // "Refresh", "DoChangeModel <project>/<dictionary> <model>[ deleted]".
  std::vector<std::string> ClassViewJournal;
  std::vector<AnsiString> ClassViewProjects;
  TZelTreeView ClassInfo{nullptr};
  TZelTreeView* ClassInfoShown = &ClassInfo;
  int ClassModelTreeFills = 0;
  int ClassModelTreeClears = 0;
  Dialogs::TSaveDialog GraphicsDialog{nullptr};
  TTabStyle TabStyle = Comctrls::tsTabs;
  int TabStyleChanges = 0;
  bool TabBarVisible = true;
  bool TabBarActionChecked = true;
  TZelPropertyEdit* Editor = nullptr;
};

// Answers file dialogs with the file (cancels them when it is empty) and
// message boxes with OK; keeps what was asked.
class CFileUser {
 public:
  explicit CFileUser(std::string file) : m_File(std::move(file)) {
    // The hook captures this, hence the deleted copy operations. The earlier hook is kept for the
    // destructor, so nested users must end in reverse order of their making.
    m_Previous = Vcl::SetModalHook([this](Vcl::TModalRequest& request) {
      // A copy is stored before Files is filled in, so Requests shows what was asked and not the
      // answer given.
      Requests.push_back(request);
      // Requests of other kinds get OK with their Files untouched; the file name serves save
      // dialogs alone.
      if (request.Kind != Vcl::TModalRequest::mkSaveFile) return static_cast<int>(Controls::mrOk);
      if (m_File.empty()) return static_cast<int>(Controls::mrCancel);
      request.Files = {AnsiString(m_File.c_str())};
      return static_cast<int>(Controls::mrOk);
    });
  }
  ~CFileUser() { Vcl::SetModalHook(m_Previous); }
  CFileUser(const CFileUser&) = delete;
  CFileUser& operator=(const CFileUser&) = delete;

  std::vector<Vcl::TModalRequest> Requests;

 private:
  std::string m_File;
  Vcl::TModalHook m_Previous;
};

}  // namespace cmdtest
