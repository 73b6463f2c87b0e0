// The user draws a class diagram in the running main window with real
// mouse and key input: tools from the tool bars, objects placed, connected,
// resized and reconnected; Ctrl+S, Ctrl+Z and Ctrl+Y as often as there were
// steps, Ctrl+F4 and the diagram opened again. Every saved file is compared
// byte for byte; the screen is pictured.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdlib>
#include <string>
#include <vector>

#include "DgmDrawingTestSupport.h"
#include "DiagramRoundTrip.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/TempFolder.h"

namespace {

using dgmtest::Bytes;
using dgmtest::Texts;

// A place in the middle of the object's rectangle.
TPoint Middle(TUML::CDrawObject* obj) {
  const TRect r = obj->Rect();
  return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

TEST(DgmWindowE2E, Place) {
  testsupport::TempFolder folder;
  const std::string file = folder / "place.KWD";
  dgmtest::CDrawingWorld d({});
  // The new diagram as its file, opened in its window.
  {
    TUML::CUmlClassDgm empty;
    empty.SetName("作図");
    empty.SetGridFitFlag(false);
    AnsiString error, type, name;
    ASSERT_TRUE(empty.SaveToFile(file.c_str(), error, false)) << Bytes(error);
    ASSERT_TRUE(d.w.app.LoadProjectDataFromFile("P", file.c_str(), type, name));
    d.id = TUML::CPrjDataID("P", name, type);
  }
  d.window = d.w.Show(d.id);
  ASSERT_NE(d.window, nullptr);
  d.window->SetWindowState(Forms::wsMaximized);
  QCoreApplication::processEvents();
  const char* out = std::getenv("ZEL_E2E_OUT");
  auto keep = [&](const char* name) {
    const QImage picture = d.window->umsScreen->Widget()->grab().toImage();
    testsupport::KeepPicture(picture, "zelmo-dgm-e2e-pictures", std::string("place-") + name + ".png");
    if (out && *out) testsupport::KeepPicture(picture, std::string(out) + "/place", std::string(name) + ".png");
  };
  // Ctrl+S with nothing selected (a click on empty paper); the file's bytes.
  auto save = [&](const char* name) {
    d.ClickAt(TPoint(150, 150));
    d.Key(Qt::Key_S);
    const std::string bytes = roundtrip::ReadFile(file);
    if (out && *out) {
      QDir().mkpath(QString::fromStdString(std::string(out) + "/place"));
      QFile::remove(QString::fromStdString(std::string(out) + "/place/" + name + ".KWD"));
      QFile::copy(QString::fromStdString(file), QString::fromStdString(std::string(out) + "/place/" + name + ".KWD"));
    }
    return bytes;
  };
  const std::string start = save("start");
  keep("start");

  dgmtest::ChooseToolSet(d.window, d.window->actToolSetAllObjects);
  const struct {
    Actnlist::TAction* TfrmChildDgm::*tool;
    TPoint from, to;
  } placings[] = {
      {&TfrmChildDgm::actNewClass, {2000, 3000}, {14000, 11000}},
      {&TfrmChildDgm::actNewClass, {24000, 3000}, {36000, 11000}},
      {&TfrmChildDgm::actNewPackage, {2000, 16000}, {22000, 36000}},
      {&TfrmChildDgm::actNewClass, {5000, 20000}, {18000, 32000}},
      {&TfrmChildDgm::actNewMemo, {26000, 18000}, {38000, 28000}},
      {&TfrmChildDgm::actNewLine, {38000, 40000}, {26000, 34000}},
  };
  for (const auto& p : placings) {
    d.Choose(d.window->*p.tool);
    d.Drag(p.from, p.to);
  }
  EXPECT_EQ(apptest::ScreenIDs(*d.Screen()),
            (Texts{"直線 1", "メモ 1", "クラス 3", "パッケージ 1", "クラス 2", "クラス 1"}));
  EXPECT_EQ(Bytes(d.Object("クラス 3")->hierarchyParentID_), "パッケージ 1");
  // The two free classes, generalized under Smart; the inner class and the
  // memo associated under About.
  d.ChooseLineType(d.window->actLineTypeSmart);
  d.Choose(d.window->actNewGeneralization);
  d.Drag(d.Object("クラス 1")->CnnPnt(0), d.Object("クラス 2")->CnnPnt(0));
  d.ChooseLineType(d.window->actLineTypeAbout);
  d.Choose(d.window->actNewAssociation);
  d.Drag(Middle(d.Object("クラス 3")), Middle(d.Object("メモ 1")));
  d.Choose(d.window->actNormalArrow);
  EXPECT_EQ(dgmtest::LineTexts(*d.Screen()).size(), 2u);
  // A class larger by its corner.
  TUML::CDrawObject* first = d.Object("クラス 1");
  d.ClickAt(Middle(first));
  const TPoint corner = first->ResizePnt(dgmtest::CornerHandle(*first));
  d.Drag(corner, TPoint(corner.x + 3000, corner.y + 2000));
  // The generalization's end from the second class to the memo.
  TUML::CDrawObject* line = d.Object("コネクタ 1");
  d.ClickAt(line->ResizePnt(1));
  d.Drag(line->ResizePnt(1), d.Object("メモ 1")->CnnPnt(0));
  EXPECT_EQ(dgmtest::LineTexts(*d.Screen()),
            (Texts{"クラス 3@6500,6000 -> メモ 1@6000,5000 k0 lk3", "クラス 1#0 -> メモ 1#0 k3 lk1"}));
  EXPECT_EQ(d.Object("クラス 1")->Rect().Right, 16999);
  const int steps = d.Steps() + 1;
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(d.w.messages.empty()) << d.w.messages.front();
  const std::string edited = save("edited");
  keep("edited");

  for (int i = 0; i < steps; ++i) d.Undo();
  const std::string undone = save("undone");
  for (int i = 0; i < steps; ++i) d.Redo();
  const std::string redone = save("redone");
  d.Key(Qt::Key_F4);
  ASSERT_EQ(d.w.Window(d.id), nullptr);
  d.window = d.w.Show(d.id);
  ASSERT_NE(d.window, nullptr);
  const std::string reopened = save("reopened");
  keep("reopened");

  EXPECT_NE(edited, start);
  EXPECT_EQ(undone, start);
  EXPECT_EQ(redone, edited);
  EXPECT_EQ(reopened, edited);
  EXPECT_TRUE(d.w.messages.empty()) << d.w.messages.front();
}

}  // namespace
