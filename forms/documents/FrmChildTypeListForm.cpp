// The type list window as designed: its two actions with their pictures,
// the window's menu (merged into the main window's), the tool bar, the
// three edit fields and the table.
#include "Graphics.h"
#include "forms/documents/FrmChildTypeList.h"
#include "forms/main/FrmMain.h"

namespace {

// Pixels of this colour become transparent in the image list, so a picture must not draw with it.
constexpr Graphics::TColor kTypeListMask = Graphics::clFuchsia;

// Picture 0: a plus for add or update; picture 1: a cross for delete.
void AddOrUpdatePicture(Graphics::TCanvas& c) {
  // The right and bottom edges of a TRect are exclusive: the bars cover 7 to 9 across and 2 to 14
  // down, then the reverse, which centres the plus.
  c.GetBrush()->SetColor(Graphics::TColor(0x30A030));
  c.FillRect(TRect(7, 2, 10, 15));
  c.FillRect(TRect(2, 7, 15, 10));
}

void DeletePicture(Graphics::TCanvas& c) {
  // TColor holds blue, green, red from the high byte down, so 0x2020C0 has red C0 and is a red,
  // not a blue.
  c.GetPen()->SetColor(Graphics::TColor(0x2020C0));
  c.GetPen()->SetWidth(3);
  c.MoveTo(3, 3);
  c.LineTo(13, 13);
  c.MoveTo(13, 3);
  c.LineTo(3, 13);
}

// Appends one 16 by 16 picture; its index is the order of the calls. The whole square is filled
// with the mask colour before drawing, so whatever draw leaves untouched ends up transparent. The
// bitmap is local, as the image list keeps its own copy.
void AddTypeListPicture(Imglist::TImageList* list, void (*draw)(Graphics::TCanvas&)) {
  Graphics::TBitmap picture;
  picture.SetSize(16, 16);
  Graphics::TCanvas* canvas = picture.GetCanvas();
  canvas->GetBrush()->SetColor(kTypeListMask);
  canvas->FillRect(TRect(0, 0, 16, 16));
  draw(*canvas);
  list->AddMasked(&picture, kTypeListMask);
}

Menus::TMenuItem* AddTypeListItem(Classes::TComponent* form, Menus::TMenuItem* parent, const char* name,
                                  Actnlist::TAction* action, const char* caption) {
  auto* item = new Menus::TMenuItem(form);
  item->SetName(name);
  if (action) item->SetAction(action);
  // Set after the action, because assigning an action replaces the item's caption with the
  // action's.
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}

Stdctrls::TLabel* AddTypeListLabel(Classes::TComponent* form, Controls::TWinControl* parent, const char* name,
                                   const char* caption, int left, int top) {
  auto* label = new Stdctrls::TLabel(form);
  label->SetName(name);
  label->SetParent(parent);
  label->SetCaption(caption);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

Stdctrls::TEdit* AddTypeListEdit(Classes::TComponent* form, Controls::TWinControl* parent, const char* name,
                                 int left, int width) {
  auto* edit = new Stdctrls::TEdit(form);
  edit->SetName(name);
  edit->SetParent(parent);
  // The fields share one row at top 24, under the labels at top 8.
  edit->SetBounds(left, 24, width, 20);
  return edit;
}

}  // namespace

// Has to run before BuildMenus and BuildControls, which use the image list and both actions.
void TfrmChildTypeList::BuildActions() {
  iglChildTypeList = new Imglist::TImageList(this);
  iglChildTypeList->SetName("iglChildTypeList");
  iglChildTypeList->SetWidth(16);
  iglChildTypeList->SetHeight(16);
  AddTypeListPicture(iglChildTypeList, &AddOrUpdatePicture);
  AddTypeListPicture(iglChildTypeList, &DeletePicture);
  // Picture 0, the plus, also serves as the window's icon.
  iglChildTypeList->GetIcon(0, GetIcon());

  aclChildTypeList = new Actnlist::TActionList(this);
  aclChildTypeList->SetName("aclChildTypeList");
  aclChildTypeList->SetImages(iglChildTypeList);
  actAddOrUpdate = new Actnlist::TAction(this);
  actAddOrUpdate->SetName("actAddOrUpdate");
  actAddOrUpdate->SetActionList(aclChildTypeList);
  // The part before the bar is the short hint shown as a tooltip, the part after it the long one.
  actAddOrUpdate->SetHint("追加・更新|タイプリストに追加・更新");
  actAddOrUpdate->SetImageIndex(0);
  actAddOrUpdate->SetShortCut(Menus::ShortCut('A', Classes::TShiftState() << Classes::ssCtrl));
  actAddOrUpdate->OnExecute = [this](System::TObject* sender) { actAddOrUpdateExecute(sender); };
  // OnUpdate is called again and again while the application is idle, so its handler must stay
  // cheap and free of side effects.
  actAddOrUpdate->OnUpdate = [this](System::TObject* sender) { actAddOrUpdateUpdate(sender); };
  actDelete = new Actnlist::TAction(this);
  actDelete->SetName("actDelete");
  actDelete->SetActionList(aclChildTypeList);
  actDelete->SetHint("削除|タイプリストから削除する");
  actDelete->SetImageIndex(1);
  actDelete->SetShortCut(Menus::ShortCut('D', Classes::TShiftState() << Classes::ssCtrl));
  actDelete->OnExecute = [this](System::TObject* sender) { actDeleteExecute(sender); };
  actDelete->OnUpdate = [this](System::TObject* sender) { actDeleteUpdate(sender); };
}

void TfrmChildTypeList::BuildMenus() {
  mamTypeList = new Menus::TMainMenu(this);
  mamTypeList->SetName("mamTypeList");
  mamTypeList->SetImages(iglChildTypeList);
  mitTypeList = new Menus::TMenuItem(this);
  mitTypeList->SetName("mitTypeList");
  mitTypeList->SetCaption("タイプリスト(&L)");
  // The group index places this menu among the main window's items when the menus merge; main menu
  // items with the same index are replaced while this window is active.
  mitTypeList->SetGroupIndex(1);
  mamTypeList->GetItems()->Add(mitTypeList);
  N1 = AddTypeListItem(this, mitTypeList, "N1", actAddOrUpdate, "タイプリストに追加・更新(&U)");
  D1 = AddTypeListItem(this, mitTypeList, "D1", actDelete, "タイプリストから削除(&D)");
  N2 = AddTypeListItem(this, mitTypeList, "N2", nullptr, "-");
  // Not made with AddTypeListItem, which would set a caption over the one O1 takes from the main
  // window's action.
  O1 = new Menus::TMenuItem(this);
  O1->SetName("O1");
  // The main window's option action; without a main window the item stays bare.
  if (Actnlist::TAction* option = frmMain ? frmMain->FindAction("actEditAttTypeListOption") : nullptr)
    O1->SetAction(option);
  mitTypeList->Add(O1);
}

void TfrmChildTypeList::BuildControls() {
  ToolBar1 = new Comctrls::TToolBar(this);
  ToolBar1->SetName("ToolBar1");
  ToolBar1->SetParent(this);
  ToolBar1->SetCaption("ToolBar1");
  ToolBar1->SetEdgeBorders(Comctrls::TEdgeBorders() << Comctrls::ebTop << Comctrls::ebBottom);
  ToolBar1->SetImages(iglChildTypeList);
  ToolBar1->SetShowHint(true);
  ToolButton1 = new Comctrls::TToolButton(this);
  ToolButton1->SetName("ToolButton1");
  ToolButton1->SetAction(actAddOrUpdate);
  ToolButton1->SetParent(ToolBar1);
  ToolButton2 = new Comctrls::TToolButton(this);
  ToolButton2->SetName("ToolButton2");
  ToolButton2->SetAction(actDelete);
  ToolButton2->SetParent(ToolBar1);
  // Sized before the panel is placed, since the panel's top is taken from the tool bar's height.
  ToolBar1->SetAutoSize(true);

  pnlTypeViewTop = new Extctrls::TPanel(this);
  pnlTypeViewTop->SetName("pnlTypeViewTop");
  pnlTypeViewTop->SetParent(this);
  pnlTypeViewTop->SetCaption("");
  pnlTypeViewTop->SetBevelOuter(Extctrls::bvNone);
  // Controls aligned to the top are stacked by their Top value, so this puts the panel below the
  // tool bar when alTop takes effect.
  pnlTypeViewTop->SetTop(ToolBar1->GetHeight());
  pnlTypeViewTop->SetHeight(73);
  pnlTypeViewTop->SetAlign(Controls::alTop);
  Label1 = AddTypeListLabel(this, pnlTypeViewTop, "Label1", "タイプ名", 8, 8);
  Label2 = AddTypeListLabel(this, pnlTypeViewTop, "Label2", "実装時のタイプ名", 128, 8);
  Label3 = AddTypeListLabel(this, pnlTypeViewTop, "Label3", "コメント", 248, 8);
  Label4 = AddTypeListLabel(this, pnlTypeViewTop, "Label4", "タイプ一覧", 8, 56);
  Label4->SetAnchors(Controls::TAnchors() << Controls::akLeft << Controls::akBottom);
  edtTypeName = AddTypeListEdit(this, pnlTypeViewTop, "edtTypeName", 8, 113);
  edtImpTypeName = AddTypeListEdit(this, pnlTypeViewTop, "edtImpTypeName", 128, 113);
  // The fields leave gaps of 7: 8 + 113 = 121 before 128, and 128 + 113 = 241 before 248. This one
  // ends at 468 of the designed client width of 478, and its right anchor lets it grow with the
  // window.
  edtComment = AddTypeListEdit(this, pnlTypeViewTop, "edtComment", 248, 220);
  edtComment->SetAnchors(Controls::TAnchors() << Controls::akLeft << Controls::akTop << Controls::akRight);

  lsvTypeList = new Comctrls::TListView(this);
  lsvTypeList->SetName("lsvTypeList");
  lsvTypeList->SetParent(this);
  lsvTypeList->SetAlign(Controls::alClient);
  // The order must match SetRowTexts and the range of 0 to 2 in lsvTypeListColumnClick. A further
  // column needs a change in all three places.
  const struct {
    const char* caption;
    int width;
  } columns[] = {{"タイプ名", 120}, {"実装時のタイプ名", 120}, {"コメント", 300}};
  for (const auto& column : columns) {
    Comctrls::TListColumn* added = lsvTypeList->GetColumns()->Add();
    added->SetCaption(column.caption);
    added->SetWidth(column.width);
  }
  lsvTypeList->SetGridLines(true);
  lsvTypeList->SetRowSelect(true);
  // actDelete takes all selected rows as one step, while a double click acts only on a single
  // selected row.
  lsvTypeList->SetMultiSelect(true);
  // Keeps the selected rows marked while the focus is in the edit fields.
  lsvTypeList->SetHideSelection(false);
  lsvTypeList->OnColumnClick = [this](System::TObject* sender, Comctrls::TListColumn* column) {
    lsvTypeListColumnClick(sender, column);
  };
  lsvTypeList->OnCompare = [this](System::TObject* sender, Comctrls::TListItem* a, Comctrls::TListItem* b, int data,
                                  int& compare) { lsvTypeListCompare(sender, a, b, data, compare); };
  lsvTypeList->OnDblClick = [this](System::TObject* sender) { lsvTypeListDblClick(sender); };
  // Sorting is switched on after OnCompare is assigned, so the list sorts by the chosen column and
  // not by its default caption order.
  lsvTypeList->SetSortType(Comctrls::stBoth);

  // The tool bar was created first, but the tab key should reach the edit fields first, then the
  // table.
  pnlTypeViewTop->SetTabOrder(0);
  lsvTypeList->SetTabOrder(1);
  ToolBar1->SetTabOrder(2);
}
