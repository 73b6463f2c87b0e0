// The MDI tab bar over a frame's document windows, as the document windows
// drive it, and the user's clicks on it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabBar>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Forms.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Pictures.h"
#include "ui/docking/ZelTagMdiController.h"

namespace {

using Log = std::vector<std::string>;

// A single colour throughout, so one pixel from the middle is enough to tell whose icon a tab
// carries.
QImage Square(Qt::GlobalColor color) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

// A frame with the bar along its top and document windows that select or
// add their tab when activated and remove it when closed, as the program's
// document windows do.
class TabBar : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(frame);
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_EQ(Application->GetMainForm(), frame);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 400);
    frame->SetCaption("Zelmo UML");
    bar = new TZelTagMdiController(frame);
    bar->SetParent(frame);
    bar->SetAlign(alTop);
    bar->SetMDIForm(frame);
    bar->AjustHeight();
    frame->Show();
  }
  // The windows have no owner, so the fixture deletes them, and does so while the frame and its
  // bar still exist. DeleteTab removes only a tab, never the window; a test that deletes a window
  // itself must also take it out of the list.
  void TearDown() override {
    for (TForm* window : windows) delete window;
    delete frame;
  }
  // The tab comes from Show, not from a direct call: showing activates the window, and OnActivate
  // adds a tab if there is none yet. Icon and handler must therefore be set before Show, since a
  // form without an icon is refused. The empty text makes the tab take the form's caption.
  TForm* Open(const char* caption, Qt::GlobalColor colour) {
    auto* window = new TForm(nullptr);
    window->SetCaption(caption);
    TIcon icon;
    icon.SetQtImage(Square(colour));
    window->SetIcon(&icon);
    window->SetFormStyle(fsMDIChild);
    window->SetBounds(30 * static_cast<int>(windows.size()), 20 * static_cast<int>(windows.size()), 300, 200);
    window->OnActivate = [this](TObject* sender) {
      auto* form = static_cast<TForm*>(sender);
      // ActiveTab does two jobs: it selects the form's tab if there is one and otherwise returns
      // false.
      if (!bar->ActiveTab(form)) bar->AddTab("", form);
    };
    windows.push_back(window);
    window->Show();
    return window;
  }
  // The tabs as "A B* C", the selected one starred, each with the colour
  // of its icon checked against its window's.
  std::string Tabs() const {
    std::string out;
    // Checks while it reads: the form list, the images and the tab texts are parallel, and an
    // insert or delete that missed one would shift the rest against each other.
    for (int i = 0; i < bar->TabCount(); ++i) {
      auto* form = static_cast<TForm*>(bar->TabList->GetObject(i));
      EXPECT_EQ(bar->TabImages->QtImage(i)->pixelColor(8, 8), form->GetIcon()->QtImage().pixelColor(8, 8)) << i;
      EXPECT_EQ(bar->TabStr(i), form->GetCaption());
      out += (i ? " " : "") + std::string(bar->TabStr(i).c_str()) + (bar->Tab->GetTabIndex() == i ? "*" : "");
    }
    return out;
  }
  // Asks the frame, not the bar, so a selected tab and the front window can be seen to differ.
  std::string Front() const {
    TCustomForm* active = frame->GetActiveMDIChild();
    return active ? active->GetCaption().c_str() : "none";
  }
  QTabBar* Strip() const { return bar->Tab->TabBar(); }

  TForm* frame = nullptr;
  TZelTagMdiController* bar = nullptr;
  std::vector<TForm*> windows;
};

TEST_F(TabBar, DocumentWindowsAddSelectAndRemoveTheirTabs) {
  TForm* a = Open("A", Qt::red);
  TForm* b = Open("B", Qt::green);
  TForm* c = Open("C", Qt::blue);
  EXPECT_EQ(Tabs(), "A B C*");
  // The window already has a tab, so activating it again selects that one and adds no second.
  a->Show();
  EXPECT_EQ(Tabs(), "A* B C");
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* tabs;
  };
  TForm* d = nullptr;
  // The steps build on each other, and d is set by the second for the third. Deleting B at index 1
  // selects C, which moves into index 1, although A was selected before. Deleting D at index 2
  // leaves two tabs, so the selection falls back to index 1.
  const Step steps[] = {
      {"closing the middle tab selects the one now at its index", [&] { bar->DeleteTab(b); }, "A C*"},
      {"a new window comes last", [&] { d = Open("D", Qt::yellow); }, "A C D*"},
      {"closing the rightmost selects the new rightmost", [&] { bar->DeleteTab(d); }, "A C*"},
      {"the bar selects without bringing forward", [&] { bar->ActiveTab(a); }, "A* C"},
      {"down to the only tab", [&] { bar->DeleteTab(c); }, "A*"},
      {"closing the only tab leaves nothing", [&] { bar->DeleteTab(a); }, ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Tabs(), step.tabs);
  }
  EXPECT_EQ(bar->Tab->GetTabIndex(), -1);
  // The window b still exists, but its tab is gone. Looking up by form answers false, while an
  // index out of range throws.
  EXPECT_FALSE(bar->DeleteTab(b));
  EXPECT_FALSE(bar->ActiveTab(b));
  EXPECT_THROW(bar->DeleteTab(0), EStringListError);
  EXPECT_THROW(bar->TabStr(0), EStringListError);
}

TEST_F(TabBar, OnlyAChangeOfTabBringsItsWindowToTheFront) {
  TForm* a = Open("A", Qt::red);
  Open("B", Qt::green);
  TForm* c = Open("C", Qt::blue);
  // Tabs added, selected or removed by the program move no window.
  bar->ActiveTab(a);
  EXPECT_EQ(Front(), "C");
  // One form may hold two tabs; the inserted one becomes selected.
  bar->InsertTab(1, "", c);
  EXPECT_EQ(Tabs(), "A C* B C");
  EXPECT_EQ(Front(), "C");
  bar->DeleteTab(1);
  EXPECT_EQ(Front(), "C");
  struct Step {
    const char* name;
    int selected;  // the tab selected before
    int tab;       // -1: beside the tabs
    Qt::MouseButton button;
    const char* tabs;
    const char* front;
  };
  // The first two rows differ only in the tab selected beforehand: clicking tab 1 while it is
  // already selected is no change, so C stays in front. A right press selects like a left click, a
  // middle press does nothing.
  const Step steps[] = {{"left click", 2, 1, Qt::LeftButton, "A B* C", "B"},
                        {"left click on the selected tab", 1, 1, Qt::LeftButton, "A B* C", "C"},
                        {"right press", 2, 0, Qt::RightButton, "A* B C", "A"},
                        {"right press beside the tabs", 2, -1, Qt::RightButton, "A B C*", "C"},
                        {"middle press", 2, 0, Qt::MiddleButton, "A B C*", "C"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    c->Show();
    // Puts the selection out of step with the front window on purpose, so that only the mouse
    // input can bring another window forward.
    bar->Tab->SetTabIndex(step.selected);
    const QPoint at = step.tab >= 0 ? Strip()->tabRect(step.tab).center() : QPoint(Strip()->width() - 3, 5);
    testsupport::Press(Strip(), at, step.button);
    testsupport::Release(Strip(), at, step.button);
    EXPECT_EQ(Tabs(), step.tabs);
    EXPECT_EQ(Front(), step.front);
  }
}

TEST_F(TabBar, RefusesNoFormAndFormsWithoutAnIconAndStaysAsItWas) {
  Open("A", Qt::red);
  auto* plain = new TForm(nullptr);
  plain->SetCaption("no icon");
  windows.push_back(plain);
  const std::string before = Tabs();
  try {
    bar->AddTab("", nullptr);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "TZelTagMdiController::InsertTab : form==NULL");
  }
  try {
    bar->AddTab("", plain);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "TZelTagMdiController::InsertTab : アイコンの追加に失敗(フォームにアイコンが指定されていない場合に発生する)");
  }
  EXPECT_EQ(Tabs(), before);
  // Tabs() reads no further than TabCount, so an image left behind by the refused insert would
  // show only in this count.
  EXPECT_EQ(bar->TabImages->GetCount(), 1);
  EXPECT_EQ(bar->TabList->GetCount(), 1);
}

TEST_F(TabBar, AWindowFreedWithoutDeleteTabLosesItsTab) {
  TForm* a = Open("A", Qt::red);
  Open("B", Qt::green);
  delete a;
  // Already deleted above; left in the list, it would be deleted again in TearDown.
  windows.erase(windows.begin());
  EXPECT_EQ(Tabs(), "B*");
  // A click now finds the window that is there.
  testsupport::Click(Strip(), Strip()->tabRect(0).center());
  EXPECT_EQ(Front(), "B");
}

TEST_F(TabBar, HeightFollowsTheTabFontAndTheStyleTheTabControl) {
  struct Case {
    int fontHeight;
    int barHeight;
  };
  // The sign of the font height makes no difference to the bar: -11 and 11 both give 23 pixels,
  // -20 and 20 both give 27.
  for (const Case& test : {Case{-11, 23}, Case{11, 23}, Case{-20, 27}, Case{20, 27}}) {
    TFont font;
    font.SetHeight(test.fontHeight);
    bar->SetTabFont(&font);
    bar->AjustHeight();
    EXPECT_EQ(bar->GetHeight(), test.barHeight) << test.fontHeight;
  }
  bar->SetTabStyle(tsFlatButtons);
  EXPECT_EQ(bar->Tab->GetStyle(), tsFlatButtons);
  bar->SetTabStyle(tsTabs);
  EXPECT_EQ(bar->GetTabStyle(), tsTabs);
}

TEST_F(TabBar, PicturesOfAFrameWithThreeWindowsInEachStyle) {
  TFont font;
  font.SetName("ＭＳ Ｐゴシック");
  font.SetHeight(-12);
  bar->SetTabFont(&font);
  bar->AjustHeight();
  Open("ユースケース図", Qt::red);
  Open("クラス図（設計）", Qt::darkGreen);
  Open("アクティビティ図", Qt::blue);
  // Selects the middle tab, so the pictures show a selected tab with a neighbour on either side.
  windows[1]->Show();
  for (const TTabStyle style : {tsTabs, tsButtons, tsFlatButtons}) {
    bar->SetTabStyle(style);
    QCoreApplication::processEvents();
    testsupport::KeepPicture(frame->Widget()->grab().toImage(), "zelmo-tabbar-pictures",
                             "mdi-frame-style-" + std::to_string(static_cast<int>(style)) + ".png");
    // Every tab shows its whole caption, inside the bar the font sized.
    for (int i = 0; i < Strip()->count(); ++i) {
      const QRect tab = Strip()->tabRect(i);
      EXPECT_GE(tab.width(), Strip()->fontMetrics().horizontalAdvance(Strip()->tabText(i)));
      // QRect::bottom() is the last row inside the rectangle, hence the - 1: in a strip 23 pixels
      // high the lowest row is 22.
      EXPECT_LE(tab.bottom(), Strip()->height() - 1) << i;
      EXPECT_GE(tab.height(), Strip()->fontMetrics().height()) << i;
    }
  }
}

}  // namespace
