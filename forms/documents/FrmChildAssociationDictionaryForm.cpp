// The association dictionary window as designed: its two actions, the tool
// bar, the window's menu (merged into the main window's) and the list.
#include "forms/documents/FrmChildAssociationDictionary.h"
#include "forms/main/FrmMain.h"
#include "forms/main/NewAction.h"

namespace {

// The main window's pictures and option action; null while there is no
// main window, and the menu item of the action is then left out.
Imglist::TCustomImageList* AssociationDicImages() { return frmMain ? frmMain->iglMain : nullptr; }

Actnlist::TAction* AssociationDicOption() {
  return frmMain ? frmMain->FindAction("actEditAssociationDictionaryOption") : nullptr;
}

Actnlist::TAction* AddAssociationDicAction(TfrmChildAssociationDictionary* form, const char* name,
                                           const char* caption, const char* hint, int image) {
  return TUML::NewAction(form, form->aclAssociationDic, name, caption, hint, image);
}

// A null action makes the item a separator, because the VCL draws a menu item captioned "-" as a
// dividing line. With an action, the caption, picture and click handler all come from the action.
// The form owns the item and frees it.
void AddAssociationDicItem(Classes::TComponent* form, Menus::TMenuItem* parent, const char* name,
                           Actnlist::TAction* action) {
  auto* item = new Menus::TMenuItem(form);
  item->SetName(name);
  if (action)
    item->SetAction(action);
  else
    item->SetCaption("-");
  parent->Add(item);
}

}  // namespace

// Has to run before BuildMenus and BuildControls: both bind the two action pointers that are set
// here.
void TfrmChildAssociationDictionary::BuildActions() {
  // The window's icon is the picture of its add action.
  Imglist::TCustomImageList* images = AssociationDicImages();
  // Index 43 is valid only with at least 44 pictures; with exactly 43 the last index is 42 and the
  // window keeps the icon it had.
  if (images && images->GetCount() > 43) images->GetIcon(43, GetIcon());
  aclAssociationDic = new Actnlist::TActionList(this);
  aclAssociationDic->SetName("aclAssociationDic");
  aclAssociationDic->SetImages(AssociationDicImages());
  // In a VCL hint the text before the bar is the short form shown as the tooltip, and the text
  // after it is the long form.
  actNewAssociationModel = AddAssociationDicAction(this, "actNewAssociationModel", "関連を追加",
                                                   "関連を追加|関連をディクショナリに追加します", 43);
  actDeleteAssociationModel = AddAssociationDicAction(this, "actDeleteAssociationModel", "関連を削除",
                                                      "関連を削除|関連をディクショナリから削除します", 42);
  actNewAssociationModel->OnExecute = [this](System::TObject* sender) { actNewAssociationModelExecute(sender); };
  actDeleteAssociationModel->OnExecute = [this](System::TObject* sender) {
    actDeleteAssociationModelExecute(sender);
  };
  // Only the delete action gets an enable rule; the VCL raises it while the application is idle.
  // The add action has none here.
  actDeleteAssociationModel->OnUpdate = [this](System::TObject* sender) { actDeleteAssociationModelUpdate(sender); };
}

void TfrmChildAssociationDictionary::BuildMenus() {
  mamAssociationDic = new Menus::TMainMenu(this);
  mamAssociationDic->SetName("mamAssociationDic");
  // Manual hotkeys stop the VCL from assigning accelerators by itself, so the &D in the caption
  // below stays as written.
  mamAssociationDic->SetAutoHotkeys(Menus::maManual);
  mamAssociationDic->SetImages(AssociationDicImages());
  auto* dictionary = new Menus::TMenuItem(this);
  dictionary->SetName("N1");
  dictionary->SetCaption("関連・ディクショナリ(&D)");
  // The VCL merges the menu of an MDI child by group index: this item replaces main menu items
  // that carry the same index, or is otherwise placed in index order.
  dictionary->SetGroupIndex(1);
  mamAssociationDic->GetItems()->Add(dictionary);
  AddAssociationDicItem(this, dictionary, "N2", actNewAssociationModel);
  AddAssociationDicItem(this, dictionary, "N3", actDeleteAssociationModel);
  // The separator N4 is added only together with the option item, so without a main window the
  // menu ends at the delete item and not at a loose line.
  if (Actnlist::TAction* option = AssociationDicOption()) {
    AddAssociationDicItem(this, dictionary, "N4", nullptr);
    AddAssociationDicItem(this, dictionary, "O1", option);
  }
}

void TfrmChildAssociationDictionary::BuildControls() {
  tlbMain = new Comctrls::TToolBar(this);
  tlbMain->SetName("tlbMain");
  tlbMain->SetParent(this);
  tlbMain->SetCaption("tlbMain");
  tlbMain->SetEdgeBorders(Comctrls::TEdgeBorders() << Comctrls::ebTop << Comctrls::ebBottom);
  tlbMain->SetImages(AssociationDicImages());
  tlbMain->SetShowHint(true);
  // Gives the bar exactly one button for each action, which is what makes indexes 0 and 1 valid
  // for the naming after the loop.
  for (Actnlist::TAction* action : {actNewAssociationModel, actDeleteAssociationModel}) {
    auto* button = new Comctrls::TToolButton(this);
    button->SetAction(action);
    button->SetParent(tlbMain);
  }
  tlbMain->GetButtons(0)->SetName("ToolButton1");
  tlbMain->GetButtons(1)->SetName("ToolButton2");
  tlbMain->SetAutoSize(true);

  lsvMain = new Comctrls::TListView(this);
  lsvMain->SetName("lsvMain");
  lsvMain->SetParent(this);
  lsvMain->SetAlign(Controls::alClient);
  // Row order is column order: a list item's own caption fills the first column and its subitems
  // the other four, so code that fills the list depends on this order. The widths add up to 830
  // pixels.
  const struct {
    const char* caption;
    int width;
  } columns[] = {{"開始クラス・モデル", 150}, {"終了クラス・モデル", 150}, {"関係種類", 80}, {"関連名", 150}, {"備考", 300}};
  for (const auto& column : columns) {
    Comctrls::TListColumn* added = lsvMain->GetColumns()->Add();
    added->SetCaption(column.caption);
    added->SetWidth(column.width);
  }
  lsvMain->SetGridLines(true);
  lsvMain->SetRowSelect(true);
  // Keeps the selected row marked while the focus is in another control or window.
  lsvMain->SetHideSelection(false);
  lsvMain->OnDblClick = [this](System::TObject* sender) { lsvMainDblClick(sender); };
  // The VCL raises this for an item on its way out, the last moment at which data attached to it
  // can be reached.
  lsvMain->OnDeletion = [this](System::TObject* sender, Comctrls::TListItem* item) { lsvMainDeletion(sender, item); };
}
