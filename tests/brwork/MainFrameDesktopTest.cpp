// The main window's desktop: its three layouts of the five tool windows,
// their show actions, the saved desktop, the tool-bar groups and class
// display switches, the automatic layout relays and the tab bar's look.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameWorld.h"
#include "app/core/AppSetting.h"
#include "tests/support/KeepPicture.h"
#include "ui/docking/FrmZelPageControl.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelPanel.h"
#include "ui/docking/ZelSplitter.h"
#include "ui/docking/ZelTagMdiController.h"
#include "ui/property/ZelPropertyEdit.h"

namespace {

using frametest::Bytes;
using frametest::Texts;

// Drives the main window through its named actions and compares the outcome with expected text,
// flags and stored settings. The fixture turns the dock sites into one line of text, so a whole
// desktop is checked by a single string comparison. Message boxes are answered by a script whose
// reply a test can change between two actions. Layout tests read the desktop line, while the
// tool-bar, class display and tab bar tests read action states and control visibility. Messages
// gather over a whole test, so a test that counts later ones clears them first.
const char* const kDesktopGroup = "デスクトップ管理";
const char* const kLayoutKey = "Default.フローティングウィンドウ.シリアライズデータ";

// The frame of the program with a user who answers the desktop question
// with Answer and every other message box with OK.
class FrameDesktop : public ::testing::Test {
 protected:
  // The callback reads Answer at the moment a box appears, not when the script is built, so a test
  // can give two saves different replies.
  FrameDesktop()
      : script([this](Vcl::TModalRequest& request) {
          // Requests of another kind get OK and leave no trace in messages, which therefore holds
          // message box text alone.
          if (request.Kind != Vcl::TModalRequest::mkMessage) return static_cast<int>(Controls::mrOk);
          messages.push_back(Bytes(request.Text));
          // The match is by button, not by text: a box gets Answer if it offers that button. With
          // Answer at mrYes, a notice that has just an OK button falls through to mrOk.
          for (int button : request.Buttons)
            if (button == Answer) return Answer;
          return static_cast<int>(Controls::mrOk);
        }) {}

  TfrmMain& frame() { return *w.frame; }
  bool Execute(const char* action) { return w.Execute(action); }
  Actnlist::TAction* Action(const char* name) { return w.Action(name); }

  // "<site>[ <window> | {<page>* <page>} ]" for the tab set and the three
  // panels, each panel with its size and a "+" while its splitter shows;
  // "*" marks a container's front page.
  std::string Arrangement() {
    // An emptied container frees itself once the events run.
    QCoreApplication::processEvents();
    std::string out = Clients(frame().ZelDockTabSetLeft, "tabs", 0, nullptr);
    out += " | " + Clients(frame().ZelPanelLeft, "left", frame().ZelPanelLeft->GetWidth(), frame().splLeft);
    out += " | " + Clients(frame().ZelPanelRight, "right", frame().ZelPanelRight->GetWidth(), frame().splRight);
    // The size is the one the splitter changes: width for the side panels, height for the bottom
    // one. A panel that holds nothing reads 1 in the expected texts, as in "bottom 1:".
    out += " | " + Clients(frame().ZelPanelBottom, "bottom", frame().ZelPanelBottom->GetHeight(), frame().splBottom);
    // Counts over the class's own list of container forms, not over the sites, so a container that
    // no site holds still shows up. The note is added just for a count above zero, and any such
    // note makes a comparison with the plain layout texts fail.
    int empty = 0;
    for (TfrmZelPageControl* form : TfrmZelPageControl::GetPageControlFormList())
      if (form->pc->GetPageCount() < 2) ++empty;
    if (empty) out += " | " + std::to_string(empty) + " containers under two pages";
    return out;
  }
  // Cuts a three-character prefix, which leaves for example "ClassView". The name must have at
  // least three characters, or substr throws.
  static std::string ToolName(Controls::TControl* control) { return Bytes(control->GetName()).substr(3); }
  // Writes one site in docking order. Size 200, a visible splitter and one container of two pages
  // give "left 200+: {ProjectView* ObjectView}".
  static std::string Clients(Controls::TWinControl* site, const char* name, int size, Controls::TControl* splitter) {
    std::string out = name;
    // Size 0 leaves out the size part, and it also keeps the null splitter passed for the tab set
    // from being used.
    if (size) out += " " + std::to_string(size) + (splitter->GetVisible() ? "+" : "");
    out += ":";
    for (int i = 0; i < site->GetDockClientCount(); ++i) {
      Controls::TControl* client = site->GetDockClients(i);
      // A container's pages go inside braces; another client is a tool window docked straight into
      // the site.
      if (auto* form = dynamic_cast<TfrmZelPageControl*>(client)) {
        out += " {";
        for (int p = 0; p < form->pc->GetDockClientCount(); ++p) {
          Controls::TControl* page = form->pc->GetDockClients(p);
          // The front page is found by comparing the sheet that holds this client with the active
          // sheet. A container without clients gives " {}", a form the restore test has to strip.
          out += (p ? " " : "") + ToolName(page) +
                 (form->pc->DockSheetOf(page) == form->pc->GetActivePage() ? "*" : "");
        }
        out += "}";
      } else {
        out += " " + ToolName(client);
      }
    }
    return out;
  }
  // From the bottom edge up: the status bar, the bottom panel, its splitter.
  void ExpectBottomStack() {
    // The edges must meet exactly: a panel at top 300 with height 200 needs a status bar at 500. A
    // gap or a swapped order of the stacked controls fails here.
    EXPECT_EQ(frame().ZelPanelBottom->GetTop() + frame().ZelPanelBottom->GetHeight(), frame().stbMain->GetTop());
    EXPECT_EQ(frame().splBottom->GetTop() + frame().splBottom->GetHeight(), frame().ZelPanelBottom->GetTop());
  }
  // A strip that shows is the width of its tabs; the left panel stands
  // right beside it, whatever it holds.
  void ExpectStripBesidePanel() {
    if (!frame().ZelDockTabSetLeft->GetVisible()) return;
    // With 24 for both, the panel begins where a strip standing at the left edge ends.
    EXPECT_EQ(24, frame().ZelDockTabSetLeft->GetWidth());
    EXPECT_EQ(24, frame().ZelPanelLeft->GetLeft());
  }
  // Reads through g_AppSetting, so a saved value is seen although no settings file has been
  // written.
  AnsiString Stored(const char* key) { return g_AppSetting->ValueStr(kDesktopGroup, key, -1); }
  void KeepFrame(const std::string& name) {
    // Queued resizes and repaints run first, so that the picture shows the finished layout.
    QCoreApplication::processEvents();
    testsupport::KeepPicture(frame().Widget()->grab().toImage(), "brwork-frame-desktop", name);
  }

  // The order of these members matters. The script's callback uses Answer and messages, so script
  // is built after them and destroyed before them; w is built first and goes last.
  frametest::CFrameWorld w;
  int Answer = Controls::mrYes;
  Texts messages;
  testsupport::TModalScript script;
};

// No window is a tab here, so the text starts with "tabs: |" and the strip is expected to be
// hidden. Four windows share two containers and ClassView is docked alone.
const char* const kLeftRight =
    "tabs: | left 200+: {ProjectView* ObjectView} ClassView | right 200+: {PropertyEditor* ClassInfo} | bottom 1:";
// Two windows become tabs and the other three share the left panel, two of them in a container
// with ClassInfo in front.
const char* const kLeftOnly =
    "tabs: ProjectView ObjectView | left 250+: PropertyEditor {ClassInfo* ClassView} | right 1: | bottom 1:";
// No braces: PropertyEditor and ClassInfo are docked straight into the bottom panel, without a
// container.
const char* const kBottomOnly =
    "tabs: ProjectView ObjectView ClassView | left 1: | right 1: | bottom 200+: PropertyEditor ClassInfo";

// Pairs an action with the text that Arrangement must give after it. One test compares arrangement
// by address, so it has to point at the named constants above and not at a copy of their text.
struct LayoutCase {
  const char* action;
  const char* arrangement;
};
// The tests loop over this table, so a new layout is covered by adding a row. The pair test grows
// with the square of it: three rows give nine pairs.
const LayoutCase kLayouts[] = {{"actDesktopLeftRight", kLeftRight},
                               {"actDesktopLeftOnly", kLeftOnly},
                               {"actDesktopBottomOnly", kBottomOnly}};

// No action is executed, so this fixes the starting desktop that other tests build on, such as the
// one for a failed restore.
TEST_F(FrameDesktop, FirstActivationLaysOutLeftOnly) {
  EXPECT_EQ(kLeftOnly, Arrangement());
  EXPECT_TRUE(frame().ZelDockTabSetLeft->GetVisible());
  ExpectStripBesidePanel();
}

// Every layout from every other, and again: the same arrangement, no
// container left behind.
TEST_F(FrameDesktop, EachLayoutFromEachOtherAndTwice) {
  // The frame is not rebuilt between pairs, so containers left behind by one pair would still be
  // counted in the next.
  for (const LayoutCase& from : kLayouts) {
    for (const LayoutCase& to : kLayouts) {
      SCOPED_TRACE(std::string(from.action) + " then " + to.action);
      ASSERT_TRUE(Execute(from.action));
      ASSERT_TRUE(Execute(to.action));
      EXPECT_EQ(to.arrangement, Arrangement());
      // Applying a layout to windows that already stand in it must neither nest them nor leave a
      // container over.
      ASSERT_TRUE(Execute(to.action));
      EXPECT_EQ(to.arrangement, Arrangement());
      // rfind from position 0 is a test for a prefix. kLeftRight starts with "tabs: |", so its
      // strip must be hidden; the other two name a window after "tabs:" and must show it.
      EXPECT_EQ(std::string(to.arrangement).rfind("tabs: |", 0) != 0, frame().ZelDockTabSetLeft->GetVisible());
      ExpectStripBesidePanel();
      // Compares pointers, which works because the table holds kBottomOnly itself. This is the one
      // layout in which the bottom panel holds windows and shows its splitter.
      if (to.arrangement == kBottomOnly) ExpectBottomStack();
    }
  }
  // Changing the layout must not ask or report anything, in any of the nine pairs.
  EXPECT_TRUE(messages.empty());
}

TEST_F(FrameDesktop, PicturesOfTheThreeLayouts) {
  // Nothing is compared with a stored picture; the test fails on its own account just when an
  // action does not run.
  for (const LayoutCase& layout : kLayouts) {
    ASSERT_TRUE(Execute(layout.action));
    KeepFrame(std::string(layout.action) + ".png");
  }
}

// A window on screen is parked floating and shown, a docked one floats
// out with its undocked size; both at the parked position.
TEST_F(FrameDesktop, ParkingFloatsAtTheParkedPositionAndShows) {
  Forms::TForm* floating = frame().ToolWindow(4);
  // The rectangle is given by its edges, so the window is 200 wide and 240 high. It is then
  // hidden, so parking has to move it and show it as well.
  floating->ManualFloat(TRect(100, 120, 300, 360));
  floating->Hide();
  Forms::TForm* docked = frame().ToolWindow(2);
  // Read while the window is still docked, so that the check below compares with the value from
  // before parking.
  const int undockWidth = docked->GetUndockWidth();
  for (Forms::TForm* window : {floating, docked}) {
    SCOPED_TRACE(ToolName(window));
    frame().FloatingWindow(window);
    EXPECT_TRUE(window->GetFloating());
    EXPECT_TRUE(window->GetVisible());
    // This position is far outside a usual screen: the window counts as visible, yet the user does
    // not see it.
    EXPECT_EQ(-32000, window->GetLeft());
    EXPECT_EQ(-32000, window->GetTop());
  }
  EXPECT_EQ(undockWidth, docked->GetWidth());
  // Parking is the state a layout starts from, so a layout must bring both windows back from there
  // into their usual places.
  ASSERT_TRUE(Execute("actDesktopLeftOnly"));
  EXPECT_EQ(kLeftOnly, Arrangement());
}

TEST_F(FrameDesktop, ShowActionsBringAPageToTheFrontAndOnlyShowAFloatingWindow) {
  ASSERT_TRUE(Execute("actDesktopLeftRight"));
  ASSERT_TRUE(Execute("actShowObjectView"));
  // Only the asterisk moves from ProjectView to ObjectView; order, sizes and the other container
  // stay as they were.
  EXPECT_EQ(
      "tabs: | left 200+: {ProjectView ObjectView*} ClassView | right 200+: {PropertyEditor* ClassInfo} | bottom 1:",
      Arrangement());
  Forms::TForm* classView = frame().ToolWindow(4);
  classView->ManualFloat(TRect(100, 120, 300, 360));
  classView->Hide();
  ASSERT_TRUE(Execute("actShowClassView"));
  EXPECT_TRUE(classView->GetVisible());
  EXPECT_TRUE(classView->GetFloating());
  // Still at the left edge it was floated to, so the show action neither docked nor parked it.
  EXPECT_EQ(100, classView->GetLeft());
  // A sender that is none of the five show actions does nothing.
  classView->Hide();
  // The handler is called directly, because the sender is what it must judge. First comes a real
  // action that shows no window, then no sender at all; the hidden window must stay hidden after
  // both.
  frame().ToolwindowShowExecute(Action("actDesktopSave"));
  frame().ToolwindowShowExecute(nullptr);
  EXPECT_FALSE(classView->GetVisible());
}

// No keeps the settings; Yes twice keeps the second; restore gives back
// the saved arrangement; nothing reaches the file.
TEST_F(FrameDesktop, SaveAsksAndRestoreGivesTheSavedArrangementBack) {
  ASSERT_TRUE(Execute("actDesktopLeftRight"));
  // Drops the entries made so far, so that the comparison below sees just what the save adds.
  w.tools.Journal.clear();
  ASSERT_TRUE(Execute("actDesktopSave"));
  EXPECT_EQ((Texts{"現在のウィンドウの配置を保存しますか？"}), messages);
  EXPECT_EQ("確認", Bytes(script.seen.back().Caption));
  // Saving makes the tool windows commit once and does nothing else to them.
  EXPECT_EQ((Texts{"commit"}), w.tools.Journal);
  const AnsiString leftRight = Stored(kLayoutKey);
  ASSERT_TRUE(Execute("actDesktopBottomOnly"));
  Answer = Controls::mrNo;
  ASSERT_TRUE(Execute("actDesktopSave"));
  // The bottom layout is on screen by now, so an unchanged value shows that No stored nothing.
  EXPECT_EQ(leftRight, Stored(kLayoutKey));
  Answer = Controls::mrYes;
  ASSERT_TRUE(Execute("actDesktopSave"));
  // The stored text must be the hex form of the desktop as it stands now, and the next check makes
  // sure that it replaced the first one.
  EXPECT_EQ(w.app.DockingLayoutToHex(), Stored(kLayoutKey));
  EXPECT_NE(leftRight, Stored(kLayoutKey));

  // Moves to an arrangement that was not saved. A restore that did nothing would leave ClassView
  // in the left panel and fail the check of the tabs.
  ASSERT_TRUE(Execute("actDesktopLeftOnly"));
  messages.clear();
  ASSERT_TRUE(Execute("actDesktopRestore"));
  EXPECT_TRUE(messages.empty());
  // The restored stream leaves emptied containers in the panels it cleared;
  // the five windows stand where they were saved.
  std::string restored = Arrangement();
  // Cuts the note on containers, which can follow the bottom part. If there is none, the inner
  // find gives npos and substr keeps the whole text.
  restored = restored.substr(0, restored.find(" | ", restored.find("bottom")));
  // Removes the three characters " {}" until none are left, so "left 1: {} |" becomes "left 1: |".
  for (size_t at; (at = restored.find(" {}")) != std::string::npos;) restored.erase(at, 3);
  // The tab part, up to the first bar, must match in full. The side panels are not compared.
  EXPECT_EQ("tabs: ProjectView ObjectView ClassView", restored.substr(0, restored.find(" | ")));
  EXPECT_NE(std::string::npos, restored.find("bottom 200+: PropertyEditor ClassInfo")) << restored;
  EXPECT_FALSE(std::filesystem::exists(w.folder.SettingFolder() + "application.xml"));
}

TEST_F(FrameDesktop, AnEmptyStoredLayoutShowsBothMessagesAndMovesNothing) {
  ASSERT_TRUE(Execute("actDesktopSave"));
  g_AppSetting->SetValueStrNoCheck("", kDesktopGroup, kLayoutKey, -1);
  messages.clear();
  ASSERT_TRUE(Execute("actDesktopRestore"));
  // An ASSERT, because the next lines index both entries and must not run with fewer.
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ("デスクトップ情報が壊れています。", messages[0]);
  EXPECT_NE(std::string::npos, messages[1].find("デスクトップの復元に失敗しました")) << messages[1];
  // The desktop is still that of the first activation, so a failed restore must not have cleared a
  // panel.
  EXPECT_EQ(kLeftOnly, Arrangement());
}

// The order must match the flags table of the switch test below, where index i of both stands for
// the same switch. A new name needs its flag at the same place.
const char* const kClassDisplay[] = {"actClassViewCtrlPackage", "actClassViewCtrlAttArea",
                                     "actClassViewCtrlAttType", "actClassViewCtrlMtdArea",
                                     "actClassViewCtrlMtdArg",  "actClassViewCtrlMtdRet"};

// Each switch hides its group's actions and separator and nothing else;
// two presses return to where it began.
TEST_F(FrameDesktop, ToolBarGroupsHideWithTheirSeparatorsAndKeepEnabledStates) {
  // The name must be that of a component of the tool bar, as the result is cast and used without a
  // check for null.
  const auto shown = [this](const char* name) {
    return static_cast<Controls::TControl*>(frame().tlbMain->FindComponent(name))->GetVisible();
  };
  // Taken before a group is hidden, to show later that hiding changed visibility and not the
  // enabled state.
  const bool arrangerEnabled = w.Enabled("actArranger");
  ASSERT_TRUE(Execute("actShowToolbarClassViewCtrl"));
  EXPECT_FALSE(Action("actShowToolbarClassViewCtrl")->GetChecked());
  for (const char* action : kClassDisplay) {
    EXPECT_FALSE(Action(action)->GetVisible()) << action;
    // Hidden but still checked: putting the buttons away must not switch off the display settings
    // they stand for.
    EXPECT_TRUE(Action(action)->GetChecked()) << action;
  }
  EXPECT_FALSE(shown("tlbClassViewCtrlSeparator"));
  EXPECT_FALSE(shown("tlbClassViewCtrlMtdRet"));
  EXPECT_TRUE(shown("tlbArrangerSeparator"));
  EXPECT_TRUE(Action("actArranger")->GetVisible());
  KeepFrame("class-display-group-hidden.png");

  ASSERT_TRUE(Execute("actShowToolbarArranger"));
  EXPECT_FALSE(Action("actArranger")->GetVisible());
  EXPECT_FALSE(Action("actArrangerSelected")->GetVisible());
  EXPECT_FALSE(shown("tlbArrangerSeparator"));
  EXPECT_FALSE(shown("tlbArrangerSelected"));
  EXPECT_EQ(arrangerEnabled, Action("actArranger")->GetEnabled());
  KeepFrame("both-groups-hidden.png");

  ASSERT_TRUE(Execute("actShowToolbarClassViewCtrl"));
  KeepFrame("arranger-group-hidden.png");
  ASSERT_TRUE(Execute("actShowToolbarArranger"));
  // This follows the fourth press, the second for each switch, so both groups must be back.
  for (const char* action : kClassDisplay) EXPECT_TRUE(Action(action)->GetVisible()) << action;
  EXPECT_TRUE(shown("tlbClassViewCtrlSeparator"));
  EXPECT_TRUE(shown("tlbArrangerSelected"));
  EXPECT_TRUE(Action("actShowToolbarArranger")->GetChecked());
  EXPECT_TRUE(messages.empty());
}

TEST_F(FrameDesktop, ClassDisplaySwitchesSetTheirOwnFlagOnlyAndRecordNothing) {
  // Pointers to members let one loop read six different flags of the same application object.
  bool TUML::CUmlApp::*const flags[] = {&TUML::CUmlApp::_viewCtrlPackage, &TUML::CUmlApp::_viewCtrlAttArea,
                                        &TUML::CUmlApp::_viewCtrlAttType, &TUML::CUmlApp::_viewCtrlMtdArea,
                                        &TUML::CUmlApp::_viewCtrlMtdArg,  &TUML::CUmlApp::_viewCtrlMtdRet};
  for (size_t i = 0; i < std::size(kClassDisplay); ++i) {
    SCOPED_TRACE(kClassDisplay[i]);
    ASSERT_TRUE(Execute(kClassDisplay[i]));
    for (size_t j = 0; j < std::size(flags); ++j) {
      // i != j is the expected value: with i = 2, index 2 must be false and the other five true. A
      // switch tied to the wrong flag fails twice, at its own index and at the other one.
      EXPECT_EQ(i != j, w.app.*flags[j]) << j;
      EXPECT_EQ(i != j, Action(kClassDisplay[j])->GetChecked()) << j;
    }
    // The second press also prepares the next round, which expects the other five flags to be
    // true.
    ASSERT_TRUE(Execute(kClassDisplay[i]));
    EXPECT_TRUE(w.app.*flags[i]);
  }
  EXPECT_FALSE(w.History().CanUndo());
}

// A document window whose diagram window actions are enabled as the real
// ones: arranging always, arranging the selection with two or more
// selected objects. Executing notes the action's name.
class CArrangingWindow : public apptest::CDocumentWindowDouble {
 public:
  // runs is kept by reference and must outlive the window. The relay test declares it before the
  // window and deletes the window in the same round.
  CArrangingWindow(Classes::TComponent* owner, const TUML::CPrjDataID& id, Texts& runs)
      : CDocumentWindowDouble(owner, id), m_Runs(runs) {
    // Both actions share one handler that takes the name from the sender, so an entry tells which
    // of them ran.
    for (Actnlist::TAction* action : {&m_Arranger, &m_Selected}) {
      action->OnExecute = [this](System::TObject* sender) {
        m_Runs.push_back(Bytes(static_cast<Actnlist::TAction*>(sender)->GetName()));
      };
    }
    m_Arranger.SetName("actArranger");
    m_Selected.SetName("actArrangerSelected");
    // The count is read when the action is updated, so a later change of Selected shows in the
    // enabled state only after another update. One selected object is not enough, two are.
    m_Selected.OnUpdate = [this](System::TObject*) { m_Selected.SetEnabled(Selected > 1); };
  }
  // The type is checked first, so a window that is no diagram gives null even for a known name.
  // The returned actions belong to the window and are gone once it is deleted.
  Actnlist::TAction* DiagramAction(const AnsiString& name) override {
    if (!IsDiagramType(PrjDataID().GetDataType())) return nullptr;
    if (name == "actArranger") return &m_Arranger;
    return name == "actArrangerSelected" ? &m_Selected : nullptr;
  }

  int Selected = 0;

 private:
  Texts& m_Runs;
  // Built without an owner, as these are members and are destroyed with the window.
  Actnlist::TAction m_Arranger{nullptr};
  Actnlist::TAction m_Selected{nullptr};
};

// One row gives the window in front, its number of selected objects and the two enabled states
// expected. The list windows claim two selected objects, so it must be their type that disables
// the actions.
struct RelayCase {
  const char* name;
  const char* type;  // empty: no window
  int selected;
  bool arranger;
  bool selection;
};

TEST_F(FrameDesktop, LayoutButtonsRelayToTheActiveDiagramWindow) {
  const RelayCase cases[] = {
      {"no window", "", 0, false, false},
      {"class dictionary", "CUmlClassDictionary", 2, false, false},
      {"type list", "CUmlAttTypeList", 2, false, false},
      {"nothing selected", "ClassDgm", 0, true, false},
      {"one selected", "ClassDgm", 1, true, false},
      {"two selected", "UseCaseDgm", 2, true, true},
  };
  for (const RelayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Texts runs;
    CArrangingWindow* window = nullptr;
    if (*c.type) {
      window = new CArrangingWindow(w.frame, TUML::CPrjDataID("P", "D", c.type), runs);
      window->Selected = c.selected;
      window->Show();
      QCoreApplication::processEvents();
      // The relay goes to the active window, so the case is worthless unless the new one has
      // become active.
      ASSERT_EQ(window, frame().ActiveMDIChild());
    }
    EXPECT_EQ(c.arranger, w.Enabled("actArranger"));
    EXPECT_EQ(c.selection, w.Enabled("actArrangerSelected"));
    // The results are not checked, because runs shows what got through, in the disabled cases too.
    Execute("actArranger");
    Execute("actArrangerSelected");
    Texts expected;
    if (c.arranger) expected.push_back("actArranger");
    if (c.selection) expected.push_back("actArrangerSelected");
    EXPECT_EQ(expected, runs);
    // The selection of the moment decides, not the last refresh.
    if (window) {
      runs.clear();
      // Turns 0 into 2 and 2 into 0, while 1 stays 1. The test asks for no update in between, so
      // the enabled state may still be that of the old count.
      window->Selected = 2 - c.selected;
      Execute("actArrangerSelected");
      // "nothing selected" now has two objects and must run; "two selected" now has none and must
      // not. c.arranger keeps the list windows out, as it is true for diagram rows alone.
      EXPECT_EQ(c.arranger && window->Selected > 1, !runs.empty());
      delete window;
    }
  }
}

TEST_F(FrameDesktop, TabBarOffersTheOtherStyleAndHidesWithItsCheckMark) {
  // The action decides its visibility when it is updated, so it is updated before it is read.
  const auto offered = [this](const char* action) {
    Action(action)->Update();
    return Action(action)->GetVisible();
  };
  for (const char* name : {"Types", "Classes", "Relations"}) {
    auto* window = new apptest::CDocumentWindowDouble(w.frame, TUML::CPrjDataID("P", name, "CUmlClassDictionary"));
    window->SetCaption(name);
    window->SetIcon(frame().GetIcon());
    window->Show();
    // As the document windows do on their first activation.
    frame().tmcMain->AddTab(name, window);
  }
  QCoreApplication::processEvents();
  KeepFrame("tab-bar-tabs.png");
  EXPECT_TRUE(offered("actChangeTMCStyleFlatButton"));
  EXPECT_FALSE(offered("actChangeTMCStyleTab"));
  // Not offered: does nothing.
  ASSERT_TRUE(Execute("actChangeTMCStyleTab"));
  // Execute reports true even for the action that is not offered, so the style itself has to show
  // that nothing changed.
  EXPECT_EQ(tsTabs, frame().TabBarStyle());
  ASSERT_TRUE(Execute("actChangeTMCStyleFlatButton"));
  EXPECT_EQ(tsFlatButtons, frame().TabBarStyle());
  EXPECT_FALSE(offered("actChangeTMCStyleFlatButton"));
  EXPECT_TRUE(offered("actChangeTMCStyleTab"));
  KeepFrame("tab-bar-flat-buttons.png");

  ASSERT_TRUE(Execute("actChangeTMCVisible"));
  EXPECT_FALSE(frame().IsTabBarVisible());
  EXPECT_FALSE(Action("actChangeTMCVisible")->GetChecked());
  EXPECT_FALSE(w.History().CanUndo());
  ASSERT_TRUE(Execute("actChangeTMCVisible"));
  EXPECT_TRUE(frame().IsTabBarVisible());
  EXPECT_TRUE(Action("actChangeTMCVisible")->GetChecked());
  // The tabs outlive hiding and showing the bar; the windows are not added again.
  EXPECT_EQ(3, frame().tmcMain->TabCount());
  for (const char* action : {"actCtrlTab", "actCtrlShiftTab"}) EXPECT_FALSE(w.Enabled(action)) << action;
  EXPECT_TRUE(messages.empty());
}

// The desktop a user would save after working with every part of it,
// written as shut-down writes the settings, for a look at the file.
TEST_F(FrameDesktop, DesktopSaveWritesTheSettingsToTheNamedFile) {
  const char* out = std::getenv("ZEL_DESKTOP_OUT");
  // With the variable unset or empty the test is skipped, so an ordinary run writes no file.
  if (!out || !*out) GTEST_SKIP() << "ZEL_DESKTOP_OUT names no file";
  ASSERT_TRUE(Execute("actDesktopBottomOnly"));
  ASSERT_TRUE(Execute("actDesktopLeftRight"));
  // Columns 1 to 6 get the widths 31 to 36, all different, so a mix-up of columns can be seen in
  // the file.
  for (int col = 1; col <= 6; ++col) w.tools.preMain->SetColWidths(col, 30 + col);
  ASSERT_TRUE(Execute("actChangeTMCStyleFlatButton"));
  ASSERT_TRUE(Execute("actChangeTMCVisible"));
  ASSERT_TRUE(Execute("actShowToolbarClassViewCtrl"));
  QCoreApplication::processEvents();
  Answer = Controls::mrYes;
  ASSERT_TRUE(Execute("actDesktopSave"));
  // The save action changes just the settings in memory, so the file has to be written here.
  ASSERT_TRUE(g_AppSetting->SaveToFile(out));
}

}  // namespace
