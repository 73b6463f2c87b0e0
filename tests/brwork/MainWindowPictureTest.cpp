// The main window's picture commands on a real diagram screen: the size
// follows the zoom, the grid stays out of the picture and on the screen,
// the file holds JPEG data whatever its name, and the path is recorded
// undoably only when a file was written.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "FrameWorld.h"
#include "dialogs/TOpenDialog.h"
#include "model/UmlDgmBase.h"
#include "tests/support/KeepPicture.h"

namespace {

using frametest::Bytes;
using frametest::CFrameUser;
using frametest::CFrameWorld;
using frametest::Texts;
using TUML::CPrjDataID;

const CPrjDataID kClass("P", "Class", "CUmlClassDgm");

std::string Head(const std::string& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(&bytes[0], static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }

struct CPictureWorld {
  CPictureWorld() {
    world.Open(world.WriteProject("P"));
    window = world.Show(kClass);
    screen = window ? window->GetScreen() : nullptr;
  }
  std::string StoredPath() { return Bytes(world.app.GetUmlDgm(kClass)->GetExportBmpFilePath()); }

  CFrameWorld world;
  apptest::CDocumentWindowDouble* window = nullptr;
  TZelUmlScreen* screen = nullptr;
};

// The diagram is 200000 x 150000 virtual units; the picture is at the
// window's zoom, without the grid the screen shows, and the screen keeps
// its grid and zoom.
TEST(MainWindowPicture, ClipboardPictureFollowsTheZoomAndLeavesTheGridOut) {
  struct Case {
    int zoom, width, height;
  };
  for (const Case& c : {Case{50, 1000, 750}, Case{100, 2000, 1500}, Case{150, 3000, 2250}}) {
    SCOPED_TRACE(c.zoom);
    CPictureWorld w;
    ASSERT_NE(nullptr, w.screen);
    w.screen->SetZoom(c.zoom);
    w.screen->SetGridVisible(false);
    ASSERT_TRUE(w.world.Execute("actSaveDgmGraphicToCB"));
    const QImage plain = ClipboardImage();
    EXPECT_EQ(QSize(c.width, c.height), plain.size());

    w.screen->SetGridVisible(true);
    w.screen->SetGridWidth(10);
    // The screen does draw its grid when asked to, so the picture without it differs.
    Graphics::TBitmap gridded;
    w.screen->DrawToBuf(&gridded, nullptr);
    ASSERT_NE(plain.convertToFormat(QImage::Format_RGB32), gridded.QtImage().convertToFormat(QImage::Format_RGB32));

    CFrameUser user;
    ASSERT_TRUE(w.world.Execute("actSaveDgmGraphicToCB"));
    EXPECT_EQ(plain.convertToFormat(QImage::Format_RGB32), ClipboardImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(w.screen->GetGridVisible());
    EXPECT_EQ(10, w.screen->GetGridWidth());
    EXPECT_EQ(c.zoom, w.screen->GetZoom());
    EXPECT_EQ(Texts{}, user.Messages());
  }
}

// A ".bmp" name gets JPEG data at the picture's size; a cancelled dialog
// writes and records nothing; Undo brings the previous path back and the
// written file stays; the next save proposes the path last chosen.
TEST(MainWindowPicture, FileCommandWritesJpegAndRecordsThePathUndoably) {
  CPictureWorld w;
  ASSERT_NE(nullptr, w.screen);
  w.screen->SetZoom(50);
  const std::string first = w.world.files.Path("first.jpg");
  const std::string second = w.world.files.Path("second.bmp");
  CFrameUser user;
  std::vector<std::string> proposed;
  std::deque<std::string> answers = {"", first, second};
  user.OnSave = [&](Dialogs::TOpenDialog& dialog) {
    proposed.push_back(Bytes(dialog.GetFileName()));
    const std::string answer = answers.front();
    answers.pop_front();
    return answer;
  };

  ASSERT_TRUE(w.world.Execute("actSaveDgmGraphicToFile"));  // cancelled
  EXPECT_EQ("", w.StoredPath());
  EXPECT_EQ(0, w.world.History().GetStepCount());
  EXPECT_FALSE(std::filesystem::exists(first));

  ASSERT_TRUE(w.world.Execute("actSaveDgmGraphicToFile"));
  ASSERT_TRUE(w.world.Execute("actSaveDgmGraphicToFile"));
  EXPECT_EQ((std::vector<std::string>{"", "", first}), proposed);
  EXPECT_EQ(std::string("\xFF\xD8\xFF"), Head(second, 3));
  QImage written;
  ASSERT_TRUE(written.load(QString::fromStdString(second), "JPG"));
  EXPECT_EQ(QSize(1000, 750), written.size());
  EXPECT_EQ(second, w.StoredPath());
  EXPECT_EQ(2, w.world.History().GetStepCount());

  ASSERT_TRUE(w.world.History().Undo());
  EXPECT_EQ(first, w.StoredPath());
  EXPECT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(Texts{}, user.Messages());
}

// Each diagram file directly in ZEL_PICTURE_DIR, shown at the zoom it
// stores, is written as "<file>.jpg" by the file command and, from the
// clipboard command, as "<file>.cb.png".
TEST(MainWindowPicture, DiagramPictureOfEveryFileInTheFolder) {
  const char* folder = std::getenv("ZEL_PICTURE_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_PICTURE_DIR is not set";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string extension = entry.path().extension().string();
    for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!entry.is_regular_file() || extension != ".kwd") continue;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    ++seen;
    CFrameWorld world;
    world.files.Write("Q/Q.kwp", prjtext::ProjectFile("Q", ""));
    world.Open(world.files.Path("Q/Q.kwp"));
    AnsiString type, name;
    ASSERT_TRUE(world.app.LoadProjectDataFromFile("Q", path.c_str(), type, name));
    const CPrjDataID id("Q", name, type);
    apptest::CDocumentWindowDouble* window = world.Show(id);
    ASSERT_TRUE(window && window->GetScreen());
    // As the diagram window opens it: at the zoom the file stores.
    window->GetScreen()->SetZoom(world.app.GetUmlDgm(id)->GetZoom());
    CFrameUser user;
    user.OnSave = [&](Dialogs::TOpenDialog&) { return path + ".jpg"; };
    ASSERT_TRUE(world.Execute("actSaveDgmGraphicToFile"));
    ASSERT_TRUE(world.Execute("actSaveDgmGraphicToCB"));
    ASSERT_TRUE(ClipboardImage().save(QString::fromStdString(path + ".cb.png"), "PNG"));
    EXPECT_EQ(Texts{}, user.Messages());
  }
  std::printf("%d diagram files\n", seen);
}

}  // namespace
