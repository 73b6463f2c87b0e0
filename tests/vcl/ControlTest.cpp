/*
 * Drives controls on a shown form with made-up mouse and key events, and compares the calls of
 * their handlers, their pixels and their bounds with the expected ones. Handlers append to a Log,
 * so one comparison covers both which events came and in what order. Grabbing a widget makes it
 * paint on the spot, and counters in small subclasses tell how often painting or layout was really
 * done. The last two tests need no form: they check the timer and the global Screen and Mouse.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "tests/support/KeyInput.h"

namespace {

using Log = std::vector<std::string>;

// Delivers the event at once, so its handlers have run when the call returns. The held buttons are
// those down after the event: a press includes its own button, a release leaves it out.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
               Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

using testsupport::SendKey;

// A control that paints a red square and counts its paints.
class TSquare : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int paints = 0;

 protected:
  // The square covers pixels 2 to 11 both ways, as right and bottom lie outside. The whole of it
  // is filled at every call, whatever part was invalidated, so a partial repaint has to come from
  // clipping.
  void Paint() override {
    ++paints;
    GetCanvas()->GetBrush()->SetColor(clRed);
    GetCanvas()->FillRect(TRect(2, 2, 12, 12));
  }
};

// Each test using this fixture gets a fresh form of 300 by 200. Controls made with the form as
// owner go when it does, so the tests don't delete them.
class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 300, 200);
    form.Show();
    Application->ProcessMessages();
  }
  TForm form{nullptr};
};

// A click is reported before its mouse up, and a double click before the second mouse down, which
// carries ssDouble. The release after a double click gives no further click.
TEST_F(ControlTest, MouseEventsArriveInTheVclOrder) {
  Log log;
  auto* square = new TSquare(&form);
  square->SetParent(&form);
  square->SetBounds(10, 10, 50, 50);
  square->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
    log.push_back("down " + std::to_string(button) + (shift.Contains(ssDouble) ? " double" : "") + " " +
                  std::to_string(x) + "," + std::to_string(y));
  };
  square->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  square->OnClick = [&](TObject*) { log.push_back("click"); };
  square->OnDblClick = [&](TObject*) { log.push_back("dblclick"); };
  square->OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
    log.push_back(std::string("move") + (shift.Contains(ssLeft) ? " left" : "") + " " + std::to_string(x));
  };
  QWidget* w = square->Widget();
  SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 6), Qt::LeftButton);
  SendMouse(w, QEvent::MouseMove, Qt::NoButton, QPoint(7, 6), Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(7, 6), Qt::NoButton);
  SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(7, 6), Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(7, 6), Qt::NoButton);
  // A press released outside the control is no click.
  SendMouse(w, QEvent::MouseButtonPress, Qt::RightButton, QPoint(1, 1), Qt::RightButton);
  // Let go inside the control, yet no click is expected: the right button gives only down and up.
  SendMouse(w, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(1, 1), Qt::NoButton);
  SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(1, 1), Qt::LeftButton);
  // At 90 the release is past the width of 50. The mouse up still arrives, only the click is
  // missing.
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(90, 1), Qt::NoButton);
  EXPECT_EQ(log, (Log{"down 0 5,6", "move left 7", "click", "up", "dblclick", "down 0 double 7,6", "up",
                      "down 1 1,1", "up", "down 0 1,1", "up"}));
}

TEST_F(ControlTest, PaintDrawsThroughTheBackBufferAndDrawingOutsidePaintShows) {
  auto* square = new TSquare(&form);
  square->SetParent(&form);
  square->SetBounds(0, 0, 40, 30);
  square->SetColor(clWhite);
  QImage shot = square->Widget()->grab().toImage();
  EXPECT_EQ(square->paints, 1);
  EXPECT_EQ(shot.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(shot.pixel(20, 20), qRgb(255, 255, 255));

  // Drawn outside Paint: on screen at the next repaint, with no new Paint.
  square->GetCanvas()->GetPen()->SetMode(pmNot);
  square->GetCanvas()->MoveTo(0, 20);
  square->GetCanvas()->LineTo(40, 20);
  shot = square->Widget()->grab().toImage();
  EXPECT_EQ(square->paints, 1);
  // pmNot inverts what is already there, so white turns black. That also shows the line was drawn
  // onto the kept picture and not onto an empty one.
  EXPECT_EQ(shot.pixel(20, 20), qRgb(0, 0, 0));

  // Invalidate asks for a new Paint, which starts from the background.
  square->Invalidate();
  shot = square->Widget()->grab().toImage();
  EXPECT_EQ(square->paints, 2);
  // The inverted line is gone, as the new Paint began on a fresh white background.
  EXPECT_EQ(shot.pixel(20, 20), qRgb(255, 255, 255));
}

TEST_F(ControlTest, InvalidatingARectangleRepaintsOnlyThatPartOfTheBackBuffer) {
  auto* square = new TSquare(&form);
  square->SetParent(&form);
  square->SetBounds(0, 0, 40, 30);
  square->SetColor(clWhite);
  // Gets the first Paint over with. Otherwise it would still be due at the later grab and would
  // wipe out the blue.
  square->Widget()->grab();
  // Drawn outside Paint, so only a Paint can take it away.
  square->GetCanvas()->GetBrush()->SetColor(clBlue);
  // Blue now covers the whole control, so a pixel still blue at the end is one that was not
  // repainted.
  square->GetCanvas()->FillRect(TRect(0, 0, 40, 30));

  square->InvalidateRect(TRect(0, 0, 8, 8));
  const QImage shot = square->Widget()->grab().toImage();
  EXPECT_EQ(square->paints, 2);
  EXPECT_EQ(shot.pixel(1, 1), qRgb(255, 255, 255));  // background, inside the rectangle
  EXPECT_EQ(shot.pixel(5, 5), qRgb(255, 0, 0));      // the square, cut to the rectangle
  EXPECT_EQ(shot.pixel(10, 10), qRgb(0, 0, 255));    // the square outside: not repainted
  EXPECT_EQ(shot.pixel(30, 20), qRgb(0, 0, 255));
}

// Two rectangles far apart: the part between them is neither erased nor
// painted, as the rectangle around both would be.
TEST_F(ControlTest, InvalidatingTwoRectanglesRepaintsOnlyThem) {
  auto* square = new TSquare(&form);
  square->SetParent(&form);
  square->SetBounds(0, 0, 40, 30);
  square->SetColor(clWhite);
  square->Widget()->grab();
  square->GetCanvas()->GetBrush()->SetColor(clBlue);
  square->GetCanvas()->FillRect(TRect(0, 0, 40, 30));

  // Both requests wait for the same grab and are served by one Paint, so the count goes from 1 to
  // 2 and not to 3.
  square->InvalidateRect(TRect(0, 0, 4, 4));
  square->InvalidateRect(TRect(30, 20, 40, 30));
  const QImage shot = square->Widget()->grab().toImage();
  EXPECT_EQ(square->paints, 2);
  EXPECT_EQ(shot.pixel(1, 1), qRgb(255, 255, 255));    // background in the first
  EXPECT_EQ(shot.pixel(3, 3), qRgb(255, 0, 0));        // the square in the first
  EXPECT_EQ(shot.pixel(35, 25), qRgb(255, 255, 255));  // background in the second
  // This pixel is inside the square that Paint fills, so blue here means the fill was cut to the
  // two rectangles.
  EXPECT_EQ(shot.pixel(6, 6), qRgb(0, 0, 255));        // between them: not repainted
  EXPECT_EQ(shot.pixel(20, 15), qRgb(0, 0, 255));
}

TEST_F(ControlTest, AlignedControlsShareTheClientAreaAndAnchorsFollowResizes) {
  auto make = [&](TAlign align, int size) {
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, size, size);
    panel->SetAlign(align);
    return panel;
  };
  TPanel* top = make(alTop, 30);
  TPanel* bottom = make(alBottom, 20);
  TPanel* left = make(alLeft, 50);
  TPanel* right = make(alRight, 40);
  TPanel* client = make(alClient, 10);
  // Top and bottom take the full width first, which leaves rows 30 to 180. Left and right take 50
  // and 40 columns of those, and the client panel gets the rest, columns 50 to 260. Of the size
  // given to make, an edge panel keeps only its thickness.
  EXPECT_EQ(top->GetBoundsRect(), TRect(0, 0, 300, 30));
  EXPECT_EQ(bottom->GetBoundsRect(), TRect(0, 180, 300, 200));
  EXPECT_EQ(left->GetBoundsRect(), TRect(0, 30, 50, 180));
  EXPECT_EQ(right->GetBoundsRect(), TRect(260, 30, 300, 180));
  EXPECT_EQ(client->GetBoundsRect(), TRect(50, 30, 260, 180));

  // A child of the client panel sits inside its one-pixel bevel.
  auto* inner = new TPanel(&form);
  inner->SetParent(client);
  inner->SetAlign(alClient);
  // The client panel is 210 by 150, and one pixel goes on each side.
  EXPECT_EQ(inner->GetBoundsRect(), TRect(1, 1, 209, 149));

  auto* corner = new TButton(&form);
  corner->SetParent(client);
  corner->SetBounds(100, 100, 75, 25);
  corner->SetAnchors(TAnchors() << akRight << akBottom);
  auto* wide = new TEdit(&form);
  wide->SetParent(client);
  wide->SetBounds(10, 10, 100, 21);
  wide->SetAnchors(TAnchors() << akLeft << akTop << akRight);

  int resized = 0;
  client->OnResize = [&](TObject*) { ++resized; };
  form.SetBounds(0, 0, 400, 260);
  // The form grew by 100 by 60 and the edge panels kept their thickness, so the client panel grew
  // by just as much.
  EXPECT_EQ(client->GetBoundsRect(), TRect(50, 30, 360, 240));
  // One change of the form's bounds is one resize, though both width and height changed.
  EXPECT_EQ(resized, 1);
  // Anchored right and bottom only, the button keeps its size and moves by the growth: 100 + 100
  // and 100 + 60. The edit below is held at both sides, so its left stays at 10 and its right goes
  // from 110 to 210.
  EXPECT_EQ(corner->GetBoundsRect(), TRect(200, 160, 275, 185));
  EXPECT_EQ(wide->GetBoundsRect(), TRect(10, 10, 210, 31));
  // Hidden controls give up their place.
  top->SetVisible(false);
  // The 30 rows of the top panel are handed out again, while the bottom panel still holds rows 240
  // to 260.
  EXPECT_EQ(left->GetBoundsRect(), TRect(0, 0, 50, 240));
}

// A panel that counts how often it lays out its children.
class TCountingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  int layouts = 0;

 protected:
  // Counts and then passes the call on, so the children are really laid out and their bounds can
  // be checked too.
  void AlignControls() override {
    ++layouts;
    TPanel::AlignControls();
  }
};

TEST_F(ControlTest, SuspendedAlignmentLaysOutOnceWhenTheLastSuspensionEnds) {
  auto* host = new TCountingPanel(&form);
  host->SetParent(&form);
  // Without a bevel the children start at 0,0 and the expected bounds need no allowance for it.
  host->SetBevelOuter(bvNone);
  host->SetBounds(0, 0, 300, 200);
  auto* left = new TPanel(&form);
  left->SetParent(host);
  left->SetBounds(0, 0, 50, 10);
  left->SetAlign(alLeft);
  auto* client = new TPanel(&form);
  client->SetParent(host);
  client->SetAlign(alClient);
  // Building the panel may have caused layouts already; only those from here on matter.
  host->layouts = 0;
  host->DisableAlign();
  host->DisableAlign();
  left->SetWidth(80);
  left->SetVisible(false);
  left->SetVisible(true);
  EXPECT_EQ(host->layouts, 0);
  // Left is 80 wide by now, but its neighbour still stands where the old width of 50 put it.
  EXPECT_EQ(client->GetLeft(), 50);
  host->EnableAlign();
  // Suspensions nest: this ended one of two, so the layout still waits.
  EXPECT_EQ(host->layouts, 0);
  host->EnableAlign();
  EXPECT_EQ(host->layouts, 1);
  EXPECT_EQ(client->GetBoundsRect(), TRect(80, 0, 300, 200));
  // Nothing asked meanwhile: nothing to lay out; an EnableAlign too many is ignored.
  host->DisableAlign();
  host->EnableAlign();
  host->EnableAlign();
  EXPECT_EQ(host->layouts, 1);
  // The surplus EnableAlign must not upset the count of suspensions: a change made now lays out at
  // once.
  left->SetWidth(60);
  EXPECT_EQ(host->layouts, 2);
}

TEST_F(ControlTest, AnAutoSizePanelFitsItsVisibleChildren) {
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBevelOuter(bvNone);
  panel->SetBorderWidth(3);
  panel->SetBounds(10, 10, 200, 150);
  TPanel* bars[2];
  for (TPanel*& bar : bars) {
    bar = new TPanel(&form);
    bar->SetParent(panel);
    bar->SetBounds(0, 200, 10, 20);
    bar->SetAlign(alTop);
  }
  bars[1]->SetHeight(30);
  panel->SetAutoSize(true);
  // Only the height is fitted: the width stays 200.
  EXPECT_EQ(panel->GetBoundsRect(), TRect(10, 10, 210, 66));  // 3 + 20 + 30 + 3
  bars[1]->SetVisible(false);
  // 3 + 20 + 3, as a hidden child takes no room.
  EXPECT_EQ(panel->GetHeight(), 26);
  panel->SetAutoSize(false);
  bars[1]->SetVisible(true);
  // With AutoSize off the bar that comes back no longer makes the panel grow.
  EXPECT_EQ(panel->GetHeight(), 26);
}

TEST_F(ControlTest, ParentMovesTheWidgetAndDeletesItsChildren) {
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  auto* label = new TLabel(nullptr);  // no owner: its parent deletes it
  // A Qt widget without a parent is a window of its own, so the label has to stay hidden until it
  // gets one.
  EXPECT_EQ(label->Widget()->parentWidget(), nullptr);
  EXPECT_FALSE(label->Widget()->isVisible());
  label->SetParent(panel);
  EXPECT_EQ(label->Widget()->parentWidget(), panel->Widget());
  EXPECT_TRUE(label->Widget()->isVisible());
  EXPECT_EQ(panel->GetControlCount(), 1);
  // Moving must also take the label off the old parent's list, or two parents would hold it.
  label->SetParent(&form);
  EXPECT_EQ(panel->GetControlCount(), 0);
  EXPECT_EQ(label->Widget()->parentWidget(), form.Widget());
  label->SetParent(panel);
  // A QPointer turns null when its widget is destroyed, so it can be asked after the delete, when
  // the label's own pointer no longer can.
  const QPointer<QWidget> labelWidget = label->Widget();
  delete panel;
  EXPECT_EQ(form.GetControlCount(), 0);
  EXPECT_TRUE(labelWidget.isNull());
}

TEST_F(ControlTest, KeysGoToKeyPreviewThenTheControlThenTheDialogButtons) {
  Log log;
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetDefault(true);
  ok->OnClick = [&](TObject*) { log.push_back("ok"); };
  auto* cancel = new TButton(&form);
  cancel->SetParent(&form);
  cancel->SetCancel(true);
  cancel->OnClick = [&](TObject*) { log.push_back("cancel"); };
  form.SetKeyPreview(true);
  form.OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    log.push_back("form " + std::to_string(key));
    // A key set to 0 goes no further: for F5, which is 116, the log holds the form's entry and
    // none of the edit's.
    if (key == VK_F1 + 4) key = 0;  // F5 is the form's own
  };
  edit->OnKeyDown = [&](TObject*, Word& key, TShiftState) { log.push_back("edit " + std::to_string(key)); };
  edit->OnKeyPress = [&](TObject*, char& key) {
    log.push_back(std::string("press ") + key);
    if (key == 'x') key = 0;  // refused
  };
  edit->SetFocus();
  Application->ProcessMessages();
  // Stops the test here if the edit has no focus, since the results below would then mean nothing.
  ASSERT_TRUE(edit->Focused());
  SendKey(edit->Widget(), Qt::Key_F5);
  SendKey(edit->Widget(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  SendKey(edit->Widget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  SendKey(edit->Widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  SendKey(edit->Widget(), Qt::Key_Escape);
  // Return and Escape pass the form and the edit like other keys, and only then press the default
  // and the cancel button. Neither of them reaches OnKeyPress.
  EXPECT_EQ(log, (Log{"form 116", "form 65", "edit 65", "press a", "form 88", "edit 88", "press x",
                      "form 13", "edit 13", "ok", "form 27", "edit 27", "cancel"}));
  // The refused x was seen by OnKeyPress but never entered.
  EXPECT_EQ(edit->GetText(), AnsiString("a"));
}

TEST_F(ControlTest, FocusFiresEnterAndExitAndFollowsTheTabOrder) {
  Log log;
  auto* first = new TEdit(&form);
  first->SetParent(&form);
  auto* second = new TEdit(&form);
  second->SetParent(&form);
  first->OnEnter = [&](TObject*) { log.push_back("enter first"); };
  first->OnExit = [&](TObject*) { log.push_back("exit first"); };
  second->OnEnter = [&](TObject*) { log.push_back("enter second"); };
  EXPECT_EQ(first->GetTabOrder(), 0);
  EXPECT_EQ(second->GetTabOrder(), 1);
  // Taking place 0 pushes the first edit back to 1; no two share a place.
  second->SetTabOrder(0);
  EXPECT_EQ(first->GetTabOrder(), 1);
  first->SetFocus();
  second->SetFocus();
  // The control losing the focus hears of it before the one gaining it.
  EXPECT_EQ(log, (Log{"enter first", "exit first", "enter second"}));
  EXPECT_EQ(form.GetActiveControl(), second);
  EXPECT_EQ(Screen->GetActiveControl(), second);
  // Tab moves on in the tab order: after second (0) comes first (1).
  SendKey(second->Widget(), Qt::Key_Tab);
  EXPECT_TRUE(first->Focused());
  second->SetVisible(false);
  // A hidden control can't take the focus, and asking for it is an error, not silently ignored.
  EXPECT_THROW(second->SetFocus(), EInvalidOperation);
}

TEST(Timer, FiresWhileEnabledAndStopsAtIntervalZero) {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.SetInterval(5);
  timer.OnTimer = [&](TObject*) { ++ticks; };
  // Limits both waits. A timer that doesn't fire fails the test after 2000 ms instead of hanging
  // it, and after the stop 30 ms, six of the old intervals, must pass without a tick.
  QElapsedTimer clock;
  clock.start();
  while (ticks < 3 && clock.elapsed() < 2000) Application->ProcessMessages();
  EXPECT_GE(ticks, 3);
  // Zero alone has to stop it, as Enabled is left untouched.
  timer.SetInterval(0);
  const int stopped = ticks;
  clock.restart();
  while (clock.elapsed() < 30) Application->ProcessMessages();
  EXPECT_EQ(ticks, stopped);
}

TEST(ScreenAndMouse, CursorsFontsAndResolution) {
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen->SetCursor(crDefault);
  // crDefault takes the override away and doesn't put an arrow in its place, so widgets show their
  // own cursors again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  Screen->SetCursors(1, QCursor(Qt::PointingHandCursor));
  EXPECT_EQ(Screen->GetCursors(1).shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Screen->GetCursors(crSizeWE).shape(), Qt::SizeHorCursor);
  // Holds only where this font is installed.
  EXPECT_GE(Screen->GetFonts()->IndexOf("Noto Sans CJK JP"), 0);
  EXPECT_EQ(Screen->GetPixelsPerInch(), 96);
  Mouse->SetCursorPos(TPoint(12, 34));
  EXPECT_EQ(Mouse->GetCursorPos(), TPoint(12, 34));
}

}  // namespace
