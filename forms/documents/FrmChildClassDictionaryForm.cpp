// The class dictionary window as designed: its actions, the pictures of
// its tree, the tool bar, the window's menu (merged into the main
// window's), the tree's pop-up menu and the tree list itself.
#include "Graphics.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/main/FrmMain.h"
#include "forms/main/NewAction.h"
#include "ui/docking/ZelTreeListView.h"

namespace {

// Builds the class dictionary window's components and ties their events to the form's handlers.
// The actions come first because menus and tool bar bind them; pictures and menus precede the
// controls because the tree takes the image list and a pop-up menu. Tables of rows drive the
// actions, menu items and buttons, and a row that needs an action of the main window is dropped
// when there is none. The components have the form as owner, which frees them.
struct ClassDicActionRow {
  // A pointer to member, so that the table can say which field of the form BuildActions fills with
  // the new action.
  Actnlist::TAction* TfrmChildClassDictionary::*member;
  const char* name;
  const char* caption;
  const char* hint;  // "short|long"
  int image;
};

// The image numbers index the main window's picture list, not the tree's own. A new action needs a
// row here and its handler set in BuildActions.
const ClassDicActionRow kClassDicActions[] = {
    {&TfrmChildClassDictionary::actNewClassModel, "actNewClassModel", "クラス・モデルの追加(&A)",
     "クラス・モデルの追加|クラス・モデルをクラス・ディクショナリに追加します", 35},
    {&TfrmChildClassDictionary::actEditClassModel, "actEditClassModel", "クラス・モデルの編集(&E)",
     "クラス・モデルの編集|選択中のクラス・モデルを編集する", 36},
    {&TfrmChildClassDictionary::actDeleteClassModel, "actDeleteClassModel", "クラス・モデルの削除(&D)",
     "クラス・モデルの削除|クラス・ディクショナリからクラス・モデルを削除します", 34},
};

// The main window's action of that name; null while there is no main
// window, and the item or button that shows it is then left out.
Actnlist::TAction* ClassDicFrameAction(const char* name) { return frmMain ? frmMain->FindAction(name) : nullptr; }

Imglist::TCustomImageList* ClassDicFrameImages() { return frmMain ? frmMain->iglMain : nullptr; }

// A menu item owned by the form: bound to an action, or a separator for
// none.
void AddClassDicItem(Classes::TComponent* form, Menus::TMenuItem* parent, const char* name,
                     Actnlist::TAction* action) {
  auto* item = new Menus::TMenuItem(form);
  item->SetName(name);
  if (action) item->SetAction(action);
  else item->SetCaption("-");
  parent->Add(item);
}

// A menu item or tool button: bound to an action, or a separator. A row
// whose action is missing is left out.
struct ClassDicItemRow {
  const char* name;
  // Copied when the row is written, so rows may be built only after BuildActions has filled the
  // form's action fields.
  Actnlist::TAction* action;
  // Tells an intended separator from a missing action, as both have a null action.
  bool separator;
};

void AddClassDicItems(Classes::TComponent* form, Menus::TMenuItem* parent, std::initializer_list<ClassDicItemRow> rows) {
  for (const ClassDicItemRow& row : rows)
    if (row.separator || row.action) AddClassDicItem(form, parent, row.name, row.action);
}

// The pictures of the tree: a class box and a package folder.
constexpr Graphics::TColor kClassDicMask = Graphics::clFuchsia;

// Rectangle leaves out its right and bottom edge, so the box covers pixels 2 to 13; the lines at 6
// and 10 split it into three bands. A TColor is ordered blue, green, red: 0xB0F0FF is red FF,
// green F0, blue B0, a pale yellow.
void ClassDicClassPicture(Graphics::TCanvas& c) {
  c.GetPen()->SetColor(Graphics::TColor(0x404040));
  c.GetBrush()->SetColor(Graphics::TColor(0xB0F0FF));
  c.Rectangle(2, 2, 14, 14);
  c.MoveTo(2, 6);
  c.LineTo(14, 6);
  c.MoveTo(2, 10);
  c.LineTo(14, 10);
}

void ClassDicPackagePicture(Graphics::TCanvas& c) {
  c.GetPen()->SetColor(Graphics::TColor(0x205080));
  c.GetBrush()->SetColor(Graphics::TColor(0x60C0F0));
  c.Rectangle(1, 3, 8, 6);
  // Drawn second, over the lower edge of the tab, so that tab and body join into one folder shape.
  c.Rectangle(1, 5, 15, 14);
}

// Pixels in the mask colour become transparent, so a draw function must not use that colour. With
// a null draw the picture is wholly transparent but still takes up an index.
void AddClassDicPicture(Imglist::TImageList* list, void (*draw)(Graphics::TCanvas&)) {
  Graphics::TBitmap picture;
  picture.SetSize(16, 16);
  Graphics::TCanvas* canvas = picture.GetCanvas();
  canvas->GetBrush()->SetColor(kClassDicMask);
  canvas->FillRect(TRect(0, 0, 16, 16));
  if (draw) draw(*canvas);
  // The list copies the pixels, so the local bitmap may go at the end of the function.
  list->AddMasked(&picture, kClassDicMask);
}

}  // namespace

void TfrmChildClassDictionary::BuildActions() {
  aclClassDic = new Actnlist::TActionList(this);
  aclClassDic->SetName("aclClassDic");
  aclClassDic->SetImages(ClassDicFrameImages());
  for (const ClassDicActionRow& row : kClassDicActions) {
    this->*row.member = TUML::NewAction(this, aclClassDic, row.name, row.caption, row.hint, row.image);
  }
  // The add action alone gets a shortcut here; the Delete key reaches its action through
  // tlvMainTVKeyDown, and so only while the tree has the focus.
  actNewClassModel->SetShortCut(Menus::ShortCut('A', Classes::TShiftState() << Classes::ssCtrl));
  actNewClassModel->OnExecute = [this](System::TObject* sender) { actNewClassModelExecute(sender); };
  actEditClassModel->OnExecute = [this](System::TObject* sender) { actEditClassModelExecute(sender); };
  actDeleteClassModel->OnExecute = [this](System::TObject* sender) { actDeleteClassModelExecute(sender); };
  actEditClassModel->OnUpdate = [this](System::TObject* sender) { actEditClassModelUpdate(sender); };
  // Edit and delete share one rule: the handler enables whichever action arrives as sender when a
  // class node is selected.
  actDeleteClassModel->OnUpdate = [this](System::TObject* sender) { actEditClassModelUpdate(sender); };
}

// Index 1 a class, 2 a package or the global node; 0 and 3 stay empty.
void TfrmChildClassDictionary::BuildImages() {
  iglClassDictionary = new Imglist::TImageList(this);
  iglClassDictionary->SetName("iglClassDictionary");
  iglClassDictionary->SetWidth(16);
  iglClassDictionary->SetHeight(16);
  // The order of this list fixes the indexes, and kClassImage (1) and kPackageImage (2) must match
  // it. The empty picture at 0 holds them in place and is also what a node shows before an index
  // is set, since 0 is the VCL default.
  for (void (*draw)(Graphics::TCanvas&) : {static_cast<void (*)(Graphics::TCanvas&)>(nullptr), &ClassDicClassPicture,
                                           &ClassDicPackagePicture, static_cast<void (*)(Graphics::TCanvas&)>(nullptr)})
    AddClassDicPicture(iglClassDictionary, draw);
  // Works only once the list is filled; the class picture doubles as the window's icon.
  iglClassDictionary->GetIcon(1, GetIcon());
}

void TfrmChildClassDictionary::BuildMenus() {
  mamClassDic = new Menus::TMainMenu(this);
  mamClassDic->SetName("mamClassDic");
  mamClassDic->SetAutoHotkeys(Menus::maManual);
  mamClassDic->SetImages(ClassDicFrameImages());
  auto* dictionary = new Menus::TMenuItem(this);
  dictionary->SetName("N1");
  dictionary->SetCaption("クラス・ディクショナリ(&D)");
  dictionary->SetGroupIndex(1);
  mamClassDic->GetItems()->Add(dictionary);
  // The main window's actions are looked up once, now, and not again later. Item names must be
  // unique among all components of the form, across both menus: the edit action is E1 here and E2
  // in the pop-up.
  AddClassDicItems(this, dictionary,
                   {{"N5", actNewClassModel, false},
                    {"E1", actEditClassModel, false},
                    {"N6", actDeleteClassModel, false},
                    {"N3", nullptr, true},
                    {"N2", ClassDicFrameAction("actReverseEngineering"), false},
                    {"F1", ClassDicFrameAction("actForwardEngineering"), false},
                    {"N7", nullptr, true},
                    {"O1", ClassDicFrameAction("actEditClassDictionaryOption"), false}});

  // Not attached to the tree; tlvMainTVContextPopup opens it itself after settling which node is
  // meant.
  pumClassesTree = new Menus::TPopupMenu(this);
  pumClassesTree->SetName("pumClassesTree");
  pumClassesTree->SetImages(ClassDicFrameImages());
  AddClassDicItems(this, pumClassesTree->GetItems(),
                   {{"T1", ClassDicFrameAction("actEditCut"), false},
                    {"C1", ClassDicFrameAction("actEditCopy"), false},
                    {"P1", ClassDicFrameAction("actEditPaste"), false},
                    {"N4", nullptr, true},
                    {"A1", actNewClassModel, false},
                    {"E2", actEditClassModel, false},
                    {"D1", actDeleteClassModel, false}});

  // Gets no items. It is merely set as the tree's PopupMenu, while the context handler marks the
  // event as handled and shows pumClassesTree.
  pumDummy = new Menus::TPopupMenu(this);
  pumDummy->SetName("pumDummy");
}

void TfrmChildClassDictionary::BuildControls() {
  tlbMain = new Comctrls::TToolBar(this);
  tlbMain->SetName("tlbMain");
  tlbMain->SetParent(this);
  tlbMain->SetCaption("tlbMain");
  tlbMain->SetEdgeBorders(Comctrls::TEdgeBorders() << Comctrls::ebTop << Comctrls::ebBottom);
  tlbMain->SetImages(ClassDicFrameImages());
  tlbMain->SetShowHint(true);
  // Button order follows the rows, not the numbers in the names: ToolButton3, the edit button,
  // stands between 1 and 2.
  const ClassDicItemRow buttons[] = {{"ToolButton1", actNewClassModel, false},
                                     {"ToolButton3", actEditClassModel, false},
                                     {"ToolButton2", actDeleteClassModel, false},
                                     {"ToolButton4", nullptr, true},
                                     {"ToolButton5", ClassDicFrameAction("actReverseEngineering"), false},
                                     {"ToolButton6", ClassDicFrameAction("actForwardEngineering"), false}};
  for (const ClassDicItemRow& row : buttons) {
    if (!row.separator && !row.action) continue;
    auto* button = new Comctrls::TToolButton(this);
    button->SetName(row.name);
    if (row.separator) {
      button->SetStyle(Comctrls::tbsSeparator);
      button->SetWidth(8);
    } else {
      button->SetAction(row.action);
    }
    // Set last, so the button joins the bar with its style and width, or its action, already in
    // place.
    button->SetParent(tlbMain);
  }
  tlbMain->SetAutoSize(true);

  tlvMain = new TZelTreeListView(this);
  tlvMain->SetName("tlvMain");
  tlvMain->SetParent(this);
  tlvMain->SetAlign(Controls::alClient);
  tlvMain->SetTV_Images(iglClassDictionary);
  // Captions cannot be typed over in the tree; UpdateClass finds packages and classes by caption,
  // so they have to match the model.
  tlvMain->SetTV_ReadOnly(true);
  // A right click moves the selection to the node under the mouse, which is the one the pop-up's
  // edit and delete actions then work on.
  tlvMain->SetTV_RightClickSelect(true);
  tlvMain->SetPopupMenu(pumDummy);
  tlvMain->OnTVChange = [this](System::TObject* sender, Comctrls::TTreeNode* node) { tlvMainTVChange(sender, node); };
  tlvMain->OnTVContextPopup = [this](System::TObject* sender, const TPoint& at, bool& handled) {
    tlvMainTVContextPopup(sender, at, handled);
  };
  // Must be connected before the first class node is added, because the nodes' name strings are
  // freed through this event. The data goes by reference so that the handler can null it.
  tlvMain->OnTVDeletion = [this](System::TObject* sender, Comctrls::TTreeNode* node, void*& data) {
    tlvMainTVDeletion(sender, node, data);
  };
  tlvMain->OnTVDblClick = [this](System::TObject* sender) { tlvMainTVDblClick(sender); };
  tlvMain->OnTVKeyDown = [this](System::TObject* sender, Word& key, Classes::TShiftState shift) {
    tlvMainTVKeyDown(sender, key, shift);
  };
}
