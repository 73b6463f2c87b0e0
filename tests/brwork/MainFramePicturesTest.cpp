// Pictures of the main window to look at: the frame with a project opened
// from its command line, its File menu with the recent files open, and
// three document windows cascaded and then tiled with the Window menu open.
// Also written into ZEL_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <cstdlib>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "AppWindowsTestSupport.h"
#include "MenuPicture.h"
#include "StdCtrls.h"
#include "ToolWindowsDouble.h"
#include "forms/main/FrmMain.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/TempFolder.h"

namespace {

void Keep(const QImage& picture, const char* name) {
  testsupport::KeepPicture(picture, "zelmo-main-frame", name);
  if (const char* shots = std::getenv("ZEL_SHOT_DIR")) {
    QDir().mkpath(shots);
    picture.save(QString::fromLocal8Bit(shots) + "/" + name);
  }
}

TEST(MainFramePictures, FileMenuWithRecentFilesAndThreeChildrenCascadedAndTiled) {
  apptest::CAppFolder folder;
  TUML::CUmlApp app(folder.Path().c_str());
  g_UmlApp = &app;
  app.AddRecentFile("/home/user/projects/受注管理.kwp");
  app.AddRecentFile("/home/user/projects/在庫システム.kwp");
  testsupport::TempFolder files;
  const std::string project = files / "顧客管理.kwp";
  {
    TUML::CUmlProject fixture = apptest::MakeProject("顧客管理", {});
    AnsiString error;
    ASSERT_TRUE(fixture.SaveToFile(project.c_str(), error, false));
  }
  frametest::CToolWindowsDouble tools;
  TfrmMain::UseToolWindows(&tools);
  TfrmMain* frame = nullptr;
  // The main form, so that document windows can join it; deleted, never closed.
  Application->CreateForm(frame);
  frame->Arguments = {project.c_str()};
  frame->SetBounds(0, 0, 900, 600);
  frame->Show();
  QCoreApplication::processEvents();
  ASSERT_EQ(0, app.ProjectPosition("顧客管理"));
  ASSERT_EQ(3, frame->mitMRUFileList->GetCount());
  Keep(frame->Widget()->grab().toImage(), "frame-project-open.png");
  Keep(frametest::WithMenuOpen(frame, frame->mamMain->GetItems()->GetItems(0), frame->mitMRUFileList), "frame-file-menu.png");

  std::vector<TForm*> children;
  for (const char* caption : {"ユースケース図1", "クラス図1", "属性型リスト"}) {
    auto* child = new TForm(nullptr);
    child->SetCaption(caption);
    child->SetFormStyle(fsMDIChild);
    child->SetBounds(0, 0, 320, 200);
    auto* memo = new TMemo(child);
    memo->SetParent(child);
    memo->SetAlign(alClient);
    memo->GetLines()->Add(caption);
    child->Show();
    children.push_back(child);
  }
  EXPECT_EQ(3, frame->MDIChildCount());
  dynamic_cast<Actnlist::TBasicAction*>(frame->FindComponent("WindowCascade1"))->Execute();
  QCoreApplication::processEvents();
  Keep(frame->Widget()->grab().toImage(), "frame-cascaded.png");
  dynamic_cast<Actnlist::TBasicAction*>(frame->FindComponent("WindowTileHorizontal1"))->Execute();
  QCoreApplication::processEvents();
  Keep(frametest::WithMenuOpen(frame, frame->mitWindow), "frame-tiled-window-menu.png");
  for (TForm* child : children) delete child;
  delete frame;
  TfrmMain::UseToolWindows(nullptr);
  g_UmlApp = nullptr;
}

}  // namespace
