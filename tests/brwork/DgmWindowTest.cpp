// The diagram window and the document window base: activation and the
// notices of the updaters, the tab bar, loading, storing on close, the
// order of teardown, tool sets, and the form as designed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DgmWindowTestSupport.h"
#include "UnsavableFigure.h"
#include "drawing/shapes/DrawStart.h"
#include "tests/support/LogCapture.h"

namespace {

using dgmtest::Bytes;
using dgmtest::Dgm;
using dgmtest::ShownNewObjectTools;
using Lines = std::vector<std::string>;

// Drives diagram windows through their whole life against a small project of four diagrams, and
// checks what the screen, the tabs, the updaters and the document show at each stage. A test opens
// a window through the world object, acts on the window or its screen, and closes or deletes it.
// Closing writes the screen's objects back into the document, so several tests read the document
// afterwards or open the window again. Messages and recorder lines pile up in the world, which is
// why they are emptied before the step under test.
class DgmWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The project is opened before each test, and the lines this causes are dropped, so a test
    // hears just what its own windows do.
    w.Open(apptest::MakeProject("P", {&classDgm, &useCaseDgm, &activityDgm, &emptyDgm}));
    w.recorder.Lines.clear();
  }
  // The recorder's lines from now on.
  Lines Heard() {
    // Copied before the clearing, so each call gives the lines since the call before. A call whose
    // result is ignored serves to empty the recorder.
    Lines heard = w.recorder.Lines;
    w.recorder.Lines.clear();
    return heard;
  }

  const TUML::CPrjDataID classID = Dgm("Class", "CUmlClassDgm");
  const TUML::CPrjDataID useCaseID = Dgm("UseCase", "CUmlUseCaseDgm");
  const TUML::CPrjDataID activityID = Dgm("Activity", "CUmlActivityDgm");
  const TUML::CPrjDataID emptyID = Dgm("Empty", "CUmlClassDgm");
  // The "-" entry becomes the line L; A and B are start figures, not class boxes. On the screen
  // the order is A, B, L, and index 0 is the front.
  TUML::CUmlClassDgm classDgm = dgmtest::SmallDiagram<TUML::CUmlClassDgm>("Class", {"A", "B", "-"});
  TUML::CUmlUseCaseDgm useCaseDgm = dgmtest::SmallDiagram<TUML::CUmlUseCaseDgm>("UseCase", {"U"});
  TUML::CUmlActivityDgm activityDgm = dgmtest::SmallDiagram<TUML::CUmlActivityDgm>("Activity", {"S"});
  TUML::CUmlClassDgm emptyDgm = dgmtest::SmallDiagram<TUML::CUmlClassDgm>("Empty", {});
  // Declared last and so destroyed first, while the diagrams and IDs above still exist.
  dgmtest::CDgmWindowWorld w;
};

TEST_F(DgmWindow, OpensWithItsDiagramItsCaptionOnItsTabAndOneNotice) {
  TfrmChildDgm* window = w.Show(classID);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Bytes(window->GetCaption()), "P : Class");
  EXPECT_EQ(apptest::ScreenIDs(*window->umsScreen), (Lines{"A", "B", "L"}));
  EXPECT_EQ(window->umsScreen->Mediator != nullptr, true);
  EXPECT_EQ(w.Tabs(), (Lines{"P : Class"}));
  EXPECT_EQ(Heard(), (Lines{"OnActiveDgmWnd P/CUmlClassDgm/Class"}));
  EXPECT_EQ(window->GetScreen(), window->umsScreen);
  EXPECT_TRUE(w.messages.empty());
}

// Two windows: each activation selects the window's tab and tells every
// updater; the window that goes tells the others after its own updater
// left; a refused close loses the tab until the window is activated again.
TEST_F(DgmWindow, ActivationAndEndTellTheUpdatersAndKeepTheTabsInStep) {
  TfrmChildDgm* first = w.Show(classID);
  TfrmChildDgm* second = w.Show(useCaseID);
  EXPECT_EQ(w.Tabs(), (Lines{"P : Class", "P : UseCase"}));
  // The exact list also proves that opening the second window sends no further notice for the
  // first.
  EXPECT_EQ(Heard(), (Lines{"OnActiveDgmWnd P/CUmlClassDgm/Class", "OnActiveDgmWnd P/CUmlUseCaseDgm/UseCase"}));
  first->Show();
  EXPECT_EQ(w.frame->tmcMain->Tab->GetTabIndex(), 0);
  EXPECT_EQ(Heard(), (Lines{"OnActiveDgmWnd P/CUmlClassDgm/Class"}));
  EXPECT_EQ(w.tools.Journal.back(), "commit");

  // A figure that cannot be stored makes the close fail: the window stays,
  // without its tab, and gets it back at the end on its next activation.
  second->Show();
  // Put at index 0, the front, so that the later RemoveDrawObject(0) takes away this very figure
  // and lets the close succeed.
  second->umsScreen->AddDrawObject(new apptest::CUnsavable, 0);
  Heard();
  w.Close(second);
  EXPECT_EQ(w.messages, (Lines{"Save Error"}));
  // The same pointer is expected, so the refused close must keep the window itself and not replace
  // it by a new one.
  ASSERT_EQ(w.Window(useCaseID), second);
  EXPECT_EQ(w.Tabs(), (Lines{"P : Class"}));
  // The other window is activated in between, so that showing the second one again is a real
  // change of the active window.
  first->Show();
  second->Show();
  EXPECT_EQ(w.Tabs(), (Lines{"P : Class", "P : UseCase"}));
  EXPECT_EQ(w.frame->tmcMain->Tab->GetTabIndex(), 1);
  Heard();

  second->umsScreen->RemoveDrawObject(0);
  w.Close(second);
  EXPECT_EQ(w.Window(useCaseID), nullptr);
  EXPECT_EQ(w.Tabs(), (Lines{"P : Class"}));
  const Lines heard = Heard();
  // Counted rather than compared as a whole list, because the close may bring other lines with it,
  // such as one for the window that becomes active.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "OnDeactiveDgmWnd P/CUmlUseCaseDgm/UseCase"), 1) << heard.size();
}

TEST_F(DgmWindow, SetsTheSizeOfItsScreenAndAWindowWithoutOneRefuses) {
  TfrmChildDgm* window = w.Show(classID);
  EXPECT_TRUE(window->SetScreenSize(30000, 20000));
  // Here the right and bottom equal the width and height given, unlike a figure's Rect(), which
  // ends one unit earlier.
  EXPECT_EQ(window->umsScreen->GetVirtualRect(), TRect(0, 0, 30000, 20000));
  testsupport::LogCapture log;
  // The base class made directly has no screen, so each call that needs one must return false
  // instead of reaching through a null pointer.
  CDgmInfo plain(nullptr, classID);
  EXPECT_FALSE(plain.SetScreenSize(10, 10));
  EXPECT_TRUE(log.Has("スクリーンが存在しません"));
  TZelPropertyDataList list;
  TUML::CUmlClassModel model;
  EXPECT_FALSE(plain.GetSelectedPropertyList(list));
  EXPECT_FALSE(plain.GetSelectedClassModel(model));
}

// The property editor and the class info window read the one selected
// object: two selected give nothing, a line its own list, a figure that is
// no class box no model.
TEST_F(DgmWindow, TheSelectionOthersReadIsTheOneSelectedObject) {
  TfrmChildDgm* window = w.Show(classID);
  TZelUmlScreen* screen = window->umsScreen;
  TZelPropertyDataList list;
  TUML::CUmlClassModel model;
  // Nothing is selected yet, which must be refused just like the two objects selected next.
  EXPECT_FALSE(window->GetSelectedPropertyList(list));
  screen->SetSelectedList({screen->FindDrawObject("A"), screen->FindDrawObject("L")});
  EXPECT_FALSE(window->GetSelectedPropertyList(list));
  screen->SetSelected(screen->FindDrawObject("L"));
  ASSERT_TRUE(window->GetSelectedPropertyList(list));
  const zx::CXmlElement* id = list.FindPropDataElement("ObjectID");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(Bytes(zelstr::CZelStr(id->GetAttValue(L"Data"))), "L");
  screen->SetSelected(screen->FindDrawObject("A"));
  // A is a start figure, so there is one selected object but no class model to read from it.
  EXPECT_FALSE(window->GetSelectedClassModel(model));
}

TEST_F(DgmWindow, ClosingStoresTheScreenIntoTheDocumentWithoutTouchingItsModifiedFlag) {
  struct Case {
    TUML::CPrjDataID id;
    bool modified;
    Lines stored;
  };
  // N is added at the front, so it leads each stored list. The class diagram comes twice, with the
  // flag clear and set, to show that closing neither sets nor clears it.
  const Case cases[] = {
      {classID, false, {"N", "A", "B", "L"}},
      {classID, true, {"N", "A", "B", "L"}},
      {emptyID, false, {"N"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Bytes(c.id.GetDataName()) + (c.modified ? " modified" : ""));
    TfrmChildDgm* window = w.Show(c.id);
    w.Diagram(c.id).SetModified(c.modified);
    // The screen takes over the released pointer and deletes the figure when the window ends, so
    // nothing here may free it.
    auto* added = apptest::Figure<TUML::CDrawStart>("N").release();
    window->umsScreen->AddDrawObject(added, 0);
    window->umsScreen->SetSelected(added);
    // The selection goes before the screen is stored.
    std::vector<Lines> storedWhenDeselected;
    // Installed after SetSelected, or that selection would be recorded too and the size check
    // below would find two entries instead of one.
    window->umsScreen->OnChangeSelected = [&](System::TObject*, const TUML::CDrawObjectList&) {
      storedWhenDeselected.push_back(apptest::ObjectNames(w.Diagram(c.id)));
    };
    w.Close(window);
    EXPECT_EQ(w.Window(c.id), nullptr);
    ASSERT_EQ(storedWhenDeselected.size(), 1u);
    // When the selection goes, the document must still lack N: for the class diagram 3 names then
    // and 4 after the close, for the empty one 0 and then 1.
    EXPECT_EQ(storedWhenDeselected[0].size() + 1, c.stored.size());
    EXPECT_EQ(apptest::ObjectNames(w.Diagram(c.id)), c.stored);
    EXPECT_EQ(w.Diagram(c.id).IsModified(), c.modified);
    EXPECT_TRUE(w.messages.empty());
    // Opened again it shows what was stored.
    EXPECT_EQ(apptest::ScreenIDs(*w.Show(c.id)->umsScreen), c.stored);
    w.Close(w.Window(c.id));
    // Restores the document for the next case on the same diagram. It has to follow the close,
    // which would otherwise store N from the screen again.
    w.Diagram(c.id).GetUmlObjList().Delete("N");
  }
}

// Every object on the screen is moved away; reloaded, each stands where
// the document has it again.
TEST_F(DgmWindow, ReloadingReplacesEveryObjectByOneBuiltFromTheDocument) {
  TfrmChildDgm* window = w.Show(classID);
  std::vector<int> lefts;
  for (int i = 0; i < window->umsScreen->GetDrawObjectCount(); ++i) {
    TUML::CDrawObject* object = window->umsScreen->GetDrawObject(i);
    lefts.push_back(object->Left());
    // Moved and selected on the screen alone; the document keeps the old places, which is what the
    // reload must bring back.
    object->SetLeft(object->Left() + 777);
    object->Selected(true);
  }
  EXPECT_TRUE(window->LoadData(false));
  EXPECT_EQ(apptest::ScreenIDs(*window->umsScreen), (Lines{"A", "B", "L"}));
  for (int i = 0; i < window->umsScreen->GetDrawObjectCount(); ++i) {
    // Fetched anew by index, since the reload replaces the objects and earlier pointers would
    // dangle. The ID check above makes sure that index i still means the same object.
    EXPECT_EQ(window->umsScreen->GetDrawObject(i)->Left(), lefts[static_cast<std::size_t>(i)]) << i;
  }
}

// A figure that notes its end and whether its line still follows it
// through the window's mediator then.
class CNotedStart : public TUML::CDrawStart {
 public:
  CNotedStart(const char* id, Lines& log) : m_Log(log) { SetID(id); }
  // Runs before the base destructor, so the ID can still be read here.
  ~CNotedStart() override { m_Log.push_back(Bytes(ID())); }

 private:
  // Held by reference, so the log has to outlive the figure.
  Lines& m_Log;
};

TEST_F(DgmWindow, TheEndRemovesTheObjectsFrontMostFirstBeforeTheMediator) {
  // Declared outside the block because the figures write to it while the window is being deleted.
  Lines ended;
  {
    TfrmChildDgm* window = w.Show(emptyID);
    // Each figure goes in at index 0 and pushes the earlier ones back, so the one added last is
    // the front-most.
    for (const char* id : {"back", "middle", "front"}) window->umsScreen->AddDrawObject(new CNotedStart(id, ended), 0);
    auto line = apptest::Line("L", "front", "back");
    // Index 3 puts the line behind the three figures. It is a plain line that notes nothing, so
    // the log holds three names and not four.
    window->umsScreen->AddDrawObject(line.release(), 3);
    // Registers the line's relationship to its two figures, so that the teardown is tried with a
    // live mediator and not just with loose objects.
    g_UmlApp->AddRerationshipToMediator(window->umsScreen);
    // Deleted directly instead of closed, so the end has run in full by the next statement.
    delete window;
  }
  EXPECT_EQ(ended, (Lines{"front", "middle", "back"}));
  EXPECT_EQ(w.Tabs(), Lines{});
}

TEST_F(DgmWindow, ADiagramNotFoundLeavesAnEmptyWindowThatClosesWithoutTouchingTheDocument) {
  const TUML::CPrjDataID missing = Dgm("Missing", "CUmlClassDgm");
  // The application object opens no window for it; one made directly copes.
  EXPECT_EQ(w.Show(missing), nullptr);
  // Goes round the check that made Show return null, to reach the window's own handling of a
  // diagram it cannot find.
  auto* window = dynamic_cast<TfrmChildDgm*>(CreateChildDgm(Forms::Application, missing));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(w.Window(missing), window);
  EXPECT_EQ(w.messages, (Lines{"ダイアグラムデータの取得に失敗"}));
  EXPECT_EQ(Bytes(window->GetCaption()), "P : Missing");
  EXPECT_EQ(window->umsScreen->GetDrawObjectCount(), 0);
  EXPECT_EQ(w.Tabs(), (Lines{"P : Missing"}));
  // Emptied so that the last check speaks of the close alone.
  w.messages.clear();
  w.Close(window);
  EXPECT_EQ(w.Window(missing), nullptr);
  EXPECT_TRUE(w.messages.empty());
}

// A diagram whose object the factory cannot build: the window tells, shows
// what it could, and does not store it back; a later good load does.
TEST_F(DgmWindow, AFailedLoadIsToldAndTheWindowStoresNothingUntilALoadSucceeds) {
  TUML::CUmlObjectContainer& objects = w.Diagram(classID).GetUmlObjList();
  // Index 1 is B. Its type is changed in the document itself, so each load meets the unknown class
  // until the type is put back.
  auto& broken = dynamic_cast<TUML::CUmlData&>(objects.GetAt(1));
  const zx::CXmlElement* type = broken.GetPropertyDataList().FindPropDataElement("ObjectType");
  ASSERT_NE(type, nullptr);
  const_cast<zx::CXmlElement*>(type)->SetAttValue(L"Data", L"CDrawNothing");
  testsupport::LogCapture log;
  TfrmChildDgm* window = w.Show(classID);
  ASSERT_EQ(w.messages.size(), 2u);
  EXPECT_EQ(w.messages.back(), "Load Error");
  EXPECT_TRUE(log.Has("LoadUmlDgm Error (PrjName=P , DgmName=Class , DgmType=CUmlClassDgm)"));
  w.messages.clear();
  w.Close(window);
  EXPECT_EQ(w.Window(classID), nullptr);
  EXPECT_TRUE(w.messages.empty());
  // B could not be built for the screen, so storing the screen here would have lost it from the
  // document.
  EXPECT_EQ(apptest::ObjectNames(w.Diagram(classID)), (Lines{"A", "B", "L"}));

  // The second window fails to load in the same way; its messages are dropped, and the repaired
  // type then lets LoadData succeed in a window that had failed before.
  window = w.Show(classID);
  w.messages.clear();
  const_cast<zx::CXmlElement*>(type)->SetAttValue(L"Data", L"CDrawStart");
  EXPECT_TRUE(window->LoadData(false));
  // Takes away A, a change that reaches the document only if the good load has allowed storing
  // again: A, B, L becomes B, L.
  window->umsScreen->RemoveDrawObject(0);
  w.Close(window);
  EXPECT_TRUE(w.messages.empty());
  EXPECT_EQ(apptest::ObjectNames(w.Diagram(classID)), (Lines{"B", "L"}));
}

// The new-object tools shown, in tool-bar order, and the marked set.
struct ToolSetCase {
  // Given to SetToolSet by the first test below; the second does not read it, because there each
  // window picks its set by itself.
  const char* typeName;
  // Name of the one tool-set action that may be checked.
  const char* marked;
  int shown;
};

// Looks at all four tool-set actions, so comparing the result with a single name also proves that
// the other three are unmarked.
std::vector<std::string> MarkedToolSets(TfrmChildDgm* window) {
  std::vector<std::string> marked;
  for (Actnlist::TAction* action : {window->actToolSetUseCaseDgm, window->actToolSetClassDgm,
                                    window->actToolSetActivityDgm, window->actToolSetAllObjects})
    if (action->GetChecked()) marked.push_back(Bytes(action->GetName()));
  return marked;
}

TEST_F(DgmWindow, AToolSetShowsTheToolsOfItsDiagramTypeAndMarksItsActionAlone) {
  TfrmChildDgm* window = w.Show(classID);
  // The cases share one window, so each starts from the set before it. Going from 18 tools to 5
  // needs hiding as well as showing, and the repeated class row asks for the set already in force.
  const ToolSetCase cases[] = {
      {"CUmlUseCaseDgm", "actToolSetUseCaseDgm", 6},
      {"CUmlClassDgm", "actToolSetClassDgm", 5},
      {"CUmlActivityDgm", "actToolSetActivityDgm", 14},
      {"", "actToolSetAllObjects", 18},
      {"CUmlClassDgm", "actToolSetClassDgm", 5},
      {"CUmlClassDgm", "actToolSetClassDgm", 5},
      {"CUmlUseCaseDgm", "actToolSetUseCaseDgm", 6},
  };
  for (const ToolSetCase& c : cases) {
    SCOPED_TRACE(c.typeName);
    window->SetToolSet(c.typeName);
    EXPECT_EQ(ShownNewObjectTools(window).size(), static_cast<std::size_t>(c.shown));
    EXPECT_EQ(MarkedToolSets(window), (Lines{c.marked}));
  }
  window->SetToolSet("CUmlActivityDgm");
  // The counts alone would miss a wrong tool in the right number, so two sets are compared by
  // name. They share four tools: the switch to the second hides ten and shows the two actor tools.
  EXPECT_EQ(ShownNewObjectTools(window),
            (Lines{"tbtAddTextArea", "tbtAddLine", "tbtAddService", "tbtAddMemo", "tbtAddClassObject",
                   "tbtAddActivity", "tbtAddDecision", "tbtAddStart", "tbtAddEnd", "tbtAddSyncBarV",
                   "tbtAddSyncBarH", "tbtAddSendSig", "tbtAddRecvSig", "tbtAddSwimlane"}));
  window->SetToolSet("CUmlUseCaseDgm");
  EXPECT_EQ(ShownNewObjectTools(window), (Lines{"tbtAddTextArea", "tbtAddLine", "tbtAddActor", "tbtAddActorBox",
                                                "tbtAddService", "tbtAddMemo"}));
}

TEST_F(DgmWindow, EachWindowStartsWithTheToolSetOfItsType) {
  const std::pair<TUML::CPrjDataID, ToolSetCase> cases[] = {
      {useCaseID, {"", "actToolSetUseCaseDgm", 6}},
      {classID, {"", "actToolSetClassDgm", 5}},
      {activityID, {"", "actToolSetActivityDgm", 14}},
  };
  // The windows stay open side by side, so a later one is built while the earlier ones hold other
  // sets.
  for (const auto& [id, c] : cases) {
    TfrmChildDgm* window = w.Show(id);
    EXPECT_EQ(ShownNewObjectTools(window).size(), static_cast<std::size_t>(c.shown));
    EXPECT_EQ(MarkedToolSets(window), (Lines{c.marked}));
    // The tool-set menus mark the same entry.
    Menus::TMenuItem* popup = window->pumToolSet->GetItems()->GetItems(0);
    for (int i = 0; i < popup->GetCount(); ++i)
      EXPECT_EQ(popup->GetItems(i)->GetChecked(), Bytes(popup->GetItems(i)->GetAction()->GetName()) == c.marked);
  }
}

// Reads one level only; a submenu has to be passed in as the parent to get its own captions.
std::vector<std::string> ItemCaptions(Menus::TMenuItem* parent) {
  std::vector<std::string> out;
  for (int i = 0; i < parent->GetCount(); ++i) out.push_back(Bytes(parent->GetItems(i)->GetCaption()));
  return out;
}

TEST_F(DgmWindow, IsBuiltAsDesigned) {
  TfrmChildDgm* window = w.Show(classID);
  struct {
    const char* name;
    const char* category;
    const char* caption;
    const char* hint;
    int image;
  } const actions[] = {
      {"actNormalArrow", "RunMode", "オブジェクトの選択", "選択|オブジェクトの選択", 5},
      {"actNewInnerClass", "RunMode", "インナークラス関係を追加", "インナークラス関係|インナークラス関係を追加", 31},
      {"actLineTypeAbout", "LineType", "アバウトコネクタ", "アバウトコネクタ|追加するコネクタをアバウトコネクタにする", 51},
      {"actNewPackage", "NewObject", "パッケージを追加(&P)", "パッケージ|パッケージを追加", 55},
      {"actSelectAll", "EditObject", "全て選択", "全て選択|全てのオブジェクトを選択する", -1},
      {"actGridViewLarge", "View", "グリッド（大）を表示", "グリッド（大）を表示|少し大きなグリッドを表示する", 42},
      {"actToolSetAllObjects", "ToolSet", "全て", "全てのオブジェクトを使用|上部のツールバーの内容を全てのオブジェクトを使用可能にします", -1},
      {"actAutoCreateConenctor", "AssociationDictionary", "コネクタの自動生成", "コネクタの自動生成|選択したクラスと他のクラスとの間に関連・モデルがあればそれをコネクタとして自動登録する", -1},
  };
  for (const auto& a : actions) {
    SCOPED_TRACE(a.name);
    // Found by its name as text, so the name is part of the design and must stay exactly as
    // spelled here.
    Actnlist::TAction* action = window->FindAction(a.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(Bytes(action->GetCategory()), a.category);
    EXPECT_EQ(Bytes(action->GetCaption()), a.caption);
    EXPECT_EQ(Bytes(action->GetHint()), a.hint);
    EXPECT_EQ(action->GetImageIndex(), a.image);
  }
  // The totals catch an action, button or zoom step that was added or lost outside the sample
  // above.
  EXPECT_EQ(window->aclMain->GetActionCount(), 60);
  EXPECT_EQ(Bytes(Menus::ShortCutToText(window->actSelectAll->GetShortCut())), "Ctrl+A");
  EXPECT_EQ(window->tlbMain->GetButtonCount(), 37);
  EXPECT_EQ(window->ToolBar1->GetButtonCount(), 14);
  EXPECT_EQ(window->cmbZoom->GetItems()->GetCount(), 14);
  // Indexes count from zero, so this is the twelfth of the 14 zoom steps.
  EXPECT_EQ(Bytes(window->cmbZoom->GetItems()->GetStrings(11)), "100%");
  EXPECT_EQ(window->cmbZoom->GetParent(), window->tlbMain);
  Menus::TMenuItem* top = window->mamTypeList->GetItems();
  EXPECT_EQ(ItemCaptions(top), (Lines{"ダイアグラム操作(&D)", "位置・アラインメント(&A)"}));
  // Menu entries are reached by position, so inserting one ahead of the grid submenu, the eighth
  // entry, shifts this check.
  EXPECT_EQ(ItemCaptions(top->GetItems(0)->GetItems(7)),
            (Lines{"グリッドを非表示", "グリッド（大）を表示", "グリッド（小）を表示"}));
  EXPECT_EQ(ItemCaptions(top->GetItems(1)->GetItems(3)), (Lines{"縦方向均等配置", "横方向均等配置"}));
  // Taken from the end by the count, so this holds wherever other entries are added before it.
  EXPECT_EQ(Bytes(top->GetItems(0)->GetItems(top->GetItems(0)->GetCount() - 1)->GetCaption()),
            "オプション設定(&O)...");
  EXPECT_EQ(window->umsScreen->GetPopupMenu(), window->pumUMLScreen);
  EXPECT_EQ(window->tlbMain->GetPopupMenu(), window->pumToolSet);
  EXPECT_EQ(window->GetFormStyle(), Forms::fsMDIChild);
}

}  // namespace
