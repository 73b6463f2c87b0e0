// The main window's new-project command with the real dialog lent to it.
#include <gtest/gtest.h>

#include "../FrameWorld.h"
#include "forms/dialogs/FrmNewProject.h"
#include "forms/dialogs/NewProjectDialog.h"
#include "model/UmlProject.h"

namespace {

// OK gives the project with its two dictionaries and one undo step that
// closes it; Cancel gives nothing.
TEST(NewProjectAction, OkGivesAProjectAndOneUndoStepClosingItCancelNothing) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    frametest::CFrameWorld world;
    TUML::CNewProjectDialog dialog;
    world.tools.NewProject = &dialog;
    const std::string file = world.files.Path("新規/新規.KWP");
    std::vector<std::string> unexpected;
    testsupport::TModalScript script([&](Vcl::TModalRequest& request) -> int {
      auto* form = dynamic_cast<TfrmNewProject*>(request.Source);
      if (request.Kind != Vcl::TModalRequest::mkForm || !form) {
        unexpected.push_back(frametest::Bytes(request.Text));
        return Controls::mrCancel;
      }
      if (!ok) return Controls::mrCancel;
      form->ledProjectName->SetText("新規");
      form->edtProjectDir->SetText(file.c_str());
      form->btnOK->Click();
      return Controls::mrNone;
    });
    ASSERT_TRUE(world.Execute("actProjectNew"));
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
    EXPECT_EQ(ok, world.IsOpen("新規"));
    EXPECT_EQ(ok ? 1 : 0, world.History().GetStepCount());
    if (!ok) continue;
    EXPECT_EQ(file, frametest::Bytes(world.app.Project("新規")->GetFileName()));
    ASSERT_TRUE(world.Execute("actUndo"));
    EXPECT_FALSE(world.IsOpen("新規"));
  }
}

}  // namespace
