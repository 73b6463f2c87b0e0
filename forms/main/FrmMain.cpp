/*
 * Builds the main MDI frame in code and runs its life from the first activation to the close. The
 * constructor makes the parts in a fixed order, since later steps use what earlier ones left in
 * the members, and hooks up the form events last. Tool windows are not made there: the first
 * activation creates them into _toolWindows, lays them out, opens the projects of the command line
 * and registers for file drops. Closing runs the other way, asking the document windows and then
 * the projects before it gives up the drop target and the tool windows.
 */
#include "FrmMain.h"

#include <QtWidgets/QWidget>

#include <stdexcept>

#include "ExtCtrls.h"
#include "Graphics.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "forms/main/CommandLineProjects.h"
#include "forms/main/ToolImages.h"
#include "base/log/ZelGuard.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/docking/ZelDockArea.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelPanel.h"
#include "ui/docking/ZelSplitter.h"
#include "ui/docking/ZelTagMdiController.h"
#include "ui/docking/VqPrintDialogs.h"

TfrmMain* frmMain = nullptr;

namespace {

// Pairs of description and pattern split by "|", shared by the open dialog and the project save
// dialog. The literals join in the middle of the third entry, so that break must not get a
// separator of its own.
const char* const kDocumentFilter =
    "Brantis Project File (*.KWP)|*.KWP|Brantis Diagram File (*.KWD)|*.KWD|Brantis Attribute Type List File "
    "(*.KWL)|*.KWL|Brantis Class Dictionary File (*.KCD)|*.KCD|Brantis Association Dictionary File (*.KAD)|*.KAD";

// The frame is both owner and parent. The strip starts hidden and without a dock site, because its
// panel is made later; BuildDockSites connects the two at its end.
TZelDockTabSet* MakeTabSet(TfrmMain* frame, const char* name, Controls::TAlign align, Tabs::TTabPosition position) {
  auto* tabs = new TZelDockTabSet(frame);
  tabs->SetName(name);
  tabs->SetParent(frame);
  tabs->SetAlign(align);
  // A strip of tabs only: the windows they stand for open in the panel beside it.
  tabs->SetWidth(24);
  tabs->GetFont()->SetHeight(-11);
  tabs->GetFont()->SetName("Tahoma");
  tabs->SetTabPosition(position);
  tabs->SetAutoSelect(true);
  tabs->SetAutoHide(true);
  tabs->SetVisible(false);
  return tabs;
}

TZelSplitter* MakeSplitter(TfrmMain* frame, const char* name, Controls::TAlign align) {
  auto* splitter = new TZelSplitter(frame);
  splitter->SetName(name);
  splitter->SetParent(frame);
  splitter->SetAlign(align);
  // For a left or right splitter the width of 3 counts, for the bottom one the height, so one
  // square size serves both directions.
  splitter->SetBounds(0, 0, 3, 3);
  splitter->SetMin(50);
  splitter->SetVisible(false);
  return splitter;
}

// The splitter must exist already, as it is written to here: panel and splitter each get a pointer
// to the other. The stack control is the tab set at the sides and the status bar at the bottom.
TZelPanel* MakePanel(TfrmMain* frame, const char* name, Controls::TAlign align, TZelSplitter* splitter,
                     Controls::TWinControl* stack) {
  auto* panel = new TZelPanel(frame);
  panel->SetName(name);
  panel->SetParent(frame);
  panel->SetAlign(align);
  panel->SetBevelOuter(bvNone);
  panel->SetBounds(0, 0, 1, 1);
  panel->SetDockSite(true);
  panel->SetUseDockManager(true);
  panel->SetDockingMinSize(150);
  panel->SetStackControl(stack);
  panel->SetAssociatedSplitter(splitter);
  splitter->SetAssociate(panel);
  panel->SetAutoHide(true);
  return panel;
}

}  // namespace

namespace {

// Not owned, and read once by each frame while it is constructed.
TUML::IToolWindows* g_NextToolWindows = nullptr;

TUML::IToolWindows& NextToolWindows() {
  if (!g_NextToolWindows) throw std::logic_error("TfrmMain: no tool windows");
  return *g_NextToolWindows;
}

}  // namespace

// A frame already built keeps the reference it took; passing null makes the next construction
// throw.
void TfrmMain::UseToolWindows(TUML::IToolWindows* tools) { g_NextToolWindows = tools; }

// The creators are looked up in the initialiser list, before the body starts, so without them no
// control is built at all and the exception leaves the constructor.
TfrmMain::TfrmMain(Classes::TComponent* AOwner) : TForm(AOwner), _tools(NextToolWindows()) {
  ZEL_GUARD_BEGIN("TfrmMain::TfrmMain")
  SetName("frmMain");
  SetCaption("Brantis");
  SetPosition(Forms::poDefault);
  SetBounds(0, 0, 800, 600);
  SetFormStyle(Forms::fsMDIForm);
  Graphics::TIcon icon;
  // When no icon can be loaded the form keeps the one it has.
  if (TUML::LoadProgramIcon(&icon)) SetIcon(&icon);
  BuildScreenDummy();
  BuildActions();
  BuildMenus();
  BuildDialogs();
  BuildToolBar();
  BuildDockSites();
  // The action table checks all six switches; here the settings held by g_UmlApp replace that.
  // This needs g_UmlApp to exist and BuildActions to have run, since the result of FindAction is
  // used without a test.
  const std::pair<const char*, bool> classDisplay[] = {
      {"actClassViewCtrlPackage", g_UmlApp->_viewCtrlPackage}, {"actClassViewCtrlAttArea", g_UmlApp->_viewCtrlAttArea},
      {"actClassViewCtrlAttType", g_UmlApp->_viewCtrlAttType}, {"actClassViewCtrlMtdArea", g_UmlApp->_viewCtrlMtdArea},
      {"actClassViewCtrlMtdArg", g_UmlApp->_viewCtrlMtdArg},   {"actClassViewCtrlMtdRet", g_UmlApp->_viewCtrlMtdRet}};
  for (const auto& [name, checked] : classDisplay) FindAction(name)->SetChecked(checked);
  OnActivate = [this](System::TObject* sender) { FormActivate(sender); };
  OnClose = [this](System::TObject* sender, Forms::TCloseAction& action) { FormClose(sender, action); };
  // UpdateMRUFileList writes to mitMRUFileList, so the menus must be built before this event
  // fires.
  OnCreate = [this](System::TObject*) { UpdateMRUFileList(); };
  OnDestroy = [this](System::TObject* sender) { FormDestroy(sender); };
  ZEL_HANDLER_GUARD_END()
}

TfrmMain::~TfrmMain() {
  // Called from the body, while the object is still a TfrmMain: virtual calls made from here reach
  // the overrides of this class, which they would no longer do from the base destructor.
  BeforeDestruction();
  // Another frame's pointer must survive the end of this one.
  if (frmMain == this) frmMain = nullptr;
}

void TfrmMain::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TForm::Notification(AComponent, Operation);
  // Only removals matter. The component is compared by address and not looked into, as it is
  // already on its way out.
  if (Operation != Classes::opRemove) return;
  for (Forms::TForm*& window : _toolWindows)
    if (window == AComponent) window = nullptr;
}

// After a completed close the places are null and DeleteToolWindows has nothing left to free; a
// frame destroyed without closing frees its tool windows here.
void TfrmMain::Dismantle() {
  DeleteToolWindows();
  delete umsScreenDummy;
  umsScreenDummy = nullptr;
  TForm::Dismantle();
}

void TfrmMain::BuildScreenDummy() {
  umsScreenDummy = new TZelUmlScreen(this);
  umsScreenDummy->SetName("umsScreenDummy");
  umsScreenDummy->SetVisible(false);
  umsScreenDummy->SetParent(this);
  umsScreenDummy->SetBounds(0, 0, 172, 143);
  umsScreenDummy->SetScrollInterval(100);
  umsScreenDummy->SetTabStop(true);
  umsScreenDummy->SetGridWidth(16);
  umsScreenDummy->SetGridVisible(true);
  umsScreenDummy->SetDPI(96);
  umsScreenDummy->Mediator = &_mediator;
}

void TfrmMain::BuildDialogs() {
  odgOpenFile = new Dialogs::TOpenDialog(this);
  odgOpenFile->SetName("odgOpenFile");
  odgOpenFile->SetDefaultExt("KWD");
  odgOpenFile->SetFilter(kDocumentFilter);
  sdgProjectSave = new Dialogs::TSaveDialog(this);
  sdgProjectSave->SetName("sdgProjectSave");
  sdgProjectSave->SetDefaultExt("KWD");
  sdgProjectSave->SetFilter(kDocumentFilter);
  // A project or document saved under a new name asks before it replaces a file.
  sdgProjectSave->SetOptions(Dialogs::TOpenOptions() << Dialogs::ofOverwritePrompt << Dialogs::ofHideReadOnly
                                                     << Dialogs::ofNoReadOnlyReturn << Dialogs::ofEnableSizing);
  sdgSaveGraphics = new Dialogs::TSaveDialog(this);
  sdgSaveGraphics->SetName("sdgSaveGraphics");
  // Added to a name typed without an extension, so "diagram" is saved as "diagram.jpg".
  sdgSaveGraphics->SetDefaultExt("jpg");
  sdgSaveGraphics->SetFilter("JPEG File (*.jpg)|*.jpg");
  sdgSaveGraphics->SetOptions(Dialogs::TOpenOptions() << Dialogs::ofOverwritePrompt << Dialogs::ofHideReadOnly
                                                      << Dialogs::ofNoReadOnlyReturn << Dialogs::ofEnableSizing);
  npdPrint = new TVqPrintDialog(this);
  npdPrint->SetName("npdPrint");
  npdPrint->SetMinPage(1);
  npdPrint->SetMaxPage(2);
  npdPrint->SetOptions(Dialogs::TPrintDialogOptions() << Dialogs::poPageNums << Dialogs::poWarning);
}

// Aligned controls take their place in the order they join: the tool bar
// and the tab bar at the top, the status bar at the bottom, then from each
// edge inward the tab set, the dock panel and its splitter.
void TfrmMain::BuildDockSites() {
  tmcMain = new TZelTagMdiController(this);
  tmcMain->SetName("tmcMain");
  tmcMain->SetParent(this);
  tmcMain->SetAlign(Controls::alTop);
  tmcMain->SetBevelOuter(bvNone);
  tmcMain->SetPopupMenu(pumTabMdiController);
  tmcMain->SetMDIForm(this);
  tmcMain->AjustHeight();

  stbMain = new Comctrls::TStatusBar(this);
  stbMain->SetName("stbMain");
  stbMain->SetParent(this);
  stbMain->SetAlign(Controls::alBottom);
  stbMain->SetSimplePanel(true);
  stbMain->GetFont()->SetHeight(-15);
  stbMain->GetFont()->SetName("MS UI Gothic");
  stbMain->GetConstraints()->SetMinHeight(22);
  stbMain->GetConstraints()->SetMaxHeight(26);
  stbMain->SetAutoHint(true);

  // The strips join before the splitters and panels so that they lie at the outer edge, and the
  // panels take their splitter and strip as arguments, so those must be made first.
  ZelDockTabSetLeft = MakeTabSet(this, "ZelDockTabSetLeft", Controls::alLeft, Tabs::tpLeft);
  ZelDockTabSetRight = MakeTabSet(this, "ZelDockTabSetRight", Controls::alRight, Tabs::tpRight);
  splLeft = MakeSplitter(this, "splLeft", Controls::alLeft);
  splRight = MakeSplitter(this, "splRight", Controls::alRight);
  splBottom = MakeSplitter(this, "splBottom", Controls::alBottom);
  ZelPanelLeft = MakePanel(this, "ZelPanelLeft", Controls::alLeft, splLeft, ZelDockTabSetLeft);
  ZelPanelRight = MakePanel(this, "ZelPanelRight", Controls::alRight, splRight, ZelDockTabSetRight);
  // The bottom has no tab set; the status bar, made above, takes its place.
  ZelPanelBottom = MakePanel(this, "ZelPanelBottom", Controls::alBottom, splBottom, stbMain);
  ZelDockTabSetLeft->SetDestinationDockSite(ZelPanelLeft);
  ZelDockTabSetRight->SetDestinationDockSite(ZelPanelRight);
}

QWidget* TfrmMain::MainWindowWidget() { return Widget(); }

Forms::TForm* TfrmMain::MDIChildren(int index) { return static_cast<Forms::TForm*>(GetMDIChildren(index)); }

// A null stays null through the cast. The cast itself is unchecked, so every MDI child has to be a
// TForm.
Forms::TForm* TfrmMain::ActiveMDIChild() { return static_cast<Forms::TForm*>(GetActiveMDIChild()); }

void TfrmMain::SetActiveTab(Forms::TForm* child) { tmcMain->ActiveTab(child); }

// One item per recent file, its full path as the caption, which a click
// opens.
void TfrmMain::UpdateMRUFileList() {
  ZEL_GUARD_BEGIN("TfrmMain::UpdateMRUFileList")
  mitMRUFileList->Clear();
  // A copy of the list, so the loop works on one fixed state and the last line tests that same
  // state.
  const std::vector<AnsiString> files = g_UmlApp->RecentFiles();
  for (const AnsiString& file : files) {
    auto* item = new Menus::TMenuItem(mitMRUFileList);
    item->SetCaption(file);
    item->OnClick = [this](System::TObject* sender) { MRUFileListItemClick(sender); };
    mitMRUFileList->Add(item);
  }
  // With no recent files the submenu is greyed out instead of opening empty.
  mitMRUFileList->SetEnabled(!files.empty());
  ZEL_HANDLER_GUARD_END()
}

TTabStyle TfrmMain::TabBarStyle() { return tmcMain->GetTabStyle(); }

void TfrmMain::SetTabBarStyle(TTabStyle style) {
  // Setting the style it already has would only make the tab bar do its work again.
  if (tmcMain->GetTabStyle() != style) tmcMain->SetTabStyle(style);
}

void TfrmMain::SetTabBarVisible(bool visible) { tmcMain->SetVisible(visible); }

void TfrmMain::SetTabBarActionChecked(bool checked) { FindAction("actChangeTMCVisible")->SetChecked(checked); }

bool TfrmMain::IsTabBarVisible() { return tmcMain->GetVisible(); }

void TfrmMain::FocusMainWindow() {
  // In Qt only a visible window can be the active one, so a hidden frame asks for nothing.
  if (Widget()->isVisible()) Widget()->activateWindow();
}

bool TfrmMain::ToolbarArrangerChecked() { return FindAction("actShowToolbarArranger")->GetChecked(); }

void TfrmMain::SetToolbarArrangerChecked(bool checked) { FindAction("actShowToolbarArranger")->SetChecked(checked); }

bool TfrmMain::ToolbarClassViewCtrlChecked() { return FindAction("actShowToolbarClassViewCtrl")->GetChecked(); }

void TfrmMain::SetToolbarClassViewCtrlChecked(bool checked) {
  FindAction("actShowToolbarClassViewCtrl")->SetChecked(checked);
}

// The first activation only: the tool windows, created in this order, each
// parked off the screen until the layout docks it.
void TfrmMain::FormActivate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::FormActivate")
  if (_activated) return;
  // Set before any work, so a failure further down does not make the next activation start over
  // and create the windows twice.
  _activated = true;
  using Creator = Forms::TForm* (TUML::IToolWindows::*)(Classes::TComponent*);
  // Entry i fills place i of _toolWindows, so this order is also the numbering that ToolWindow and
  // DeleteToolWindows rely on. A new window needs an entry here, a larger array and an index in
  // the delete order.
  const Creator creators[] = {&TUML::IToolWindows::CreateProjectView, &TUML::IToolWindows::CreateObjectView,
                              &TUML::IToolWindows::CreatePropertyEditor, &TUML::IToolWindows::CreateClassInfo,
                              &TUML::IToolWindows::CreateClassView};
  for (size_t i = 0; i < _toolWindows.size(); ++i) {
    // A creator may return null; the place then stays empty and is skipped.
    _toolWindows[i] = (_tools.*creators[i])(this);
    if (_toolWindows[i]) {
      _toolWindows[i]->SetLeft(zel::dock::kParked);
      _toolWindows[i]->SetTop(zel::dock::kParked);
    }
  }
  // The starting layout. It comes after the loop because it docks the windows made there.
  actDesktopLeftOnlyExecute(nullptr);
  // The parked windows were shown on their own before they docked; the
  // frame is the window the user works in again.
  FocusMainWindow();
  // Paints the frame now, before opening projects can keep the program busy.
  Update();
  TUML::OpenCommandLineProjects(Arguments);
  // Without a registration the frame simply takes no drops.
  if (!_dropTarget)
    _dropTarget = CZelDropTarget::Regist(
        Widget(), [this](std::uint32_t code, _IDROPTARGET_NOTIFY* notify) { _dropEvent.DoEvent(Widget(), code, notify); },
        {CF_HDROP});
  // Comes after the tool windows have been created.
  _tools.SetFontToWindow();
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::FormClose(System::TObject* Sender, Forms::TCloseAction& Action) {
  ZEL_GUARD_BEGIN("TfrmMain::FormClose")
  // The collection closes the document windows, the last first; one that
  // stays open (a cancelled save) keeps the program open.
  bool canClose = false;
  // The answer starts as no: unless this call sets it to true, the program stays open.
  g_UmlApp->GetUpdaters()->OnCloseQuery(&canClose);
  // Closing a document window asks nothing: each project is asked here
  // whether to save what changed, and Cancel keeps the program open.
  if (canClose) canClose = g_UmlApp->CloseQueryProjects();
  if (!canClose) {
    // Leaves before anything below is given up, so the drop target and the tool windows go on
    // working after a cancel.
    Action = Forms::caNone;
    return;
  }
  Action = Forms::caFree;
  // The callback holds a pointer to this frame and its widget, so the registration must end before
  // they do.
  if (_dropTarget) {
    _dropTarget->Revoke();
    _dropTarget.reset();
  }
  DeleteToolWindows();
  ZEL_HANDLER_GUARD_END()
}

// Project view, object view, class view, property editor, class info: not
// the order of creation.
void TfrmMain::DeleteToolWindows() {
  // The numbers are places in creation order: 4 is the class view, deleted third, ahead of 2 and
  // 3. Deleting an empty place does nothing, so this may run again from Dismantle.
  for (size_t index : {0u, 1u, 4u, 2u, 3u}) {
    delete _toolWindows[index];
    _toolWindows[index] = nullptr;
  }
}

void TfrmMain::FormDestroy(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::FormDestroy")
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actApplicationExitExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actApplicationExitExecute")
  EndPropertyInput();
  // Goes through FormClose like the window's own close button, so the same questions are asked and
  // the program may stay open.
  Close();
  ZEL_HANDLER_GUARD_END()
}
