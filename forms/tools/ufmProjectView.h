#pragma once
// The project view: every open project as a two-column tree (project,
// folder per document type, document), a menu per level, and the commands
// on the selected document. The commands on the active project are lent
// by TUML::CProjectCommands, which the frame shares.
#include "ActnList.h"
#include "ImgList.h"
#include "Menus.h"
#include "app/core/ProjectViewUpdater.h"
#include "forms/tools/ToolWindow.h"

class TZelTreeListView;

namespace TUML {
class CPrjDataID;
class CProjectCommands;
}  // namespace TUML

class TfrmProjectView : public TToolWindow {
 public:
  TfrmProjectView(Classes::TComponent* owner, TUML::CProjectCommands& commands);
  ~TfrmProjectView() override;

  TZelTreeListView* tlvProjectView = nullptr;
  Imglist::TImageList* iglProjectTreeView = nullptr;
  Actnlist::TActionList* aclMain = nullptr;
  Actnlist::TAction* actProjectActive = nullptr;
  Actnlist::TAction* actProjectSave = nullptr;
  Actnlist::TAction* actProjectClose = nullptr;
  Actnlist::TAction* actEditProjectOption = nullptr;
  Actnlist::TAction* actDeleteDgm = nullptr;
  Actnlist::TAction* actNewClassModel = nullptr;
  Menus::TPopupMenu* pumProjectTreeView = nullptr;
  Menus::TPopupMenu* pumProjectTreeViewDgm = nullptr;
  Menus::TPopupMenu* pumProjectTreeViewSub = nullptr;
  Menus::TPopupMenu* pumProjectTreeViewDummy = nullptr;
  Menus::TMenuItem* mitActiveProject = nullptr;
  Menus::TMenuItem* mitSaveProject = nullptr;
  Menus::TMenuItem* mitCloseProject = nullptr;
  Menus::TMenuItem* mitAddToProject = nullptr;
  Menus::TMenuItem* mitSetupProject = nullptr;
  Menus::TMenuItem* mitPTVSubShowWindow = nullptr;
  Menus::TMenuItem* mitProjectDataSetup = nullptr;
  Menus::TMenuItem* A1 = nullptr;

  // The action of that name in aclMain; null for none.
  Actnlist::TAction* FindAction(const AnsiString& name) const;

  // The window and its menus (ufmProjectView.cpp).
  void FormCreate(System::TObject* Sender);
  void tlvProjectViewTVContextPopup(System::TObject* Sender, const TPoint& MousePos, bool& Handled);
  void tlvProjectViewTVDblClick(System::TObject* Sender);
  void mitPTVSubShowWindowClick(System::TObject* Sender);
  void actProjectActiveExecute(System::TObject* Sender);
  void ActiveProjectUpdate(System::TObject* Sender);
  void pumProjectTreeViewDummyPopup(System::TObject* Sender);
  // The commands on the selected document (ufmProjectViewCommands.cpp).
  void actDeleteDgmExecute(System::TObject* Sender);
  void mitProjectDataSetupClick(System::TObject* Sender);
  void actNewClassModelExecute(System::TObject* Sender);

 private:
  void BuildActions();
  void BuildMenus();
  void BuildTree();
  // The selected document node's document; false when no node is selected.
  // A folder label that names no data type throws std::runtime_error.
  bool SelectedDocument(TUML::CPrjDataID& id) const;
  // The level-2 menu fitted to the node's document: the setup item while
  // its dialog is built in, the new class on class dictionaries only.
  void FitDocumentMenu(Comctrls::TTreeNode* node);

  TUML::ProjectViewUpdater m_Updater;
  TUML::CProjectCommands& m_Commands;
};

// The project view while it lives.
extern TfrmProjectView* frmProjectView;
