/*
 * Drives the standard controls from two sides and checks that they agree: through their VCL
 * properties, as a program does, and through the Qt widget beneath, as a user does. Which side a
 * change comes from often decides whether an event fires, so many tests count or log events. The
 * tests share a fixture that shows a form and places controls on it. Hooks for modal forms and
 * drop-downs are program-wide, so a test that sets one has to put it back before it ends.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>

#include <string>
#include <vector>

#include "CheckLst.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "dialogs/ModalHook.h"
#include "tests/support/KeyInput.h"

namespace {

using Log = std::vector<std::string>;

class StdControls : public ::testing::Test {
 protected:
  void SetUp() override { form.Show(); }
  // Makes a control with the form as both owner and parent. Tests keep a plain pointer and, apart
  // from the one whose hook deletes its combo box, leave the control to the form.
  template <class T>
  T* Make() {
    auto* control = new T(&form);
    control->SetParent(&form);
    return control;
  }
  TForm form{nullptr};
};

TEST_F(StdControls, EditKeepsShiftJisTextAndCountsBytes) {
  auto* edit = Make<TEdit>();
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetText("日本語abc");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(edit->GetText(), AnsiString("日本語abc"));
  EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->text(), QStringLiteral("日本語abc"));
  EXPECT_FALSE(edit->GetModified());
  // Offsets are bytes: two per Japanese character.
  edit->SetSelStart(2);
  // Start 2 skips the two bytes of "日", and 4 bytes cover "本語".
  edit->SetSelLength(4);
  EXPECT_EQ(edit->GetSelText(), AnsiString("本語"));
  EXPECT_EQ(edit->GetSelStart(), 2);
  EXPECT_EQ(edit->GetSelLength(), 4);
  edit->SetSelText("x");
  EXPECT_EQ(edit->GetText(), AnsiString("日xabc"));
  // The limit counts bytes as well: "漢" (2) fits after 6 bytes of 8, "字" no more.
  edit->SetMaxLength(8);
  edit->SetSelStart(edit->GetText().Length());
  // Inserting through the Qt widget passes the limit as typing does. The text holds 2 + 1 + 3 = 6
  // bytes, so "漢" brings it to 8 and "字" would need 10.
  static_cast<QLineEdit*>(edit->Widget())->insert(QStringLiteral("漢"));
  static_cast<QLineEdit*>(edit->Widget())->insert(QStringLiteral("字"));
  EXPECT_EQ(edit->GetText(), AnsiString("日xabc漢"));
}

TEST_F(StdControls, MemoLinesAreItsText) {
  auto* memo = Make<TMemo>();
  TStrings* lines = memo->GetLines();
  EXPECT_EQ(lines->GetCount(), 0);
  lines->Add("一行目");
  lines->Add("second");
  lines->Insert(1, "middle");
  // Each line is written with a CR LF behind it, the last one too, so text read back from lines
  // ends in a break.
  EXPECT_EQ(memo->GetText(), AnsiString("一行目\r\nmiddle\r\nsecond\r\n"));
  EXPECT_EQ(lines->GetCount(), 3);
  lines->Delete(0);
  lines->SetStrings(1, "last");
  EXPECT_EQ(lines->GetText(), AnsiString("middle\r\nlast\r\n"));
  memo->SetText("a\r\nb");
  EXPECT_EQ(lines->GetCount(), 2);
  EXPECT_EQ(lines->GetStrings(1), AnsiString("b"));
  // Offsets count the line break as CR LF.
  memo->SetSelStart(3);
  memo->SetSelLength(1);
  EXPECT_EQ(memo->GetSelText(), AnsiString("b"));
  // Two lines are left, with indexes 0 and 1; an index equal to the count is already refused.
  EXPECT_THROW(lines->Delete(2), EStringListError);
}

TEST_F(StdControls, CheckBoxAndRadioButtonsClickOnEveryChange) {
  Log log;
  auto* box = Make<TCheckBox>();
  box->SetCaption("有効(&E)");
  box->OnClick = [&](TObject*) { log.push_back("box"); };
  box->SetChecked(true);
  box->SetChecked(true);  // no change, no click
  EXPECT_TRUE(box->GetChecked());
  // The grayed state is a change like any other and gives the second "box" in the log.
  box->SetState(cbGrayed);
  EXPECT_EQ(box->GetState(), cbGrayed);
  EXPECT_EQ(static_cast<QAbstractButton*>(box->Widget())->text(), QStringLiteral("有効(&E)"));

  auto* a = Make<TRadioButton>();
  auto* b = Make<TRadioButton>();
  a->OnClick = [&](TObject*) { log.push_back("a"); };
  b->OnClick = [&](TObject*) { log.push_back("b"); };
  a->SetChecked(true);
  // Checking b unchecks a, since both have the same parent. Losing the check is silent, whether
  // through the other button or through SetChecked(false), so the log gets one entry per button.
  b->SetChecked(true);
  EXPECT_FALSE(a->GetChecked());
  b->SetChecked(false);
  EXPECT_FALSE(b->GetChecked());
  EXPECT_EQ(log, (Log{"box", "box", "a", "b"}));
}

TEST_F(StdControls, ButtonClickSetsTheModalResultOfItsForm) {
  auto* ok = Make<TButton>();
  ok->SetModalResult(mrOk);
  // The fixture has already shown the form, and the VCL refuses to show a visible form modally.
  form.Hide();
  // The hook stands in for the modal loop, so no user is needed. It clicks the button and answers
  // mrNone; the mrOk that ShowModal returns therefore comes from the button's ModalResult.
  const Vcl::TModalHook old = Vcl::SetModalHook([&](Vcl::TModalRequest&) {
    static_cast<QAbstractButton*>(ok->Widget())->click();
    return mrNone;
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  // The hook holds references to this test's locals and must not outlive them.
  Vcl::SetModalHook(old);
}

TEST_F(StdControls, ListBoxItemsSortedWithObjectsAndSelection) {
  auto* list = Make<TListBox>();
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  TStrings* items = list->GetItems();
  TObject marker;
  items->AddObject("beta", &marker);
  items->Add("Alpha");
  // Sorting starts with two items present and must reorder those, then place later ones. Case is
  // ignored, so "Alpha" comes before "alpha2", and the marker moves with "beta" from index 0 to 2.
  list->SetSorted(true);
  items->Add("gamma");
  items->Add("alpha2");
  EXPECT_EQ(items->GetCommaText(), AnsiString("Alpha,alpha2,beta,gamma"));
  EXPECT_EQ(items->GetObjects(2), &marker);
  EXPECT_EQ(items->IndexOf("BETA"), 2);
  list->SetItemIndex(1);
  EXPECT_EQ(list->GetItemIndex(), 1);
  EXPECT_TRUE(list->GetSelected(1));
  EXPECT_EQ(clicks, 0);  // the program's selection is no click
  // The user's is.
  auto* widget = static_cast<QListWidget*>(list->Widget());
  // A row set on the Qt widget counts as the user's choice and raises OnClick.
  widget->setCurrentRow(3);
  EXPECT_EQ(clicks, 1);
  list->SetMultiSelect(true);
  list->SetSelected(0, true);
  list->SetSelected(2, true);
  // Row 3, chosen above, stays selected when multiple selection is switched on; with rows 0 and 2
  // that makes three.
  EXPECT_EQ(list->GetSelCount(), 3);
  EXPECT_THROW(list->GetSelected(9), EListError);
  list->Clear();
  EXPECT_EQ(list->GetItemIndex(), -1);
}

TEST_F(StdControls, CheckListBoxKeepsAStatePerItem) {
  auto* list = Make<TCheckListBox>();
  int checks = 0;
  list->OnClickCheck = [&](TObject*) { ++checks; };
  list->GetItems()->SetCommaText("一,二,三");
  EXPECT_FALSE(list->GetChecked(1));
  list->SetChecked(1, true);
  // Neither SetChecked nor SetState raises OnClickCheck; a check made on the widget's item does.
  list->SetState(2, cbGrayed);
  EXPECT_TRUE(list->GetChecked(1));
  EXPECT_EQ(list->GetState(2), cbGrayed);
  EXPECT_EQ(checks, 0);
  // The user's click on a check box.
  static_cast<QListWidget*>(list->Widget())->item(0)->setCheckState(Qt::Checked);
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(list->GetChecked(0));
}

TEST_F(StdControls, ComboBoxItemsTextAndUserChanges) {
  auto* combo = Make<TComboBox>();
  Log log;
  combo->OnChange = [&](TObject*) { log.push_back("change"); };
  combo->OnSelect = [&](TObject*) { log.push_back("select"); };
  combo->GetItems()->SetText("赤\r\n緑\r\n青");
  EXPECT_EQ(combo->GetItemIndex(), -1);
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->GetText(), AnsiString("緑"));
  // Text that matches an item selects it, here index 2. Text found nowhere in the list is kept but
  // leaves the index at -1.
  combo->SetText("青");
  EXPECT_EQ(combo->GetItemIndex(), 2);
  combo->SetText("紫");
  EXPECT_EQ(combo->GetItemIndex(), -1);
  EXPECT_EQ(combo->GetText(), AnsiString("紫"));
  EXPECT_TRUE(log.empty());
  // The user picks an item from the list.
  auto* widget = static_cast<QComboBox*>(combo->Widget());
  widget->setCurrentIndex(0);
  // Qt emits activated for a user's choice and not for setCurrentIndex, so the test emits it
  // itself. OnChange comes before OnSelect.
  emit widget->activated(0);
  EXPECT_EQ(log, (Log{"change", "select"}));
  // The edit field's selection, in Shift-JIS; a list without a field has none.
  EXPECT_EQ(combo->GetSelText(), AnsiString());
  combo->SetText("紫色");
  // Qt counts characters here, not bytes: one character from position 1 is "色".
  static_cast<QLineEdit*>(widget->lineEdit())->setSelection(1, 1);
  EXPECT_EQ(combo->GetSelText(), AnsiString("色"));
  combo->SelectAll();
  EXPECT_EQ(combo->GetSelText(), AnsiString("紫色"));
  // This style has no edit field, so SetText can do no more than choose the matching item, and
  // there is no selected text to return.
  combo->SetStyle(csDropDownList);
  combo->SetText("緑");
  EXPECT_EQ(combo->GetItemIndex(), 1);
  EXPECT_EQ(combo->GetSelText(), AnsiString());
  combo->SetDropDownCount(3);
  EXPECT_EQ(combo->GetDropDownCount(), 3);
}

// Typing over the chosen item leaves none chosen, as the VCL's list has,
// until the text is the item's again; OnChange hears each key.
TEST_F(StdControls, ComboBoxTypedOverItsItemHasNoneChosen) {
  auto* combo = Make<TComboBox>();
  Log log;
  combo->OnChange = [&](TObject*) {
    log.push_back(std::string(combo->GetText().c_str()) + " " + std::to_string(combo->GetItemIndex()));
  };
  combo->GetItems()->SetText("赤\r\n緑");
  combo->SetItemIndex(1);
  QLineEdit* edit = static_cast<QComboBox*>(combo->Widget())->lineEdit();
  // End puts the cursor behind "緑", so the "x" is appended and Backspace then removes just that.
  testsupport::SendKey(edit, Qt::Key_End);
  testsupport::SendKey(edit, 0, Qt::NoModifier, QStringLiteral("x"));
  testsupport::SendKey(edit, Qt::Key_Backspace);
  EXPECT_EQ(log, (Log{"緑x -1", "緑 1"}));
}

// The program-wide hook hears of a drop-down before OnDropDown and again once
// the list shows; the list can then be found and moved on the screen.
TEST_F(StdControls, ComboBoxDropDownHookComesBeforeOnDropDownAndAfterTheListShows) {
  auto* combo = Make<TComboBox>();
  combo->GetItems()->SetText("赤\r\n緑");
  Log log;
  TRect shown;
  combo->OnDropDown = [&](TObject*) { log.push_back("OnDropDown"); };
  // The rectangle is read inside the hook at the second stage, when the list has a place on the
  // screen. With the list closed its width is 0.
  const Stdctrls::TDropDownHook before = TComboBox::SetDropDownHook([&](TComboBox* box, Stdctrls::TDropDownStage stage) {
    EXPECT_EQ(combo, box);
    log.push_back(stage == Stdctrls::dsBeforeDropDown ? "before" : "shown");
    if (stage == Stdctrls::dsListShown) shown = box->GetDropDownListRect();
  });
  EXPECT_EQ(combo->GetDropDownListRect().Width(), 0);
  combo->SetDroppedDown(true);
  EXPECT_EQ(log, (Log{"before", "OnDropDown", "shown"}));
  ASSERT_GT(shown.Width(), 0);
  // The offsets differ in size and sign, so mixed-up axes would show. The width has to survive the
  // move.
  combo->MoveDropDownList(shown.Left - 7, shown.Top + 3);
  const TRect moved = combo->GetDropDownListRect();
  EXPECT_EQ(moved.Left, shown.Left - 7);
  EXPECT_EQ(moved.Top, shown.Top + 3);
  EXPECT_EQ(moved.Width(), shown.Width());
  combo->SetDroppedDown(false);
  EXPECT_EQ(combo->GetDropDownListRect().Width(), 0);
  // Setting a hook answers the one it replaces; an empty one removes it.
  EXPECT_TRUE(static_cast<bool>(TComboBox::SetDropDownHook(before)));
  // This call answers the hook that was in place before the test, which was none, and leaves none
  // set.
  EXPECT_FALSE(static_cast<bool>(TComboBox::SetDropDownHook(nullptr)));
  log.clear();
  combo->SetDroppedDown(true);
  combo->SetDroppedDown(false);
  EXPECT_EQ(log, (Log{"OnDropDown"}));
}

TEST_F(StdControls, ComboBoxEndedByTheDropDownHookDropsNothing) {
  auto* combo = Make<TComboBox>();
  bool dropped = false;
  combo->OnDropDown = [&](TObject*) { dropped = true; };
  // The hook deletes the combo box at its first call, before OnDropDown. SetDroppedDown has to
  // notice this and stop, without raising the event or touching the deleted control. From here on
  // the pointer must not be used.
  TComboBox::SetDropDownHook([&](TComboBox* box, Stdctrls::TDropDownStage) { delete box; });
  combo->SetDroppedDown(true);
  // A hook left in place would delete the combo boxes of later tests as they drop down.
  TComboBox::SetDropDownHook(nullptr);
  EXPECT_FALSE(dropped);
}

TEST_F(StdControls, ScrollBarKeepsThePositionInRange) {
  auto* bar = Make<TScrollBar>();
  Log log;
  bar->OnChange = [&](TObject*) { log.push_back("change " + std::to_string(bar->GetPosition())); };
  bar->SetPageSize(10);
  bar->SetParams(95, 0, 100);
  // The highest position is 100 - 10 + 1 = 91, so 95 is pulled back to it.
  EXPECT_EQ(bar->GetPosition(), 91);  // the last whole page starts at 91
  bar->SetPosition(-5);
  EXPECT_EQ(bar->GetPosition(), 0);
  // A minimum above the maximum throws, and the log shows that no change is reported for it.
  EXPECT_THROW(bar->SetParams(0, 10, 5), EInvalidOperation);
  EXPECT_EQ(log, (Log{"change 91", "change 0"}));

  // The user's scrolling goes through OnScroll, which may redirect it.
  bar->SetLargeChange(20);
  // The handler gets the position by reference and logs it before altering it. The page step
  // proposes 0 + 20 = 20 and is left alone; the line step proposes 21, is redirected to 50, and
  // OnChange then reports 50.
  bar->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
    log.push_back("scroll " + std::to_string(code) + " " + std::to_string(pos));
    if (code == scLineDown) pos = 50;
  };
  log.clear();
  auto* widget = static_cast<QScrollBar*>(bar->Widget());
  widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
  widget->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(log, (Log{"scroll 3 20", "change 20", "scroll 1 21", "change 50"}));
}

TEST_F(StdControls, LabelSizesToItsCaptionWithoutTheAccessKeyMark) {
  auto* label = Make<TLabel>();
  label->SetCaption("名前(&N):");
  auto* qlabel = static_cast<QLabel*>(label->Widget());
  // With no control to focus, the mark is dropped and the letter stays. Once a focus control is
  // set, the "&" goes through to Qt, which uses it for the buddy's shortcut.
  EXPECT_EQ(qlabel->text(), QStringLiteral("名前(N):"));
  const int width = label->GetWidth();
  label->SetCaption("もっと長い名前(&N):");
  EXPECT_GT(label->GetWidth(), width);
  auto* edit = Make<TEdit>();
  label->SetFocusControl(edit);
  EXPECT_EQ(qlabel->text(), QStringLiteral("もっと長い名前(&N):"));
  EXPECT_EQ(qlabel->buddy(), edit->Widget());
  // With automatic sizing off, the short caption keeps the width of the long one before it, which
  // is still above the first width.
  label->SetAutoSize(false);
  label->SetCaption("短");
  EXPECT_GT(label->GetWidth(), width);
}

}  // namespace
