// Project files dropped on the main window: through the base library's
// drop target onto a headless form, over the application double.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QWidget>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "Forms.h"
#include "MainWindowDouble.h"
#include "app/commands/DndDropEvent.h"
#include "base/dragdrop/ZelDropTarget.h"
#include "bridge/QtApplication.h"

using namespace cmdtest;
using Texts = std::vector<std::string>;

namespace {

// The handler's message up to the file name; the tests append the path of the refused file.
const char kOnlyProjects[] = "Brantis プロジェクトファイルのみドラッグ＆ドロップ可能です。\nエラーファイル:";

class DropOnMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is made.
    Vcl::EnsureQtApplication();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(50, 60, 300, 200);
    form->Show();
    // The handler must take the form for the main window, since drags over another widget are
    // ignored.
    window.Widget = form->Widget();
    // Only file drags are registered. The callback uses the form and the dropper through this
    // fixture, so both must outlive the target.
    target = CZelDropTarget::Regist(
        form->Widget(), [this](std::uint32_t code, _IDROPTARGET_NOTIFY* n) { dropper.DoEvent(form->Widget(), code, n); },
        {CF_HDROP});
    ASSERT_TRUE(target);
  }
  // One drag from enter to drop; the drop's action, IgnoreAction when refused.
  // As Qt does, a drag whose last move was refused ends in a leave.
  Qt::DropAction DragAndDrop(const QMimeData& data) {
    // Sends the events directly and in order, so all handling is finished when this returns. The
    // events only point to the data, which the caller must keep alive until then.
    const Qt::DropActions allowed = Qt::CopyAction | Qt::LinkAction;
    QDragEnterEvent enter(QPoint(10, 20), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->Widget(), &enter);
    QDragMoveEvent move(QPoint(11, 21), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->Widget(), &move);
    if (!move.isAccepted()) {
      QDragLeaveEvent leave;
      QCoreApplication::sendEvent(form->Widget(), &leave);
      return Qt::IgnoreAction;
    }
    QDropEvent drop(QPointF(12, 22), allowed, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->Widget(), &drop);
    // An accepted drop still reports its action, so a caller can tell a refusal from a drop that
    // had an effect.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  }
  static std::unique_ptr<QMimeData> Files(const std::vector<QString>& paths) {
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls.push_back(QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    return mime;
  }

  CAppDouble app;
  CMainWindowDouble window;
  std::unique_ptr<TForm> form;
  CDropEvent dropper;
  // Declared last and so destroyed first, before the dropper and the form that its callback uses.
  std::unique_ptr<CZelDropTarget> target;
};

}  // namespace

TEST_F(DropOnMainWindowTest, ProjectFilesOpenInDropOrderEachAsOneUndoStep) {
  modeltest::CUserDouble user(0);
  // The message about b comes between the two openings.
  std::vector<std::string> order;
  // Stores the recorded call with its arguments, so the double must have entered it in Calls
  // before it runs this hook.
  app.OnCall = [&](const std::string& name) {
    if (name == "OpenProject") order.push_back(app.Calls.back());
  };
  window.OnCommit = [&] { order.push_back("commit"); };
  const auto data = Files({QStringLiteral("/tmp/x/a.KWP"), QStringLiteral("/tmp/x/b.txt"),
                           QStringLiteral("/tmp/x/c.kwp"), QStringLiteral("/tmp/x/noext")});
  EXPECT_NE(Qt::IgnoreAction, DragAndDrop(*data));
  // One commit comes before the first opening and is not repeated for the second. The extension is
  // matched without regard to case, as a.KWP opens.
  EXPECT_EQ((Texts{"commit", "OpenProject(/tmp/x/a.KWP)", "OpenProject(/tmp/x/c.kwp)"}), order);
  EXPECT_EQ((Texts{kOnlyProjects + std::string("/tmp/x/b.txt"), kOnlyProjects + std::string("/tmp/x/noext")}),
            Shown(user));
  EXPECT_EQ(2, app.Undo.GetStepCount());

  // Undo closes c, then a; redo opens a again.
  app.Calls.clear();
  // The steps are undone in reverse order, so the file opened last is closed first.
  EXPECT_TRUE(app.Undo.Undo());
  EXPECT_TRUE(app.Undo.Undo());
  EXPECT_TRUE(app.Undo.Redo());
  EXPECT_EQ((Texts{"UnloadProject(c, false)", "UnloadProject(a, false)", "OpenProject(/tmp/x/a.KWP)"}), app.Calls);
}

TEST_F(DropOnMainWindowTest, AFileThatDoesNotOpenRecordsNothingAndTheRestGoOn) {
  modeltest::CUserDouble user(0);
  int opens = 0;
  app.OnCall = [&](const std::string& name) {
    // The counter rises just for "OpenProject" calls. The first one is made to fail, and the
    // second clears the failure again so that good.kwp opens.
    if (name == "OpenProject" && ++opens == 1) app.Failing = {"OpenProject"};
    else if (name == "OpenProject") app.Failing.clear();
  };
  const auto data = Files({QStringLiteral("/tmp/x/bad.kwp"), QStringLiteral("/tmp/x/good.kwp")});
  DragAndDrop(*data);
  EXPECT_EQ(2, opens);
  EXPECT_EQ(1, app.Undo.GetStepCount());
  // The handler shows no message of its own for a project that fails to open.
  EXPECT_TRUE(user.Requests.empty());
}

TEST_F(DropOnMainWindowTest, AnExceptionIsReportedByTheHandlersGuardAndEndsTheDrop) {
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user(0);
  app.OnCall = [](const std::string& name) {
    if (name == "OpenProject") throw std::runtime_error("読めない");
  };
  const auto data = Files({QStringLiteral("/tmp/x/a.kwp"), QStringLiteral("/tmp/x/b.txt")});
  DragAndDrop(*data);
  // A single message proves that the drop ended at a.kwp: going on to b.txt would have added the
  // one about project files.
  EXPECT_EQ((Texts{"処理中に次のエラーが発生しました。\n\n読めない"}), Shown(user));
  EXPECT_NE(std::string::npos, log.Text().find("CDropEvent::OnDropHDrop"));
  EXPECT_EQ(0, app.Undo.GetStepCount());
}

TEST_F(DropOnMainWindowTest, OnlyFileDragsOverAWindowThatTakesInputHaveAnEffect) {
  modeltest::CUserDouble user(0);
  QMimeData text;
  // The text looks like a project name, but the data holds no file URL, so the drag is refused.
  text.setText(QStringLiteral("a.kwp"));
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(text));

  const auto data = Files({QStringLiteral("/tmp/x/a.kwp")});
  QWidget modal;
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(*data)) << "modal";
  // Each obstacle is removed before the next is set up, so that every refusal has one cause.
  modal.hide();

  form->SetEnabled(false);
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(*data)) << "disabled";
  form->SetEnabled(true);

  // Another window's drags are not the main window's.
  QWidget other;
  window.Widget = &other;
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(*data)) << "other";
  window.Widget = form->Widget();
  // Checked after all the refused drags: none of them reached the application.
  EXPECT_TRUE(app.Calls.empty());

  // The same data now goes through, which shows that the refusals came from the window's state and
  // left nothing behind.
  EXPECT_NE(Qt::IgnoreAction, DragAndDrop(*data));
  EXPECT_EQ((Texts{"OpenProject(/tmp/x/a.kwp)"}), app.Calls);
}
