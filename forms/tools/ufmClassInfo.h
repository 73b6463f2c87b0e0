#pragma once
// The class info window: the members of the class selected in the active
// document window under their four visibility groups, and the actions that
// add, edit, delete, clone and reorder them. The window only reads its
// tree; its updater fills it, and every change goes to the class
// dictionary as one undo step, after which the dictionary's notification
// rebuilds the tree.
#include <functional>

#include "ActnList.h"
#include "ImgList.h"
#include "Menus.h"
#include "app/core/ClassInfoUpdater.h"
#include "forms/tools/ToolWindow.h"

class TZelTreeView;

namespace TUML {
class CClassMemberEdits;
class CUmlClassModel;
struct CMemberRef;
}  // namespace TUML

class TfrmClassInfo : public TToolWindow {
 public:
  explicit TfrmClassInfo(Classes::TComponent* owner);
  ~TfrmClassInfo() override;

  TZelTreeView* trvClassInfo = nullptr;
  // The pictures of the members and their actions, which the class edit
  // dialog shows too.
  Imglist::TImageList* iglEditClass = nullptr;
  Actnlist::TActionList* aclClassInfo = nullptr;
  Actnlist::TAction* actEditClassNewMethod = nullptr;
  Actnlist::TAction* actEditClassNewAttribute = nullptr;
  Actnlist::TAction* actEditClassNewTypedef = nullptr;
  Actnlist::TAction* actEditClassModify = nullptr;
  Actnlist::TAction* actEditClassDelete = nullptr;
  Actnlist::TAction* actEditClassClone = nullptr;
  Actnlist::TAction* actEditClassMoveUp = nullptr;
  Actnlist::TAction* actEditClassMoveDown = nullptr;
  Menus::TPopupMenu* pumEditClass = nullptr;

  void trvClassInfo2DblClick(System::TObject* Sender);
  void trvClassInfo2Deletion(System::TObject* Sender, Comctrls::TTreeNode* Node);
  void OnUpdateEditClassSelectedNode(System::TObject* Sender);
  void OnUpdateEditClassSelectedChildNode(System::TObject* Sender);
  void pumEditClassPopup(System::TObject* Sender);
  // The member actions (ufmClassInfoCommands.cpp).
  void actEditClassNewMethodExecute(System::TObject* Sender);
  void actEditClassNewAttributeExecute(System::TObject* Sender);
  void actEditClassNewTypedefExecute(System::TObject* Sender);
  void actEditClassModifyExecute(System::TObject* Sender);
  void actEditClassDeleteExecute(System::TObject* Sender);
  void actEditClassCloneExecute(System::TObject* Sender);
  void actEditClassMoveUpExecute(System::TObject* Sender);
  void actEditClassMoveDownExecute(System::TObject* Sender);

 private:
  void BuildActions();
  void BuildTree();
  void FormDestroy(System::TObject* Sender);
  void AddMember(int kind);
  // change works on a copy of the model for the selected node's member and
  // says whether the copy is to be stored. False when no node is selected.
  using CMemberChange = std::function<bool(TUML::CClassMemberEdits& edits, const TUML::CMemberRef& member)>;
  bool ChangeSelectedMember(const CMemberChange& change);
  void MoveMember(bool up);
  // A copy of the dictionary's model of the class the tree shows; throws
  // std::runtime_error "クラス・モデルの取得に失敗" when there is none.
  TUML::CUmlClassModel CurrentModel() const;
  // Hands the pair (the model as it was, the changed one) to the
  // dictionary; recorded only when it ran. True when it ran.
  bool StoreModel(const TUML::CUmlClassModel& current, const TUML::CUmlClassModel& changed) const;

  TUML::ClassInfoUpdater m_Updater;
};

// The class info window while it lives.
extern TfrmClassInfo* frmClassInfo;
