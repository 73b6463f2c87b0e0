// One walk through the main window over a use case, a class and an
// activity diagram: tools by button, menu and the screen's pop-up, a pick
// aborted, a band selected, the wheel both ways, every grid, snap and line
// type; none of it is an edit, and the window opens again with the view
// it left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DgmWindowInput.h"
#include "DgmWindowTestSupport.h"
#include "tests/support/MouseInput.h"

namespace {

using dgmtest::Bytes;
using dgmtest::CheckedOf;
using dgmtest::Dgm;
using Lines = std::vector<std::string>;
using Mode = TUML::CUmlScreenModel::RunModeType;

Lines LineTypes(TfrmChildDgm* window) {
  return CheckedOf({window->actLineTypeShortest, window->actLineTypeSmart, window->actLineTypeBreak,
                    window->actLineTypeAbout});
}

Lines Grids(TfrmChildDgm* window) {
  return CheckedOf({window->actGridViewNone, window->actGridViewSmall, window->actGridViewLarge});
}

int RunMode(TfrmChildDgm* window) { return static_cast<int>(window->umsScreen->GetRunMode()); }

TEST(DgmWindowWalk, EachKindThroughTheMainWindow) {
  const TUML::CUmlUseCaseDgm useCase = dgmtest::SmallDiagram<TUML::CUmlUseCaseDgm>("UseCase", {"A", "B", "-"});
  const TUML::CUmlClassDgm classDgm = dgmtest::SmallDiagram<TUML::CUmlClassDgm>("Class", {"A", "B", "-"});
  const TUML::CUmlActivityDgm activity = dgmtest::SmallDiagram<TUML::CUmlActivityDgm>("Activity", {"A", "B", "-"});
  dgmtest::CDgmWindowWorld w;
  w.Open(apptest::MakeProject("P", {&useCase, &classDgm, &activity}));
  const TUML::CPrjDataID ids[] = {Dgm("UseCase", "CUmlUseCaseDgm"), Dgm("Class", "CUmlClassDgm"),
                                  Dgm("Activity", "CUmlActivityDgm")};
  for (const TUML::CPrjDataID& id : ids) {
    SCOPED_TRACE(Bytes(id.GetDataName()));
    TfrmChildDgm* window = w.Show(id);
    ASSERT_NE(window, nullptr);
    w.app.SetProjectDataModified(id, false);
    TUML::CUmlDgmBase& stored = w.Diagram(id);
    QWidget* canvas = dgmtest::ScreenCanvas(window);
    const QPoint empty(400, 300);

    // Tools by button, menu and pop-up; a pick aborted with the right button.
    dgmtest::PressToolButton(window, "tbtAddLine");
    EXPECT_EQ(RunMode(window), static_cast<int>(Mode::rmRectPos));
    EXPECT_TRUE(window->actNewLine->GetChecked());
    testsupport::Press(canvas, empty, Qt::RightButton);
    EXPECT_EQ(RunMode(window), static_cast<int>(Mode::rmNormal));
    EXPECT_TRUE(window->actNormalArrow->GetChecked());
    dgmtest::PickFromMenu(window, window->actNewMemo);
    EXPECT_EQ(RunMode(window), static_cast<int>(Mode::rmRectPos));
    EXPECT_TRUE(window->actNewMemo->GetChecked());
    dgmtest::PickFromScreenMenu(window, window->actNormalArrow);
    EXPECT_EQ(RunMode(window), static_cast<int>(Mode::rmNormal));
    EXPECT_TRUE(window->actNormalArrow->GetChecked());

    // A band over the two figures, then back to selecting.
    dgmtest::PressToolButton(window, "tbtSelectRectObj");
    EXPECT_EQ(RunMode(window), static_cast<int>(Mode::rmSelectRectObj));
    testsupport::Press(canvas, empty);
    testsupport::Move(canvas, empty + QPoint(40, 30), Qt::LeftButton);
    testsupport::Release(canvas, empty + QPoint(40, 30));
    EXPECT_EQ(RunMode(window), static_cast<int>(Mode::rmNormal));
    EXPECT_TRUE(window->actNormalArrow->GetChecked());

    // The wheel both ways, ending one notch up.
    const int zoom = window->umsScreen->GetZoom();
    dgmtest::CtrlWheel(window, 240);
    EXPECT_GT(window->umsScreen->GetZoom(), zoom);
    dgmtest::CtrlWheel(window, -120);
    const int kept = window->umsScreen->GetZoom();
    EXPECT_GT(kept, zoom);
    EXPECT_EQ(stored.GetZoom(), kept);

    // Every grid; snap on; every line type, ending with Break.
    const std::pair<Actnlist::TAction* TfrmChildDgm::*, int> grids[] = {
        {&TfrmChildDgm::actGridViewNone, 0}, {&TfrmChildDgm::actGridViewSmall, 1}, {&TfrmChildDgm::actGridViewLarge, 2}};
    for (const auto& [grid, size] : grids) {
      dgmtest::PickFromMenu(window, window->*grid);
      EXPECT_EQ(Grids(window), Lines{Bytes((window->*grid)->GetName())});
      EXPECT_EQ(stored.GetGridSize(), size);
    }
    const bool fit = stored.GetGridFitFlag();
    dgmtest::PressToolButton(window, "ToolButton1");
    EXPECT_EQ(stored.GetGridFitFlag(), !fit);
    const std::pair<const char*, int> lineTypes[] = {
        {"tbtLineTypeShortest", 0}, {"tbtLineTypeSmart", 1}, {"tbtLineTypeAbout", 3}, {"tbtLineTypeBreak", 2}};
    for (const auto& [button, kind] : lineTypes) {
      dgmtest::PressToolButton(window, button);
      EXPECT_EQ(stored.GetCnctLineKind(), kind) << button;
    }

    // No view setting is a step to undo, nor marks the document.
    EXPECT_EQ(w.app.UndoRedoList().GetStepCount(), 0);
    EXPECT_FALSE(stored.IsModified());

    // Closed and opened again: the view it left.
    w.Close(window);
    ASSERT_EQ(w.Window(id), nullptr);
    window = w.Show(id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->umsScreen->GetZoom(), kept);
    EXPECT_EQ(Grids(window), Lines{"actGridViewLarge"});
    EXPECT_EQ(window->umsScreen->GetGridWidth(), 32);
    EXPECT_EQ(window->actGridAlignment->GetChecked(), !fit);
    EXPECT_EQ(window->umsScreen->GetGridAlignment(), !fit);
    EXPECT_EQ(LineTypes(window), Lines{"actLineTypeBreak"});
    EXPECT_TRUE(window->actNormalArrow->GetChecked());
    w.Close(window);
  }
  EXPECT_TRUE(w.messages.empty());
}

}  // namespace
