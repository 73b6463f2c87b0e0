/*
 * Builds the class tree window in code and carries out its actions on the active project.
 * CreateClassView runs the constructor, which makes the actions, then the toolbar and the tree
 * that use them, and afterwards binds the tree to m_ClassView, which also receives the tree's node
 * deletions. To edit, the selected node's path is turned back into a qualified name, the name is
 * looked up to find its dictionary and model, and both go to the dictionary form's edit window.
 * Adding a class ignores the selection and takes the project's first class dictionary. Both paths
 * throw when a lookup fails, inside the guard macros that wrap the handlers.
 */
#include "forms/tools/ufmClassView.h"

#include <stdexcept>
#include <deque>

#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/main/MouseCursor.h"
#include "forms/main/NewAction.h"
#include "forms/main/ToolImages.h"
#include "forms/tools/NewClassModel.h"
#include "model/UmlObjectContainer.h"
#include "model/UmlProject.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeView.h"

// Set by CreateClassView after the constructor has returned, so code that runs during construction
// still sees the former value here.
TfrmClassView* frmClassView = nullptr;

namespace {

// One action of the window. The name is also the key by which BuildActions finds the finished
// action again, so a name changed in the table must be changed there too.
struct ClassViewActionRow {
  const char* name;
  // A caption's "(&A)" marks the menu's accelerator key.
  const char* caption;
  const char* hint;  // "short|long"
  // Index into iglClassView, the list that the toolbar, the popup menu and the tree share;
  // reordering its pictures changes all three, and also the test in actEditClassModelUpdate, which
  // goes by a node's picture.
  int image;
};

// In the order of the form's action list.
const ClassViewActionRow kClassViewActions[] = {
    {"actClassViewStopDrawing", "クラスビューの再描画停止", "クラスビューの再描画停止|クラスビューの再描画をＯＮ／ＯＦＦする", 5},
    {"actClassViewPackageHierachy", "パッケージ階層", "パッケージ階層|クラスをパッケージの階層で整理して表示する", 2},
    {"actClassViewAutoCreateCnct", "自動コネクタ生成",
     "自動コネクタ生成|クラスをダイアグラムにドロップした際に自動的に関連・ディクショナリからコネクタを生成する", 6},
    {"actNewClassModel2", "新しいクラスの追加(&A)", "新しいクラスの追加|新しいクラスを選択中のクラス・ディクショナリに追加する", 0},
    {"actEditClassModel", "クラス・モデルの編集(&E)", "クラス・モデルの編集|選択中のクラス・モデルを編集する", 7},
};

// Run before the redraw switch and before a class is edited, so that a value still being typed in
// the property input is finished first. Without main window services it does nothing.
void CommitPropertyInput() {
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
}

// The names of the project's class dictionaries in their order in it.
std::deque<AnsiString> ClassDictionaryNames(TUML::CUmlProject& project) {
  std::deque<AnsiString> names;
  // A project without such a container gives an empty list, which callers treat the same as a
  // container with no dictionaries.
  if (const TUML::CUmlObjectContainer* dictionaries = project.GetContainer("CUmlClassDictionary"))
    dictionaries->GetNameList(names);
  return names;
}

}  // namespace

// The order of the build steps matters: the toolbar takes the image list and the actions, and the
// tree takes the image list and the popup menu, all of which BuildActions creates.
TfrmClassView::TfrmClassView(Classes::TComponent* owner) : TToolWindow(owner, "frmClassView", "クラスビュー") {
  ZEL_GUARD_BEGIN("TfrmClassView::TfrmClassView")
  BuildActions();
  BuildToolBar();
  BuildTree();
  RegisterUpdater(m_Updater, "TfrmClassView::FormDestroy");
  ZEL_HANDLER_GUARD_END()
}

// The form's handlers run while its members are whole; nothing reaches
// the window through the global once it has begun to go.
TfrmClassView::~TfrmClassView() {
  // Cleared only while it still names this window, so destroying an older one leaves a newer
  // window's pointer alone.
  if (frmClassView == this) frmClassView = nullptr;
  BeforeDestruction();
}

// Creates the image list, the actions from the table and the tree's popup menu, then wires the
// handlers. It must run before BuildToolBar and BuildTree, which would otherwise be handed null
// pointers.
void TfrmClassView::BuildActions() {
  iglClassView = new Imglist::TImageList(this);
  iglClassView->SetName("iglClassView");
  TUML::LoadToolImages(iglClassView, TUML::ToolImagesFolder("classview"));
  aclClassView = new Actnlist::TActionList(this);
  aclClassView->SetName("aclClassView");
  aclClassView->SetImages(iglClassView);
  for (const ClassViewActionRow& row : kClassViewActions) {
    TUML::NewAction(this, aclClassView, row.name, row.caption, row.hint, row.image)->SetCategory("ClassView");
  }
  // Finds an action by its component name among those this form owns. An unknown name gives null,
  // and the results are used below without a test, so each name here needs its row in the table.
  const auto find = [this](const char* name) { return dynamic_cast<Actnlist::TAction*>(FindComponent(name)); };
  actClassViewStopDrawing = find("actClassViewStopDrawing");
  actClassViewPackageHierachy = find("actClassViewPackageHierachy");
  actClassViewAutoCreateCnct = find("actClassViewAutoCreateCnct");
  actNewClassModel2 = find("actNewClassModel2");
  actEditClassModel = find("actEditClassModel");
  actClassViewStopDrawing->OnExecute = [this](System::TObject* s) { actClassViewStopDrawingExecute(s); };
  actClassViewAutoCreateCnct->OnExecute = [this](System::TObject* s) { actClassViewAutoCreateCnctExecute(s); };
  actNewClassModel2->OnExecute = [this](System::TObject* s) { actNewClassModel2Execute(s); };
  actNewClassModel2->OnUpdate = [this](System::TObject* s) { actNewClassModel2Update(s); };
  actEditClassModel->OnExecute = [this](System::TObject* s) { actEditClassModelExecute(s); };
  actEditClassModel->OnUpdate = [this](System::TObject* s) { actEditClassModelUpdate(s); };
  // The tree has only this arrangement: its button shows pressed, and
  // without a handler it stays disabled.
  actClassViewPackageHierachy->SetChecked(true);
  // Starts switched on; the first click therefore turns it off.
  actClassViewAutoCreateCnct->SetChecked(true);

  pumClassViewTreeView = new Menus::TPopupMenu(this);
  pumClassViewTreeView->SetName("pumClassViewTreeView");
  pumClassViewTreeView->SetImages(iglClassView);
  // A null action makes a separator, since the VCL draws a menu item with the caption "-" as a
  // line.
  const auto add = [this](const char* name, Actnlist::TAction* action) {
    auto* item = new Menus::TMenuItem(this);
    item->SetName(name);
    if (action)
      item->SetAction(action);
    else
      item->SetCaption("-");
    pumClassViewTreeView->GetItems()->Add(item);
    return item;
  };
  E1 = add("E1", actEditClassModel);
  N76 = add("N76", nullptr);
  A2 = add("A2", actNewClassModel2);
}

void TfrmClassView::BuildToolBar() {
  tlbClassView = new Comctrls::TToolBar(this);
  tlbClassView->SetName("tlbClassView");
  tlbClassView->SetParent(this);
  tlbClassView->SetAlign(Controls::alTop);
  tlbClassView->SetAutoSize(true);
  tlbClassView->SetImages(iglClassView);
  tlbClassView->SetShowHint(true);
  const auto add = [this](const char* name, Comctrls::TToolButtonStyle style, Actnlist::TAction* action) {
    auto* button = new Comctrls::TToolButton(this);
    button->SetName(name);
    button->SetStyle(style);
    // Buttons without an action get their picture, hint and enabled state by hand below, or are
    // plain separators.
    if (action) button->SetAction(action);
    button->SetParent(tlbClassView);
    return button;
  };
  tlbPackageHierachy = add("tlbPackageHierachy", Comctrls::tbsCheck, actClassViewPackageHierachy);
  // Other arrangements the tree does not have.
  tlbBaseHierarchy = add("tlbBaseHierarchy", Comctrls::tbsCheck, nullptr);
  tlbBaseHierarchy->SetImageIndex(3);
  tlbBaseHierarchy->SetHint("基本クラスを子として表示|ツリーノードの子は基本クラスが表示されます");
  tlbBaseHierarchy->SetEnabled(false);
  tlbDelivHierarchy = add("tlbDelivHierarchy", Comctrls::tbsCheck, nullptr);
  tlbDelivHierarchy->SetImageIndex(4);
  tlbDelivHierarchy->SetHint("派生クラスを子として表示|ツリーノードの子は派生クラスとして表示されます");
  tlbDelivHierarchy->SetEnabled(false);
  ToolButton4 = add("ToolButton4", Comctrls::tbsSeparator, nullptr);
  // The stop-drawing state lives in this button's Down alone.
  tlbClassViewStopDrawing = add("tlbClassViewStopDrawing", Comctrls::tbsCheck, actClassViewStopDrawing);
  tlbClassViewAutoCreateCnct = add("tlbClassViewAutoCreateCnct", Comctrls::tbsCheck, actClassViewAutoCreateCnct);
  ToolButton8 = add("ToolButton8", Comctrls::tbsSeparator, nullptr);
  ToolButton6 = add("ToolButton6", Comctrls::tbsButton, actNewClassModel2);
}

void TfrmClassView::BuildTree() {
  trvClassView = new TZelTreeView(this);
  trvClassView->SetName("trvClassView");
  trvClassView->SetParent(this);
  trvClassView->SetAlign(Controls::alClient);
  // The VCL starts the drag itself when a node is pulled with the mouse, so no handler here has to
  // begin it.
  trvClassView->SetDragMode(Controls::dmAutomatic);
  // Keeps the selected class visible when the focus moves to another window.
  trvClassView->SetHideSelection(false);
  trvClassView->SetImages(iglClassView);
  trvClassView->SetIndent(19);
  trvClassView->SetPopupMenu(pumClassViewTreeView);
  // Node texts must not be edited in place: BuildQualifiedName joins them into the name by which a
  // class is looked up.
  trvClassView->SetReadOnly(true);
  trvClassView->OnContextPopup = [this](System::TObject* sender, const TPoint& at, bool& handled) {
    trvClassViewContextPopup(sender, at, handled);
  };
  trvClassView->OnDblClick = [this](System::TObject* sender) { trvClassViewDblClick(sender); };
}

// Kept out of the constructor and called by CreateClassView once the form is complete. From here
// on node deletions go to m_ClassView, and siblings are sorted by their text.
void TfrmClassView::InitTreeView() {
  m_ClassView.SetTreeView(trvClassView);
  trvClassView->OnDeletion = [this](System::TObject* sender, Comctrls::TTreeNode* node) {
    m_ClassView.OnDeletion(sender, node);
  };
  trvClassView->SetSortType(Comctrls::stText);
}

void TfrmClassView::actClassViewStopDrawingExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassView::actClassViewStopDrawingExecute")
  CommitPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  // The button's state is negated: pressed (Down true) passes false and stops the redraw, released
  // passes true and resumes it.
  m_ClassView.SetRedraw(!tlbClassViewStopDrawing->GetDown());
  ZEL_HANDLER_GUARD_END()
}

void TfrmClassView::actClassViewAutoCreateCnctExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassView::actClassViewAutoCreateCnctExecute")
  actClassViewAutoCreateCnct->SetChecked(!actClassViewAutoCreateCnct->GetChecked());
  ZEL_HANDLER_GUARD_END()
}

// Into the active project's first class dictionary, whatever the tree shows.
void TfrmClassView::actNewClassModel2Execute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassView::actNewClassModel2Execute")
  const AnsiString projectName = g_UmlApp->ActiveProjectName();
  TUML::CUmlProject* project = g_UmlApp->Project(projectName);
  // The update handler disables the action when there is no project or no dictionary; these tests
  // cover a call that arrives regardless.
  if (!project) throw std::out_of_range("invalid deque<T> subscript");
  const std::deque<AnsiString> names = ClassDictionaryNames(*project);
  if (names.empty()) throw std::out_of_range("invalid deque<T> subscript");
  // The container cannot be null here, because a missing one would have left names empty and
  // thrown above.
  const TUML::CUmlObject* dictionary = project->GetContainer("CUmlClassDictionary")->Find(names.front());
  if (!dictionary) throw std::out_of_range("invalid deque<T> subscript");
  TUML::AddNewClassModel(this, TUML::CPrjDataNameID(projectName, dictionary->GetName()));
  ZEL_HANDLER_GUARD_END()
}

void TfrmClassView::actNewClassModel2Update(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassView::actNewClassModel2Update")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  const AnsiString projectName = g_UmlApp->ActiveProjectName();
  // An empty name means no active project, and the lookup is skipped.
  TUML::CUmlProject* project = projectName.IsEmpty() ? nullptr : g_UmlApp->Project(projectName);
  action->SetEnabled(project && !ClassDictionaryNames(*project).empty());
  ZEL_HANDLER_GUARD_END()
}

// Reached from the action and directly from a double click, so it makes its own test of the
// selection instead of relying on the action being disabled. A package or no selection ends it
// quietly; a class that cannot be found throws.
void TfrmClassView::actEditClassModelExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassView::actEditClassModelExecute")
  CommitPropertyInput();
  Comctrls::TTreeNode* node = trvClassView->GetSelected();
  if (!node || TUML::IsPackageNode(node)) return;
  const AnsiString projectName = g_UmlApp->ActiveProjectName();
  const AnsiString modelName = BuildQualifiedName(node);
  AnsiString dictionaryName;
  // The tree node yields just the class name, while the model is fetched by dictionary and name,
  // so the owning dictionary has to be found first.
  if (!g_UmlApp->GetClassDictionaryName(projectName, modelName, dictionaryName)) {
    zel::PutLogEntry("ufmClassView.cpp", __LINE__, "TfrmClassView::actEditClassModelExecute",
                     "モデルが存在しませんでした prjName=%s, modelName=%s", projectName.c_str(), modelName.c_str());
    throw std::runtime_error("クラス・モデルが存在しません");
  }
  const TUML::CPrjDataNameID dictionary(projectName, dictionaryName);
  TUML::CUmlClassModel* model = g_UmlApp->GetClassModel(dictionary, modelName);
  if (!model) throw std::runtime_error("クラス・モデルの情報の取得に失敗しました");
  TfrmChildClassDictionary::ShowEditWindow(this, model, dictionary, false, true);
  // A window that was hidden meanwhile cannot take it.
  if (trvClassView->CanFocus()) trvClassView->SetFocus();
  ZEL_HANDLER_GUARD_END()
}

void TfrmClassView::actEditClassModelUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassView::actEditClassModelUpdate")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  const Comctrls::TTreeNode* node = trvClassView->GetSelected();
  // Picture 0 marks the nodes that can be edited; with nothing selected the action is disabled.
  action->SetEnabled(node && node->GetImageIndex() == 0);
  ZEL_HANDLER_GUARD_END()
}

// The mouse's request selects what lies under it; the keyboard's leaves
// the selection.
void TfrmClassView::trvClassViewContextPopup(System::TObject* Sender, const TPoint& MousePos, bool& Handled) {
  ZEL_GUARD_BEGIN("TfrmClassView::trvClassViewContextPopup")
  if (MousePos.x == -1 && MousePos.y == -1) return;
  // Over empty space GetNodeAt returns null, which clears the selection and so disables the edit
  // item. Handled stays as it was, so the popup menu still opens.
  trvClassView->SetSelected(trvClassView->GetNodeAt(MousePos.x, MousePos.y));
  ZEL_HANDLER_GUARD_END()
}

void TfrmClassView::trvClassViewDblClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmClassView::trvClassViewDblClick")
  actEditClassModelExecute(Sender);
  ZEL_HANDLER_GUARD_END()
}

// Whole as a constructed VCL form is, so that its end always runs
// FormDestroy and takes the updater off, shown or not.
TfrmClassView* CreateClassView(Classes::TComponent* owner) {
  frmClassView = new TfrmClassView(owner);
  frmClassView->AfterConstruction();
  frmClassView->InitTreeView();
  return frmClassView;
}

// Walks from the node up to level 1 and puts each parent's text in front; the level 0 root is left
// out. With "Circle" at level 2 under "shapes", name goes from "Circle" to "shapes::Circle".
AnsiString BuildQualifiedName(const Comctrls::TTreeNode* node) {
  AnsiString name;
  int depth = 0;
  for (; node && node->GetLevel() >= 1; node = node->GetParent(), ++depth)
    name = name.IsEmpty() ? node->GetText() : node->GetText() + AnsiString("::") + name;
  // A node directly under the root has depth 1 and gets a leading "::", so "Circle" becomes
  // "::Circle". A null or root node has depth 0 and gives just "::".
  return depth > 1 ? name : AnsiString("::") + name;
}
