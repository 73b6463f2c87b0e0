// The splitter dragged with real mouse events, on a window laid out as the
// main window: dock panels left, right and bottom with their splitters, and
// the client area between them.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "dialogs/ModalHook.h"
#include "tests/support/Pictures.h"
#include "ui/docking/ZelSplitter.h"

namespace {

// A window that counts how often it lays out its children.
class TCountingForm : public TForm {
 public:
  using TForm::TForm;
  int layouts = 0;

 protected:
  void AlignControls() override {
    ++layouts;
    TForm::AlignControls();
  }
};

class SplitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 600, 400);
    // Design places decide the order along each edge.
    left = Dock(alLeft, TRect(0, 0, 100, 400));
    splLeft = Splitter(alLeft, left, TRect(100, 0, 108, 400));
    right = Dock(alRight, TRect(480, 0, 600, 400));
    splRight = Splitter(alRight, right, TRect(472, 0, 480, 400));
    bottom = Dock(alBottom, TRect(0, 320, 600, 400));
    splBottom = Splitter(alBottom, bottom, TRect(0, 312, 600, 320));
    client = new TPanel(&form);
    client->SetParent(&form);
    client->SetAlign(alClient);
    client->SetCaption("クライアント領域");
    client->SetColor(clWindow);
    form.Show();
    QCoreApplication::processEvents();
    previous = Vcl::SetModalHook([this](Vcl::TModalRequest& request) {
      messages.push_back(request.Text.c_str());
      return mrOk;
    });
  }
  void TearDown() override { Vcl::SetModalHook(previous); }

  // A dock panel holding one docked window.
  TPanel* Dock(TAlign align, const TRect& bounds) {
    auto* panel = new TPanel(&form);
    panel->SetBoundsRect(bounds);
    panel->SetParent(&form);
    panel->SetAlign(align);
    auto* docked = new TPanel(&form);
    docked->SetParent(panel);
    docked->SetAlign(alClient);
    docked->SetCaption("ツール");
    return panel;
  }
  // A splitter beside the panel, as the main window places them.
  TZelSplitter* Splitter(TAlign align, TPanel* associate, const TRect& bounds) {
    auto* splitter = new TZelSplitter(&form);
    splitter->SetBoundsRect(bounds);
    splitter->SetAlign(align);
    splitter->SetParent(&form);
    splitter->SetAssociate(associate);
    splitter->SetMin(50);
    splitter->SetCursor(align == alBottom ? crVSplit : crHSplit);
    splitter->SetColor(clBtnShadow);
    return splitter;
  }

  // The user presses on the splitter, moves the pointer by (dx, dy) on the
  // screen in the given steps, and lets go. Events reach the splitter in its
  // own coordinates wherever it has gone meanwhile, as Qt's grab of the
  // pressed pointer delivers them.
  void Drag(TControl* splitter, int dx, int dy, int steps = 1, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* w = splitter->Widget();
    const QPoint start = w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2));
    Send(w, QEvent::MouseButtonPress, start, button, button);
    for (int i = 1; i <= steps; ++i)
      Send(w, QEvent::MouseMove, start + QPoint(dx * i / steps, dy * i / steps), Qt::NoButton, button);
    Send(w, QEvent::MouseButtonRelease, start + QPoint(dx, dy), button, Qt::NoButton);
  }
  static void Send(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPoint local = w->mapFromGlobal(global);
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
  }
  void Keep(const std::string& name) {
    testsupport::KeepPicture(form.Widget()->grab().toImage(), "zelmo-splitter-pictures", name + ".png");
  }

  TCountingForm form{nullptr};
  TPanel* left = nullptr;
  TPanel* right = nullptr;
  TPanel* bottom = nullptr;
  TPanel* client = nullptr;
  TZelSplitter* splLeft = nullptr;
  TZelSplitter* splRight = nullptr;
  TZelSplitter* splBottom = nullptr;
  std::vector<std::string> messages;
  Vcl::TModalHook previous;
};

TEST_F(SplitterTest, StartsAsAThinLeftPanelWithoutCaption) {
  TZelSplitter splitter(nullptr);
  EXPECT_EQ(splitter.GetWidth(), 8);
  EXPECT_EQ(splitter.GetAlign(), alLeft);
  EXPECT_EQ(std::string(splitter.GetCaption().c_str()), "");
  EXPECT_EQ(splitter.GetMin(), 0);
  EXPECT_EQ(splitter.GetAssociate(), nullptr);
}

TEST_F(SplitterTest, ThirtyPixelsMoveTheEdgeOfEachDockPanel) {
  // The layout the window starts with.
  EXPECT_EQ(left->GetBoundsRect(), TRect(0, 0, 100, 312));
  EXPECT_EQ(splLeft->GetLeft(), 100);
  EXPECT_EQ(right->GetBoundsRect(), TRect(480, 0, 600, 312));
  EXPECT_EQ(splRight->GetLeft(), 472);
  EXPECT_EQ(bottom->GetBoundsRect(), TRect(0, 320, 600, 400));
  EXPECT_EQ(splBottom->GetTop(), 312);
  Keep("0-start");
  struct Case {
    const char* name;
    TZelSplitter* splitter;
    int dx, dy;
    TPanel* panel;
    TRect bounds;
    int splitterEdge;  // its left, or top for the bottom splitter
  };
  const Case cases[] = {
      {"1-left-right", splLeft, 30, 0, left, TRect(0, 0, 130, 312), 130},
      {"2-right-right", splRight, 30, 0, right, TRect(510, 0, 600, 312), 502},
      {"3-bottom-up", splBottom, 0, -30, bottom, TRect(0, 290, 600, 400), 282},
      {"4-left-back", splLeft, -30, 0, left, TRect(0, 0, 100, 282), 100},
  };
  for (const Case& c : cases) {
    Drag(c.splitter, c.dx, c.dy);
    EXPECT_EQ(c.panel->GetBoundsRect(), c.bounds) << c.name;
    EXPECT_EQ(c.splitter->GetAlign() == alBottom ? c.splitter->GetTop() : c.splitter->GetLeft(), c.splitterEdge)
        << c.name;
    Keep(c.name);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(SplitterTest, AStepNeverGoesBelowMinNorPastTheFreeArea) {
  struct Case {
    const char* name;
    int min;
    int startWidth;
    int dx;
    int width;
  };
  const Case cases[] = {
      {"narrower than Min", 50, 100, -80, 50},
      {"Min 0 stops at 0", 0, 100, -300, 0},
      // The client area between the splitters has 364 pixels: the left
      // splitter stops at the right splitter, however far the pointer goes.
      {"stops at the first right-aligned control", 50, 100, 1000, 464},
      {"starts narrower than Min, pointer right", 50, 30, 5, 50},
      {"starts narrower than Min, pointer left", 50, 30, -5, 50},
  };
  for (const Case& c : cases) {
    splLeft->SetMin(c.min);
    left->SetWidth(c.startWidth);
    Drag(splLeft, c.dx, 0);
    EXPECT_EQ(left->GetWidth(), c.width) << c.name;
    EXPECT_EQ(splLeft->GetLeft(), left->GetWidth()) << c.name;
  }
  // Dragged in many small steps it stops at the same place: the client area
  // has no width left.
  left->SetWidth(100);
  Drag(splLeft, 1000, 0, 20);
  EXPECT_EQ(left->GetWidth(), 464);
  EXPECT_EQ(client->GetWidth(), 0);
  EXPECT_EQ(splLeft->GetBoundsRect().Right, splRight->GetLeft());
  Keep("5-left-at-the-right-splitter");
}

TEST_F(SplitterTest, ABottomSplitterStopsAtTheTopAndKeepsTheBottomEdge) {
  Drag(splBottom, 0, -1000, 10);
  EXPECT_EQ(bottom->GetBoundsRect().Bottom, 400);
  EXPECT_EQ(splBottom->GetTop(), 0);
  EXPECT_EQ(bottom->GetTop(), 8);
  // Back down, not below Min.
  Drag(splBottom, 0, 1000, 10);
  EXPECT_EQ(bottom->GetHeight(), 50);
  EXPECT_EQ(bottom->GetBoundsRect().Bottom, 400);
}

TEST_F(SplitterTest, AnEmptyDockPanelKeepsItsSize) {
  left->GetControls(0)->SetVisible(false);
  Drag(splLeft, 60, 0, 3);
  EXPECT_EQ(left->GetWidth(), 100);
  EXPECT_EQ(splLeft->GetLeft(), 100);
}

TEST_F(SplitterTest, EachMoveLaysTheWindowOutOnce) {
  QWidget* w = splLeft->Widget();
  const QPoint start = w->mapToGlobal(QPoint(4, 50));
  Send(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  for (int step = 1; step <= 3; ++step) {
    form.layouts = 0;
    Send(w, QEvent::MouseMove, start + QPoint(10 * step, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form.layouts, 1) << step;
  }
  Send(w, QEvent::MouseButtonRelease, start + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(left->GetWidth(), 130);
  // A right splitter sets width and edge: still one layout, after both.
  const QPoint rightStart = splRight->Widget()->mapToGlobal(QPoint(4, 50));
  Send(splRight->Widget(), QEvent::MouseButtonPress, rightStart, Qt::LeftButton, Qt::LeftButton);
  form.layouts = 0;
  Send(splRight->Widget(), QEvent::MouseMove, rightStart - QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(form.layouts, 1);
  EXPECT_EQ(right->GetBoundsRect(), TRect(460, 0, 600, 312));
}

TEST_F(SplitterTest, AnUnusableAlignmentEndsTheDragWithOneMessage) {
  for (TAlign align : {alNone, alClient}) {
    messages.clear();
    auto* loose = new TZelSplitter(&form);
    loose->SetParent(&form);
    loose->SetAssociate(left);
    loose->SetAlign(align);
    loose->SetBounds(200, 100, 8, 50);
    Drag(loose, 40, 0, 4);
    EXPECT_EQ(messages, std::vector<std::string>{"TZelSplitter : Alignmentが未設定です"}) << align;
    EXPECT_EQ(left->GetWidth(), 100);
    delete loose;
  }
}

TEST_F(SplitterTest, WithoutATargetTheDragEndsWithOneMessage) {
  splLeft->SetAssociate(nullptr);
  Drag(splLeft, 40, 0, 4);
  EXPECT_EQ(messages, std::vector<std::string>{"TZelSplitter : 処理対象が未設定です"});
  // The next press starts afresh and asks again.
  Drag(splLeft, 40, 0, 4);
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(SplitterTest, TheRightButtonNeitherStartsNorEndsADrag) {
  Drag(splLeft, 30, 0, 1, Qt::RightButton);
  EXPECT_EQ(left->GetWidth(), 100);
  // A right press and release in the middle of a left drag change nothing.
  QWidget* w = splLeft->Widget();
  const QPoint start = w->mapToGlobal(QPoint(4, 50));
  Send(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  Send(w, QEvent::MouseMove, start + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
  Send(w, QEvent::MouseButtonPress, start + QPoint(10, 0), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  Send(w, QEvent::MouseButtonRelease, start + QPoint(10, 0), Qt::RightButton, Qt::LeftButton);
  Send(w, QEvent::MouseMove, start + QPoint(25, 0), Qt::NoButton, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, start + QPoint(25, 0), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(left->GetWidth(), 125);
  // After the release, moves do nothing.
  Send(w, QEvent::MouseMove, start + QPoint(60, 0), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(left->GetWidth(), 125);
}

TEST_F(SplitterTest, APanelTargetGetsItsAutoSizeBack) {
  left->SetAutoSize(true);
  Drag(splLeft, 30, 0);
  EXPECT_EQ(left->GetWidth(), 130);
  EXPECT_TRUE(left->GetAutoSize());
}

}  // namespace
