/*
 * Runs the class edit dialog: it creates the actions, toolbar, grid and member tree in code and
 * connects their events to the decisions inherited from the controller. Class fields stay in the
 * grid until OK, while a member action changes the working copy at once, rebuilds the tree from it
 * and finds the member again by id and type. OK hands the grid's list to Accept, which joins it
 * with the working copy into m_resultModel. BuildActions has to run before BuildControls, since
 * the toolbar buttons and the tree's popup menu use what it creates.
 */
#include "forms/dialogs/EditClass.h"

#include <memory>
#include <stdexcept>

#include "Dialogs.h"
#include "app/core/IProjectData.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/ClassMemberTree.h"
#include "forms/dialogs/EditClassImages.h"
#include "forms/dialogs/EditClassMethod.h"
#include "forms/dialogs/GridFocus.h"
#include "forms/dialogs/OkCancelPanel.h"
#include "forms/main/ActionMenuItems.h"
#include "forms/main/FrmMain.h"
#include "forms/main/ReleasedForm.h"
#include "model/classes/UmlClassDictionary.h"
#include "ui/docking/ZelTreeView.h"
#include "ui/property/ZelPropertyEdit.h"

namespace {

// One row describes an action entirely through data and member pointers, so BuildActions can
// create, label and connect them all in one loop. A new action needs its row here and also an
// entry in the button or popup table to be offered there.
struct CEditClassActionRow {
  TAction* TfrmEditClass::*action;
  const char* name;
  const char* caption;
  const char* hint;
  int image;
  void (TfrmEditClass::*execute)(TObject*);
  void (TfrmEditClass::*update)(TObject*);
};

// The image numbers follow the picture order of CreateEditClassImages: 7 is the cross, 8 the
// pencil, 10 the down arrow and 11 the up arrow. In a hint the part before the bar is the short
// tooltip and the part after it the long text. The three adding actions share the looser enable
// rule, as they need no existing member; the others act on one and use the stricter rule.
const CEditClassActionRow kEditClassActions[] = {
    {&TfrmEditClass::actNewMethod, "actNewMethod", "操作の追加(&W)", "操作の追加|操作をクラスに追加する", 0,
     &TfrmEditClass::actNewMethodExecute, &TfrmEditClass::OnUpdateEditClassSelectedNode},
    {&TfrmEditClass::actNewAttribute, "actNewAttribute", "属性の追加(&S)", "属性の追加|属性をクラスに追加する", 1,
     &TfrmEditClass::actNewAttributeExecute, &TfrmEditClass::OnUpdateEditClassSelectedNode},
    {&TfrmEditClass::actNewTypedef, "actNewTypedef", "typedef宣言の追加(&X)",
     "typedef宣言の追加|typedef宣言をクラスに追加する", 2, &TfrmEditClass::actNewTypedefExecute,
     &TfrmEditClass::OnUpdateEditClassSelectedNode},
    {&TfrmEditClass::actModify, "actModify", "編集(&E)", "選択中の情報を編集|選択中の情報を編集します", 8,
     &TfrmEditClass::actModifyExecute, &TfrmEditClass::OnUpdateEditClassSelectedChildNode},
    {&TfrmEditClass::actDelete, "actDelete", "削除(&D)", "選択中の情報を削除|選択中の情報を削除します", 7,
     &TfrmEditClass::actDeleteExecute, &TfrmEditClass::OnUpdateEditClassSelectedChildNode},
    {&TfrmEditClass::actClone, "actClone", "複製(&C)", "選択中の情報を複製|選択中の情報を複製します", 9,
     &TfrmEditClass::actCloneExecute, &TfrmEditClass::OnUpdateEditClassSelectedChildNode},
    {&TfrmEditClass::actUp, "actUp", "上に移動(&Q)", "選択中の情報を上に移動|選択中の情報を上に移動します", 11,
     &TfrmEditClass::actUpExecute, &TfrmEditClass::OnUpdateEditClassSelectedChildNode},
    {&TfrmEditClass::actDown, "actDown", "下に移動(&A)", "選択中の情報を下に移動|選択中の情報を下に移動します", 10,
     &TfrmEditClass::actDownExecute, &TfrmEditClass::OnUpdateEditClassSelectedChildNode},
};

// Null: a separator.
TAction* TfrmEditClass::*const kEditClassButtons[] = {
    &TfrmEditClass::actNewMethod, &TfrmEditClass::actNewAttribute, &TfrmEditClass::actNewTypedef, nullptr,
    &TfrmEditClass::actModify,    &TfrmEditClass::actClone,        &TfrmEditClass::actDelete,     nullptr,
    &TfrmEditClass::actUp,        &TfrmEditClass::actDown};
TAction* TfrmEditClass::*const kEditClassPopupItems[] = {
    &TfrmEditClass::actUp, &TfrmEditClass::actDown, nullptr,
    &TfrmEditClass::actNewMethod, &TfrmEditClass::actNewAttribute, &TfrmEditClass::actNewTypedef, nullptr,
    &TfrmEditClass::actModify, &TfrmEditClass::actClone, &TfrmEditClass::actDelete};

// These index the main window's iglMain, not the dialog's own picture list, so a new order in that
// list changes the page pictures here.
constexpr int kGeneralPageImage = 30;
constexpr int kClassInfoPageImage = 35;

// The member dialog ends by Release on every way out of its handler.
using CMemberDialog = TUML::TReleasedForm<TfrmEditClassMethod>;

// The slots point straight at the dialog's fields. What the user entered can therefore be read
// through the same slots after ShowModal, but only while the dialog is alive.
TUML::CMemberSlots MemberDialogSlots(TfrmEditClassMethod& dialog) {
  return {&dialog.m_method, &dialog.m_attribute, &dialog.m_typedef};
}

}  // namespace

TfrmEditClass::TfrmEditClass(TComponent* Owner, const TUML::CUmlClassModel& model,
                             const TUML::CPrjDataNameID& dictionaryID, bool alwaysCheckName, bool namesChangeable)
    : TForm(Owner), CEditClassController(model, dictionaryID, alwaysCheckName, namesChangeable) {
  ZEL_GUARD_BEGIN("TfrmEditClass::TfrmEditClass")
  SetCaption("クラス情報の編集");
  SetClientWidth(577);
  SetClientHeight(460);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetPosition(poMainFormCenter);
  // FormCreate fills the grid and the tree, so OnCreate must not fire before BuildControls has set
  // those pointers.
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnActivate = [this](TObject* sender) { FormActivate(sender); };
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
  BuildActions();
  BuildControls();
  preEditClass->SetColWidths(1, 120);
  preEditClass->SetColWidths(2, 285);
  pgcEditClass->SetActivePage(tbsGeneral);
  ZEL_HANDLER_GUARD_END()
}

// OnDestroy and the controls' ends run while the dialog is whole, however it ends.
TfrmEditClass::~TfrmEditClass() { BeforeDestruction(); }

void TfrmEditClass::BuildActions() {
  Imglist::TCustomImageList* images = TUML::EditClassImages();
  aclMain = new TActionList(this);
  aclMain->SetName("aclMain");
  aclMain->SetImages(images);
  for (const CEditClassActionRow& row : kEditClassActions) {
    auto* action = new TAction(this);
    action->SetName(row.name);
    action->SetActionList(aclMain);
    action->SetCategory("ClassInfo");
    action->SetCaption(row.caption);
    action->SetHint(row.hint);
    action->SetImageIndex(row.image);
    // The init capture copies the member pointer out of the row, so the handler needs nothing but
    // the form, which also owns the action.
    action->OnExecute = [this, execute = row.execute](TObject* sender) { (this->*execute)(sender); };
    action->OnUpdate = [this, update = row.update](TObject* sender) { (this->*update)(sender); };
    // Stores the action in its named field, for the fourth row actModify. The toolbar loop and
    // trvEditClassDblClick read these fields, which have no initial value before this.
    this->*row.action = action;
  }

  pumEditClass = new TPopupMenu(this);
  pumEditClass->SetName("pumEditClass");
  // The captions bring their own access keys, such as W for a new method; manual mode keeps the
  // menu from reassigning them.
  pumEditClass->SetAutoHotkeys(Menus::maManual);
  pumEditClass->SetImages(images);
  pumEditClass->OnPopup = [this](TObject* sender) { pumEditClassPopup(sender); };
  TUML::AddActionItems(pumEditClass, *this, kEditClassPopupItems);
}

void TfrmEditClass::BuildControls() {
  Imglist::TCustomImageList* images = TUML::EditClassImages();
  ToolBar1 = new TToolBar(this);
  ToolBar1->SetName("ToolBar1");
  ToolBar1->SetParent(this);
  ToolBar1->SetAlign(alTop);
  ToolBar1->SetHeight(29);
  ToolBar1->SetImages(images);
  ToolBar1->SetShowHint(true);
  for (TAction* TfrmEditClass::*action : kEditClassButtons) {
    auto* button = new TToolButton(ToolBar1);
    if (action) {
      // The button takes its picture, hint and enabled state from the action, so the OnUpdate
      // handlers grey it without any code for the button itself.
      button->SetAction(this->*action);
    } else {
      button->SetStyle(tbsSeparator);
      button->SetWidth(8);
    }
    button->SetParent(ToolBar1);
  }

  const TOkCancelPanel bottom = CreateOkCancelPanel(this, 368);
  pnlBottom = bottom.panel;
  btnOK = bottom.ok;
  btnCancel = bottom.cancel;
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };

  pgcEditClass = new TPageControl(this);
  pgcEditClass->SetName("pgcEditClass");
  pgcEditClass->SetParent(this);
  pgcEditClass->SetAlign(alClient);
  // The page pictures are the main window's; none without it.
  if (frmMain) pgcEditClass->SetImages(frmMain->iglMain);
  tbsGeneral = new TTabSheet(this);
  tbsGeneral->SetName("tbsGeneral");
  tbsGeneral->SetPageControl(pgcEditClass);
  tbsGeneral->SetCaption("一般");
  tbsGeneral->SetImageIndex(kGeneralPageImage);
  tbsClassInfo = new TTabSheet(this);
  tbsClassInfo->SetName("tbsClassInfo");
  tbsClassInfo->SetPageControl(pgcEditClass);
  tbsClassInfo->SetCaption("ｸﾗｽ情報");
  tbsClassInfo->SetImageIndex(kClassInfoPageImage);

  preEditClass = new TZelPropertyEdit(this);
  preEditClass->SetName("preEditClass");
  preEditClass->SetParent(tbsGeneral);
  preEditClass->SetAlign(alClient);
  preEditClass->SetTabStop(false);
  preEditClass->OnCellDataChangQuery = [this](TObject* sender, int col, int row, AnsiString before, AnsiString& after) {
    preEditClassCellDataChangQuery(sender, col, row, before, after);
  };
  preEditClass->OnQueryComboBoxItemList = [this](const TObject* sender, int col, int row, Classes::TStringList* items,
                                                 int type) {
    preEditClassQueryComboBoxItemList(sender, col, row, items, type);
  };

  trvEditClass = new TZelTreeView(this);
  trvEditClass->SetName("trvEditClass");
  trvEditClass->SetParent(tbsClassInfo);
  trvEditClass->SetAlign(alClient);
  // The toolbar acts on the selected node, so the selection stays visible while another control
  // has the focus.
  trvEditClass->SetHideSelection(false);
  trvEditClass->SetImages(images);
  trvEditClass->SetIndent(19);
  trvEditClass->SetPopupMenu(pumEditClass);
  trvEditClass->SetReadOnly(true);
  // Lets a right click choose the node the popup menu will act on; pumEditClassPopup then makes
  // that choice last.
  trvEditClass->SetRightClickSelect(true);
  trvEditClass->OnDblClick = [this](TObject* sender) { trvEditClassDblClick(sender); };
}

void TfrmEditClass::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::FormCreate")
  TUML::GetEditClassTreeViewData(trvEditClass);
  // SaveInstance turns the model into the property list the grid shows, and Accept goes the other
  // way with RestoreInstance. Without a list the grid is left unfilled. The tree is drawn here
  // from m_resultModel, which still equals the model passed in; later Refill draws m_workModel.
  const TUML::CDrawSerializeIF::TPropertyListHandle list = m_resultModel.SaveInstance();
  if (list.Get()) preEditClass->SetPropertyDataList(*list.Get());
  TUML::ShowClassModelTree(m_resultModel, trvEditClass, "", "", "", "");
  ZEL_HANDLER_GUARD_END()
}

// The input of row 1 opens once the form is on the screen.
void TfrmEditClass::FormActivate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::FormActivate")
  m_firstRow.Activated();
  ZEL_HANDLER_GUARD_END()
}

// OnShow comes before OnActivate, so m_firstRow knows the form and the grid by the time
// FormActivate signals it.
void TfrmEditClass::FormShow(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::FormShow")
  m_firstRow.Shown(*this, *preEditClass);
  ZEL_HANDLER_GUARD_END()
}

// Counterpart of GetEditClassTreeViewData in FormCreate. It needs the tree to exist still, so it
// cannot be left until the controls are destroyed.
void TfrmEditClass::FormDestroy(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::FormDestroy")
  TUML::DeleteEditClassTreeViewData(trvEditClass);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::btnOKClick")
  TZelPropertyDataList list;
  preEditClass->GetPropertyDataList(list);
  // Without a project the dictionary is null as well; Accept answers that with a message, so no
  // test is needed here.
  const TUML::CUmlClassDictionary* dictionary =
      g_ProjectData ? g_ProjectData->GetClassDictionaryByID(m_dictionaryID) : nullptr;
  const COkResult result = Accept(list, dictionary);
  // The exception carries the text to the guard around this handler, while okMessage uses a plain
  // box. Both ways leave before SetModalResult, so a refused OK does not set mrOk and
  // m_resultModel keeps its old value.
  if (result.verdict == okGuard) throw std::runtime_error(result.text.c_str());
  if (result.verdict == okMessage) {
    ShowMessage(result.text);
    return;
  }
  SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}

// The new member lives only in the dialog's fields at first: NewMember prepares them, the user
// edits them and AppendMember takes them into the working copy. Any result other than mrOk returns
// before the append, so cancelling leaves the copy and the tree as they were.
void TfrmEditClass::AddMember(int kind) {
  const AnsiString sign = TUML::GetAccessType(trvEditClass, DefaultSign(kind));
  CMemberDialog dialog(new TfrmEditClassMethod(this));
  const TUML::CMemberSlots fields = MemberDialogSlots(*dialog);
  NewMember(kind, sign, fields);
  // The dialog has to know the kind before it is shown. The field is a signed byte, so kind values
  // must stay within -128 to 127.
  dialog->m_procType = static_cast<std::int8_t>(kind);
  if (dialog->ShowModal() != mrOk) return;
  const TUML::CMemberRef added = AppendMember(kind, fields);
  Refill();
  Select(added);
}

void TfrmEditClass::actNewMethodExecute(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::actNewMethodExecute")
  AddMember(TUML::mkMethod);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::actNewAttributeExecute(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::actNewAttributeExecute")
  AddMember(TUML::mkAttribute);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::actNewTypedefExecute(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::actNewTypedefExecute")
  AddMember(TUML::mkTypedef);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::actModifyExecute(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::actModifyExecute")
  TUML::CMemberRef member{};
  if (!SelectedMember(member)) return;
  CMemberDialog dialog(new TfrmEditClassMethod(this));
  const TUML::CMemberSlots fields = MemberDialogSlots(*dialog);
  // The user edits the dialog's copy of the member; the working copy changes only when
  // ReplaceMember runs after mrOk. The tree is rebuilt and the same member selected again in
  // either case.
  CopyMember(member, fields);
  dialog->m_procType = static_cast<std::int8_t>(member.nodeType);
  if (dialog->ShowModal() == mrOk) ReplaceMember(member, fields);
  Refill();
  Select(member);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::actUpExecute(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::actUpExecute")
  TUML::CMemberRef member{};
  if (!SelectedMember(member)) return;
  // The selection follows the reference MoveUp returns, not the one read before the move, so
  // repeated clicks carry on from the place it reports. actDownExecute does the same with
  // MoveDown.
  const TUML::CMemberRef moved = MoveUp(member);
  Refill();
  Select(moved);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::actDownExecute(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::actDownExecute")
  TUML::CMemberRef member{};
  if (!SelectedMember(member)) return;
  const TUML::CMemberRef moved = MoveDown(member);
  Refill();
  Select(moved);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::actDeleteExecute(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::actDeleteExecute")
  TUML::CMemberRef member{};
  if (!SelectedMember(member)) return;
  // Deletes without asking, but only from the working copy, so leaving the dialog without OK drops
  // the change. No Select follows, because the reference belonged to the deleted member.
  Delete(member);
  Refill();
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::actCloneExecute(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::actCloneExecute")
  TUML::CMemberRef member{};
  if (!SelectedMember(member)) return;
  const TUML::CMemberRef source = Clone(member);
  Refill();
  Select(source);
  ZEL_HANDLER_GUARD_END()
}

// Shared by the three adding actions, so Sender tells which one to set. An empty selection or the
// other page disables them.
void TfrmEditClass::OnUpdateEditClassSelectedNode(TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmEditClass::OnUpdateEditClassSelectedNode")
  if (auto* action = dynamic_cast<TAction*>(Sender))
    action->SetEnabled(NewMemberEnabled(ClassInfoPage(), SelectedLevel()));
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::OnUpdateEditClassSelectedChildNode(TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmEditClass::OnUpdateEditClassSelectedChildNode")
  auto* action = dynamic_cast<TAction*>(Sender);
  if (!action) return;
  const bool enabled = MemberActionEnabled(ClassInfoPage(), SelectedLevel());
  // Assigning the selection to itself turns a right-clicked node into the real selection, as in
  // pumEditClassPopup, before the action can run on it.
  if (enabled) trvEditClass->SetSelected(trvEditClass->GetSelected());
  action->SetEnabled(enabled);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::trvEditClassDblClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::trvEditClassDblClick")
  actModify->Update();
  if (actModify->GetEnabled()) actModify->Execute();
  ZEL_HANDLER_GUARD_END()
}

// The choices come from the application object, which is given the grid and the cell; without
// g_UmlApp the list stays as it was passed in.
void TfrmEditClass::preEditClassQueryComboBoxItemList(const TObject*, int iCol, int iRow,
                                                      Classes::TStringList* ItemList, int type) {
  ZEL_GUARD_BEGIN("TfrmEditClass::preEditClassQueryComboBoxItemList")
  if (g_UmlApp) g_UmlApp->OnQueryComboBoxItemList(preEditClass, iCol, iRow, ItemList, type);
  ZEL_HANDLER_GUARD_END()
}

// sAfter refers to the grid's own variable, passed on by the lambda in BuildControls, so writing
// sBefore into it undoes the change. With fixed names, changing ClassName from A to B shows the
// message and hands A back; other properties return at once with B untouched.
void TfrmEditClass::preEditClassCellDataChangQuery(TObject*, int, int iRow, AnsiString sBefore, AnsiString& sAfter) {
  ZEL_GUARD_BEGIN("TfrmEditClass::preEditClassCellDataChangQuery")
  if (!RefusesCellChange(preEditClass->PropertyName(iRow))) return;
  ShowMessage(kNamesFixed);
  sAfter = sBefore;
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditClass::pumEditClassPopup(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClass::pumEditClassPopup")
  trvEditClass->SetSelected(trvEditClass->GetSelected());
  ZEL_HANDLER_GUARD_END()
}

// A node holds the member's id as its int value and the node type as its dword value, the same
// pair Select searches for. The test is only for a selected TZelTreeNode, whatever its level;
// MemberActionEnabled is what keeps member actions off the root. On false, member is not written.
bool TfrmEditClass::SelectedMember(TUML::CMemberRef& member) const {
  const auto* node = dynamic_cast<const TZelTreeNode*>(trvEditClass->GetSelected());
  if (!node) return false;
  member = {node->GetIntValue(), static_cast<int>(node->GetDwordValue())};
  return true;
}

void TfrmEditClass::Refill() {
  // The label uses the name in m_resultModel, so a class name typed into the grid does not show in
  // the tree before OK.
  TUML::ShowClassModelTree(m_workModel, trvEditClass, m_dictionaryID.GetProjectName(), m_resultModel.GetName(),
                           m_dictionaryID.GetDataName(), "CUmlClassDictionary");
}

void TfrmEditClass::Select(const TUML::CMemberRef& member) {
  // When no node matches, the selection stays as the rebuilt tree left it.
  if (TZelTreeNode* node = TUML::FindMemberNode(trvEditClass, member.id, member.nodeType))
    trvEditClass->SetSelected(node);
}

bool TfrmEditClass::ClassInfoPage() const { return pgcEditClass->GetActivePage() == tbsClassInfo; }

int TfrmEditClass::SelectedLevel() const {
  const TTreeNode* node = trvEditClass->GetSelected();
  return node ? node->GetLevel() : -1;
}
