// The scenario "edit": a class diagram with classes, a package, memos and a
// line, saved; then the user moves, drops, aligns, spreads, deletes, edits
// a memo's text, selects all and brings a memo to the front, and saves
// again. Undone step by step the file is the first one byte for byte,
// redone it is the second, and reopened it shows the same. Pictures of
// every step go to "edit/" of ZEL_E2E_OUT (else the temporary folder).
#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DgmEditWorld.h"
#include "DiagramRoundTrip.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/TempFolder.h"
#include "ui/docking/FrmMemoWnd.h"

namespace {

using dgmedit::Bytes;
using dgmedit::Lines;
using dgmedit::Offset;
using dgmedit::Placed;

void Picture(TfrmMain* frame, const std::string& name) {
  const QImage image = frame->Widget()->grab().toImage();
  if (const char* out = std::getenv("ZEL_E2E_OUT"); out && *out) {
    const QString folder = QDir(QString::fromUtf8(out)).filePath(QStringLiteral("edit"));
    QDir().mkpath(folder);
    image.save(QDir(folder).filePath(QString::fromStdString(name)));
  }
  testsupport::KeepPicture(image, "zelmo-dgm-edit-pictures", name);
}

// The diagram as the user placed it.
TUML::CUmlClassDgm Placed() {
  std::vector<std::unique_ptr<TUML::CDrawUMLBase>> figures;
  figures.push_back(apptest::ClassShape("A", "A", 2000));
  figures.back()->SetTop(2000);
  figures.push_back(apptest::ClassShape("B", "B", 14000));
  figures.back()->SetTop(9000);
  figures.push_back(apptest::ClassShape("C", "C", 26000));
  figures.back()->SetTop(2000);
  figures.push_back(apptest::Line("L", "A", "B"));
  figures.push_back(Placed<TUML::CDrawPackage>("P", 2000, 20000, 30000, 16000));
  figures.push_back(Placed<TUML::CDrawMemo>("M1", 36000, 2000, 10000, 6000));
  figures.push_back(Placed<TUML::CDrawMemo>("M2", 48000, 9000, 10000, 6000));
  figures.push_back(Placed<TUML::CDrawMemo>("M3", 62000, 16000, 10000, 6000));
  figures.push_back(Placed<TUML::CDrawMemo>("M4", 36000, 30000, 10000, 6000));
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("編集の図");
  for (const auto& figure : figures) builder.Add(*figure);
  return builder.diagram;
}

TEST(DgmWindowE2E, Edit) {
  testsupport::TempFolder folder;
  const std::string path = folder / "edit.KWD";
  {
    std::unique_ptr<TUML::CUmlObject> copy(Placed().Clone());
    AnsiString error;
    ASSERT_TRUE(copy->SaveToFile(path.c_str(), error, false)) << Bytes(error);
  }
  dgmedit::CEditWorld world({});
  AnsiString type, name;
  ASSERT_TRUE(world.w.app.LoadProjectDataFromFile("P", path.c_str(), type, name));
  const TUML::CPrjDataID id("P", name, type);
  TfrmChildDgm* window = world.w.Show(id);
  ASSERT_NE(window, nullptr);
  world.w.frame->SetBounds(0, 0, 1400, 900);
  window->SetWindowState(Forms::wsMaximized);
  world.window = window;
  world.screen = window->umsScreen;
  world.screen->SetGridAlignment(false);
  world.screen->SetFocus();
  const auto save = [&] {
    world.Key(Qt::Key_S, Qt::ControlModifier);
    return roundtrip::ReadFile(path);
  };
  const std::string start = save();
  Picture(world.w.frame, "0-start.png");

  // A, B and C in a band, dragged down.
  world.Drag(TPoint(1000, 1000), TPoint(35000, 17000));
  EXPECT_EQ(world.SelectedIDs(), (Lines{"A", "B", "C", "L"}));
  world.Drag(world.Centre("A"), Offset(world.Centre("A"), 0, 1000));
  EXPECT_EQ(world.Position("C"), TPoint(26000, 3000));
  Picture(world.w.frame, "1-dragged.png");
  // C into P.
  world.Click(world.Centre("C"));
  world.Drag(world.Centre("C"), Offset(world.Centre("C"), -4000, 19000));
  EXPECT_EQ(world.Parent("C"), "P");
  Picture(world.w.frame, "2-dropped.png");
  // A and B on a line on the left.
  world.Drag(TPoint(1000, 1000), TPoint(23000, 17000));
  world.Pick(window->actMovePositionLeft);
  EXPECT_EQ(world.Position("B"), TPoint(2000, 10000));
  Picture(world.w.frame, "3-aligned.png");
  // M1 to M3 spread across.
  world.Drag(TPoint(35000, 1000), TPoint(73000, 23000));
  EXPECT_EQ(world.SelectedIDs(), (Lines{"M1", "M2", "M3"}));
  world.Pick(window->actMovePositionDivH);
  EXPECT_EQ(world.Position("M2"), TPoint(48999, 9000));
  Picture(world.w.frame, "4-spread.png");
  // M4 deleted.
  world.Click(world.Centre("M4"));
  world.Key(Qt::Key_Delete);
  EXPECT_EQ(world.screen->FindDrawObject("M4"), nullptr);
  Picture(world.w.frame, "5-deleted.png");
  // M1's text in the memo window.
  {
    const Vcl::TModalHook previous = Vcl::SetModalHook([](Vcl::TModalRequest& request) {
      if (auto* memo = dynamic_cast<TfrmMemoWnd*>(request.Source)) memo->memText->SetText("会議メモ①\r\n２行目");
      return int(Controls::mrOk);
    });
    world.DoubleClick(world.Centre("M1"));
    Vcl::SetModalHook(previous);
  }
  Picture(world.w.frame, "6-memo.png");
  world.Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(world.screen->GetSelectedCount(), world.screen->GetDrawObjectCount());
  Picture(world.w.frame, "7-all.png");
  world.Key(Qt::Key_Escape);
  EXPECT_EQ(world.screen->GetSelectedCount(), 0);
  // M1 to the front.
  world.Click(world.Centre("M1"));
  world.Pick(window->actMoveMostFront);
  EXPECT_EQ(world.ScreenIDs().front(), "M1");
  world.Key(Qt::Key_Escape);
  const std::string edited = save();
  Picture(world.w.frame, "8-edited.png");
  EXPECT_NE(edited, start);
  EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();

  // Seven steps back: the first file; seven forward: the second.
  for (int i = 0; i < 7; ++i) world.Undo();
  EXPECT_FALSE(world.CanUndo());
  world.Key(Qt::Key_Escape);
  EXPECT_TRUE(dgmedit::SameDocument(save(), start));
  Picture(world.w.frame, "9-undone.png");
  for (int i = 0; i < 7; ++i) world.Redo();
  world.Key(Qt::Key_Escape);
  EXPECT_TRUE(dgmedit::SameDocument(save(), edited));
  Picture(world.w.frame, "10-redone.png");

  // Closed and opened again from its file.
  const Lines order = world.ScreenIDs();
  EXPECT_EQ(order.front(), "M1");
  world.w.Close(window);
  ASSERT_EQ(world.w.Window(id), nullptr);
  ASSERT_TRUE(world.w.app.DeleteProjectData(id));
  ASSERT_TRUE(world.w.app.LoadProjectDataFromFile("P", path.c_str(), type, name));
  TfrmChildDgm* reopened = world.w.Show(TUML::CPrjDataID("P", name, type));
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(apptest::ScreenIDs(*reopened->umsScreen), order);
  Picture(world.w.frame, "11-reopened.png");
  EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
}

}  // namespace
