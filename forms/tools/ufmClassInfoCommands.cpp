// The class info window's member actions: add, edit, delete, clone and move
// a member of the class the tree shows. Each changes a copy of the
// dictionary's model and hands the pair (the model as it was, the changed
// copy) to the dictionary as one undo step; the dictionary's notification
// then rebuilds the tree.
#include <stdexcept>

#include "app/commands/AppCommandModel.h"
#include "app/core/EditClassTreeViewData.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/ClassMemberEdits.h"
#include "forms/dialogs/ClassMemberTree.h"
#include "forms/dialogs/EditClassMethod.h"
#include "forms/main/ReleasedForm.h"
#include "forms/tools/ufmClassInfo.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeView.h"

namespace {

// One member of each kind; the kind an action works on decides which counts.
struct CClassInfoMembers {
  TUML::CUmlClassModelMethod method;
  TUML::CUmlClassModelAttribute attribute;
  TUML::CUmlClassModelTypedef typedefModel;
  TUML::CMemberSlots Slots() { return {&method, &attribute, &typedefModel}; }
};

// The member dialog while an action shows it: held in frmEditClassMethod
// and released on every way out.
class CHeldMemberDialog {
 public:
  explicit CHeldMemberDialog(Classes::TComponent* owner) : m_Dialog(new TfrmEditClassMethod(owner)) {
    frmEditClassMethod = m_Dialog.get();
  }
  ~CHeldMemberDialog() { frmEditClassMethod = nullptr; }
  CHeldMemberDialog(const CHeldMemberDialog&) = delete;
  CHeldMemberDialog& operator=(const CHeldMemberDialog&) = delete;
  TfrmEditClassMethod& operator*() const { return *m_Dialog; }

 private:
  TUML::TReleasedForm<TfrmEditClassMethod> m_Dialog;
};

// The member of the kind in the member dialog; true, with the dialog's
// member in its place, when the user confirmed it.
bool EditInMemberDialog(Classes::TComponent* owner, int kind, CClassInfoMembers& members) {
  CHeldMemberDialog held(owner);
  TfrmEditClassMethod& dialog = *held;
  dialog.m_method = members.method;
  dialog.m_attribute = members.attribute;
  dialog.m_typedef = members.typedefModel;
  dialog.m_procType = static_cast<std::int8_t>(kind);
  if (dialog.ShowModal() != Controls::mrOk) return false;
  members.method = dialog.m_method;
  members.attribute = dialog.m_attribute;
  members.typedefModel = dialog.m_typedef;
  return true;
}

TUML::CMemberRef MemberOf(const TZelTreeNode& node) {
  return {node.GetIntValue(), static_cast<int>(node.GetDwordValue())};
}

// A command that stores the model in the dictionary without bringing a
// document window up.
TUML::CAppCommandAddClassModel StoreCommand(const TUML::CPrjDataID& dictionary, const TUML::CUmlClassModel& model) {
  TUML::CAppCommandAddClassModel command;
  command.m_sPrjName = dictionary.GetProjectName();
  command.m_sDgmName = dictionary.GetDataName();
  command.m_bShowWindow = false;
  command.m_sUMLObj = model.GetName();
  command.m_ClassModel = model;
  return command;
}

}  // namespace

TUML::CUmlClassModel TfrmClassInfo::CurrentModel() const {
  const TUML::CEditClassTreeViewData& shown = *TUML::GetEditClassTreeViewData(trvClassInfo);
  const TUML::CPrjDataID dictionary = TUML::GetPrjDataIDFromClassTreeViewData(shown);
  const TUML::CUmlClassModel* model = g_UmlApp ? g_UmlApp->GetClassModel(dictionary, shown.ObjID) : nullptr;
  if (!model) throw std::runtime_error("クラス・モデルの取得に失敗");
  return *model;
}

// Both commands are whole before the first runs: running it replaces the
// dictionary's model. The pair is recorded only when it ran.
bool TfrmClassInfo::StoreModel(const TUML::CUmlClassModel& current, const TUML::CUmlClassModel& changed) const {
  const TUML::CPrjDataID dictionary =
      TUML::GetPrjDataIDFromClassTreeViewData(*TUML::GetEditClassTreeViewData(trvClassInfo));
  TUML::CAppCommandAddClassModel redo = StoreCommand(dictionary, changed);
  const TUML::CAppCommandAddClassModel undo = StoreCommand(dictionary, current);
  return TUML::RunAndRecord(g_UmlApp->UndoRedoList(), undo, redo);
}

// The new member takes the sign of the selected node's group and goes last
// in its list, whatever sign the dialog gave it.
void TfrmClassInfo::AddMember(int kind) {
  const TUML::CUmlClassModel current = CurrentModel();
  TUML::CClassMemberEdits edits(current);
  CClassInfoMembers members;
  TUML::CClassMemberEdits::NewMember(
      kind, TUML::GetAccessType(trvClassInfo, TUML::CClassMemberEdits::DefaultSign(kind)), members.Slots());
  if (!EditInMemberDialog(this, kind, members)) return;
  edits.AppendMember(kind, members.Slots());
  StoreModel(current, edits.m_workModel);
}

void TfrmClassInfo::actEditClassNewMethodExecute(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::actEditClassNewMethodExecute")
  AddMember(TUML::mkMethod);
  ZEL_HANDLER_GUARD_END()
}

void TfrmClassInfo::actEditClassNewAttributeExecute(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::actEditClassNewAttributeExecute")
  AddMember(TUML::mkAttribute);
  ZEL_HANDLER_GUARD_END()
}

void TfrmClassInfo::actEditClassNewTypedefExecute(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::actEditClassNewTypedefExecute")
  AddMember(TUML::mkTypedef);
  ZEL_HANDLER_GUARD_END()
}

// The selected node names the member; nothing without a node.
bool TfrmClassInfo::ChangeSelectedMember(const CMemberChange& change) {
  const auto* node = dynamic_cast<const TZelTreeNode*>(trvClassInfo->GetSelected());
  if (!node) return false;
  const TUML::CUmlClassModel current = CurrentModel();
  TUML::CClassMemberEdits edits(current);
  if (change(edits, MemberOf(*node))) StoreModel(current, edits.m_workModel);
  return true;
}

// The member keeps its place in its list, also when the dialog changed its
// sign. An OK without a change is still a step.
void TfrmClassInfo::actEditClassModifyExecute(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::actEditClassModifyExecute")
  ChangeSelectedMember([this](TUML::CClassMemberEdits& edits, const TUML::CMemberRef& member) {
    CClassInfoMembers members;
    edits.CopyMember(member, members.Slots());
    if (!EditInMemberDialog(this, member.nodeType, members)) return false;
    edits.ReplaceMember(member, members.Slots());
    return true;
  });
  ZEL_HANDLER_GUARD_END()
}

// Asks nothing. A node whose index lies outside its list is refused as the
// other actions refuse it, before anything is recorded.
void TfrmClassInfo::actEditClassDeleteExecute(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::actEditClassDeleteExecute")
  ChangeSelectedMember([](TUML::CClassMemberEdits& edits, const TUML::CMemberRef& member) {
    edits.Delete(member);
    return true;
  });
  ZEL_HANDLER_GUARD_END()
}

// The copy goes last in its list, unchanged.
void TfrmClassInfo::actEditClassCloneExecute(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::actEditClassCloneExecute")
  ChangeSelectedMember([](TUML::CClassMemberEdits& edits, const TUML::CMemberRef& member) {
    edits.Clone(member);
    return true;
  });
  ZEL_HANDLER_GUARD_END()
}

// A member that cannot move is still a step. The rebuild has replaced
// every node: the moved member's node is found again by kind and index,
// also when the dictionary refused the change.
void TfrmClassInfo::MoveMember(bool up) {
  TUML::CMemberRef moved{};
  const bool ran = ChangeSelectedMember([&](TUML::CClassMemberEdits& edits, const TUML::CMemberRef& member) {
    moved = up ? edits.MoveUp(member) : edits.MoveDown(member);
    return true;
  });
  if (!ran) return;
  if (TZelTreeNode* now = TUML::FindMemberNode(trvClassInfo, moved.id, moved.nodeType)) trvClassInfo->SetSelected(now);
}

void TfrmClassInfo::actEditClassMoveUpExecute(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::actEditClassMoveUpExecute")
  MoveMember(true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmClassInfo::actEditClassMoveDownExecute(System::TObject*) {
  ZEL_GUARD_BEGIN("TfrmClassInfo::actEditClassMoveDownExecute")
  MoveMember(false);
  ZEL_HANDLER_GUARD_END()
}
