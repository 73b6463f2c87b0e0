/*
 * Checks a window object over its whole life: creation, painting, input, the message loop and
 * destruction. TestWnd overrides the members the window calls and writes each call to a log, whose
 * order and text the tests compare. Events sent directly are handled before the call returns,
 * while posted events and the first paint wait until the event loop has run. Most tests therefore
 * create the window, cause one event, let the loop run where it is needed and look at the end of
 * the log.
 */
#include "base/window/ZelWnd.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "Graphics.h"
#include "bridge/QtApplication.h"
#include "bridge/QtGraphics.h"

namespace {

using Log = std::vector<std::string>;

// Gives left, top, right and bottom, not a width and height. A paint of 8 by 6 pixels at 10,5
// reads "10,5,18,11".
std::string RectText(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

// A window that writes down what reaches its members. Its paint fills as
// much as it can with the colour of the moment.
class TestWnd : public CZelWnd {
 public:
  Log log;
  CreateParams created{};
  // What OnCreate answers: 0 keeps the window and -1 refuses it.
  int createResult = 0;
  // Decides whether OnMessage claims mouse presses and keys or leaves them to the window.
  bool takeEvents = true;
  TColor fill = clRed;
  bool paintNothing = false;

 protected:
  int OnCreate(const CreateParams& params) override {
    created = params;
    log.push_back("create");
    return createResult;
  }
  // Notes whether the handle is still set during the call. The tests expect plain "destroy", so
  // the handle must be cleared before this member is called.
  void OnDestroy() override { log.push_back(GetHandle() ? "destroy with window" : "destroy"); }
  bool OnMessage(QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        log.push_back("press " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        return takeEvents;
      }
      case QEvent::KeyPress:
        log.push_back("key " + static_cast<QKeyEvent*>(event)->text().toStdString());
        return takeEvents;
      default:
        // Other events must reach the base class, or its own handling of them would be cut off.
        return CZelWnd::OnMessage(event);
    }
  }
  void OnPaint(TCanvas* canvas, const TRect& updateRect) override {
    log.push_back("paint " + RectText(updateRect));
    if (paintNothing) return;
    canvas->GetBrush()->SetColor(fill);
    // Fills far more than the window on purpose, so that only the clipping can keep pixels outside
    // the update rectangle.
    canvas->FillRect(TRect(0, 0, 1000, 1000));
  }
};

class ZelWndTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget. The member wnd is constructed before
  // this runs, which works because its widget is made only in Create.
  void SetUp() override { Vcl::EnsureQtApplication(); }
  // What the screen shows of the window, without painting it again.
  static QImage Screen(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  TestWnd wnd;
};

TEST_F(ZelWndTest, CreateMakesAHiddenWindowAndTellsOnCreate) {
  ASSERT_EQ(wnd.Create(nullptr, 10, 20, 200, 100), 0);
  QWidget* window = wnd.GetHandle();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("None Title"));
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(200, 100));
  EXPECT_STREQ(wnd.created.title, "None Title");
  EXPECT_EQ(wnd.created.y, 20);
  EXPECT_EQ(wnd.created.height, 100);
  EXPECT_EQ(wnd.log, Log{"create"});
  // One window per object.
  EXPECT_EQ(wnd.Create("二つ目", 0, 0, 10, 10), -1);
  EXPECT_EQ(wnd.GetHandle(), window);

  // Declared after the fixture's wnd, so the child goes before the window that is its parent.
  TestWnd child;
  ASSERT_EQ(child.Create("子", 5, 6, 30, 40, window), 0);
  EXPECT_EQ(child.GetHandle()->parentWidget(), window);
  EXPECT_EQ(child.GetHandle()->geometry(), QRect(5, 6, 30, 40));
  EXPECT_EQ(child.GetHandle()->windowTitle(), QStringLiteral("子"));
}

TEST_F(ZelWndTest, OnCreateCanRefuseTheWindow) {
  wnd.createResult = -1;
  EXPECT_EQ(wnd.Create("題", 0, 0, 50, 50), -1);
  EXPECT_EQ(wnd.GetHandle(), nullptr);
  // Refusing still runs OnDestroy, so a class that prepares something in OnCreate gets the chance
  // to release it.
  EXPECT_EQ(wnd.log, (Log{"create", "destroy"}));
}

TEST_F(ZelWndTest, PaintsTheUpdateRectangleAndKeepsTheRest) {
  ASSERT_EQ(wnd.Create("絵", 0, 0, 40, 30), 0);
  QWidget* window = wnd.GetHandle();
  window->show();
  // Showing only queues the paint, and the log has no entry for it until the events have run.
  QCoreApplication::processEvents();
  EXPECT_EQ(wnd.log.back(), "paint 0,0,40,30");
  // A later paint of a part draws only there, whatever the member tries.
  wnd.fill = clBlue;
  window->repaint(QRect(10, 5, 8, 6));
  // Right and bottom are exclusive: 10 + 8 is 18 and 5 + 6 is 11. Pixel 17,10 is the last one
  // repainted, and 18,10 keeps the red of the first paint.
  EXPECT_EQ(wnd.log.back(), "paint 10,5,18,11");
  const QImage screen = Screen(window);
  EXPECT_EQ(screen.pixel(10, 5), qRgb(0, 0, 255));
  EXPECT_EQ(screen.pixel(17, 10), qRgb(0, 0, 255));
  EXPECT_EQ(screen.pixel(18, 10), qRgb(255, 0, 0));
  EXPECT_EQ(screen.pixel(9, 5), qRgb(255, 0, 0));
  EXPECT_EQ(screen.pixel(39, 29), qRgb(255, 0, 0));
  // The part is erased in the window colour before it is painted.
  wnd.paintNothing = true;
  window->repaint(QRect(0, 0, 2, 2));
  EXPECT_EQ(Screen(window).pixel(1, 1), Vcl::ToQColor(clMenu).rgb());
  // Pixel 2,2 lies just outside the 2 by 2 part and must not be erased with it.
  EXPECT_EQ(Screen(window).pixel(2, 2), qRgb(255, 0, 0));
}

TEST_F(ZelWndTest, MouseAndKeysGoToOnMessageFirst) {
  ASSERT_EQ(wnd.Create("入力", 0, 0, 40, 30), 0);
  QWidget* window = wnd.GetHandle();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(7, 8), window->mapToGlobal(QPointF(7, 8)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // Sent, not posted, so the log is complete when the call returns. The event objects can
  // therefore live on the stack.
  QCoreApplication::sendEvent(window, &press);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QCoreApplication::sendEvent(window, &key);
  EXPECT_EQ(wnd.log, (Log{"create", "press 7,8", "key a"}));
  // Taken events stop there; the others go on to the window (which leaves
  // a key alone, so it reaches its parent).
  EXPECT_TRUE(key.isAccepted());
  wnd.takeEvents = false;
  QKeyEvent ignored(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  QCoreApplication::sendEvent(window, &ignored);
  EXPECT_FALSE(ignored.isAccepted());
}

TEST_F(ZelWndTest, ClosingDestroysTheWindowAndEndsTheMessageLoop) {
  // Without a window the loop must answer at once, or it would wait for a close that cannot come.
  EXPECT_EQ(wnd.DoMessageLoop(), -1);
  ASSERT_EQ(wnd.Create("終わり", 0, 0, 40, 30), 0);
  // The pointer turns null when the widget is deleted, which shows that closing deletes it and
  // does not just hide it.
  QPointer<QWidget> window = wnd.GetHandle();
  window->show();
  // DoMessageLoop blocks, so the close has to be queued beforehand and run from inside the loop.
  QTimer::singleShot(0, window, [&] { window->close(); });
  EXPECT_EQ(wnd.DoMessageLoop(), 0);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(wnd.GetHandle(), nullptr);
  EXPECT_EQ(wnd.log.back(), "destroy");
  EXPECT_EQ(wnd.DoMessageLoop(), -1);
}

TEST_F(ZelWndTest, DoEventRunsWaitingEvents) {
  ASSERT_EQ(wnd.Create("待ち", 0, 0, 40, 30), 0);
  // Qt takes ownership of a posted event and deletes it after delivery, so it must come from the
  // heap.
  QCoreApplication::postEvent(wnd.GetHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier,
                                                              QStringLiteral("c")));
  // Posting alone delivers nothing.
  EXPECT_EQ(wnd.log.back(), "create");
  wnd.DoEvent();
  EXPECT_EQ(wnd.log.back(), "key c");
}

TEST_F(ZelWndTest, SetClientRectPlacesTheClientArea) {
  EXPECT_FALSE(wnd.SetClientRect(100, 100, 400, 300));
  ASSERT_EQ(wnd.Create("位置", 0, 0, 40, 30), 0);
  // The arguments are edges, not a size: 100 to 400 and 100 to 300 make a client area of 300 by
  // 200. The frame must lie outside it, so the client's own corner lands at 100,100.
  EXPECT_TRUE(wnd.SetClientRect(100, 100, 400, 300));
  wnd.GetHandle()->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(wnd.GetHandle()->geometry(), QRect(100, 100, 300, 200));
  EXPECT_EQ(wnd.GetHandle()->mapToGlobal(QPoint(0, 0)), QPoint(100, 100));
}

TEST_F(ZelWndTest, TheObjectTakesItsWindowAlong) {
  // Declared outside the block so that it outlives the object and can tell whether the widget went
  // with it.
  QPointer<QWidget> window;
  {
    TestWnd local;
    ASSERT_EQ(local.Create("一時", 0, 0, 40, 30), 0);
    window = local.GetHandle();
  }
  EXPECT_TRUE(window.isNull());
}

}  // namespace
