#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "Controls.h"
#include "Forms.h"

namespace {

using Log = std::vector<std::string>;

class TPad : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
};

const char* StateName(TDragState state) {
  switch (state) {
    case dsDragEnter:
      return "enter";
    case dsDragMove:
      return "move";
    case dsDragLeave:
      return "leave";
  }
  return "?";
}

// A source and a target side by side on a shown form; the mouse is driven
// by real Qt events sent to the source's widget, which holds Qt's implicit
// grab while the button is down.
class DragDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 300, 200);
    form.Show();
    source = new TPad(&form);
    source->SetParent(&form);
    source->SetBounds(10, 10, 50, 50);
    target = new TPad(&form);
    target->SetParent(&form);
    target->SetBounds(100, 10, 100, 100);
    Application->ProcessMessages();
    target->OnDragOver = [this](TObject*, TObject* src, int x, int y, TDragState state, bool& accept) {
      log.push_back(std::string(StateName(state)) + " " + std::to_string(x) + "," + std::to_string(y) +
                    (src == source ? "" : src ? " other" : " none"));
      accept = accepts;
    };
    target->OnDragDrop = [this](TObject*, TObject* src, int x, int y) {
      log.push_back("drop " + std::to_string(x) + "," + std::to_string(y) + (src == source ? "" : " other"));
    };
    source->OnEndDrag = [this](TObject*, TObject* to, int x, int y) {
      log.push_back(std::string("end ") + (to == target ? "target" : to ? "other" : "none") + " " +
                    std::to_string(x) + "," + std::to_string(y));
    };
    source->OnClick = [this](TObject*) { log.push_back("click"); };
  }

  // A mouse event at a point of the target (or of the form, when onForm),
  // delivered to the source as Qt does under its grab.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held, bool onForm = false) {
    QWidget* over = onForm ? form.Widget() : target->Widget();
    const QPoint global = over->mapToGlobal(at);
    QWidget* w = source->Widget();
    QMouseEvent event(type, w->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
  }
  void PressOnSource(QPoint at) {
    QWidget* w = source->Widget();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
  }
  void MoveOnSource(QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    QWidget* w = source->Widget();
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
  }
  static Qt::CursorShape CursorShape() {
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::BlankCursor;
  }

  TForm form{nullptr};
  TPad* source = nullptr;
  TPad* target = nullptr;
  Log log;
  bool accepts = true;
};

TEST_F(DragDropTest, AnAutomaticDragVisitsTargetsInOrderAndTheLastAnswerDecidesTheDrop) {
  struct Case {
    bool accepts;
    Log expected;
  };
  const Case cases[] = {
      {true,
       {"enter 5,6", "move 7,8", "leave 180,170", "enter 30,40", "leave 30,40", "drop 30,40", "end target 30,40"}},
      {false, {"enter 5,6", "move 7,8", "leave 180,170", "enter 30,40", "leave 30,40", "end none 0,0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accepts);
    log.clear();
    accepts = c.accepts;
    source->SetDragMode(dmAutomatic);
    PressOnSource(QPoint(5, 5));
    // The drag waits for the threshold: no target hears of it yet.
    MoveOnSource(QPoint(6, 6));
    EXPECT_TRUE(source->Dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Mouse(QEvent::MouseMove, QPoint(5, 6), Qt::LeftButton);
    EXPECT_EQ(CursorShape(), c.accepts ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    Mouse(QEvent::MouseMove, QPoint(7, 8), Qt::LeftButton);
    // Onto the form: the target's leave carries the new point in its own
    // client coordinates; the form has no OnDragOver and refuses.
    Mouse(QEvent::MouseMove, QPoint(280, 180), Qt::LeftButton, true);
    EXPECT_EQ(CursorShape(), Qt::ForbiddenCursor);
    Mouse(QEvent::MouseMove, QPoint(30, 40), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(30, 40), Qt::NoButton);
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

TEST_F(DragDropTest, AClickOnAnAutomaticSourceStaysAClick) {
  source->SetDragMode(dmAutomatic);
  PressOnSource(QPoint(5, 5));
  QWidget* w = source->Widget();
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
  EXPECT_EQ(log, Log{"click"});
  EXPECT_FALSE(source->Dragging());
  // Moves after the release start nothing.
  Mouse(QEvent::MouseMove, QPoint(5, 6), Qt::NoButton);
  EXPECT_EQ(log, Log{"click"});
}

TEST_F(DragDropTest, BeginDragFromCodeEndsByEscapeByEndDragOrOnTheDrop) {
  // A manual source starts only when asked; immediately at the press point.
  PressOnSource(QPoint(5, 5));
  MoveOnSource(QPoint(40, 40));
  EXPECT_FALSE(source->Dragging());
  source->BeginDrag(true);
  EXPECT_TRUE(source->Dragging());
  Mouse(QEvent::MouseMove, QPoint(1, 2), Qt::LeftButton);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(source->Widget(), &esc);
  EXPECT_EQ(log, (Log{"enter 1,2", "leave 1,2", "end none 0,0"}));

  log.clear();
  source->BeginDrag(true);
  Mouse(QEvent::MouseMove, QPoint(3, 4), Qt::LeftButton);
  source->EndDrag(true);
  EXPECT_EQ(log, (Log{"enter 3,4", "leave 3,4", "drop 3,4", "end target 3,4"}));

  // A second BeginDrag while one is under way changes nothing.
  log.clear();
  source->BeginDrag(true);
  target->BeginDrag(true);
  EXPECT_FALSE(target->Dragging());
  source->EndDrag(false);
  EXPECT_EQ(log, (Log{"end none 0,0"}));
}

TEST_F(DragDropTest, ASourceFreedDuringTheDragEndsItWithoutBeingCalled) {
  source->BeginDrag(true);
  target->OnDragDrop = [this](TObject*, TObject*, int, int) { log.push_back("drop"); };
  const auto over = target->OnDragOver;
  target->OnDragOver = [&](TObject* sender, TObject* src, int x, int y, TDragState state, bool& accept) {
    over(sender, src, x, y, state, accept);
    if (state == dsDragMove) delete source;
  };
  Mouse(QEvent::MouseMove, QPoint(5, 6), Qt::LeftButton);
  QWidget* grabber = target->Widget();
  Mouse(QEvent::MouseMove, QPoint(7, 8), Qt::LeftButton);
  // The target heard the drag leave with no source; the source heard nothing.
  EXPECT_EQ(log, (Log{"enter 5,6", "move 7,8", "leave 7,8 none"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The release now goes to whoever is under the mouse; no drop follows.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(7, 8), grabber->mapToGlobal(QPointF(7, 8)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grabber, &release);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(DragDropTest, ATargetFreedDuringTheDragIsNotCalledAgain) {
  source->BeginDrag(true);
  target->OnDragOver = [this](TObject*, TObject*, int, int, TDragState state, bool& accept) {
    log.push_back(StateName(state));
    accept = true;
    if (state == dsDragMove) delete target;
  };
  Mouse(QEvent::MouseMove, QPoint(5, 6), Qt::LeftButton);
  Mouse(QEvent::MouseMove, QPoint(7, 8), Qt::LeftButton);
  source->EndDrag(true);
  EXPECT_EQ(log, (Log{"enter", "move", "end none 0,0"}));
}

}  // namespace
