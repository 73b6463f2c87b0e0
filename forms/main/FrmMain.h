#pragma once
// The main window: the MDI frame with its menu, its two-row tool bar, the
// action list of every command of the main window, the MDI tab bar, three
// dock sites and the status bar. It is the one IMainWindowServices.
#include <array>
#include <memory>

#include "ActnList.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"
#include "app/commands/DndDropEvent.h"
#include "app/core/IMainWindowServices.h"
#include "base/dragdrop/ZelDropTarget.h"
#include "forms/main/ToolWindows.h"
#include "ui/canvas/DrawMediator.h"

class TVqPrintDialog;
class TZelUmlScreen;
class TZelDockTabSet;
class TZelPanel;
class TZelSplitter;
class TZelTagMdiController;
namespace TUML {
class CUndoRedoList;
class IDocumentWindow;
}

class TfrmMain : public Forms::TForm, public TUML::IMainWindowServices {
 public:
  // Built by Application->CreateForm over the creators given before with
  // UseToolWindows; none given throws std::logic_error.
  explicit TfrmMain(Classes::TComponent* AOwner);
  // The creators of the tool and document windows the next frame uses (not
  // owned; they outlive it).
  static void UseToolWindows(TUML::IToolWindows* tools);
  ~TfrmMain() override;

  // The action of that name in aclMain; null for none.
  Actnlist::TAction* FindAction(const AnsiString& name) const;
  // The tool windows in the order they were created (project view, object
  // view, property editor, class info, class view); null before the first
  // activation and after the close.
  Forms::TForm* ToolWindow(int index) const { return _toolWindows[static_cast<size_t>(index)]; }

  // Project and file commands (FrmMainFiles.cpp).
  void actProjectNewExecute(System::TObject* Sender);
  void actProjectOpenExecute(System::TObject* Sender);
  void actProjectSaveExecute(System::TObject* Sender);
  void actProjectSaveAsExecute(System::TObject* Sender);
  void actProjectCloseExecute(System::TObject* Sender);
  void actFileSaveExecute(System::TObject* Sender);
  void actFileSaveAsExecute(System::TObject* Sender);
  void actFileCloseExecute(System::TObject* Sender);
  void actInsertFileToProjectExecute(System::TObject* Sender);
  void AddNewDgm(System::TObject* Sender);
  void CanSaveUpdate(System::TObject* Sender);
  void MRUFileListItemClick(System::TObject* Sender);
  // Edit commands and the enable rules other actions share (FrmMainEdit.cpp).
  void actClassDgmNewUpdate(System::TObject* Sender);
  void ActiveProjectUpdate(System::TObject* Sender);
  void ActiveChildDgmUpdate(System::TObject* Sender);
  void ActiveChildWindowUpdate(System::TObject* Sender);
  void ActiveProjectAndChildDgmUpdate(System::TObject* Sender);
  void actUndoUpdate(System::TObject* Sender);
  void actUndoExecute(System::TObject* Sender);
  void actRedoUpdate(System::TObject* Sender);
  void actRedoExecute(System::TObject* Sender);
  void actEditCopyUpdate(System::TObject* Sender);
  void actEditCopyExecute(System::TObject* Sender);
  void actEditPasteUpdate(System::TObject* Sender);
  void actEditPasteExecute(System::TObject* Sender);
  // Help menu and about box (FrmMainHelp.cpp).
  void actShowHelpExecute(System::TObject* Sender);
  void actHelpAboutExecute(System::TObject* Sender);
  void NBrantis1Click(System::TObject* Sender);
  void N12Click(System::TObject* Sender);
  void NBrantis31Click(System::TObject* Sender);
  // Option commands (FrmMainOptions.cpp).
  void actEditProjectOptionExecute(System::TObject* Sender);
  void actSetupOptionExecute(System::TObject* Sender);
  void actEditDialogOptionExecute(System::TObject* Sender);
  void actEditAttTypeListOptionExecute(System::TObject* Sender);
  void actEditClassDictionaryOptionExecute(System::TObject* Sender);
  void actEditAssociationDictionaryOptionExecute(System::TObject* Sender);
  void ActiveAttTypeList(System::TObject* Sender);
  void actEditClassDictionaryOptionUpdate(System::TObject* Sender);
  void actEditAssociationDictionaryOptionUpdate(System::TObject* Sender);
  // Diagram pictures and the exchange dialogs (FrmMainPicture.cpp).
  void actSaveDgmGraphicToCBExecute(System::TObject* Sender);
  void actSaveDgmGraphicToFileExecute(System::TObject* Sender);
  void actSaveDgmGraphicToEMFExecute(System::TObject* Sender);
  void actExportXMIExecute(System::TObject* Sender);
  void actImportXMIExecute(System::TObject* Sender);
  // Page setup, printing and the print preview (FrmMainPrint.cpp).
  void actPrintPageSetupExecute(System::TObject* Sender);
  void actPrintExecuteExecute(System::TObject* Sender);
  void actPrintPagePreviewExecute(System::TObject* Sender);
  // Reverse engineering from the class dictionary window and the engineering
  // commands not offered (FrmMainEngineering.cpp).
  void actReverseEngineeringExecute(System::TObject* Sender);
  void NotOfferedUpdate(System::TObject* Sender);
  // Desktop layouts, tool windows and the saved desktop (FrmMainDesktop.cpp).
  void actDesktopLeftRightExecute(System::TObject* Sender);
  void actDesktopLeftOnlyExecute(System::TObject* Sender);
  void actDesktopBottomOnlyExecute(System::TObject* Sender);
  void ToolwindowShowExecute(System::TObject* Sender);
  void actDesktopSaveExecute(System::TObject* Sender);
  void actDesktopRestoreExecute(System::TObject* Sender);
  // Parks the window off every screen, floating and shown, until it is
  // docked; rethrows what fails.
  void FloatingWindow(Forms::TForm* window);
  // Tool-bar groups, class display switches and the relays of the automatic
  // layout to the active diagram window (FrmMainToolbars.cpp).
  void actShowToolbarArrangerExecute(System::TObject* Sender);
  void actShowToolbarClassViewCtrlExecute(System::TObject* Sender);
  void actClassViewCtrlExecute(System::TObject* Sender);
  void actArrangerUpdate(System::TObject* Sender);
  void actArrangerExecute(System::TObject* Sender);
  // The tab bar's look and visibility (FrmMainTabBar.cpp).
  void OnTMCUpdate(System::TObject* Sender);
  void OnTMCExecute(System::TObject* Sender);
  void actChangeTMCVisibleExecute(System::TObject* Sender);

  // IMainWindowServices
  Dialogs::TSaveDialog& ProjectSaveDialog() override { return *sdgProjectSave; }
  QWidget* MainWindowWidget() override;
  void EndPropertyInput() override { _tools.EndPropertyInput(); }
  int MDIChildCount() override { return GetMDIChildCount(); }
  Forms::TForm* MDIChildren(int index) override;
  Forms::TForm* ActiveMDIChild() override;
  bool GetEnabled() override { return TForm::GetEnabled(); }
  void SetEnabled(bool enabled) override { TForm::SetEnabled(enabled); }
  void SetActiveTab(Forms::TForm* child) override;
  void UpdateMRUFileList() override;
  Forms::TForm* CreateChildDgm(Classes::TComponent* owner, const TUML::CPrjDataID& id) override {
    return _tools.CreateChildDgm(owner, id);
  }
  Forms::TForm* CreateChildTypeList(Classes::TComponent* owner, AnsiString projectName,
                                    AnsiString dataName) override {
    return _tools.CreateChildTypeList(owner, projectName, dataName);
  }
  Forms::TForm* CreateChildAssociationDictionary(Classes::TComponent* owner, AnsiString projectName,
                                                 AnsiString dataName) override {
    return _tools.CreateChildAssociationDictionary(owner, projectName, dataName);
  }
  Forms::TForm* CreateChildClassDictionary(Classes::TComponent* owner, AnsiString projectName,
                                           AnsiString dataName) override {
    return _tools.CreateChildClassDictionary(owner, projectName, dataName);
  }
  TZelTreeListView* ProjectView() override { return _tools.ProjectView(); }
  TZelTreeView* ObjectView() override { return _tools.ObjectView(); }
  Comctrls::TTreeNodes* ClassViewNodes() override { return _tools.ClassViewNodes(); }
  void RefreshClassView() override { _tools.RefreshClassView(); }
  void ClassViewDoChangeModel(const TUML::CPrjDataID& dictionary, AnsiString modelName, bool deleted) override {
    _tools.ClassViewDoChangeModel(dictionary, modelName, deleted);
  }
  void SetClassViewProjectName(AnsiString projectName) override { _tools.SetClassViewProjectName(projectName); }
  TZelTreeView* ClassInfoTree() override { return _tools.ClassInfoTree(); }
  void ShowClassModelTree(const TUML::CUmlClassModel& model, TZelTreeView* tree, AnsiString projectName,
                          AnsiString objectName, AnsiString dictionaryName, AnsiString dataType) override {
    _tools.ShowClassModelTree(model, tree, projectName, objectName, dictionaryName, dataType);
  }
  void ClearClassModelTree(TZelTreeView* tree) override { _tools.ClearClassModelTree(tree); }
  Dialogs::TSaveDialog& GraphicsSaveDialog() override { return *sdgSaveGraphics; }
  TTabStyle TabBarStyle() override;
  void SetTabBarStyle(TTabStyle style) override;
  void SetTabBarVisible(bool visible) override;
  void SetTabBarActionChecked(bool checked) override;
  TZelPropertyEdit* PropertyEditor() override { return _tools.PropertyEditor(); }
  std::vector<TZelDockTabSet*> DockTabSets() override { return {ZelDockTabSetLeft, ZelDockTabSetRight}; }
  std::vector<TZelPanel*> DockPanels() override { return {ZelPanelLeft, ZelPanelRight, ZelPanelBottom}; }
  void FocusMainWindow() override;
  bool IsTabBarVisible() override;
  bool ToolbarArrangerChecked() override;
  void SetToolbarArrangerChecked(bool checked) override;
  bool ToolbarClassViewCtrlChecked() override;
  void SetToolbarClassViewCtrlChecked(bool checked) override;
  void UpdateToolbarVisible() override;

  // What the first activation opens: the program's arguments after its
  // name, set by the program before it runs.
  std::vector<AnsiString> Arguments;

  // Components other units use.
  Imglist::TImageList* iglMain = nullptr;
  Actnlist::TActionList* aclMain = nullptr;
  Menus::TMainMenu* mamMain = nullptr;
  Menus::TMenuItem* mitWindow = nullptr;
  Menus::TMenuItem* mitMRUFileList = nullptr;
  Menus::TPopupMenu* pumTabMdiController = nullptr;
  Comctrls::TToolBar* tlbMain = nullptr;
  Comctrls::TStatusBar* stbMain = nullptr;
  TZelTagMdiController* tmcMain = nullptr;
  TZelDockTabSet* ZelDockTabSetLeft = nullptr;
  TZelDockTabSet* ZelDockTabSetRight = nullptr;
  TZelPanel* ZelPanelLeft = nullptr;
  TZelPanel* ZelPanelRight = nullptr;
  TZelPanel* ZelPanelBottom = nullptr;
  TZelSplitter* splLeft = nullptr;
  TZelSplitter* splRight = nullptr;
  TZelSplitter* splBottom = nullptr;
  Dialogs::TOpenDialog* odgOpenFile = nullptr;
  Dialogs::TSaveDialog* sdgProjectSave = nullptr;
  Dialogs::TSaveDialog* sdgSaveGraphics = nullptr;
  TVqPrintDialog* npdPrint = nullptr;
  // Hidden, never shown; nothing uses it.
  TZelUmlScreen* umsScreenDummy = nullptr;

 protected:
  // The tool windows in their order and the screen before the mediator it
  // points to, then the rest, while the frame is whole.
  void Dismantle() override;
  // A tool window freed by anyone else leaves its place empty, so that the
  // frame never frees it a second time.
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  void BuildActions();
  void BuildMenus();
  void BuildToolBar();
  void BuildDockSites();
  void BuildDialogs();
  void BuildScreenDummy();
  void FormActivate(System::TObject* Sender);
  void FormClose(System::TObject* Sender, Forms::TCloseAction& Action);
  void FormDestroy(System::TObject* Sender);
  void actApplicationExitExecute(System::TObject* Sender);
  void DeleteToolWindows();
  // The commands' handlers and rules on their actions; an action whose
  // work another unit lends keeps none while that unit is missing.
  void BindFileCommands();
  void BindEditCommands();
  void BindHelpCommands();
  void BindOptionCommands();
  void BindPictureCommands();
  void BindPrintCommands();
  void RunPrintCommand(bool preview);
  void BindEngineeringCommands();
  void ShowDocumentOptions(TUML::TFrameDialog kind, bool (*matches)(TUML::IDocumentWindow& window));
  // The project's options while no project view shows them.
  void ShowProjectOptions(System::TObject* Sender);
  void ShowExchangeDialog(TUML::TFrameDialog kind, const char* function);
  void BindViewCommands();
  // The one history's step under its own nesting count: a step asked for
  // while one runs is ignored.
  void RunHistoryStep(int& depth, const char* function, bool (TUML::CUndoRedoList::*step)(), const char* failure);
  int _undoDepth = 0;
  int _redoDepth = 0;

  TUML::IToolWindows& _tools;
  // Set when the first activation starts, so that an activation it causes
  // (a message box closing) does not run it again.
  bool _activated = false;
  std::array<Forms::TForm*, 5> _toolWindows{};
  TUML::CDrawMediator _mediator;
  // Files dropped on the frame; registered on the first activation.
  CDropEvent _dropEvent;
  std::unique_ptr<CZelDropTarget> _dropTarget;
};

// The main window while it lives.
extern TfrmMain* frmMain;
