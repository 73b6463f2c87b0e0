// The diagram window as designed: its actions, the two tool bars with the
// zoom list, the window's menu, the two pop-up menus and the screen.
#include "forms/diagram/FrmChildDgm.h"

#include "Graphics.h"
#include "forms/main/FrmMain.h"
#include "forms/main/NewAction.h"
#include "forms/main/ToolImages.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// One row per action. BuildActions walks the table once, makes the action under its name and
// stores it in the form's field, so a new action needs a field in TfrmChildDgm and a row here, but
// no code of its own.
struct DgmActionRow {
  // A pointer to member names the field without needing a form, so the table can be constant and
  // shared; BuildActions applies it to its own window with this->*row.member.
  Actnlist::TAction* TfrmChildDgm::*member;
  const char* name;
  const char* category;
  const char* caption;
  const char* hint;  // "short|long"
  // Numbers a picture in iglMain, the list BuildActions gives to aclMain. The numbers do not
  // follow the order of the rows, so a row can move without renumbering, while a change in the
  // order of the pictures affects every row that uses them.
  int image;         // -1: none
};

// Makes the field and the component name from one identifier, so the two cannot drift apart:
// DGM_ACTION(actDelete) gives &TfrmChildDgm::actDelete, "actDelete". The button tables find
// actions by that same text, so renaming a field means changing their strings by hand.
#define DGM_ACTION(name) &TfrmChildDgm::name, #name

// In the order of the form's action list.
const DgmActionRow kDgmActions[] = {
    {DGM_ACTION(actNormalArrow), "RunMode", "オブジェクトの選択", "選択|オブジェクトの選択", 5},
    {DGM_ACTION(actSelectRectObj), "RunMode", "オブジェクトを矩形で選択", "矩形で選択|オブジェクトを矩形で選択", 47},
    {DGM_ACTION(actNewAssociation), "RunMode", "２項関係を追加", "２項関係|２項関係を追加", 20},
    {DGM_ACTION(actNewAssociationArrow), "RunMode", "２項関係（矢印）を追加", "２項関係（矢印）|２項関係（矢印）を追加", 44},
    {DGM_ACTION(actNewAssociationDash), "RunMode", "２項関係（破線）を追加", "２項関係（破線）|２項関係（破線）を追加", 21},
    {DGM_ACTION(actNewDependency), "RunMode", "依存関係を追加", "依存関係|依存関係を追加", 22},
    {DGM_ACTION(actNewGeneralization), "RunMode", "汎化関係を追加", "汎化関係|汎化関係を追加", 23},
    {DGM_ACTION(actNewAggregation), "RunMode", "集約関係を追加", "集約関係|集約関係を追加", 24},
    {DGM_ACTION(actNewAggregationComposition), "RunMode", "コンポジション集約関係を追加", "コンポジション集約関係|コンポジション集約関係を追加", 25},
    {DGM_ACTION(actNewRealization), "RunMode", "実現関係を追加", "実現関係|実現関係を追加", 26},
    {DGM_ACTION(actNewInnerClass), "RunMode", "インナークラス関係を追加", "インナークラス関係|インナークラス関係を追加", 31},
    {DGM_ACTION(actLineTypeShortest), "LineType", "最短ルートコネクタ", "最短ルートコネクタ|追加するコネクタを最短ルートにする", 27},
    {DGM_ACTION(actLineTypeSmart), "LineType", "スマート表示コネクタ", "スマート表示コネクタ|追加するコネクタをスマート表示にする", 28},
    {DGM_ACTION(actLineTypeBreak), "LineType", "折れ線コネクタ", "折れ線コネクタ|追加するコネクタを折れ線にする", 30},
    {DGM_ACTION(actLineTypeAbout), "LineType", "アバウトコネクタ", "アバウトコネクタ|追加するコネクタをアバウトコネクタにする", 51},
    {DGM_ACTION(actNewTextArea), "NewObject", "テキストを追加(&X)", "テキスト|テキストを追加", 45},
    {DGM_ACTION(actNewLine), "NewObject", "直線を追加(&N)", "直線|直線を追加", 52},
    {DGM_ACTION(actNewActor), "NewObject", "アクターを追加(&A)", "アクター|アクターを追加", 0},
    {DGM_ACTION(actNewActorBox), "NewObject", "システム境界線を追加(&B)", "システム境界線|システム境界線を追加", 1},
    {DGM_ACTION(actNewService), "NewObject", "ユースケースを追加(&S)", "ユースケース|ユースケースを追加", 2},
    {DGM_ACTION(actNewMemo), "NewObject", "メモを追加(&M)", "メモ|メモを追加", 3},
    {DGM_ACTION(actNewClass), "NewObject", "クラスを追加(&C)", "クラス|クラスを追加", 6},
    {DGM_ACTION(actNewClassObject), "NewObject", "オブジェクトを追加(&O)", "オブジェクト|オブジェクトを追加", 19},
    {DGM_ACTION(actNewActivity), "NewObject", "アクション状態を追加(&Y)", "アクション状態|アクション状態を追加", 11},
    {DGM_ACTION(actNewDecision), "NewObject", "条件分岐を追加(&D)", "条件分岐|条件分岐を追加", 18},
    {DGM_ACTION(actNewStart), "NewObject", "開始を追加(&T)", "開始|開始を追加", 12},
    {DGM_ACTION(actNewEnd), "NewObject", "終了を追加(&E)", "終了|終了を追加", 13},
    {DGM_ACTION(actNewSyncBarV), "NewObject", "垂直同期バーを追加(&V)", "垂直同期バー|垂直同期バーを追加", 14},
    {DGM_ACTION(actNewSyncBarH), "NewObject", "水平同期バーを追加(&H)", "水平同期バー|水平同期バーを追加", 15},
    {DGM_ACTION(actNewSendSig), "NewObject", "シグナル送信を追加(&G)", "シグナル送信|シグナル送信を追加", 16},
    {DGM_ACTION(actNewRecvSig), "NewObject", "シグナル受信を追加(&R)", "シグナル受信|シグナル受信を追加", 17},
    {DGM_ACTION(actNewSwimlane), "NewObject", "スイムレーンを追加(&L)", "スイムレーン|スイムレーンを追加", 46},
    {DGM_ACTION(actNewPackage), "NewObject", "パッケージを追加(&P)", "パッケージ|パッケージを追加", 55},
    {DGM_ACTION(actDelete), "EditObject", "選択したオブジェクトを削除する", "削除|選択したオブジェクトを削除する", 4},
    {DGM_ACTION(actSelectAll), "EditObject", "全て選択", "全て選択|全てのオブジェクトを選択する", -1},
    {DGM_ACTION(actMoveMostFront), "EditObject", "選択したオブジェクトを最前面に移動する", "最前面に移動|選択したオブジェクトを最前面に移動する", 9},
    {DGM_ACTION(actMoveMostBack), "EditObject", "選択したオブジェクトを最背面に移動する", "最背面に移動|選択したオブジェクトを最背面に移動する", 10},
    {DGM_ACTION(actMoveFront), "EditObject", "選択したオブジェクトを前面に移動する", "前面に移動|選択したオブジェクトを前面に移動する", 7},
    {DGM_ACTION(actMoveBack), "EditObject", "選択したオブジェクトを背面に移動する", "背面に移動|選択したオブジェクトを背面に移動する", 8},
    {DGM_ACTION(actMovePositionTop), "EditObject", "上端揃え", "上端揃え|選択したオブジェクトの上端を揃える", 32},
    {DGM_ACTION(actMovePositionBottom), "EditObject", "下端揃え", "下端揃え|選択したオブジェクトの下端を揃える", 33},
    {DGM_ACTION(actMovePositionLeft), "EditObject", "左端揃え", "左端揃え|選択したオブジェクトの左端を揃える", 34},
    {DGM_ACTION(actMovePositionRight), "EditObject", "右端揃え", "右端揃え|選択したオブジェクトの右端を揃える", 35},
    {DGM_ACTION(actMovePositionHCenter), "EditObject", "横方向中央揃え", "横方向中央揃え|選択したオブジェクトを横方向に中央揃えする", 36},
    {DGM_ACTION(actMovePositionVCenter), "EditObject", "縦方向中央揃え", "縦方向中央揃え|選択したオブジェクトを縦方向に中央揃えする", 37},
    {DGM_ACTION(actMovePositionDivH), "EditObject", "横方向均等配置", "横方向均等配置|選択したオブジェクトを横方向に均等配置する", 38},
    {DGM_ACTION(actMovePositionDivV), "EditObject", "縦方向均等配置", "縦方向均等配置|選択したオブジェクトを縦方向に均等配置する", 39},
    {DGM_ACTION(actGridViewNone), "View", "グリッドを非表示", "グリッドを非表示|グリッドを非表示にする", 40},
    {DGM_ACTION(actGridViewSmall), "View", "グリッド（小）を表示", "グリッド（小）を表示|細かなグリッドを表示する", 41},
    {DGM_ACTION(actGridViewLarge), "View", "グリッド（大）を表示", "グリッド（大）を表示|少し大きなグリッドを表示する", 42},
    {DGM_ACTION(actGridAlignment), "View", "グリッド吸引", "グリッド吸引|オブジェクトの作成／移動時にグリッドに揃える", 43},
    {DGM_ACTION(actToolSetUseCaseDgm), "ToolSet", "ユースケース図", "ユースケース図用ツール|上部のツールバーの内容をユースケース図用のツールに変更します", -1},
    {DGM_ACTION(actToolSetClassDgm), "ToolSet", "クラス図", "クラス図用ツール|上部のツールバーの内容をクラス図用のツールに変更します", -1},
    {DGM_ACTION(actToolSetActivityDgm), "ToolSet", "アクティビティ図", "アクティビティ図用ツール|上部のツールバーの内容をアクティビティ図用のツールに変更します", -1},
    {DGM_ACTION(actToolSetAllObjects), "ToolSet", "全て", "全てのオブジェクトを使用|上部のツールバーの内容を全てのオブジェクトを使用可能にします", -1},
    {DGM_ACTION(actAddToDictionary), "AssociationDictionary", "ディクショナリに追加", "関連・ディクショナリに追加|選択したコネクタの関連情報を関連・ディクショナリに追加する", -1},
    {DGM_ACTION(actDeleteForDictionary), "AssociationDictionary", "ディクショナリから削除", "関連・ディクショナリから削除|選択したコネクタの関連情報を関連・ディクショナリから削除する", -1},
    {DGM_ACTION(actAutoCreateConenctor), "AssociationDictionary", "コネクタの自動生成", "コネクタの自動生成|選択したクラスと他のクラスとの間に関連・モデルがあればそれをコネクタとして自動登録する", -1},
};

#undef DGM_ACTION

// kCheck gives a button that can stay down, kPlain one that springs back; both are bound to an
// action. kGap and kGapWrap give separators, and kGapWrap also ends the row of the bar, so what
// follows starts on the next one.
enum DgmButtonKind { kCheck, kPlain, kGap, kGapWrap };

// A tool button bound to an action, or a gap of width 8.
struct DgmButtonRow {
  const char* name;
  // Looked up with FindAction, so it must match a name in kDgmActions letter for letter; the
  // compiler does not notice a wrong one, and the lookup then gives null. Gap rows hold null here,
  // which AddDgmButtons does not read.
  const char* action;
  DgmButtonKind kind;
};

// The top tool bar from left to right; the zoom list ends it.
const DgmButtonRow kTopButtons[] = {
    {"tbtSelectObject", "actNormalArrow", kCheck},
    {"tbtSelectRectObj", "actSelectRectObj", kCheck},
    {"tbtNewAssociation", "actNewAssociation", kCheck},
    {"tbtNewAssociationArrow", "actNewAssociationArrow", kCheck},
    {"tbtNewAssociationDash", "actNewAssociationDash", kCheck},
    {"tbtNewDependency", "actNewDependency", kCheck},
    {"tbtNewGeneralization", "actNewGeneralization", kCheck},
    {"tbtNewAggregation", "actNewAggregation", kCheck},
    {"tbtNewAggregationComposition", "actNewAggregationComposition", kCheck},
    {"tbtNewRealization", "actNewRealization", kCheck},
    {"tbtNewInnerClass", "actNewInnerClass", kPlain},
    {"ToolButton2", nullptr, kGap},
    {"tbtAddTextArea", "actNewTextArea", kCheck},
    {"tbtAddLine", "actNewLine", kCheck},
    {"ToolButton3", nullptr, kGapWrap},
    {"tbtAddActor", "actNewActor", kCheck},
    {"tbtAddActorBox", "actNewActorBox", kCheck},
    {"tbtAddService", "actNewService", kCheck},
    {"tbtAddMemo", "actNewMemo", kCheck},
    {"tbtAddClass", "actNewClass", kCheck},
    {"tbtAddClassObject", "actNewClassObject", kCheck},
    {"tbtAddActivity", "actNewActivity", kCheck},
    {"tbtAddDecision", "actNewDecision", kCheck},
    {"tbtAddStart", "actNewStart", kCheck},
    {"tbtAddEnd", "actNewEnd", kCheck},
    {"tbtAddSyncBarV", "actNewSyncBarV", kCheck},
    {"tbtAddSyncBarH", "actNewSyncBarH", kCheck},
    {"tbtAddSendSig", "actNewSendSig", kCheck},
    {"tbtAddRecvSig", "actNewRecvSig", kCheck},
    {"tbtAddSwimlane", "actNewSwimlane", kPlain},
    {"tbtAddPackage", "actNewPackage", kPlain},
    {"ToolButton13", nullptr, kGap},
    {"tbtLineTypeShortest", "actLineTypeShortest", kCheck},
    {"tbtLineTypeSmart", "actLineTypeSmart", kCheck},
    {"tbtLineTypeBreak", "actLineTypeBreak", kCheck},
    {"tbtLineTypeAbout", "actLineTypeAbout", kCheck},
    {"ToolButton25", nullptr, kGap},
};

// The left tool bar from top to bottom, one column.
const DgmButtonRow kLeftButtons[] = {
    {"ToolButton12", "actDelete", kPlain},
    {"ToolButton1", "actGridAlignment", kPlain},
    {"ToolButton14", "actMoveMostFront", kPlain},
    {"ToolButton15", "actMoveMostBack", kPlain},
    {"ToolButton16", "actMoveFront", kPlain},
    {"ToolButton17", "actMoveBack", kPlain},
    {"ToolButton18", "actMovePositionTop", kPlain},
    {"ToolButton7", "actMovePositionBottom", kPlain},
    {"ToolButton19", "actMovePositionLeft", kPlain},
    {"ToolButton20", "actMovePositionRight", kPlain},
    {"ToolButton21", "actMovePositionHCenter", kPlain},
    {"ToolButton22", "actMovePositionVCenter", kPlain},
    {"ToolButton23", "actMovePositionDivH", kPlain},
    {"ToolButton24", "actMovePositionDivV", kPlain},
};

// The whole choice of the zoom list: cmbZoom is a drop-down list without a text field, so no other
// value can be typed in. BuildToolBars adds the texts in this order and selects none of them.
const char* const kZoomItems[] = {"10%", "20%", "25%", "30%", "40%", "50%", "60%",
                                  "70%", "75%", "80%", "90%", "100%", "150%", "200%"};

// FillButtonLists copies this order into _runModeButtons, so a name's position is its index there.
// It differs from the order on the bar: tbtAddPackage is at index 16, right after tbtAddClass,
// though it is the last object button in kTopButtons. A button added to the bar is not in the list
// until it is named here too.
const char* const kRunModeButtonNames[] = {
    "tbtSelectObject",   "tbtSelectRectObj",       "tbtNewAssociation",       "tbtNewAssociationArrow",
    "tbtNewAssociationDash", "tbtNewDependency",  "tbtNewGeneralization",    "tbtNewAggregation",
    "tbtNewAggregationComposition", "tbtNewRealization", "tbtNewInnerClass", "tbtAddActor",
    "tbtAddActorBox",    "tbtAddService",          "tbtAddMemo",              "tbtAddClass",
    "tbtAddPackage",     "tbtAddClassObject",      "tbtAddActivity",          "tbtAddDecision",
    "tbtAddStart",       "tbtAddEnd",              "tbtAddSyncBarV",          "tbtAddSyncBarH",
    "tbtAddSendSig",     "tbtAddRecvSig",          "tbtAddTextArea",          "tbtAddSwimlane",
    "tbtAddLine"};

// A menu item owned by the form: bound to an action, captioned, or with
// neither a separator.
Menus::TMenuItem* AddDgmItem(Classes::TComponent* form, Menus::TMenuItem* parent, const char* name,
                             Actnlist::TAction* action, const char* caption = nullptr) {
  // The form owns the item and frees it with itself; parent only decides where it appears in the
  // menu.
  auto* item = new Menus::TMenuItem(form);
  // Component names must be unique within their owner, so items nobody looks up, such as repeated
  // separators, are passed an empty name and stay unnamed. The name itself must not be null, since
  // its first character is read.
  if (*name) item->SetName(name);
  if (action) item->SetAction(action);
  if (caption) item->SetCaption(caption);
  // The test is for null pointers, not for empty text: an item given any caption at all, even a
  // blank one, does not become a separator. A null action without a caption does, with no error.
  if (!action && !caption) item->SetCaption("-");
  parent->Add(item);
  // Returned so that a call can serve as the parent argument of the next one, which is how
  // BuildMenus nests its submenus.
  return item;
}

// Adds unnamed items in the order of the list. An action that is still null would show up as a
// separator line instead of a command, so BuildActions has to have run before any menu is filled.
void AddDgmItems(Classes::TComponent* form, Menus::TMenuItem* parent, std::initializer_list<Actnlist::TAction*> actions,
                 bool radio = false) {
  for (Actnlist::TAction* action : actions) AddDgmItem(form, parent, "", action)->SetRadioItem(radio);
}

// Turns the rows of a table into buttons on the bar. With column set, the buttons stand one below
// the other; without it, only a kGapWrap row breaks the line.
void AddDgmButtons(TfrmChildDgm* form, Comctrls::TToolBar* bar, const DgmButtonRow* rows, std::size_t count,
                   bool column) {
  for (std::size_t i = 0; i < count; ++i) {
    const DgmButtonRow& row = rows[i];
    // Owned by the form although it sits on the bar, so its name shares one namespace with the
    // actions, menus and other components of the window.
    auto* button = new Comctrls::TToolButton(form);
    button->SetName(row.name);
    if (row.kind == kGap || row.kind == kGapWrap) {
      button->SetStyle(Comctrls::tbsSeparator);
      button->SetWidth(8);
    } else {
      button->SetStyle(row.kind == kCheck ? Comctrls::tbsCheck : Comctrls::tbsButton);
      button->SetAction(form->FindAction(row.action));
    }
    // Wrap ends the row after this button. In a column each button but the last wraps: of the 14
    // left buttons, those at 0 to 12 do, and 13 does not, as 13 + 1 < 14 is false. That avoids an
    // empty row at the end.
    button->SetWrap(row.kind == kGapWrap || (column && i + 1 < count));
    // Parented last, so the button joins the bar with its style, width and wrap already settled.
    button->SetParent(bar);
  }
}

}  // namespace

// Has to be the first of the Build methods: the menus and tool bars take iglMain and the actions
// from here. BuildMenus comes next, because BuildToolBars attaches pumToolSet and BuildScreen
// attaches pumUMLScreen, and both pop-up menus are made there.
void TfrmChildDgm::BuildActions() {
  iglMain = new Imglist::TImageList(this);
  iglMain->SetName("iglMain");
  TUML::LoadToolImages(iglMain, TUML::ToolImagesFolder("diagram"));
  // Gets no pictures here. pumToolSet is given this list where the other menus use iglMain.
  iglDummy = new Imglist::TImageList(this);
  iglDummy->SetName("iglDummy");
  aclMain = new Actnlist::TActionList(this);
  aclMain->SetName("aclMain");
  aclMain->SetImages(iglMain);
  for (const DgmActionRow& row : kDgmActions) {
    // The form is the owner, which is what lets FindAction find the action by name later; aclMain
    // holds it as a list member.
    auto* action = TUML::NewAction(this, aclMain, row.name, row.caption, row.hint, row.image);
    action->SetCategory(row.category);
    this->*row.member = action;
  }
  // The connector form a new window starts with. It is also the first entry of _lineTypeButtons
  // and _lineKinds.
  actLineTypeShortest->SetChecked(true);
  // Ctrl+A belongs to the action, and actSelectAllUpdate enables that only while the screen has
  // the focus and is in normal mode. Delete gets no shortcut here, because umsScreenKeyDown runs
  // actDelete itself.
  actSelectAll->SetShortCut(Menus::ShortCut('A', Classes::TShiftState() << Classes::ssCtrl));
}

// Needs the actions, iglMain and pumToolSet to exist. Both bars are filled from tables, so buttons
// are added or moved there and not here.
void TfrmChildDgm::BuildToolBars() {
  tlbMain = new Comctrls::TToolBar(this);
  tlbMain->SetName("tlbMain");
  tlbMain->SetParent(this);
  tlbMain->SetBounds(0, 0, 804, 56);
  tlbMain->SetButtonWidth(28);
  tlbMain->SetCaption("tlbMain");
  tlbMain->SetEdgeBorders(Comctrls::TEdgeBorders() << Comctrls::ebLeft << Comctrls::ebTop << Comctrls::ebRight
                                                   << Comctrls::ebBottom);
  tlbMain->SetImages(iglMain);
  tlbMain->SetPopupMenu(pumToolSet);
  tlbMain->SetShowHint(true);
  AddDgmButtons(this, tlbMain, kTopButtons, std::size(kTopButtons), false);
  // Starts the window with the selection tool pressed. The button is looked up by name, so this
  // has to follow AddDgmButtons.
  ToolButton("tbtSelectObject")->SetDown(true);
  cmbZoom = new Stdctrls::TComboBox(this);
  cmbZoom->SetName("cmbZoom");
  cmbZoom->SetStyle(Stdctrls::csDropDownList);
  cmbZoom->SetBounds(0, 0, 59, 20);
  cmbZoom->SetHint("表示のズーム率|ダイアグラムの表示のズーム率を変更する");
  for (const char* item : kZoomItems) cmbZoom->GetItems()->Add(item);
  // Joins the bar after all the buttons, behind the closing gap ToolButton25, and so stands at the
  // end of the second row.
  cmbZoom->SetParent(tlbMain);
  // Turned on once the buttons and the zoom list are in place, so the fitted height counts them
  // all; the 56 set above is just a starting height.
  tlbMain->SetAutoSize(true);

  ToolBar1 = new Comctrls::TToolBar(this);
  ToolBar1->SetName("ToolBar1");
  ToolBar1->SetParent(this);
  ToolBar1->SetAlign(Controls::alLeft);
  ToolBar1->SetWidth(27);
  ToolBar1->SetCaption("ToolBar1");
  ToolBar1->SetEdgeBorders(Comctrls::TEdgeBorders() << Comctrls::ebLeft << Comctrls::ebTop << Comctrls::ebRight
                                                    << Comctrls::ebBottom);
  ToolBar1->SetImages(iglMain);
  ToolBar1->SetShowHint(true);
  // The same helper as for the top bar, here with column set, since the rows of kLeftButtons carry
  // no wraps of their own.
  AddDgmButtons(this, ToolBar1, kLeftButtons, std::size(kLeftButtons), true);
  ToolBar1->SetAutoSize(true);
}

// Menus hold the same action objects as the tool bars, so enabling, checking or renaming an action
// shows in every place at once. The item lists are written out separately, though, and an action
// has to be added to each menu that should offer it.
void TfrmChildDgm::BuildMenus() {
  mamTypeList = new Menus::TMainMenu(this);
  mamTypeList->SetName("mamTypeList");
  // Keeps VCL from handing out access keys by itself: the captions carry their own, such as the D
  // in (&D), and items without one stay without.
  mamTypeList->SetAutoHotkeys(Menus::maManual);
  mamTypeList->SetImages(iglMain);
  Menus::TMenuItem* top = mamTypeList->GetItems();
  Menus::TMenuItem* diagram = AddDgmItem(this, top, "mitUseCase", nullptr, "ダイアグラム操作(&D)");
  // VCL places top-level items by GroupIndex when a window's menu is merged into that of the main
  // form. Both top items of this menu carry 1, so they stay side by side.
  diagram->SetGroupIndex(1);
  AddDgmItems(this, AddDgmItem(this, diagram, "N28", nullptr, "コネクタの追加"),
              {actNormalArrow, actSelectRectObj, actNewAssociation, actNewAssociationArrow, actNewAssociationDash,
               actNewDependency, actNewGeneralization, actNewAggregation, actNewAggregationComposition,
               actNewRealization, actNewInnerClass});
  AddDgmItems(this, AddDgmItem(this, diagram, "N23", nullptr, "コネクタの形式"),
              {actLineTypeShortest, actLineTypeSmart, actLineTypeBreak, actLineTypeAbout});
  AddDgmItems(this, AddDgmItem(this, diagram, "N27", nullptr, "オブジェクトの追加"),
              {actNewTextArea, actNewLine, actNewActor, actNewActorBox, actNewService, actNewMemo, actNewClass,
               actNewClassObject, actNewActivity, actNewDecision, actNewStart, actNewEnd, actNewSyncBarV,
               actNewSyncBarH, actNewSendSig, actNewRecvSig, actNewSwimlane, actNewPackage});
  AddDgmItem(this, diagram, "", nullptr);
  AddDgmItems(this, diagram, {actDelete, actSelectAll});
  AddDgmItem(this, diagram, "", nullptr);
  Menus::TMenuItem* grid = AddDgmItem(this, diagram, "N50", nullptr, "グリッド");
  AddDgmItems(this, grid, {actGridViewNone, actGridViewLarge, actGridViewSmall});
  // A separate pass, as AddDgmItems takes no group and returns no items. It reaches exactly the
  // three grid items, since the submenu holds nothing else.
  for (int i = 0; i < grid->GetCount(); ++i) grid->GetItems(i)->SetGroupIndex(2);
  AddDgmItem(this, diagram, "", nullptr);
  // The closing true makes these radio items, so the current tool set is marked with a dot instead
  // of a tick. pumToolSet offers the same four actions in the same way.
  AddDgmItems(this, AddDgmItem(this, diagram, "N67", nullptr, "ツールバーの種類"),
              {actToolSetUseCaseDgm, actToolSetClassDgm, actToolSetActivityDgm, actToolSetAllObjects}, true);
  AddDgmItem(this, diagram, "", nullptr);
  // The frame's diagram option command, when the frame is there.
  auto* option = frmMain ? frmMain->FindAction("actEditDialogOption") : nullptr;
  // With the command found, the caption is left null so that the action's own text stays. Without
  // it, a fixed caption is passed, because an item with neither would turn into a separator; the
  // entry is then visible but has no command bound to it.
  AddDgmItem(this, diagram, "O2", option, option ? nullptr : "オプション設定(&O)...");

  Menus::TMenuItem* position = AddDgmItem(this, top, "N30", nullptr, "位置・アラインメント(&A)");
  position->SetGroupIndex(1);
  AddDgmItems(this, AddDgmItem(this, position, "N31", nullptr, "順序"),
              {actMoveMostFront, actMoveMostBack, actMoveFront, actMoveBack});
  AddDgmItems(this, AddDgmItem(this, position, "N40", nullptr, "位置揃え"),
              {actMovePositionTop, actMovePositionBottom, actMovePositionLeft, actMovePositionRight});
  AddDgmItems(this, AddDgmItem(this, position, "N13", nullptr, "中央揃え"),
              {actMovePositionHCenter, actMovePositionVCenter});
  AddDgmItems(this, AddDgmItem(this, position, "N14", nullptr, "均等配置"),
              {actMovePositionDivV, actMovePositionDivH});

  pumUMLScreen = new Menus::TPopupMenu(this);
  pumUMLScreen->SetName("pumUMLScreen");
  pumUMLScreen->SetAutoHotkeys(Menus::maManual);
  pumUMLScreen->SetImages(iglMain);
  Menus::TMenuItem* popup = pumUMLScreen->GetItems();
  // Repeats the eleven actions of the connector submenu N28. A new connector kind belongs in both
  // lists, as well as in kDgmActions, kTopButtons and kRunModeButtonNames.
  AddDgmItems(this, popup,
              {actNormalArrow, actSelectRectObj, actNewAssociation, actNewAssociationArrow, actNewAssociationDash,
               actNewDependency, actNewGeneralization, actNewAggregation, actNewAggregationComposition,
               actNewRealization, actNewInnerClass});
  AddDgmItem(this, popup, "N63", nullptr);
  mitAssociationDictionary = AddDgmItem(this, popup, "mitAssociationDictionary", nullptr, "関連・ディクショナリ");
  AddDgmItem(this, mitAssociationDictionary, "N59", actAddToDictionary);
  // Kept in a field, like its parent item, so that code outside this method can reach the submenu.
  mitAddToDicParentItem =
      AddDgmItem(this, mitAssociationDictionary, "mitAddToDicParentItem", nullptr, "指定のディクショナリに追加");
  // Having a child is what makes the parent open as a submenu. The caption passed is not null, so
  // AddDgmItem leaves this a normal item and does not draw a separator.
  AddDgmItem(this, mitAddToDicParentItem, "", nullptr, "");
  AddDgmItem(this, mitAssociationDictionary, "N60", actDeleteForDictionary);
  AddDgmItem(this, mitAssociationDictionary, "N62", nullptr);
  AddDgmItem(this, mitAssociationDictionary, "N61", actAutoCreateConenctor);

  pumToolSet = new Menus::TPopupMenu(this);
  pumToolSet->SetName("pumToolSet");
  pumToolSet->SetAutoHotkeys(Menus::maManual);
  pumToolSet->SetImages(iglDummy);
  Menus::TMenuItem* sets = AddDgmItem(this, pumToolSet->GetItems(), "N72", nullptr, "ツールバーの種類");
  sets->SetGroupIndex(1);
  AddDgmItems(this, sets, {actToolSetUseCaseDgm, actToolSetClassDgm, actToolSetActivityDgm, actToolSetAllObjects},
              true);
}

// Runs after BuildMenus, which makes the screen's pop-up menu, and before BindMiddlePoints, which
// sets handlers on umsScreen and so needs it to exist.
void TfrmChildDgm::BuildScreen() {
  umsScreen = new TZelUmlScreen(this);
  umsScreen->SetName("umsScreen");
  umsScreen->SetParent(this);
  // Takes the area the two tool bars leave free and follows the window when it is resized.
  umsScreen->SetAlign(Controls::alClient);
  umsScreen->SetCursor(Controls::crCross);
  umsScreen->SetScrollInterval(100);
  // Keeps the drawing area from shrinking to nothing in a very small window.
  umsScreen->GetConstraints()->SetMinWidth(32);
  umsScreen->GetConstraints()->SetMinHeight(32);
  umsScreen->SetPopupMenu(pumUMLScreen);
  // Lets the keyboard reach the screen. That matters beyond the Tab key, since the updates of
  // actDelete and actSelectAll disable those commands while the screen is not focused.
  umsScreen->SetTabStop(true);
  umsScreen->SetGridWidth(16);
  umsScreen->SetGridVisible(true);
  umsScreen->SetDPI(96);
}

// The window's own picture, shown on its tab: a page with two boxes and
// the line between them.
void TfrmChildDgm::BuildIcon() {
  Graphics::TBitmap picture;
  picture.SetSize(16, 16);
  Graphics::TCanvas* canvas = picture.GetCanvas();
  // Fuchsia is the mask colour: whatever still has it when AddMasked runs becomes transparent. No
  // visible part of the picture may use it.
  canvas->GetBrush()->SetColor(Graphics::clFuchsia);
  canvas->FillRect(TRect(0, 0, 16, 16));
  canvas->GetPen()->SetColor(Graphics::clGray);
  canvas->GetBrush()->SetColor(Graphics::clWhite);
  // Rectangle leaves out its right and bottom edge, so the page covers columns 1 to 14 and rows 0
  // to 15. Columns 0 and 15 keep the mask colour and turn transparent.
  canvas->Rectangle(1, 0, 15, 16);
  canvas->GetPen()->SetColor(Graphics::clNavy);
  canvas->GetBrush()->SetColor(Graphics::clSkyBlue);
  canvas->Rectangle(3, 2, 9, 6);
  canvas->Rectangle(7, 10, 13, 14);
  // The upper box ends at row 5 and the lower one begins at row 10. LineTo does not draw its end
  // point, so the line fills (6,6) to (9,9), exactly the gap between them.
  canvas->MoveTo(6, 6);
  canvas->LineTo(10, 10);
  // Serves just to turn the bitmap and its mask into an icon. It has no owner and lives on the
  // stack, so it is gone when the method returns.
  Imglist::TImageList pictures(nullptr);
  // The size is set before the picture is added, because an image list cuts what it receives by
  // its width and height, and changing them later empties it.
  pictures.SetWidth(16);
  pictures.SetHeight(16);
  pictures.AddMasked(&picture, Graphics::clFuchsia);
  // Two different methods share the name: the outer one belongs to the image list and writes
  // picture 0 into the icon object that the form's own GetIcon returns.
  pictures.GetIcon(0, GetIcon());
}

// Needs the buttons of BuildToolBars and is meant to run once per window: a second call would
// append every button again, while _lineKinds is simply assigned anew.
void TfrmChildDgm::FillButtonLists() {
  for (const char* name : kRunModeButtonNames) _runModeButtons.push_back(ToolButton(name));
  for (const char* name : {"tbtLineTypeShortest", "tbtLineTypeSmart", "tbtLineTypeBreak", "tbtLineTypeAbout"})
    _lineTypeButtons.push_back(ToolButton(name));
  // Runs parallel to _lineTypeButtons: index 2, for instance, is tbtLineTypeBreak there and
  // lkBreak here. A change to one order has to be made in the other.
  _lineKinds = {TUML::CDrawCnctLine::lkShortest, TUML::CDrawCnctLine::lkSmart, TUML::CDrawCnctLine::lkBreak,
                TUML::CDrawCnctLine::lkAbout};
}

// Searches the components the form owns. The result is null when the name is unknown, and also
// when it belongs to something else, such as the button tbtAddMemo, because the cast then fails.
Actnlist::TAction* TfrmChildDgm::FindAction(const AnsiString& name) const {
  return dynamic_cast<Actnlist::TAction*>(FindComponent(name));
}
