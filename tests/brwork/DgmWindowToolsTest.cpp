// The diagram window's tools and view settings through real input: tool
// buttons, the window's menu in the main window's bar, the screen's pop-up
// menu, gestures on the screen and the wheel; the run mode and the check
// marks follow each other, view settings reach the screen and the stored
// diagram, and a diagram opens with the view it stored.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <functional>
#include <string>
#include <vector>

#include "DgmWindowInput.h"
#include "DgmWindowTestSupport.h"
#include "ExtCtrls.h"
#include "ImgList.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/MouseInput.h"
#include "ui/docking/ZelTreeListView.h"

namespace {

using dgmtest::Bytes;
using dgmtest::CheckedOf;
using dgmtest::CtrlWheel;
using dgmtest::Dgm;
using dgmtest::PickFromMenu;
using dgmtest::PickFromScreenMenu;
using dgmtest::PressToolButton;
using dgmtest::ScreenCanvas;
using Lines = std::vector<std::string>;
using Mode = TUML::CUmlScreenModel::RunModeType;

// The run-mode tools by name, as their actions and buttons show them.
Lines CheckedTools(TfrmChildDgm* window) {
  Lines checked;
  for (int i = 0; i < window->tlbMain->GetButtonCount(); ++i) {
    auto* action = dynamic_cast<Actnlist::TAction*>(window->tlbMain->GetButtons(i)->GetAction());
    if (action && (action->GetCategory() == "RunMode" || action->GetCategory() == "NewObject") && action->GetChecked())
      checked.push_back(Bytes(action->GetName()));
  }
  return checked;
}

Lines DownTools(TfrmChildDgm* window) {
  Lines down;
  for (int i = 0; i < window->tlbMain->GetButtonCount(); ++i) {
    Comctrls::TToolButton* button = window->tlbMain->GetButtons(i);
    auto* action = dynamic_cast<Actnlist::TAction*>(button->GetAction());
    if (action && (action->GetCategory() == "RunMode" || action->GetCategory() == "NewObject") && button->GetDown())
      down.push_back(Bytes(button->GetName()));
  }
  return down;
}

class DgmWindowTools : public ::testing::Test {
 protected:
  void SetUp() override { w.Open(apptest::MakeProject("P", {&classDgm})); }
  // Opens the window and counts the screen's run-mode events from then on.
  TfrmChildDgm* Open() {
    TfrmChildDgm* window = w.Show(classID);
    // Unmarked, so that a view setting marking it would show.
    w.app.SetProjectDataModified(classID, false);
    const Classes::TNotifyEvent inner = window->umsScreen->OnChangeRunMode;
    window->umsScreen->OnChangeRunMode = [this, inner](System::TObject* sender) {
      ++runModeEvents;
      inner(sender);
    };
    return window;
  }
  TUML::CUmlDgmBase& Stored() { return w.Diagram(classID); }

  const TUML::CPrjDataID classID = Dgm("Class", "CUmlClassDgm");
  TUML::CUmlClassDgm classDgm = dgmtest::SmallDiagram<TUML::CUmlClassDgm>("Class", {"A", "B", "-"});
  dgmtest::CDgmWindowWorld w;
  int runModeEvents = 0;
};

// Each step from the state the one before left: the run mode, how many
// run-mode events the screen fired, the checked tools and the pressed buttons.
TEST_F(DgmWindowTools, TheRunModeAndTheCheckMarksFollowEachOther) {
  Stored().SetCnctLineKind(1);
  TfrmChildDgm* window = Open();
  QWidget* canvas = ScreenCanvas(window);
  const QPoint empty(400, 300);
  struct Step {
    const char* event;
    std::function<void()> run;
    Mode mode;
    int events;
    Lines checked;
    Lines down;
  };
  const Step steps[] = {
      {"opened", [] {}, Mode::rmNormal, 0, {"actNormalArrow"}, {"tbtSelectObject"}},
      {"select tool in mode 0", [&] { PressToolButton(window, "tbtSelectObject"); }, Mode::rmNormal, 0,
       {"actNormalArrow"}, {"tbtSelectObject"}},
      {"connector button", [&] { PressToolButton(window, "tbtNewAssociation"); }, Mode::rmCnct, 1,
       {"actNewAssociation"}, {"tbtNewAssociation"}},
      {"another connector from the menu", [&] { PickFromMenu(window, window->actNewDependency); }, Mode::rmCnct, 0,
       {"actNewDependency"}, {"tbtNewDependency"}},
      {"a connector from the screen's menu", [&] { PickFromScreenMenu(window, window->actNewGeneralization); },
       Mode::rmCnct, 0, {"actNewGeneralization"}, {"tbtNewGeneralization"}},
      {"new-object button", [&] { PressToolButton(window, "tbtAddClass"); }, Mode::rmRectPos, 1, {"actNewClass"},
       {"tbtAddClass"}},
      {"the same again, afresh", [&] { PressToolButton(window, "tbtAddClass"); }, Mode::rmRectPos, 1, {"actNewClass"},
       {"tbtAddClass"}},
      {"a line from the menu", [&] { PickFromMenu(window, window->actNewLine); }, Mode::rmRectPos, 1,
       {"actNewLine"}, {"tbtAddLine"}},
      {"right press while picking", [&] { testsupport::Press(canvas, empty, Qt::RightButton); }, Mode::rmNormal, 1,
       {"actNormalArrow"}, {"tbtSelectObject"}},
      {"rectangle tool", [&] { PressToolButton(window, "tbtSelectRectObj"); }, Mode::rmSelectRectObj, 1,
       {"actSelectRectObj"}, {"tbtSelectRectObj"}},
      {"click in mode 3", [&] { testsupport::Click(canvas, empty); }, Mode::rmNormal, 1, {"actNormalArrow"},
       {"tbtSelectObject"}},
      {"press on empty canvas and drag",
       [&] {
         testsupport::Press(canvas, empty);
         testsupport::Move(canvas, empty + QPoint(40, 30), Qt::LeftButton);
       },
       Mode::rmSelectRectObj, 1, {"actSelectRectObj"}, {"tbtSelectRectObj"}},
      {"released", [&] { testsupport::Release(canvas, empty + QPoint(40, 30)); }, Mode::rmNormal, 1,
       {"actNormalArrow"}, {"tbtSelectObject"}},
      {"a new object from the popup, then select from the popup",
       [&] {
         PickFromMenu(window, window->actNewMemo);
         PickFromScreenMenu(window, window->actNormalArrow);
       },
       Mode::rmNormal, 2, {"actNormalArrow"}, {"tbtSelectObject"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.event);
    runModeEvents = 0;
    step.run();
    EXPECT_EQ(static_cast<int>(window->umsScreen->GetRunMode()), static_cast<int>(step.mode));
    EXPECT_EQ(runModeEvents, step.events);
    EXPECT_EQ(CheckedTools(window), step.checked);
    EXPECT_EQ(DownTools(window), step.down);
  }
  EXPECT_EQ(window->umsScreen->GetSelectLocationKind(), TUML::CUmlScreenModel::slkRect);
  PressToolButton(window, "tbtAddLine");
  EXPECT_EQ(window->umsScreen->GetSelectLocationKind(), TUML::CUmlScreenModel::slkLine);
  // Nothing of it is an edit.
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 0);
  EXPECT_FALSE(Stored().IsModified());
  EXPECT_TRUE(w.messages.empty());
}

// The line type decides how connectors connect: a connector tool under
// About connects with free ends, and switching the type switches a
// connecting screen; a selecting screen stays as it is.
TEST_F(DgmWindowTools, LineTypesSwitchConnectingScreensAndAreStored) {
  TfrmChildDgm* window = Open();
  struct Step {
    const char* button;
    Mode mode;
    Lines checked;
    int stored;
  };
  const Step steps[] = {
      {"tbtLineTypeAbout", Mode::rmNormal, {"actLineTypeAbout"}, 3},
      {"tbtNewRealization", Mode::rmFreeCnct, {"actLineTypeAbout"}, 3},
      {"tbtLineTypeSmart", Mode::rmCnct, {"actLineTypeSmart"}, 1},
      {"tbtLineTypeAbout", Mode::rmFreeCnct, {"actLineTypeAbout"}, 3},
      {"tbtLineTypeAbout", Mode::rmFreeCnct, {"actLineTypeAbout"}, 3},
      {"tbtLineTypeBreak", Mode::rmCnct, {"actLineTypeBreak"}, 2},
      {"tbtSelectObject", Mode::rmNormal, {"actLineTypeBreak"}, 2},
      {"tbtLineTypeShortest", Mode::rmNormal, {"actLineTypeShortest"}, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    PressToolButton(window, step.button);
    EXPECT_EQ(static_cast<int>(window->umsScreen->GetRunMode()), static_cast<int>(step.mode));
    EXPECT_EQ(CheckedOf({window->actLineTypeShortest, window->actLineTypeSmart, window->actLineTypeBreak,
                         window->actLineTypeAbout}),
              step.checked);
    EXPECT_EQ(Stored().GetCnctLineKind(), step.stored);
    TUML::CDrawCnctLine::LineKindType kind;
    ASSERT_TRUE(window->CheckedLineKind(kind));
    EXPECT_EQ(static_cast<int>(kind), step.stored);
  }
  EXPECT_EQ(window->CheckedConnector(), nullptr);
  PressToolButton(window, "tbtNewAggregationComposition");
  EXPECT_EQ(window->CheckedConnector(), window->actNewAggregationComposition);
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 0);
  EXPECT_FALSE(Stored().IsModified());
}

// With the window gone from the main window, the run-mode command finds
// no screen: its message, then the window's; the check goes back to the
// tool of the mode the screen kept.
TEST_F(DgmWindowTools, AFailedRunModeChangeTellsTwiceAndKeepsTheMode) {
  TfrmChildDgm* window = Open();
  delete w.frame;
  w.frame = nullptr;
  window->Show();
  PressToolButton(window, "tbtNewAssociation");
  EXPECT_EQ(w.messages, (Lines{"UMLスクリーンの実行モードの設定に失敗", "コマンドの実行に失敗しました"}));
  EXPECT_EQ(window->umsScreen->GetRunMode(), Mode::rmNormal);
  EXPECT_EQ(CheckedTools(window), Lines{"actNormalArrow"});
  delete window;
}

TEST_F(DgmWindowTools, TheWheelWithCtrlStepsAlongTheZoomList) {
  struct Case {
    int stored;
    std::vector<int> deltas;
    const char* item;  // "" for none
    int zoom;          // the screen's and the stored one
  };
  const Case cases[] = {
      {100, {120}, "150%", 150},
      {100, {-120}, "90%", 90},
      {200, {120}, "200%", 200},
      {10, {-120}, "10%", 10},
      {100, {240}, "200%", 200},
      {100, {-240}, "80%", 80},
      // Fine wheels: half notches add up.
      {100, {60}, "100%", 100},
      {100, {60, 60}, "150%", 150},
      // From a zoom that is no item, to the nearest item the way turned.
      {120, {120}, "150%", 150},
      {120, {-120}, "100%", 100},
      {120, {-240}, "90%", 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " by " + std::to_string(c.deltas.front()) + " x" +
                 std::to_string(c.deltas.size()));
    Stored().SetZoom(c.stored);
    TfrmChildDgm* window = Open();
    for (int delta : c.deltas) CtrlWheel(window, delta);
    const int index = window->cmbZoom->GetItemIndex();
    EXPECT_EQ(index < 0 ? std::string() : Bytes(window->cmbZoom->GetItems()->GetStrings(index)), c.item);
    EXPECT_EQ(window->umsScreen->GetZoom(), c.zoom);
    EXPECT_EQ(Stored().GetZoom(), c.zoom);
    w.Close(window);
  }
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 0);
  EXPECT_FALSE(Stored().IsModified());
  EXPECT_TRUE(w.messages.empty());
}

// Grids chosen from the menu: exactly one checked, the screen's grid and
// the stored size follow; hidden, the grid keeps its width. Snap stays on
// with the grid hidden, but nothing snaps until a grid shows again.
TEST_F(DgmWindowTools, GridsAndSnapFromTheMenuAndTheButton) {
  Stored().SetGridFitFlag(false);
  TfrmChildDgm* window = Open();
  struct Step {
    Actnlist::TAction* TfrmChildDgm::*action;
    bool visible;
    int width;
    int stored;
  };
  const Step steps[] = {
      {&TfrmChildDgm::actGridViewLarge, true, 32, 2}, {&TfrmChildDgm::actGridViewNone, false, 32, 0},
      {&TfrmChildDgm::actGridViewSmall, true, 16, 1}, {&TfrmChildDgm::actGridViewSmall, true, 16, 1},
      {&TfrmChildDgm::actGridViewNone, false, 16, 0},
  };
  for (const Step& step : steps) {
    Actnlist::TAction* action = window->*step.action;
    SCOPED_TRACE(Bytes(action->GetName()));
    PickFromMenu(window, action);
    EXPECT_EQ(CheckedOf({window->actGridViewNone, window->actGridViewSmall, window->actGridViewLarge}),
              Lines{Bytes(action->GetName())});
    EXPECT_EQ(window->umsScreen->GetGridVisible(), step.visible);
    EXPECT_EQ(window->umsScreen->GetGridWidth(), step.width);
    EXPECT_EQ(Stored().GetGridSize(), step.stored);
  }
  // Snap, with the grid hidden.
  PressToolButton(window, "ToolButton1");
  EXPECT_TRUE(window->actGridAlignment->GetChecked());
  EXPECT_TRUE(window->umsScreen->GetGridAlignment());
  EXPECT_TRUE(Stored().GetGridFitFlag());
  EXPECT_FALSE(window->umsScreen->IsGridAlignment(false));
  PickFromMenu(window, window->actGridViewLarge);
  EXPECT_TRUE(window->umsScreen->IsGridAlignment(false));
  PressToolButton(window, "ToolButton1");
  EXPECT_FALSE(window->actGridAlignment->GetChecked());
  EXPECT_FALSE(window->umsScreen->GetGridAlignment());
  EXPECT_FALSE(Stored().GetGridFitFlag());
  EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 0);
  EXPECT_FALSE(Stored().IsModified());
  EXPECT_TRUE(w.messages.empty());
}

// Pictures of the window at 50, 100 and 200% with each grid, zoomed by the
// wheel and the grids chosen from the menu, for a person to look at.
TEST_F(DgmWindowTools, PicturesAtThreeZoomsWithEachGrid) {
  TfrmChildDgm* window = Open();
  const std::pair<int, const char*> zooms[] = {{-6, "50"}, {6, "100"}, {2, "200"}};
  const std::pair<Actnlist::TAction* TfrmChildDgm::*, const char*> grids[] = {
      {&TfrmChildDgm::actGridViewNone, "none"},
      {&TfrmChildDgm::actGridViewSmall, "small"},
      {&TfrmChildDgm::actGridViewLarge, "large"}};
  for (const auto& [notches, zoom] : zooms) {
    CtrlWheel(window, 120 * notches);
    EXPECT_EQ(std::to_string(window->umsScreen->GetZoom()), zoom);
    for (const auto& [grid, name] : grids) {
      PickFromMenu(window, window->*grid);
      testsupport::KeepPicture(window->Widget()->grab().toImage(), "zelmo-dgm-window-pictures",
                               std::string("view-") + zoom + "-grid-" + name + ".png");
    }
  }
  EXPECT_TRUE(w.messages.empty());
}

// The view a diagram stored is the view its window opens with; what is no
// item or no grid of the list opens as the designed defaults would.
TEST_F(DgmWindowTools, ADiagramOpensWithTheViewItStored) {
  struct Case {
    int zoom;
    int grid;
    int kind;
    bool fit;
    const char* item;
    const char* gridAction;
    int storedGrid;
    const char* lineType;
    int screenZoom;
  };
  const Case cases[] = {
      {100, 0, 3, true, "100%", "actGridViewNone", 0, "actLineTypeAbout", 100},
      {50, 1, 1, false, "50%", "actGridViewSmall", 1, "actLineTypeSmart", 50},
      {200, 2, 2, true, "200%", "actGridViewLarge", 2, "actLineTypeBreak", 200},
      {120, 5, 7, false, "", "actGridViewLarge", 2, "actLineTypeShortest", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.zoom) + "/" + std::to_string(c.grid) + "/" + std::to_string(c.kind));
    Stored().SetZoom(c.zoom);
    Stored().SetGridSize(c.grid);
    Stored().SetCnctLineKind(static_cast<std::int8_t>(c.kind));
    Stored().SetGridFitFlag(c.fit);
    TfrmChildDgm* window = Open();
    const int index = window->cmbZoom->GetItemIndex();
    EXPECT_EQ(index < 0 ? std::string() : Bytes(window->cmbZoom->GetItems()->GetStrings(index)), c.item);
    EXPECT_EQ(window->umsScreen->GetZoom(), c.screenZoom);
    EXPECT_EQ(Stored().GetZoom(), c.zoom);
    EXPECT_EQ(CheckedOf({window->actGridViewNone, window->actGridViewSmall, window->actGridViewLarge}),
              Lines{c.gridAction});
    EXPECT_EQ(window->umsScreen->GetGridVisible(), c.grid != 0);
    EXPECT_EQ(Stored().GetGridSize(), c.storedGrid);
    EXPECT_EQ(CheckedOf({window->actLineTypeShortest, window->actLineTypeSmart, window->actLineTypeBreak,
                         window->actLineTypeAbout}),
              Lines{c.lineType});
    EXPECT_EQ(window->actGridAlignment->GetChecked(), c.fit);
    EXPECT_EQ(window->umsScreen->GetGridAlignment(), c.fit);
    EXPECT_EQ(CheckedTools(window), Lines{"actNormalArrow"});
    EXPECT_EQ(window->umsScreen->GetRunMode(), Mode::rmNormal);
    w.Close(window);
  }
  EXPECT_FALSE(Stored().IsModified());
  EXPECT_TRUE(w.messages.empty());
}

// The window's icon is the picture of its kind in the project view's list.
TEST_F(DgmWindowTools, TheIconComesFromTheProjectViewsPictures) {
  TZelTreeListView view(nullptr);
  Imglist::TImageList pictures(nullptr);
  pictures.SetWidth(16);
  pictures.SetHeight(16);
  // Picture n is filled with grey n * 20.
  for (int n = 0; n < 10; ++n) {
    Graphics::TBitmap picture;
    picture.SetSize(16, 16);
    picture.GetCanvas()->GetBrush()->SetColor(static_cast<Graphics::TColor>(0x010101 * n * 20));
    picture.GetCanvas()->FillRect(TRect(0, 0, 16, 16));
    pictures.AddMasked(&picture, Graphics::clFuchsia);
  }
  view.SetTV_Images(&pictures);
  w.tools.ProjectTree = &view;
  const TUML::CUmlUseCaseDgm useCase = dgmtest::SmallDiagram<TUML::CUmlUseCaseDgm>("UseCase", {});
  const TUML::CUmlActivityDgm activity = dgmtest::SmallDiagram<TUML::CUmlActivityDgm>("Activity", {});
  w.Open(apptest::MakeProject("Q", {&classDgm, &useCase, &activity}));
  const std::pair<TUML::CPrjDataID, int> cases[] = {{Dgm("Class", "CUmlClassDgm", "Q"), 4},
                                                    {Dgm("UseCase", "CUmlUseCaseDgm", "Q"), 5},
                                                    {Dgm("Activity", "CUmlActivityDgm", "Q"), 9}};
  for (const auto& [id, index] : cases) {
    SCOPED_TRACE(index);
    TfrmChildDgm* window = w.Show(id);
    const QImage icon = window->Widget()->windowIcon().pixmap(16, 16).toImage();
    EXPECT_EQ(qGray(icon.pixel(8, 8)), index * 20);
    w.Close(window);
  }
  w.tools.ProjectTree = nullptr;
}

// The document gone from under the window: the setters' message through
// the handler's guard, the controls already changed.
TEST_F(DgmWindowTools, ADocumentMissingUnderTheWindowIsToldAndTheControlsStayChanged) {
  TfrmChildDgm* window = Open();
  TUML::CUmlObjectContainer* diagrams = w.app.GetPrjDataContainer(classID);
  ASSERT_NE(diagrams, nullptr);
  diagrams->Delete("Class");
  PickFromMenu(window, window->actGridViewLarge);
  EXPECT_TRUE(window->actGridViewLarge->GetChecked());
  EXPECT_EQ(window->umsScreen->GetGridWidth(), 32);
  PressToolButton(window, "tbtLineTypeBreak");
  EXPECT_TRUE(window->actLineTypeBreak->GetChecked());
  ASSERT_EQ(w.messages.size(), 2u);
  for (const std::string& message : w.messages) EXPECT_NE(message.find("ダイアグラムデータの取得に失敗しました"), std::string::npos);
  delete window;
}

}  // namespace
