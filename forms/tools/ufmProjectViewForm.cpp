// The project view as designed: its tree list, its pictures, its actions
// and its four menus.
#include "Menus.h"
#include "base/log/ZelGuard.h"
#include "forms/main/ActiveProjectRule.h"
#include "forms/main/NewAction.h"
#include "forms/main/ToolImages.h"
#include "forms/tools/ProjectCommands.h"
#include "forms/tools/ufmProjectView.h"
#include "ui/docking/ZelTreeListView.h"

// Builds the whole form in code, without a form resource. The constructor runs three steps whose
// order matters: the action table becomes named actions, the menus then bind their items to those
// actions, and the tree last takes the finished pictures and menu. Names tie the steps together,
// since the menu lists hold action names that are looked up among the form's components. Actions
// either call this form's own handlers or go to the shared command object, so menus that show the
// same action share its caption, picture and enabled state.
TfrmProjectView* frmProjectView = nullptr;

namespace {

struct ProjectActionRow {
  // Also the component name under which FindAction finds the action, so it must be unique within
  // the form.
  const char* name;
  const char* category;
  const char* caption;
  const char* hint;  // "short|long"
  // Text as TextToShortCut reads it, such as "Ctrl+Alt+S"; an empty string leaves the action
  // without a shortcut.
  const char* shortCut;
  int image;  // -1: none
  // A hidden action is still created and still gets its menu items, which follow it and stay out
  // of sight. That holds for six of the twelve new-document actions, so showing one takes only a
  // change in its row.
  bool visible;
};

// In the order of the form's action list.
const ProjectActionRow kProjectActions[] = {
    {"actProjectActive", "プロジェクト", "アクティブプロジェクトに設定(&A)", "", "", -1, true},
    {"actProjectSave", "ファイル", "プロジェクトを保存(&L)", "プロジェクト保存|現在のプロジェクトを保存", "Ctrl+Alt+S", 16, true},
    {"actProjectClose", "ファイル", "プロジェクトを閉じる(&K)", "閉じる|プロジェクトを閉じる", "", -1, true},
    {"actEditProjectOption", "プロジェクト", "オプション設定(&O)...", "オプション設定|プロジェクトのオプションを設定する画面の表示", "Shift+Ctrl+F11", 18, true},
    {"actDeleteDgm", "プロジェクト", "ダイアグラムを削除(&D)", "", "", 17, true},
    {"actNewClassModel", "", "新しいクラスの追加(&A)", "新しいクラスの追加|新しいクラスを選択中のクラス・ディクショナリに追加する", "", 35, true},
    {"actUseCaseDgmNew", "NewDgm", "ユースケース図を追加", "ユースケース図|ユースケース図を追加", "", 5, true},
    {"actActivityDgmNew", "NewDgm", "アクティビティ図を追加", "アクティビティ図|アクティビティ図を追加", "", 9, true},
    {"actClassDgmNew", "NewDgm", "クラス図を追加", "クラス図|クラス図を追加", "", 4, true},
    {"actTypeListNew", "NewDgm", "タイプ一覧の追加", "タイプ一覧|タイプ一覧の追加", "", 13, true},
    {"actObjectDgmNew", "NewDgm", "オブジェクト図を追加", "オブジェクト図|オブジェクト図を追加", "", 12, false},
    {"actSequeceDgmNew", "NewDgm", "シーケンス図を追加", "シーケンス図|シーケンス図を追加", "", 6, false},
    {"actDeploymentDgmNew", "NewDgm", "配置図を追加", "配置図|配置図を追加", "", 11, false},
    {"actComponentDgmNew", "NewDgm", "コンポーネント図を追加", "コンポーネント図|コンポーネント図を追加", "", 10, false},
    {"actCollaborationDgmNew", "NewDgm", "コラボレーション図を追加", "コラボレーション図|コラボレーション図を追加", "", 7, false},
    {"actStateDgmNew", "NewDgm", "ステートチャート図を追加", "ステートチャート図|ステートチャート図を追加", "", 8, false},
    {"actClassDictionaryNew", "NewDgm", "クラス・ディクショナリの追加", "クラス・ディクショナリ|クラス・ディクショナリの追加", "", 14, true},
    {"actAssociationDictionaryNew", "NewDgm", "関連・ディクショナリの追加", "関連・ディクショナリ|関連・ディクショナリの追加", "", 15, true},
};

// The new-document actions in the order of the project menu's submenu, and
// in that of the folder menu.
const char* const kProjectMenuNew[] = {
    "actUseCaseDgmNew",    "actClassDgmNew",     "actObjectDgmNew", "actSequeceDgmNew",
    "actCollaborationDgmNew", "actStateDgmNew",  "actActivityDgmNew", "actComponentDgmNew",
    "actDeploymentDgmNew", "actTypeListNew",     "actClassDictionaryNew", "actAssociationDictionaryNew"};
// The same twelve names as above in another order. The handlers are attached by a loop over the
// project menu's list alone, so a name added only here would give an item that does nothing.
const char* const kFolderMenuNew[] = {
    "actUseCaseDgmNew",   "actActivityDgmNew",   "actClassDgmNew",         "actTypeListNew",
    "actObjectDgmNew",    "actSequeceDgmNew",    "actDeploymentDgmNew",    "actComponentDgmNew",
    "actCollaborationDgmNew", "actStateDgmNew",  "actClassDictionaryNew",  "actAssociationDictionaryNew"};

Menus::TPopupMenu* NewPopup(TfrmProjectView* form, const char* name, Imglist::TCustomImageList* images) {
  auto* menu = new Menus::TPopupMenu(form);
  menu->SetName(name);
  // Keeps the VCL from assigning accelerator keys by itself: captions such as "(&A)" carry their
  // own, and those without one stay as written.
  menu->SetAutoHotkeys(Menus::maManual);
  menu->SetImages(images);
  return menu;
}

// A menu item owned by the form: bound to an action, captioned, or with
// neither a separator.
Menus::TMenuItem* AddItem(TfrmProjectView* form, Menus::TMenuItem* parent, const char* name,
                          Actnlist::TAction* action, const char* caption = nullptr) {
  auto* item = new Menus::TMenuItem(form);
  // The new-document items and some separators stay unnamed. Component names must be unique within
  // their owner, and the same actions appear in two menus.
  if (*name) item->SetName(name);
  if (action) item->SetAction(action);
  if (caption) item->SetCaption(caption);
  // A name that FindAction does not know arrives here as a null action and would show up as a
  // separator, not as an error.
  if (!action && !caption) item->SetCaption("-");
  parent->Add(item);
  return item;
}

}  // namespace

// The commands object is kept by reference and used by the handlers, so it must outlive the form.
TfrmProjectView::TfrmProjectView(Classes::TComponent* owner, TUML::CProjectCommands& commands)
    : TToolWindow(owner, "frmProjectView", "プロジェクトビュー"), m_Commands(commands) {
  ZEL_GUARD_BEGIN("TfrmProjectView::TfrmProjectView")
  BuildActions();
  BuildMenus();
  BuildTree();
  // Only stored here. FormCreate writes the column headers, so the tree has to exist by the time
  // this fires.
  OnCreate = [this](System::TObject* sender) { FormCreate(sender); };
  RegisterUpdater(m_Updater, "TfrmProjectView::FormDestroy");
  ZEL_HANDLER_GUARD_END()
}

// The form's handlers run while its members are whole; nothing reaches
// the window through the global once it has begun to go.
TfrmProjectView::~TfrmProjectView() {
  // The comparison leaves the global alone if it already points to another project view.
  if (frmProjectView == this) frmProjectView = nullptr;
  // Called here because m_Updater is destroyed before the base class destructor runs, which would
  // be too late for handlers that use it.
  BeforeDestruction();
}

Actnlist::TAction* TfrmProjectView::FindAction(const AnsiString& name) const {
  // Menus, items and the tree are components of the same form, so the cast turns a name of another
  // kind into null: "mitSaveProject" gives null, "actProjectSave" its action.
  return dynamic_cast<Actnlist::TAction*>(FindComponent(name));
}

void TfrmProjectView::BuildActions() {
  iglProjectTreeView = new Imglist::TImageList(this);
  iglProjectTreeView->SetName("iglProjectTreeView");
  // The image numbers in the action table index this list, so they depend on the order in which
  // the pictures are loaded.
  TUML::LoadToolImages(iglProjectTreeView, TUML::ToolImagesFolder("project"));
  aclMain = new Actnlist::TActionList(this);
  aclMain->SetName("aclMain");
  aclMain->SetImages(iglProjectTreeView);
  for (const ProjectActionRow& row : kProjectActions) {
    auto* action = TUML::NewAction(this, aclMain, row.name, row.caption, row.hint, row.image);
    action->SetCategory(row.category);
    action->SetVisible(row.visible);
    if (*row.shortCut) action->SetShortCut(TextToShortCut(row.shortCut));
  }
  // These names must match rows of the table; a missing one would leave a null pointer that the
  // assignments below dereference.
  actProjectActive = FindAction("actProjectActive");
  actProjectSave = FindAction("actProjectSave");
  actProjectClose = FindAction("actProjectClose");
  actEditProjectOption = FindAction("actEditProjectOption");
  actDeleteDgm = FindAction("actDeleteDgm");
  actNewClassModel = FindAction("actNewClassModel");

  // Capturing this local reference binds the handlers to the lent object itself, so they stay
  // valid after this method returns.
  TUML::CProjectCommands& commands = m_Commands;
  actProjectActive->OnExecute = [this](System::TObject* sender) { actProjectActiveExecute(sender); };
  actProjectSave->OnExecute = [&commands](System::TObject* sender) { commands.actProjectSaveExecute(sender); };
  actProjectSave->OnUpdate = EnableWhileProjectActive;
  actProjectClose->OnExecute = [&commands](System::TObject* sender) { commands.actProjectCloseExecute(sender); };
  actProjectClose->OnUpdate = [this](System::TObject* sender) { ActiveProjectUpdate(sender); };
  actEditProjectOption->OnExecute = [&commands](System::TObject* sender) {
    commands.actEditProjectOptionExecute(sender);
  };
  actEditProjectOption->OnUpdate = [&commands](System::TObject* sender) {
    commands.actEditProjectOptionUpdate(sender);
  };
  actDeleteDgm->OnExecute = [this](System::TObject* sender) { actDeleteDgmExecute(sender); };
  actNewClassModel->OnExecute = [this](System::TObject* sender) { actNewClassModelExecute(sender); };
  // All twelve get the same handler; the sender is what tells it which kind of document to add.
  for (const char* name : kProjectMenuNew) {
    Actnlist::TAction* action = FindAction(name);
    action->OnExecute = [&commands](System::TObject* sender) { commands.AddNewDgm(sender); };
    action->OnUpdate = EnableWhileProjectActive;
  }
}

void TfrmProjectView::BuildMenus() {
  pumProjectTreeView = NewPopup(this, "pumProjectTreeView", iglProjectTreeView);
  Menus::TMenuItem* project = pumProjectTreeView->GetItems();
  mitActiveProject = AddItem(this, project, "mitActiveProject", actProjectActive);
  mitSaveProject = AddItem(this, project, "mitSaveProject", actProjectSave);
  mitCloseProject = AddItem(this, project, "mitCloseProject", actProjectClose);
  AddItem(this, project, "", nullptr);
  // It has no action because it only opens the submenu, so it brings its own caption.
  mitAddToProject = AddItem(this, project, "mitAddToProject", nullptr, "プロジェクトへ追加(&R)");
  for (const char* name : kProjectMenuNew) AddItem(this, mitAddToProject, "", FindAction(name));
  AddItem(this, project, "", nullptr);
  mitSetupProject = AddItem(this, project, "mitSetupProject", actEditProjectOption);

  pumProjectTreeViewDgm = NewPopup(this, "pumProjectTreeViewDgm", iglProjectTreeView);
  for (const char* name : kFolderMenuNew) AddItem(this, pumProjectTreeViewDgm->GetItems(), "", FindAction(name));

  pumProjectTreeViewSub = NewPopup(this, "pumProjectTreeViewSub", iglProjectTreeView);
  Menus::TMenuItem* document = pumProjectTreeViewSub->GetItems();
  mitPTVSubShowWindow = AddItem(this, document, "mitPTVSubShowWindow", nullptr, "ウィンドウ表示(&W)");
  mitPTVSubShowWindow->OnClick = [this](System::TObject* sender) { mitPTVSubShowWindowClick(sender); };
  AddItem(this, document, "D1", actDeleteDgm);
  AddItem(this, document, "N1", nullptr);
  mitProjectDataSetup = AddItem(this, document, "mitProjectDataSetup", nullptr, "オプション設定(&O)");
  // An item without an action has none to take a picture from, so its index into the menu's image
  // list is set directly.
  mitProjectDataSetup->SetImageIndex(29);
  mitProjectDataSetup->OnClick = [this](System::TObject* sender) { mitProjectDataSetupClick(sender); };
  // Must stay directly before A1. The items stand at 0 to 5, with this separator at 4 and A1 at 5,
  // and FitDocumentMenu finds the separator as A1's index minus one.
  AddItem(this, document, "N2", nullptr);
  A1 = AddItem(this, document, "A1", actNewClassModel);

  pumProjectTreeViewDummy = NewPopup(this, "pumProjectTreeViewDummy", iglProjectTreeView);
  pumProjectTreeViewDummy->OnPopup = [this](System::TObject* sender) { pumProjectTreeViewDummyPopup(sender); };
}

void TfrmProjectView::BuildTree() {
  tlvProjectView = new TZelTreeListView(this);
  tlvProjectView->SetName("tlvProjectView");
  tlvProjectView->SetParent(this);
  tlvProjectView->SetAlign(Controls::alClient);
  // Labels must not be edited in place, since the handlers read project names, document names and
  // types back from them.
  tlvProjectView->SetTV_ReadOnly(true);
  tlvProjectView->SetTV_Images(iglProjectTreeView);
  tlvProjectView->SetTV_PopupMenu(pumProjectTreeViewDummy);
  // The flag is passed on by reference, so the value the handler sets reaches the tree.
  tlvProjectView->OnTVContextPopup = [this](System::TObject* sender, TPoint pos, bool& handled) {
    tlvProjectViewTVContextPopup(sender, pos, handled);
  };
  tlvProjectView->OnTVDblClick = [this](System::TObject* sender) { tlvProjectViewTVDblClick(sender); };
}
