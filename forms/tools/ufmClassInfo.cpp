// The class info window as designed: its member tree, its pictures, its
// eight actions with their enabling rules, the popup menu and the double
// click.
#include "forms/tools/ufmClassInfo.h"

#include "base/log/ZelGuard.h"
#include "forms/dialogs/ClassMemberTree.h"
#include "forms/dialogs/EditClassImages.h"
#include "forms/main/ActionMenuItems.h"
#include "forms/main/NewAction.h"
#include "ui/docking/ZelTreeView.h"

TfrmClassInfo* frmClassInfo = nullptr;

namespace {

// One row describes one action. BuildActions makes the action from it, connects its handlers and
// stores it in the form's field that the member pointer names, so a further action needs a row, a
// field and an execute method.
struct CClassInfoActionRow {
  Actnlist::TAction* TfrmClassInfo::*action;
  const char* name;
  const char* caption;
  const char* hint;
  int image;
  void (TfrmClassInfo::*execute)(System::TObject*);
  // The add actions need any node, the member actions a member node.
  bool member;
};

const CClassInfoActionRow kClassInfoActions[] = {
    {&TfrmClassInfo::actEditClassNewMethod, "actEditClassNewMethod", "操作を追加(&W)",
     "操作を追加|選択した位置に操作を追加する", 0, &TfrmClassInfo::actEditClassNewMethodExecute, false},
    {&TfrmClassInfo::actEditClassNewAttribute, "actEditClassNewAttribute", "属性を追加(&S)",
     "属性を追加|選択した位置に属性を追加する", 1, &TfrmClassInfo::actEditClassNewAttributeExecute, false},
    {&TfrmClassInfo::actEditClassNewTypedef, "actEditClassNewTypedef", "typedef宣言を追加(&X)",
     "typedef宣言を追加|選択した位置にtypedef宣言を追加する", 2, &TfrmClassInfo::actEditClassNewTypedefExecute,
     false},
    {&TfrmClassInfo::actEditClassModify, "actEditClassModify", "編集(&E)", "編集|選択しているオブジェクトを編集する", 8,
     &TfrmClassInfo::actEditClassModifyExecute, true},
    {&TfrmClassInfo::actEditClassDelete, "actEditClassDelete", "削除(&D)", "削除|選択しているオブジェクトを削除する", 7,
     &TfrmClassInfo::actEditClassDeleteExecute, true},
    {&TfrmClassInfo::actEditClassClone, "actEditClassClone", "複製(&C)", "複製|選択しているオブジェクトを複製する", 9,
     &TfrmClassInfo::actEditClassCloneExecute, true},
    {&TfrmClassInfo::actEditClassMoveUp, "actEditClassMoveUp", "上に移動(&Q)",
     "上に移動|選択しているオブジェクトを上に移動する", 11, &TfrmClassInfo::actEditClassMoveUpExecute, true},
    {&TfrmClassInfo::actEditClassMoveDown, "actEditClassMoveDown", "下に移動(&A)",
     "下に移動|選択しているオブジェクトを下に移動する", 10, &TfrmClassInfo::actEditClassMoveDownExecute, true},
};

// Top to bottom; null: a separator.
Actnlist::TAction* TfrmClassInfo::*const kClassInfoPopupItems[] = {
    &TfrmClassInfo::actEditClassMoveUp,       &TfrmClassInfo::actEditClassMoveDown,  nullptr,
    &TfrmClassInfo::actEditClassNewMethod,    &TfrmClassInfo::actEditClassNewAttribute,
    &TfrmClassInfo::actEditClassNewTypedef,   nullptr,
    &TfrmClassInfo::actEditClassModify,       &TfrmClassInfo::actEditClassClone,     &TfrmClassInfo::actEditClassDelete};

}  // namespace

TfrmClassInfo::TfrmClassInfo(Classes::TComponent* owner) : TToolWindow(owner, "frmClassInfo", "クラス情報") {
  ZEL_GUARD_BEGIN("TfrmClassInfo::TfrmClassInfo")
  SetClientWidth(479);
  SetClientHeight(385);
  // The image list comes first because BuildActions and BuildTree hand it to their controls. The
  // actions come before the tree, which takes the popup menu that BuildActions makes.
  iglEditClass = TUML::CreateEditClassImages(this);
  TUML::SetEditClassImages(iglEditClass);
  BuildActions();
  BuildTree();
  // The record in the tree's Tag goes first, then the updater.
  const Classes::TNotifyEvent unregister = OnDestroy;
  OnDestroy = [this, unregister](System::TObject* sender) {
    FormDestroy(sender);
    unregister(sender);
  };
  // Registered last, when the tree and the actions the window works with exist.
  RegisterUpdater(m_Updater, "TfrmClassInfo::FormDestroy");
  ZEL_HANDLER_GUARD_END()
}

// The form's handlers run while its members are whole; nothing reaches
// the window through the global once it has begun to go.
TfrmClassInfo::~TfrmClassInfo() {
  if (frmClassInfo == this) frmClassInfo = nullptr;
  // The shared pointer is cleared only while it still names this window's list; a list set by
  // someone else since then stays in place.
  if (TUML::EditClassImages() == iglEditClass) TUML::SetEditClassImages(nullptr);
  BeforeDestruction();
}

void TfrmClassInfo::BuildActions() {
  aclClassInfo = new Actnlist::TActionList(this);
  aclClassInfo->SetName("aclClassInfo");
  aclClassInfo->SetImages(iglEditClass);
  for (const CClassInfoActionRow& row : kClassInfoActions) {
    auto* action = TUML::NewAction(this, aclClassInfo, row.name, row.caption, row.hint, row.image);
    // The member pointer is copied into the closure, so the handler depends on the form alone and
    // not on the loop's row.
    action->OnExecute = [this, execute = row.execute](System::TObject* sender) { (this->*execute)(sender); };
    if (row.member)
      action->OnUpdate = [this](System::TObject* sender) { OnUpdateEditClassSelectedChildNode(sender); };
    else
      action->OnUpdate = [this](System::TObject* sender) { OnUpdateEditClassSelectedNode(sender); };
    // The double click and the popup table reach the actions through these fields, so each row
    // must name a different one.
    this->*row.action = action;
  }

  pumEditClass = new Menus::TPopupMenu(this);
  pumEditClass->SetName("pumEditClass");
  // The captions bring their own access keys, such as W for adding a method and Q for moving up,
  // so the menu must not assign others.
  pumEditClass->SetAutoHotkeys(Menus::maManual);
  pumEditClass->SetImages(iglEditClass);
  pumEditClass->OnPopup = [this](System::TObject* sender) { pumEditClassPopup(sender); };
  // Has to follow the loop: the table names fields of the form, and they hold actions only once
  // the loop has filled them.
  TUML::AddActionItems(pumEditClass, *this, kClassInfoPopupItems);
}

void TfrmClassInfo::BuildTree() {
  trvClassInfo = new TZelTreeView(this);
  trvClassInfo->SetName("trvClassInfo");
  trvClassInfo->SetParent(this);
  trvClassInfo->SetAlign(Controls::alClient);
  // Node texts cannot be typed over in the tree; changes go through the edit action.
  trvClassInfo->SetReadOnly(true);
  // A right click moves the selection to the node under the pointer, so the popup's actions work
  // on that node.
  trvClassInfo->SetRightClickSelect(true);
  // The selection stays visible while another window has the focus, so the user still sees what
  // the actions would work on.
  trvClassInfo->SetHideSelection(false);
  trvClassInfo->SetIndent(19);
  trvClassInfo->SetImages(iglEditClass);
  trvClassInfo->SetPopupMenu(pumEditClass);
  trvClassInfo->OnDblClick = [this](System::TObject* sender) { trvClassInfo2DblClick(sender); };
  trvClassInfo->OnDeletion = [this](System::TObject* sender, Comctrls::TTreeNode* node) {
    trvClassInfo2Deletion(sender, node);
  };
}

void TfrmClassInfo::FormDestroy(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::FormDestroy")
  TUML::DeleteEditClassTreeViewData(trvClassInfo);
  ZEL_HANDLER_GUARD_END()
}

// The double click acts on the selected node, wherever it lands.
void TfrmClassInfo::trvClassInfo2DblClick(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::trvClassInfo2DblClick")
  actEditClassModify->Update();
  // The enabled state could date from an earlier selection, so Update has just applied the rule to
  // the present one. On a top-level node the edit action is disabled and the double click does
  // nothing.
  if (actEditClassModify->GetEnabled()) actEditClassModify->Execute();
  ZEL_HANDLER_GUARD_END()
}

// The nodes own nothing to free.
void TfrmClassInfo::trvClassInfo2Deletion(System::TObject*, Comctrls::TTreeNode*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::trvClassInfo2Deletion")
  ZEL_HANDLER_GUARD_END()
}

// Rule of the add actions: any selected node will do, also one at level 0, and no selection
// disables them.
void TfrmClassInfo::OnUpdateEditClassSelectedNode(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::OnUpdateEditClassSelectedNode")
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) action->SetEnabled(trvClassInfo->GetSelected() != nullptr);
  ZEL_HANDLER_GUARD_END()
}

void TfrmClassInfo::OnUpdateEditClassSelectedChildNode(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::OnUpdateEditClassSelectedChildNode")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  // A sender that is not an action has no enabled state to set and is ignored.
  if (!action) return;
  const Comctrls::TTreeNode* node = trvClassInfo->GetSelected();
  // Level 0 is a top-level node, so the member actions need a node at level 1 or deeper. The null
  // test comes first, so an empty selection disables them without reading a level.
  action->SetEnabled(node && node->GetLevel() > 0);
  ZEL_HANDLER_GUARD_END()
}

// The right click selected the node before the menu opens; this makes it
// the lasting selection the chosen action works on.
void TfrmClassInfo::pumEditClassPopup(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::pumEditClassPopup")
  trvClassInfo->SetSelected(trvClassInfo->GetSelected());
  ZEL_HANDLER_GUARD_END()
}
