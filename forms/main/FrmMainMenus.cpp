// The main menu, the tab bar's pop-up menu and the two-row tool bar.
#include "FrmMain.h"

#include <string_view>

#include "ComCtrls.h"

namespace {

// An item bound to an action, a plain captioned item, or with neither a
// separator.
Menus::TMenuItem* AddItem(Menus::TMenuItem* parent, const char* name, Actnlist::TBasicAction* action,
                          const char* caption = nullptr) {
  // The parent item is also the VCL owner, so freeing a menu's root frees the whole tree below it,
  // and a name has to be unique only among the items of one parent.
  auto* item = new Menus::TMenuItem(parent);
  item->SetName(name);
  if (action) item->SetAction(action);
  // Comes after SetAction, which copies the action's own caption into the item; in the other order
  // the caption given here would be lost.
  if (caption) item->SetCaption(caption);
  // The VCL draws an item captioned "-" as a dividing line. A null action without a caption ends
  // up here too, whatever name was passed.
  if (!action && !caption) item->SetCaption("-");
  parent->Add(item);
  return item;
}

// Leaves out both action and caption, which is what makes AddItem produce the line. N3 in the edit
// menu takes the same route but keeps a name of its own.
Menus::TMenuItem* AddSeparator(Menus::TMenuItem* parent) { return AddItem(parent, "", nullptr); }

// Buttons of the main tool bar in order: "-" a separator, "-/" the
// separator that ends the first row, "-name" a named separator.
struct ButtonRow {
  // Becomes the component name of the button. UpdateToolbarVisible finds tlbArrangerSeparator and
  // tlbClassViewCtrlSeparator by it, so those two must be renamed in both places.
  const char* name;
  // Looked up with FindAction; null turns the entry into a separator, whatever its name is.
  const char* action;
};

// The order here is the order on screen. Action names are lookup keys and must match the names the
// actions carry, so actSequeceDgmNew has to keep this spelling here and in BuildMenus.
const ButtonRow kButtons[] = {
    {"tbtNewFile", "actProjectNew"},
    {"tbtOpenFile", "actProjectOpen"},
    {"tbtSaveFile", "actProjectSave"},
    {"ToolButton3", nullptr},
    {"tlbPrintExecute", "actPrintExecute"},
    {"tlbPrintPagePreview", "actPrintPagePreview"},
    {"ToolButton5", nullptr},
    {"ToolButton11", "actUndo"},
    {"ToolButton12", "actRedo"},
    {"tbtCut", "actEditCut"},
    {"tbtCopy", "actEditCopy"},
    {"tbtPaste", "actEditPaste"},
    {"ToolButton7", nullptr},
    {"tbtUseCaseDgmNew", "actUseCaseDgmNew"},
    {"tbtActivityDgmNew", "actActivityDgmNew"},
    {"tbtClassDgmNew", "actClassDgmNew"},
    {"tbtObjectDgmNew", "actObjectDgmNew"},
    {"tbtSequenceDgmNew", "actSequeceDgmNew"},
    {"tbtCollaborationDgmNew", "actCollaborationDgmNew"},
    {"tbtStateDgmNew", "actStateDgmNew"},
    {"tbtComponentDgmNew", "actComponentDgmNew"},
    {"tbtDeploymentDgmNew", "actDeploymentDgmNew"},
    {"ToolButtonWrap", nullptr},
    {"tbtTypeListNew", "actTypeListNew"},
    {"tbtClassDicNew", "actClassDictionaryNew"},
    {"tbtAssociationDicNew", "actAssociationDictionaryNew"},
    {"ToolButton9", nullptr},
    {"tlbDesktopSave", "actDesktopSave"},
    {"tlbDesktopRestore", "actDesktopRestore"},
    {"tlbArrangerSeparator", nullptr},
    {"tlbArranger", "actArranger"},
    {"tlbArrangerSelected", "actArrangerSelected"},
    {"tlbClassViewCtrlSeparator", nullptr},
    {"tlbClassViewCtrlPackage", "actClassViewCtrlPackage"},
    {"tlbClassViewCtrlAttArea", "actClassViewCtrlAttArea"},
    {"tlbClassViewCtrlAttType", "actClassViewCtrlAttType"},
    {"tlbClassViewCtrlMtdArea", "actClassViewCtrlMtdArea"},
    {"tlbClassViewCtrlMtdArg", "actClassViewCtrlMtdArg"},
    {"tlbClassViewCtrlMtdRet", "actClassViewCtrlMtdRet"},
};

}  // namespace

// Builds everything in code, top to bottom as shown on screen. The actions and iglMain must exist
// before this runs, because items take their action at creation and nothing here binds them later.
void TfrmMain::BuildMenus() {
  const auto act = [this](const char* name) { return FindAction(name); };
  // The standard window actions are found as components of the form. The cast gives null when the
  // name is absent or is no action, and AddItem would then make a separator of the item.
  const auto window = [this](const char* name) { return dynamic_cast<Actnlist::TBasicAction*>(FindComponent(name)); };
  mamMain = new Menus::TMainMenu(this);
  mamMain->SetName("mamMain");
  // Manual keeps the VCL from adding or changing accelerator keys; the captions carry their own,
  // such as the &F in the file menu's.
  mamMain->SetAutoHotkeys(Menus::maManual);
  mamMain->SetImages(iglMain);
  Menus::TMenuItem* top = mamMain->GetItems();

  Menus::TMenuItem* file = AddItem(top, "mitFile", nullptr, "ファイル(&F)");
  file->SetHint("ファイル関連の機能");
  AddItem(file, "mitProjectNewItem", act("actProjectNew"));
  AddItem(file, "FileOpenItem", act("actProjectOpen"));
  AddItem(file, "L3", act("actProjectSave"));
  // The only item here with both an action and a caption: it runs actProjectSaveAs but shows this
  // text in place of the action's.
  AddItem(file, "L1", act("actProjectSaveAs"), "プロジェクトに名前を付けて保存(&E)...");
  AddItem(file, "S1", act("actProjectClose"));
  AddSeparator(file);
  AddItem(file, "U1", act("actPrintPageSetup"));
  AddItem(file, "V1", act("actPrintPagePreview"));
  AddItem(file, "P2", act("actPrintExecute"));
  AddSeparator(file);
  // A caption without an action gives a plain item that serves as the parent of a submenu.
  Menus::TMenuItem* pictures = AddItem(file, "N24", nullptr, "ダイアグラムを画像に変換(&G)");
  AddItem(pictures, "N21", act("actSaveDgmGraphicToFile"));
  AddItem(pictures, "N22", act("actSaveDgmGraphicToCB"));
  AddItem(pictures, "EMFE1", act("actSaveDgmGraphicToEMF"));
  AddSeparator(file);
  AddItem(file, "FileCloseItem", act("actFileClose"));
  AddItem(file, "FileSaveItem", act("actFileSave"));
  AddItem(file, "FileSaveAsItem", act("actFileSaveAs"));
  AddSeparator(file);
  // Left empty here and kept in a member, because UpdateMRUFileList fills the submenu and does so
  // again after the settings dialog.
  mitMRUFileList = AddItem(file, "mitMRUFileList", nullptr, "最近使ったファイル(&F)");
  // File names become captions here, and automatic accelerators would put & characters into them.
  mitMRUFileList->SetAutoHotkeys(Menus::maManual);
  AddSeparator(file);
  AddItem(file, "FileExitItem", act("actApplicationExit"));

  Menus::TMenuItem* edit = AddItem(top, "mitEdit", nullptr, "編集(&E)");
  edit->SetHint("編集関連の機能");
  AddItem(edit, "Undo1", act("actUndo"));
  AddItem(edit, "R1", act("actRedo"));
  AddItem(edit, "N3", nullptr);
  AddItem(edit, "CutItem", act("actEditCut"));
  AddItem(edit, "Copy1", act("actEditCopy"));
  AddItem(edit, "PasteItem", act("actEditPaste"));

  Menus::TMenuItem* show = AddItem(top, "mitShow", nullptr, "表示(&V)");
  Menus::TMenuItem* bars = AddItem(show, "N66", nullptr, "ツールバー");
  AddItem(bars, "N69", act("actShowToolbarArranger"));
  AddItem(bars, "N68", act("actShowToolbarClassViewCtrl"));
  AddItem(bars, "N75", act("actChangeTMCVisible"));
  AddSeparator(show);
  Menus::TMenuItem* desktop = AddItem(show, "N56", nullptr, "デスクトップの配置");
  AddItem(desktop, "N57", act("actDesktopLeftRight"));
  AddItem(desktop, "N58", act("actDesktopLeftOnly"));
  AddItem(desktop, "N59", act("actDesktopBottomOnly"));
  AddSeparator(desktop);
  AddItem(desktop, "D2", act("actDesktopSave"));
  AddItem(desktop, "N29", act("actDesktopRestore"));
  AddSeparator(show);
  AddItem(show, "N65", act("actShowProjectView"));
  AddItem(show, "N64", act("actShowObjectView"));
  AddItem(show, "N63", act("actShowClassView"));
  AddItem(show, "N62", act("actShowPropEdit"));
  AddItem(show, "N61", act("actShowClassInfo"));

  Menus::TMenuItem* project = AddItem(top, "P1", nullptr, "プロジェクト(&P)");
  project->SetAutoHotkeys(Menus::maManual);
  // Group indices steer how the VCL merges an MDI child's menu into this one: equal indices
  // replace, others are inserted in order. They must not fall from left to right; file, edit and
  // show keep the default 0, and this menu and those after it use 5.
  project->SetGroupIndex(5);
  Menus::TMenuItem* add = AddItem(project, "mitAddToActiveProject", nullptr, "新規作成(&A)");
  // Pairs of item name and action name. The tool bar uses the same twelve actions, so a menu item
  // and its button share one enabled state and one handler.
  const char* const newItems[][2] = {{"mitUseCaseDgmNew", "actUseCaseDgmNew"},
                                     {"mitActivityDgmNew", "actActivityDgmNew"},
                                     {"mitClassDgmNew", "actClassDgmNew"},
                                     {"N6", "actObjectDgmNew"},
                                     {"mitSequenceDgmNew", "actSequeceDgmNew"},
                                     {"mitCollaborationDgmNew", "actCollaborationDgmNew"},
                                     {"mitStateDgmNew", "actStateDgmNew"},
                                     {"mitComponentDgmNew", "actComponentDgmNew"},
                                     {"mitDeploymentDgmNew", "actDeploymentDgmNew"},
                                     {"N7", "actTypeListNew"},
                                     {"N40", "actClassDictionaryNew"},
                                     {"N48", "actAssociationDictionaryNew"}};
  for (const auto& row : newItems) AddItem(add, row[0], act(row[1]));
  AddItem(project, "N25", act("actInsertFileToProject"));
  AddSeparator(project);
  AddItem(project, "O1", act("actEditProjectOption"));

  Menus::TMenuItem* tool = AddItem(top, "mitTool", nullptr, "ツール(&T)");
  tool->SetGroupIndex(5);
  AddItem(tool, "G1", act("actGenerateClassDgm"));
  AddSeparator(tool);
  AddItem(tool, "XMIX2", act("actExportXMI"));
  AddItem(tool, "XMII2", act("actImportXMI"));
  AddSeparator(tool);
  AddItem(tool, "mitSetup", act("actSetupOption"));

  // Kept in a member because SetWindowMenu needs it once the menu is complete.
  mitWindow = AddItem(top, "mitWindow", nullptr, "ウィンドウ(&W)");
  mitWindow->SetGroupIndex(5);
  mitWindow->SetHint("ウィンドウ操作の機能");
  AddItem(mitWindow, "WindowCascadeItem", window("WindowCascade1"));
  AddItem(mitWindow, "WindowTileItem", window("WindowTileHorizontal1"));
  AddItem(mitWindow, "WindowTileItem2", window("WindowTileVertical1"));
  AddItem(mitWindow, "WindowMinimizeItem", window("WindowMinimizeAll1"));
  AddItem(mitWindow, "WindowArrangeItem", window("WindowArrangeAll1"));

  Menus::TMenuItem* help = AddItem(top, "mitHelp", nullptr, "ヘルプ(&H)");
  help->SetGroupIndex(5);
  help->SetHint("ヘルプトピック");
  AddItem(help, "Help1", act("actShowHelp"));
  AddSeparator(help);
  AddItem(help, "HelpAboutItem", act("actHelpAbout"));
  AddSeparator(help);
  // Wraps a member function as an OnClick handler for items that have no action. It captures the
  // form, which owns mamMain and so outlives the items.
  const auto click = [this](Menus::TMenuItem* item, void (TfrmMain::*handler)(System::TObject*)) {
    item->OnClick = [this, handler](System::TObject* sender) { (this->*handler)(sender); };
  };
  Menus::TMenuItem* product = AddItem(help, "NBrantis1", nullptr, "Brantis ホームページ(&1)");
  // An index into iglMain, set by hand because there is no action to supply one.
  product->SetImageIndex(37);
  click(product, &TfrmMain::NBrantis1Click);
  click(AddItem(help, "N12", nullptr, "開発元 ホームページ(&2)"), &TfrmMain::N12Click);
  click(AddItem(help, "NBrantis31", nullptr, "Brantis の更新履歴(&3)"), &TfrmMain::NBrantis31Click);

  SetMenu(mamMain);
  // Names the menu to which the list of open MDI children is appended; it has to be an item of the
  // form's own menu.
  SetWindowMenu(mitWindow);

  pumTabMdiController = new Menus::TPopupMenu(this);
  pumTabMdiController->SetName("pumTabMdiController");
  Menus::TMenuItem* tabMenu = pumTabMdiController->GetItems();
  AddItem(tabMenu, "C1", act("actFileClose"));
  AddSeparator(tabMenu);
  // OnTMCUpdate hides the one of these two actions whose style is in use, so with tabs showing
  // only the flat button entry remains.
  AddItem(tabMenu, "N74", act("actChangeTMCStyleTab"));
  AddItem(tabMenu, "N73", act("actChangeTMCStyleFlatButton"));
}

// Needs the actions and iglMain in place, as BuildMenus does. The buttons follow their actions
// from then on, so showing or hiding an action later is enough to change its button.
void TfrmMain::BuildToolBar() {
  tlbMain = new Comctrls::TToolBar(this);
  tlbMain->SetName("tlbMain");
  tlbMain->SetParent(this);
  tlbMain->SetAlign(Controls::alTop);
  tlbMain->SetEdgeBorders(Comctrls::TEdgeBorders() << Comctrls::ebTop << Comctrls::ebBottom);
  tlbMain->SetImages(iglMain);
  tlbMain->SetIndent(5);
  tlbMain->SetShowHint(true);
  for (const ButtonRow& row : kButtons) {
    // Owned by the tool bar, not the form: ShowControl searches tlbMain for the separators by
    // name.
    auto* button = new Comctrls::TToolButton(tlbMain);
    button->SetName(row.name);
    if (row.action) {
      button->SetAction(FindAction(row.action));
    } else {
      // A separator has no action to hide it, which is why UpdateToolbarVisible sets its
      // visibility directly.
      button->SetStyle(Comctrls::tbsSeparator);
      button->SetWidth(8);
    }
    // Breaks the row after this one entry, so tbtTypeListNew starts the second row. The
    // string_view makes this a comparison of characters, not of pointers.
    button->SetWrap(std::string_view(row.name) == "ToolButtonWrap");
    // Setting the parent inserts the button into the bar, so it comes last, when style, width and
    // wrap are settled.
    button->SetParent(tlbMain);
  }
  // Turned on after the loop, so the height is fitted to both finished rows and not after each
  // button.
  tlbMain->SetAutoSize(true);
}
