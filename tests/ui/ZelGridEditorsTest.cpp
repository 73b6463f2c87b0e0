#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include "StdCtrls.h"
#include "MemoRecordScope.h"
#include "ZelGridTestSupport.h"
#include "ui/docking/FrmMemoWnd.h"

namespace {

using namespace gridtest;
using T = TZelGrid;

class ZelGridEditors : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    TStringList items;
    items.Add("red");
    items.Add("green");
    items.Add("a much longer item than the cell is wide");
    grid->SetColType(1, T::ctComboBox);
    grid->SetColComboBoxItemList(1, 0, &items);
    TStringList colours;
    colours.Add("0x000000FF");
    colours.Add("0x0000FF00");
    grid->SetColType(2, T::ctComboBox);  // the colour cells take this column's list
    grid->SetColComboBoxItemList(2, 0, &colours);
    for (int r = 1; r < 6; ++r) grid->SetCellType(2, r, T::ctColorComboBox);
    grid->SetColType(3, T::ctComboBoxInput);
    TStringList captions, values;
    captions.Add("Public");
    captions.Add("");
    values.Add("+");
    values.Add("-");
    // Captions only per cell: a column's list 0 serves fixed combo columns alone.
    for (int r = 1; r < 4; ++r) grid->SetCellComboBoxItemList(3, r, 0, &captions);
    grid->SetColComboBoxItemList(3, 1, &values);
    grid->SetColType(4, T::ctMemo);
  }
  // The user picks item i in an open combo editor's list.
  static void Choose(TWinControl* editor, int i) {
    auto* combo = static_cast<QComboBox*>(editor->Widget());
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  }
};

TEST_F(ZelGridEditors, FixedComboCommitsOnlyAChosenChange) {
  grid->SetCells(1, 2, "0");
  struct Case {
    int choose;
    int key;
    std::function<void(AnsiString&)> rewrite;
    const char* cell;
    Log events;
  };
  const Case cases[] = {
      {1, Qt::Key_Return, nullptr, "1", {"query 1,2 0->1", "change 1,2"}},
      {1, Qt::Key_Return, nullptr, "1", {}},                 // the same item: nothing
      {0, Qt::Key_Escape, nullptr, "1", {}},                 // cancelled
      {0, Qt::Key_Return, [](AnsiString& a) { a = "x"; }, "-1", {"query 1,2 1->0", "change 1,2"}},
      {1, Qt::Key_Return, [](AnsiString& a) { a = "-1"; }, "-1", {"query 1,2 -1->1", "change 1,2"}},
  };
  for (const Case& c : cases) {
    Click(1, 2);
    TWinControl* editor = grid->CurrentInputControl();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Focused());
    EXPECT_EQ(editor->GetBoundsRect().Left, grid->CellRect(1, 2).Left);
    log.clear();
    rewrite = c.rewrite;
    Choose(editor, c.choose);
    Key(c.key);
    EXPECT_EQ(S(grid->GetCells(1, 2)), c.cell);
    EXPECT_EQ(log, c.events);
    EXPECT_EQ(grid->CurrentInputControl(), nullptr);
    EXPECT_TRUE(grid->Focused());
  }
  // A cell text that is no number opens with nothing chosen and closes without a failure.
  grid->SetCells(1, 3, "x");
  Click(1, 3);
  EXPECT_EQ(static_cast<TComboBox*>(grid->CurrentInputControl())->GetItemIndex(), -1);
  log.clear();
  EXPECT_NO_THROW(grid->EndInput());
  EXPECT_EQ(S(grid->GetCells(1, 3)), "x");
  EXPECT_TRUE(log.empty());
  // The list widens to the longest item, never below the editor's width.
  Click(1, 2);
  auto* combo = static_cast<TComboBox*>(grid->CurrentInputControl());
  EXPECT_GT(combo->GetDroppedWidth(), combo->GetWidth());
}

TEST_F(ZelGridEditors, ColourComboCommitsAChosenColourAndNothingWhenNoneIsChosen) {
  grid->SetCells(2, 1, "0x00123456");  // no item of the list
  Click(2, 1);
  EXPECT_EQ(grid->CurrentInputControl(), nullptr);  // never offered to the clipboard
  log.clear();
  // Nothing chosen: closing writes nothing and throws nothing.
  EXPECT_NO_THROW(grid->EndInput());
  EXPECT_EQ(S(grid->GetCells(2, 1)), "0x00123456");
  EXPECT_TRUE(log.empty());
  Click(2, 1);
  auto* colours = static_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(colours, nullptr);
  colours->setCurrentIndex(1);
  Key(Qt::Key_Return);
  EXPECT_EQ(S(grid->GetCells(2, 1)), "0x0000FF00");
  EXPECT_EQ(log, (Log{"query 2,1 0x00123456->0x0000FF00", "change 2,1"}));
  // A query that leaves no hexadecimal number writes colour 0.
  rewrite = [](AnsiString& a) { a = "zz"; };
  Click(2, 1);
  static_cast<QComboBox*>(QApplication::focusWidget())->setCurrentIndex(0);
  grid->EndInput();
  EXPECT_EQ(S(grid->GetCells(2, 1)), "0x00000000");
}

TEST_F(ZelGridEditors, ComboWithInputListsCaptionsWithValuesAndWritesTheValue) {
  grid->SetCells(3, 2, "+");
  Click(3, 2);
  auto* editor = static_cast<TComboBox*>(grid->CurrentInputControl());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(S(editor->GetItems()->GetText()), "Public ( + )\r\n-\r\n");
  EXPECT_EQ(S(editor->GetText()), "+");
  log.clear();
  Choose(editor, 0);
  EXPECT_EQ(S(editor->GetText()), "+");  // the value alone
  Choose(editor, 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(S(grid->GetCells(3, 2)), "-");
  EXPECT_EQ(log, (Log{"query 3,2 +->-", "change 3,2"}));
  // Typed text goes in as it is; Esc drops it.
  Click(3, 3);
  Type("ab");
  Key(Qt::Key_Escape);
  EXPECT_EQ(S(grid->GetCells(3, 3)), "");
  Click(3, 3);
  Type("ab");
  log.clear();
  grid->EndInput();
  EXPECT_EQ(S(grid->GetCells(3, 3)), "ab");
  EXPECT_EQ(log, (Log{"query 3,3 ->ab", "change 3,3"}));
  // Lists of different lengths: the bare values.
  TStringList one;
  one.Add("only");
  grid->SetCellComboBoxItemList(3, 4, 0, &one);
  Click(3, 4);
  EXPECT_EQ(S(static_cast<TComboBox*>(grid->CurrentInputControl())->GetItems()->GetText()), "+\r\n-\r\n");
}

TEST_F(ZelGridEditors, NavigationKeysLeaveEachEditorForTheGrid) {
  struct Case {
    int col, row;
    int key;
    int toCol, toRow;
  };
  const Case cases[] = {
      {1, 2, Qt::Key_Down, 1, 3}, {1, 2, Qt::Key_Right, 2, 2}, {2, 3, Qt::Key_Up, 2, 2},
      {2, 3, Qt::Key_Left, 1, 3}, {4, 2, Qt::Key_Down, 4, 3},  {4, 2, Qt::Key_Left, 3, 2},
      {3, 2, Qt::Key_Up, 3, 1},   {3, 1, Qt::Key_Up, 3, 1},    // row 1: nothing above
      {3, 5, Qt::Key_Down, 3, 5},                              // last row
      {3, 2, Qt::Key_PageDown, 3, 5},
  };
  for (const Case& c : cases) {
    Click(c.col, c.row);
    ASSERT_NE(QApplication::focusWidget(), grid->Widget()) << c.col << "," << c.row;
    Key(c.key);
    EXPECT_EQ(grid->GetCol(), c.toCol) << c.col << "," << c.row << " key " << c.key;
    EXPECT_EQ(grid->GetRow(), c.toRow) << c.col << "," << c.row << " key " << c.key;
  }
}

// How the in-place editor stands when EndInput runs.
enum class EditorFocus {
  kHeld,      // the user is typing in it
  kLost,      // the focus went to another program, the edit is left open
  kArrived,   // it opened while the window was inactive and got the focus later
};

TEST_F(ZelGridEditors, InplaceEditorCommitsOnEndInputOnceWithOrWithoutTheFocus) {
  struct Case {
    const char* typed;
    std::function<void(AnsiString&)> rewrite;
    const char* cell;
    Log events;
  };
  const Case cases[] = {
      {"new", nullptr, "new", {"query 0,1 old->new", "change 0,1"}},
      {"new", [](AnsiString& a) { a = "fixed"; }, "fixed", {"query 0,1 old->new", "change 0,1"}},
      {"new", [](AnsiString& a) { a = "old"; }, "old", {"query 0,1 old->new"}},  // refused
      {"old", nullptr, "old", {}},  // typed back by hand: no query
  };
  grid->SetFixedCols(0);
  for (EditorFocus focus : {EditorFocus::kHeld, EditorFocus::kLost, EditorFocus::kArrived}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " focus " + std::to_string(static_cast<int>(focus)));
      grid->SetCells(0, 1, "old");
      Click(0, 1);
      if (focus == EditorFocus::kArrived) {
        QApplication::setActiveWindow(nullptr);
        grid->SetEditorMode(true);
        ASSERT_FALSE(grid->GetInplaceEditor()->Focused());
        QApplication::setActiveWindow(form.Widget());
        ASSERT_TRUE(grid->GetInplaceEditor()->Focused());
        grid->GetInplaceEditor()->SelectAll();  // what is typed replaces the text
      }
      Type(c.typed);
      EXPECT_EQ(S(grid->GetCells(0, 1)), c.typed);
      ASSERT_EQ(grid->CurrentInputControl(), grid->GetInplaceEditor());
      if (focus == EditorFocus::kLost) {
        grid->GetInplaceEditor()->Widget()->clearFocus();
        ASSERT_EQ(grid->CurrentInputControl(), grid->GetInplaceEditor());
      }
      log.clear();
      rewrite = c.rewrite;
      grid->EndInput();
      EXPECT_EQ(S(grid->GetCells(0, 1)), c.cell);
      EXPECT_EQ(log, c.events);
      EXPECT_EQ(grid->CurrentInputControl(), nullptr);
      // The next edit starts afresh: nothing of the last one is asked again.
      grid->SetFocus();
      Click(0, 2);
      grid->SetEditorMode(true);
      log.clear();
      grid->EndInput();
      EXPECT_EQ(log, Log{});
      EXPECT_EQ(S(grid->GetCells(0, 1)), c.cell);
    }
  }
  // Refused by OnCanEdit: no editor.
  grid->OnCanEdit = [](TObject*, int, int, bool& flag) { flag = false; };
  Click(0, 3);
  Type("x");
  EXPECT_EQ(grid->CurrentInputControl(), nullptr);
  EXPECT_EQ(S(grid->GetCells(0, 3)), "");
}

// Code moves the current cell, or trims the rows under it, while a typed
// value waits in the open editor: the value is committed, once, whether the
// editor still has the focus or lost it to another program.
TEST_F(ZelGridEditors, InplaceEditorCommitsOnceWhenCodeDropsIt) {
  struct Drop {
    const char* how;
    std::function<void()> act;
  };
  const Drop drops[] = {
      {"moved on by code", [&] { grid->SetRow(2); }},
      {"its row trimmed", [&] { grid->SetRowCount(5); }},
  };
  grid->SetFixedCols(0);
  for (const Drop& drop : drops) {
    for (const EditorFocus focus : {EditorFocus::kHeld, EditorFocus::kLost}) {
      SCOPED_TRACE(std::string(drop.how) + (focus == EditorFocus::kHeld ? ", focused" : ", focus lost"));
      grid->SetRowCount(6);
      grid->SetCells(0, 5, "old");
      Click(0, 5);
      Type("new");
      ASSERT_EQ(grid->CurrentInputControl(), grid->GetInplaceEditor());
      if (focus == EditorFocus::kLost) grid->GetInplaceEditor()->Widget()->clearFocus();
      log.clear();
      drop.act();
      EXPECT_EQ(grid->CurrentInputControl(), nullptr);
      EXPECT_EQ(S(grid->GetCells(0, 5)), "new");
      EXPECT_EQ(log, (Log{"query 0,5 old->new", "change 0,5"}));
      // Nothing of it is asked again, by the end of the input or by the next edit.
      log.clear();
      grid->EndInput();
      grid->SetFocus();
      Click(0, 1);
      grid->SetEditorMode(true);
      grid->EndInput();
      EXPECT_EQ(log, Log{});
    }
  }
}

TEST_F(ZelGridEditors, MemoButtonOpensTheMemoWindowAndCommitsOnOk) {
  // Its OK fills the memo window's record for this test only.
  const TMemoRecordScope fresh;
  Click(4, 2);
  QWidget* button = QApplication::focusWidget();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->width(), button->height());  // square at the cell's right end
  EXPECT_EQ(button->geometry().right() + 1, grid->CellRect(4, 2).Right);
  std::string handed;
  TModalScript script([&](Vcl::TModalRequest& request) {
    auto* wnd = dynamic_cast<TfrmMemoWnd*>(request.Source);
    handed = S(wnd->memText->GetText());
    wnd->memText->SetText("line 1\r\nline 2");
    static_cast<QAbstractButton*>(wnd->btnOK->Widget())->click();
    return mrNone;
  });
  grid->SetCells(4, 2, "before");
  log.clear();
  Key(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(handed, "before");
  EXPECT_EQ(S(grid->GetCells(4, 2)), "line 1\r\nline 2");
  EXPECT_EQ(log, (Log{"query 4,2 before->line 1\r\nline 2", "change 4,2"}));
  EXPECT_EQ(form.Widget()->focusWidget(), grid->Widget());
  // OnShowMemoWnd and OnShowComboBox can keep the editors closed.
  grid->OnShowMemoWnd = [](TObject*, int, int, bool& flag) { flag = false; };
  grid->OnShowComboBox = [](TObject*, int, int, bool& flag) { flag = false; };
  Click(4, 3);
  Click(1, 3);
  EXPECT_EQ(form.Widget()->focusWidget(), grid->Widget());
  EXPECT_EQ(grid->CurrentInputControl(), nullptr);
}

TEST_F(ZelGridEditors, EndInputClosesWhateverIsOpenAndCurrentInputControlNamesIt) {
  Click(1, 2);
  EXPECT_NE(dynamic_cast<TComboBox*>(grid->CurrentInputControl()), nullptr);
  grid->EndInput();
  EXPECT_EQ(grid->CurrentInputControl(), nullptr);
  Click(3, 2);
  TWinControl* input = grid->CurrentInputControl();
  EXPECT_TRUE(input && input->GetVisible());
  grid->EndInput();
  EXPECT_FALSE(input->GetVisible());
  Click(4, 2);
  EXPECT_EQ(grid->CurrentInputControl(), nullptr);  // the button is no input
  grid->EndInput();
  EXPECT_TRUE(grid->Focused() || QApplication::focusWidget() != nullptr);
  // A press on another cell moves there even with an editor open.
  Click(3, 2);
  Click(1, 4);
  EXPECT_EQ(grid->GetRow(), 4);
  EXPECT_EQ(grid->GetCol(), 1);
}

}  // namespace
