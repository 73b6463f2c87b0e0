// The header control's sections and the tab control's tabs, driven by the
// program and by the mouse.
#include <gtest/gtest.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTabBar>

#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "tests/support/MouseInput.h"

namespace {

using Log = std::vector<std::string>;

// One log takes both handlers, so its being empty after the setup shows that adding sections and
// setting their widths from the program calls neither of them.
TEST(HeaderControl, SectionsReachTheHeaderAndOnlyTheUsersDragsTellOfResizing) {
  TForm form(nullptr);
  auto* header = new THeaderControl(&form);
  header->SetParent(&form);
  header->SetBounds(0, 0, 300, 20);
  form.Show();
  Log log;
  header->OnSectionResize = [&](THeaderControl* control, THeaderSection* section) {
    // A sender other than this header adds " other" to the entry, so the comparison with "0=110"
    // below would fail on it.
    log.push_back(std::to_string(section->GetIndex()) + "=" + std::to_string(section->GetWidth()) +
                  (control == header ? "" : " other"));
  };
  header->OnResize = [&](TObject*) { log.push_back("resize"); };
  THeaderSections* sections = header->GetSections();
  sections->Add()->SetText("オブジェクト");
  sections->Add()->SetWidth(120);
  sections->GetItem(0)->SetWidth(80);
  EXPECT_EQ(sections->GetCount(), 2);
  // A section's left edge is the sum of the widths before it, here the 80 of section 0 alone.
  EXPECT_EQ(sections->GetItem(1)->GetLeft(), 80);
  EXPECT_THROW(sections->GetItem(2), EListError);
  QHeaderView* view = static_cast<QHeaderView*>(header->Widget());
  EXPECT_EQ(view->count(), 2);
  EXPECT_EQ(view->sectionSize(0), 80);
  EXPECT_EQ(view->sectionSize(1), 120);
  EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("オブジェクト"));
  EXPECT_TRUE(log.empty());

  // The user drags the border between the two sections 30 pixels on.
  QWidget* face = view->viewport();
  // The events go to the viewport, because a QHeaderView is a scroll area and takes its mouse
  // input there. Section 0 ends at x = 80, so the press lands on the border; the moves to 95 and
  // 110 carry it 30 pixels on, and 80 + 30 = 110.
  testsupport::Press(face, QPoint(80, 10));
  testsupport::Move(face, QPoint(95, 10), Qt::LeftButton);
  testsupport::Move(face, QPoint(110, 10), Qt::LeftButton);
  testsupport::Release(face, QPoint(110, 10));
  EXPECT_EQ(sections->GetItem(0)->GetWidth(), 110);
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
  // logged. Only the last entry is compared, since a drag may report widths on its way.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "0=110");
  log.clear();
  header->SetWidth(200);
  sections->Clear();
  // The program's new width for the control itself does call OnResize, once; emptying the sections
  // adds no entry.
  EXPECT_EQ(log, (Log{"resize"}));
  EXPECT_EQ(view->count(), 0);
}

class TabControl : public ::testing::Test {
 protected:
  // The tabs are added before the handlers are set, and the form is shown and its messages handled
  // before a test asks the bar where its tabs lie.
  void SetUp() override {
    form.SetBounds(0, 0, 400, 100);
    tabs = new TTabControl(&form);
    tabs->SetParent(&form);
    tabs->SetBounds(0, 0, 400, 30);
    for (const char* text : {"一", "二", "三"}) tabs->GetTabs()->Add(text);
    tabs->OnChange = [this](TObject*) { log.push_back("change " + std::to_string(tabs->GetTabIndex())); };
    tabs->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
      // The tab is looked up from the handler's own x and y, so each entry also checks that they
      // are in the coordinates IndexOfTabAt expects. A button other than the right one is logged
      // as left.
      log.push_back(std::string(button == mbRight ? "right " : "left ") + std::to_string(tabs->IndexOfTabAt(x, y)));
    };
    form.Show();
    Application->ProcessMessages();
  }
  QTabBar* Bar() const { return tabs->TabBar(); }

  // Before the form: its end may reach the handlers that log.
  Log log;
  TForm form{nullptr};
  TTabControl* tabs = nullptr;
};

TEST_F(TabControl, OnlyTheUsersChoiceOfATabTellsOfAChange) {
  EXPECT_EQ(Bar()->count(), 3);
  EXPECT_EQ(Bar()->tabText(2), QStringLiteral("三"));
  tabs->SetTabIndex(2);
  tabs->GetTabs()->Insert(0, "零");
  // After the insertion the tabs are 零, 一, 二, 三, so index 3 is 三, the tab that was chosen by index
  // 2 before.
  tabs->GetTabs()->Delete(3);
  EXPECT_EQ(tabs->GetTabs()->GetCommaText(), AnsiString("零,一,二"));
  EXPECT_TRUE(log.empty());
  // A click on tab 1, on the tab already chosen, beside the tabs, and the right button.
  testsupport::Click(Bar(), Bar()->tabRect(1).center());
  testsupport::Click(Bar(), Bar()->tabRect(1).center());
  testsupport::Click(Bar(), QPoint(395, 5));
  testsupport::Click(Bar(), Bar()->tabRect(2).center(), Qt::RightButton);
  // Choosing a new tab logs the mouse press first and the change after it. The second click on tab
  // 1 gives only its press, the point beside the tabs gives index -1, and the right button reports
  // tab 2 without choosing it, so the index stays 1.
  EXPECT_EQ(log, (Log{"left 1", "change 1", "left 1", "left -1", "right 2"}));
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  // With three tabs, index 7 is out of range and leaves the choice as it was; only an empty list
  // of tabs brings it to -1.
  tabs->SetTabIndex(7);
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  tabs->GetTabs()->Clear();
  EXPECT_EQ(tabs->GetTabIndex(), -1);
}

TEST_F(TabControl, TabIShowsImageIOfItsList) {
  // The list is local to the test body and so ends before the fixture's form and tabs, which must
  // not depend on it afterwards.
  TImageList images(nullptr);
  const auto add = [&](Qt::GlobalColor color) {
    // The icon ends with each call, so the list has to keep a picture of its own.
    TIcon icon;
    QImage pixels(16, 16, QImage::Format_ARGB32);
    pixels.fill(color);
    icon.SetQtImage(pixels);
    images.AddIcon(&icon);
  };
  add(Qt::red);
  add(Qt::blue);
  tabs->SetImages(&images);
  // A tab without an icon gives an invalid QColor, which lets isValid() stand for having one. The
  // pixel at (8, 8) is in the middle of the 16 by 16 picture.
  const auto iconColour = [this](int tab) {
    const QIcon icon = Bar()->tabIcon(tab);
    return icon.isNull() ? QColor() : icon.pixmap(16, 16).toImage().pixelColor(8, 8);
  };
  EXPECT_EQ(iconColour(0), QColor(Qt::red));
  EXPECT_EQ(iconColour(1), QColor(Qt::blue));
  EXPECT_FALSE(iconColour(2).isValid());
  // The images move with the list; a list that goes takes them along.
  images.Delete(0);
  // Blue moved from index 1 to 0 in the list, and the tabs follow without a second SetImages; tab
  // 1 now has no image.
  EXPECT_EQ(iconColour(0), QColor(Qt::blue));
  EXPECT_FALSE(iconColour(1).isValid());
  tabs->SetStyle(tsFlatButtons);
  EXPECT_EQ(tabs->GetStyle(), tsFlatButtons);
  EXPECT_FALSE(Bar()->drawBase());
}

TEST(TabControlImages, AListFreedBeforeTheTabsLeavesThemWithout) {
  TForm form(nullptr);
  auto* tabs = new TTabControl(&form);
  tabs->SetParent(&form);
  tabs->GetTabs()->Add("tab");
  // The list has no owner, so that the test can delete it while the tabs still use it.
  auto* images = new TImageList(nullptr);
  TIcon icon;
  QImage pixels(16, 16, QImage::Format_ARGB32);
  pixels.fill(Qt::green);
  icon.SetQtImage(pixels);
  images->AddIcon(&icon);
  tabs->SetImages(images);
  // The icon must be there first, or its absence after the delete would prove nothing.
  EXPECT_FALSE(tabs->TabBar()->tabIcon(0).isNull());
  delete images;
  EXPECT_EQ(tabs->GetImages(), nullptr);
  EXPECT_TRUE(tabs->TabBar()->tabIcon(0).isNull());
}

}  // namespace
