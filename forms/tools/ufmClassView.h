#pragma once
// The class view: the classes of the current project's class dictionaries
// as a tree by package, the tree the diagrams take classes from by drag and
// drop, and actions that add a class or edit the selected one.
#include "ActnList.h"
#include "ComCtrls.h"
#include "ImgList.h"
#include "Menus.h"
#include "app/core/ClassViewUpdater.h"
#include "forms/tools/ToolWindow.h"
#include "forms/tools/uClassView.h"

class TZelTreeView;

class TfrmClassView : public TToolWindow {
 public:
  explicit TfrmClassView(Classes::TComponent* owner);
  ~TfrmClassView() override;

  Comctrls::TToolBar* tlbClassView = nullptr;
  Comctrls::TToolButton* tlbPackageHierachy = nullptr;
  Comctrls::TToolButton* tlbBaseHierarchy = nullptr;
  Comctrls::TToolButton* tlbDelivHierarchy = nullptr;
  Comctrls::TToolButton* ToolButton4 = nullptr;
  Comctrls::TToolButton* tlbClassViewStopDrawing = nullptr;
  Comctrls::TToolButton* tlbClassViewAutoCreateCnct = nullptr;
  Comctrls::TToolButton* ToolButton8 = nullptr;
  Comctrls::TToolButton* ToolButton6 = nullptr;
  TZelTreeView* trvClassView = nullptr;
  Imglist::TImageList* iglClassView = nullptr;
  Actnlist::TActionList* aclClassView = nullptr;
  Actnlist::TAction* actClassViewStopDrawing = nullptr;
  Actnlist::TAction* actClassViewPackageHierachy = nullptr;
  Actnlist::TAction* actClassViewAutoCreateCnct = nullptr;
  Actnlist::TAction* actNewClassModel2 = nullptr;
  Actnlist::TAction* actEditClassModel = nullptr;
  Menus::TPopupMenu* pumClassViewTreeView = nullptr;
  Menus::TMenuItem* E1 = nullptr;
  Menus::TMenuItem* N76 = nullptr;
  Menus::TMenuItem* A2 = nullptr;

  // Binds the tree to the class tree; run once, right after creation.
  void InitTreeView();
  TUML::CClassView& ClassView() { return m_ClassView; }

  void actClassViewStopDrawingExecute(System::TObject* Sender);
  void actClassViewAutoCreateCnctExecute(System::TObject* Sender);
  void actNewClassModel2Execute(System::TObject* Sender);
  void actNewClassModel2Update(System::TObject* Sender);
  void actEditClassModelExecute(System::TObject* Sender);
  void actEditClassModelUpdate(System::TObject* Sender);
  void trvClassViewContextPopup(System::TObject* Sender, const TPoint& MousePos, bool& Handled);
  void trvClassViewDblClick(System::TObject* Sender);

 private:
  void BuildActions();
  void BuildToolBar();
  void BuildTree();

  TUML::ClassViewUpdater m_Updater;
  TUML::CClassView m_ClassView;
};

// A class view owned by owner, in frmClassView, its tree bound.
TfrmClassView* CreateClassView(Classes::TComponent* owner);

// The object name ("package::class") that the node's path stands for.
AnsiString BuildQualifiedName(const Comctrls::TTreeNode* node);

// The class view while it lives.
extern TfrmClassView* frmClassView;
