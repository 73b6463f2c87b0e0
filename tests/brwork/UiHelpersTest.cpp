// The small helpers the windows share: enabling, list-box queries and the
// combo-box hook.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ActnList.h"
#include "Forms.h"
#include "Graphics.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "forms/main/ComboBoxHook.h"
#include "forms/main/Enabling.h"
#include "forms/main/ListBoxSelection.h"

namespace {

// The grandchild shows that the walk goes down more than one level, and the sibling that it
// carries on at the upper level after a subtree. The top item is disabled beforehand so that a
// change to it would show.
TEST(EnableMenuItems, EnablesEveryDepthButNotTheItemGiven) {
  Menus::TMenuItem top(nullptr);
  top.SetEnabled(false);
  auto* child = new Menus::TMenuItem(&top);
  auto* grandchild = new Menus::TMenuItem(child);
  auto* sibling = new Menus::TMenuItem(&top);
  top.Add(child);
  top.Add(sibling);
  child->Add(grandchild);
  for (Menus::TMenuItem* item : {child, grandchild, sibling}) item->SetEnabled(false);

  EnableMenuItems(&top);
  EXPECT_FALSE(top.GetEnabled());
  EXPECT_TRUE(child->GetEnabled());
  EXPECT_TRUE(grandchild->GetEnabled());
  EXPECT_TRUE(sibling->GetEnabled());
}

// A menu item shows its action's state; set apart by hand, it shows whether
// the action told its clients anything.
TEST(SetActionEnabled, AssignsOnlyARealChange) {
  TActionList list(nullptr);
  auto* action = new TAction(&list);
  action->SetActionList(&list);
  action->OnExecute = [](System::TObject*) {};
  Menus::TMenuItem item(nullptr);
  item.SetAction(action);
  struct Case {
    bool before;
    bool value;
    bool toldClients;
  } const cases[] = {{true, true, false}, {false, false, false}, {true, false, true}, {false, true, true}};
  for (const Case& c : cases) {
    action->SetEnabled(c.before);
    // The item starts out opposite to the action, so a needless notification becomes visible. For
    // {true, true} the item is set to false and must stay false; had the action told its clients,
    // it would have turned true.
    item.SetEnabled(!c.before);
    SetActionEnabled(action, c.value);
    EXPECT_EQ(c.value, action->GetEnabled()) << c.before << c.value;
    EXPECT_EQ(c.toldClients ? c.value : !c.before, item.GetEnabled()) << c.before << c.value;
  }
  // A null action has to be accepted; there is no result to check beyond the call returning.
  SetActionEnabled(nullptr, true);
}

TEST(ListBoxSelection, TheFirstSelectedEntryOrNone) {
  TListBox box(nullptr);
  box.SetMultiSelect(true);
  for (const char* text : {"e0", "e1", "e2", "e3", "e4", "e5"}) box.GetItems()->Add(text);
  EXPECT_EQ(-1, GetListBoxSelectedIndex(&box));
  EXPECT_EQ("", GetListBoxSelectedText(&box));
  // Entry 5 is selected before entry 2, so the expected 2 shows that the lowest index counts, not
  // the order of selecting.
  box.SetSelected(5, true);
  box.SetSelected(2, true);
  EXPECT_EQ(2, GetListBoxSelectedIndex(&box));
  EXPECT_EQ("e2", GetListBoxSelectedText(&box));

  // A box without entries, and without multi-select set, gives the same -1 and empty text as one
  // with nothing selected.
  TListBox empty(nullptr);
  EXPECT_EQ(-1, GetListBoxSelectedIndex(&empty));
  EXPECT_EQ("", GetListBoxSelectedText(&empty));
}

// A shown form with one combo box; the hook installed for the test's life.
class ComboBoxHookTest : public testing::Test {
 protected:
  ComboBoxHookTest() {
    form->SetBounds(100, 100, 300, 200);
    box->SetParent(form.get());
    box->SetBounds(10, 10, 145, 21);
    form->Show();
    InstallComboBoxHook();
  }
  // The list is closed while the hook may still be in place, and the hook goes before the members
  // are destroyed. One test has already uninstalled it by this point, so a second uninstall must
  // be harmless.
  ~ComboBoxHookTest() override {
    box->SetDroppedDown(false);
    UninstallComboBoxHook();
  }
  // Leaves exactly count entries with the longest one last: Fill(3, "ab") gives "a", "a", "ab".
  // With a count of 0 the box stays empty and the text is ignored.
  void Fill(int count, const AnsiString& longest) {
    box->GetItems()->Clear();
    for (int i = 0; i + 1 < count; ++i) box->GetItems()->Add("a");
    if (count > 0) box->GetItems()->Add(longest);
  }
  // Measures on a bitmap canvas that is given the box's own font, since the expected list widths
  // depend on that font.
  int TextWidth(const AnsiString& text) const {
    Graphics::TBitmap measure;
    measure.GetCanvas()->GetFont()->Assign(box->GetFont());
    return measure.GetCanvas()->TextWidth(text);
  }
  // The width the list gets when it drops down.
  int Dropped() {
    // The width is reset first so that one left by an earlier drop-down cannot pass for a new
    // result, and it is read while the list is still open.
    box->SetDroppedWidth(0);
    box->SetDroppedDown(true);
    const int width = box->GetDroppedWidth();
    box->SetDroppedDown(false);
    return width;
  }

  // The form owns the box, which is why the box is a plain pointer. The form must stay declared
  // first, because members are initialised in declaration order and the box needs its owner.
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TComboBox* box = new TComboBox(form.get());
};

TEST_F(ComboBoxHookTest, TheListIsAsWideAsTheWidestEntryAndNeverNarrowerThanTheBox) {
  const AnsiString wide = "広いエントリの幅を測るための長いテキスト";
  const int scrollBar = box->GetListScrollBarWidth();
  ASSERT_GT(scrollBar, 0);
  // The cases below rest on this count: 8 entries fit without a scroll bar, 9 do not. The 145 in
  // them is the box's own width from the fixture, the least the list may have.
  ASSERT_EQ(8, box->GetDropDownCount());
  struct Case {
    int count;
    const char* longest;
    int expected;
  } const cases[] = {
      {0, "", 145},
      {3, "ab", 145},
      {8, wide.c_str(), TextWidth(wide) + 8},
      // More entries than the list shows: a scroll bar takes room.
      {9, wide.c_str(), TextWidth(wide) + 8 + scrollBar},
  };
  for (const Case& c : cases) {
    Fill(c.count, c.longest);
    EXPECT_EQ(c.expected, Dropped()) << c.count << " " << c.longest;
  }
  // Without the hook the list keeps what it was given.
  UninstallComboBoxHook();
  // The box still holds the nine entries of the last case, so falling back to 145 shows that the
  // extra width came from the hook.
  EXPECT_EQ(145, Dropped());
}

TEST_F(ComboBoxHookTest, TheDroppedListIsPulledBackOnlyWhenItReachesTheScreenEdge) {
  Fill(3, "ab");
  box->SetDroppedDown(true);
  const TRect shown = box->GetDropDownListRect();
  ASSERT_GT(shown.Width(), 0);
  const int screen = Screen->GetWidth();
  const int comboRight = box->ClientToScreen(TPoint(0, 0)).x + box->GetWidth();
  // A list ending at screen - 1 is still inside and stays put; one ending at screen or beyond is
  // moved so that it ends just left of the box's right edge. With comboRight 255 and a list 145
  // wide, the new left is 255 - 145 - 1 = 109.
  struct Case {
    int right;  // where the list ends before the check
    int left;   // where it starts after
  } const cases[] = {
      {screen - 1, screen - 1 - shown.Width()},
      {screen, comboRight - shown.Width() - 1},
      {screen + 40, comboRight - shown.Width() - 1},
  };
  for (const Case& c : cases) {
    // Each case places the list afresh by its right edge, so no case depends on where the one
    // before left it. Only the left edge may differ afterwards.
    box->MoveDropDownList(c.right - shown.Width(), shown.Top);
    KeepListBoxOnScreen(box);
    const TRect after = box->GetDropDownListRect();
    EXPECT_EQ(c.left, after.Left) << c.right;
    EXPECT_EQ(shown.Top, after.Top) << c.right;
    EXPECT_EQ(shown.Width(), after.Width()) << c.right;
  }
  box->SetDroppedDown(false);
  // A closed list has nothing to move.
  EXPECT_EQ(0, box->GetDropDownListRect().Width());
  // Called with the list closed, this only has to return.
  KeepListBoxOnScreen(box);
}

// The box is 60 wide, so a wider list means the hook reached this class as well. The exact width
// is left to the test above.
TEST_F(ComboBoxHookTest, ADerivedComboBoxIsWidenedToo) {
  auto* custom = new TCustomComboBox(form.get());
  custom->SetParent(form.get());
  custom->SetBounds(10, 40, 60, 21);
  custom->GetItems()->Add("ずっと広いエントリ");
  custom->SetDroppedDown(true);
  EXPECT_GT(custom->GetDroppedWidth(), 60);
  custom->SetDroppedDown(false);
}

// Terminating is for good, so it is tried in a child process.
TEST_F(ComboBoxHookTest, WhileTerminatingTheHookLeavesTheListAlone) {
  // In this style the child process runs the test binary again and builds its own fixture, instead
  // of carrying on from a fork of the running one.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  Fill(3, "もっと広いエントリのテキストです");
  EXPECT_EXIT(
      {
        Application->Terminate();
        std::exit(Dropped() == 145 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
