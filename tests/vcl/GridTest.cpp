#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Forms.h"
#include "Graphics.h"
#include "Grids.h"
#include "ImgList.h"
#include "StdCtrls.h"
#include "tests/support/MouseInput.h"

namespace {

using Log = std::vector<std::string>;

// Keys go where the user's keys go: to the widget with the focus.
void Key(int key, const QString& text = QString()) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
}

void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    held, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

class TLoggingGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  Log log;
  std::string Cell() const { return std::to_string(GetCol()) + "," + std::to_string(GetRow()); }

 protected:
  void Click() override {
    log.push_back("click " + Cell());
    TStringGrid::Click();
  }
  void ColWidthsChanged() override {
    log.push_back("widths");
    TStringGrid::ColWidthsChanged();
  }
  void CMVisibleChanged(TMessage& Message) override {
    log.push_back("visible " + std::to_string(Message.WParam));
  }
};

// An editor that tells when its focus hook runs and what the cell held then.
class THookedEdit : public TInplaceEdit {
 public:
  using TInplaceEdit::TInplaceEdit;
  Log* log = nullptr;

 protected:
  void FocusEntered(TWinControl* From) override { log->push_back(std::string("in from ") + (From ? "control" : "none")); }
  void FocusLeft(TWinControl* To) override {
    auto* grid = static_cast<TStringGrid*>(GetGrid());
    log->push_back("out, cell " + std::string(grid->GetCells(grid->GetCol(), grid->GetRow()).c_str()));
  }
};

class THookedGrid : public TLoggingGrid {
 public:
  using TLoggingGrid::TLoggingGrid;
  // Every text given to a cell through SetEditText.
  Log writes;

 protected:
  TInplaceEdit* CreateEditor() override {
    auto* edit = new THookedEdit(this);
    edit->log = &log;
    return edit;
  }
  void SetEditText(int ACol, int ARow, const AnsiString& Value) override {
    writes.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + Value.c_str());
    TLoggingGrid::SetEditText(ACol, ARow, Value);
  }
};

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 400, 300);
    grid = new THookedGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 300, 100);
    grid->SetColCount(4);
    grid->SetRowCount(20);
    form.Show();
    QApplication::setActiveWindow(form.Widget());
    grid->SetFocus();
    grid->log.clear();
  }
  TForm form{nullptr};
  THookedGrid* grid = nullptr;
};

TEST_F(GridTest, KeysAndColRowMoveTheCurrentCellAndClick) {
  struct Step {
    int key;
    std::string cell;
  };
  // 100 pixels show the fixed row and three rows of 24 + 1.
  const Step steps[] = {{Qt::Key_Right, "2,1"}, {Qt::Key_Down, "2,2"}, {Qt::Key_Left, "1,2"},
                        {Qt::Key_Left, "1,2"},  {Qt::Key_PageDown, "1,5"}, {Qt::Key_PageUp, "1,2"},
                        {Qt::Key_Up, "1,1"},    {Qt::Key_Up, "1,1"}};
  for (const Step& step : steps) {
    Key(step.key);
    EXPECT_EQ(grid->Cell(), step.cell) << step.key;
  }
  grid->SetRow(19);
  EXPECT_EQ(grid->GetTopRow(), 17);
  EXPECT_EQ(grid->CellRect(1, 1).Width(), 0);  // scrolled out
  EXPECT_EQ(grid->CellRect(1, 19), TRect(65, 75, 129, 99));
  EXPECT_EQ(grid->log, (Log{"click 2,1", "click 2,2", "click 1,2", "click 1,2", "click 1,5", "click 1,2",
                            "click 1,1", "click 1,1", "click 1,19"}));
}

TEST_F(GridTest, CellRectAndMouseToCellSkipHiddenColumns) {
  grid->SetColWidths(1, -1);
  EXPECT_EQ(grid->CellRect(2, 0), TRect(65, 0, 129, 24));
  int col = 0, row = 0;
  grid->MouseToCell(70, 30, col, row);
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 1);
  grid->MouseToCell(150, 99, col, row);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(row, 3);
  grid->MouseToCell(310, 10, col, row);
  EXPECT_EQ(col, -1);
  // A click on a cell moves there; a click on a fixed cell does not.
  Mouse(grid->Widget(), QEvent::MouseButtonPress, QPoint(140, 55), Qt::LeftButton);
  Mouse(grid->Widget(), QEvent::MouseButtonRelease, QPoint(140, 55), Qt::NoButton);
  EXPECT_EQ(grid->Cell(), "3,2");
  Mouse(grid->Widget(), QEvent::MouseButtonPress, QPoint(10, 30), Qt::LeftButton);
  Mouse(grid->Widget(), QEvent::MouseButtonRelease, QPoint(10, 30), Qt::NoButton);
  EXPECT_EQ(grid->Cell(), "3,2");
}

TEST_F(GridTest, DraggingAFixedRowBorderSizesTheColumn) {
  TGridOptions options = grid->GetOptions();
  grid->SetOptions(options << Grids::goColSizing);
  Mouse(grid->Widget(), QEvent::MouseButtonPress, QPoint(129, 10), Qt::LeftButton);
  Mouse(grid->Widget(), QEvent::MouseMove, QPoint(149, 10), Qt::LeftButton);
  Mouse(grid->Widget(), QEvent::MouseButtonRelease, QPoint(149, 10), Qt::NoButton);
  EXPECT_EQ(grid->GetColWidths(1), 84);
  EXPECT_EQ(grid->Cell(), "1,1");
  // The same drag in a normal row moves the current cell instead.
  Mouse(grid->Widget(), QEvent::MouseButtonPress, QPoint(214, 30), Qt::LeftButton);
  Mouse(grid->Widget(), QEvent::MouseButtonRelease, QPoint(214, 30), Qt::NoButton);
  EXPECT_EQ(grid->GetColWidths(2), 64);
  EXPECT_EQ(grid->log.front(), "widths");
}

TEST_F(GridTest, EditorOpensOnTypingF2OrEnterAndWritesTheCellBeforeItsFocusHook) {
  grid->SetCells(1, 1, "old");
  Key(Qt::Key_A, QStringLiteral("a"));
  EXPECT_FALSE(grid->GetEditorMode());  // no goEditing
  TGridOptions options = grid->GetOptions();
  grid->SetOptions(options << Grids::goEditing);
  struct Case {
    int key;
    QString text;
    std::string cell;
  };
  const Case cases[] = {{Qt::Key_X, QStringLiteral("x"), "x"},
                        {Qt::Key_F2, QString(), "old"},
                        {Qt::Key_Return, QStringLiteral("\r"), "old"}};
  for (const Case& c : cases) {
    grid->SetCells(1, 1, "old");
    grid->log.clear();
    Key(c.key, c.text);
    ASSERT_TRUE(grid->GetEditorMode());
    EXPECT_EQ(grid->GetInplaceEditor()->GetText(), AnsiString(c.cell.c_str()));
    EXPECT_EQ(grid->GetInplaceEditor()->GetBoundsRect(), grid->CellRect(1, 1));
    EXPECT_EQ(grid->GetCells(1, 1), AnsiString(c.cell.c_str()));
    Key(Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(grid->GetCells(1, 1), AnsiString((c.cell + "z").c_str()));
    grid->SetEditorMode(false);
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(grid->log, (Log{"in from control", "out, cell " + c.cell + "z"}));
  }
  // Esc gives the cell the text the editor opened with.
  grid->SetCells(1, 1, "old");
  Key(Qt::Key_F2);
  Key(Qt::Key_Q, QStringLiteral("q"));
  EXPECT_EQ(grid->GetCells(1, 1), AnsiString("oldq"));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(grid->GetEditorMode());
  EXPECT_EQ(grid->GetCells(1, 1), AnsiString("old"));
  // Down in the editor moves the grid on and closes the editor.
  Key(Qt::Key_F2);
  Key(Qt::Key_Down);
  EXPECT_EQ(grid->Cell(), "1,2");
  EXPECT_FALSE(grid->GetEditorMode());
}

// Code may write the cell under an open editor (a refill) and then drop the
// editor: what the user typed goes back to the cell, once, before the editor
// hides and before its focus-out looks at the cell.
TEST_F(GridTest, HidingTheEditorGivesItsTextBackToItsCell) {
  struct Drop {
    const char* how;
    std::function<void()> act;
  };
  const Drop drops[] = {
      {"moved on by code", [&] { grid->SetRow(2); }},
      {"its row trimmed", [&] { grid->SetRowCount(3); }},
      {"editing switched off", [&] { grid->SetOptions(grid->GetOptions() >> Grids::goEditing); }},
  };
  for (const Drop& drop : drops) {
    for (const bool focused : {true, false}) {
      for (const bool rewritten : {true, false}) {
        SCOPED_TRACE(std::string(drop.how) + (focused ? ", focused" : ", focus lost") +
                     (rewritten ? ", cell rewritten" : ""));
        grid->SetRowCount(20);
        grid->SetOptions(grid->GetOptions() << Grids::goEditing);
        grid->SetFocus();
        grid->SetRow(3);
        grid->SetCells(1, 3, "old");
        Key(Qt::Key_F2);
        Key(Qt::Key_Z, QStringLiteral("z"));
        ASSERT_TRUE(grid->GetEditorMode());
        if (!focused) grid->GetInplaceEditor()->Widget()->clearFocus();
        if (rewritten) grid->SetCells(1, 3, "refilled");
        grid->log.clear();
        grid->writes.clear();
        drop.act();
        EXPECT_FALSE(grid->GetEditorMode());
        EXPECT_FALSE(grid->GetInplaceEditor()->GetVisible());
        EXPECT_EQ(grid->GetCells(1, 3), AnsiString("oldz"));
        EXPECT_EQ(grid->writes, rewritten ? Log{"1,3 oldz"} : Log{});
        if (focused) {
          ASSERT_FALSE(grid->log.empty());
          EXPECT_EQ(grid->log.front(), "out, cell oldz");
        }
      }
    }
  }
}

TEST_F(GridTest, StringGridDrawsTextAndFixedCellsOnButtonFace) {
  grid->SetCells(1, 1, "X");
  grid->SetRow(2);
  const QImage image = grid->Widget()->grab().toImage();
  EXPECT_NE(image.pixelColor(10, 10), image.pixelColor(100, 60));
  // The text starts at (Left + 2, Top + 2): something dark near there, nothing left of it.
  bool ink = false;
  for (int x = 67; x < 80; ++x)
    for (int y = 27; y < 45; ++y) ink = ink || image.pixelColor(x, y).lightness() < 128;
  EXPECT_TRUE(ink);
  EXPECT_GT(image.pixelColor(66, 35).lightness(), 200);
}

TEST_F(GridTest, ScrollBarsAndTheWheelMoveTheTopRowAndTheOpenEditorFollows) {
  // 100 rows in a window of 10: the fixed row and nine of 24 + 1 pixels.
  grid->SetRowCount(100);
  grid->SetBounds(0, 0, 300, 250);
  TGridOptions options = grid->GetOptions();
  grid->SetOptions(options << Grids::goEditing);
  QScrollBar* vertical = nullptr;
  QScrollBar* horizontal = nullptr;
  for (QScrollBar* bar : grid->Widget()->findChildren<QScrollBar*>())
    (bar->orientation() == Qt::Vertical ? vertical : horizontal) = bar;
  ASSERT_NE(vertical, nullptr);
  ASSERT_NE(horizontal, nullptr);
  EXPECT_TRUE(vertical->isVisible());
  EXPECT_FALSE(horizontal->isVisible());
  EXPECT_EQ(vertical->minimum(), 1);
  EXPECT_EQ(vertical->maximum(), 91);
  EXPECT_EQ(grid->GetClientWidth(), 300 - vertical->width());
  grid->SetRow(3);
  grid->SetEditorMode(true);
  const auto editorTop = [&] { return grid->GetInplaceEditor()->GetTop(); };
  EXPECT_EQ(editorTop(), grid->CellRect(1, 3).Top);

  struct Step {
    std::function<void()> act;
    int topRow;
  };
  const Step steps[] = {
      {[&] { vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 2},
      {[&] { testsupport::Wheel(grid->Widget(), QPoint(50, 50), -2); }, 8},
      {[&] { testsupport::Wheel(grid->Widget(), QPoint(50, 50), 1); }, 5},
      {[&] { vertical->setValue(91); }, 91},
      {[&] { testsupport::Wheel(grid->Widget(), QPoint(50, 50), -1); }, 91},
      {[&] { testsupport::Wheel(grid->Widget(), QPoint(50, 50), 40); }, 1},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(grid->GetTopRow(), step.topRow);
    EXPECT_EQ(vertical->value(), step.topRow);
    // The current cell stays; the editor stays on it, or out of view with it.
    EXPECT_EQ(grid->Cell(), "1,3");
    const TRect cell = grid->CellRect(1, 3);
    if (!cell.IsEmpty()) {
      EXPECT_EQ(editorTop(), cell.Top) << step.topRow;
    }
  }
  // Without bars, the whole client area is the grid's.
  grid->SetScrollBars(ssNone);
  EXPECT_FALSE(vertical->isVisible());
  EXPECT_EQ(grid->GetClientWidth(), 300);
  grid->SetScrollBars(ssHorizontal);
  grid->SetColCount(20);
  EXPECT_TRUE(horizontal->isVisible());
  EXPECT_EQ(grid->GetClientHeight(), 250 - horizontal->height());
}

// The rows from TopRow on fill the view: after the last one there is no
// room for the row above TopRow; the same across for the columns. A hidden
// row or column takes no room.
void ExpectViewFilled(const TCustomGrid& grid) {
  const auto filled = [&](int count, int fixed, int first, int client, auto size) {
    const auto room = [&](int i) { return size(i) >= 0 ? size(i) + grid.GetGridLineWidth() : 0; };
    if (first == fixed) return true;
    int end = 0;
    for (int i = 0; i < fixed; ++i) end += room(i);
    for (int i = first; i < count; ++i) end += room(i);
    int above = first - 1;
    while (above >= fixed && room(above) == 0) --above;
    return above >= fixed && end + room(above) > client;
  };
  EXPECT_TRUE(filled(grid.GetRowCount(), grid.GetFixedRows(), grid.GetTopRow(), grid.GetClientHeight(),
                     [&](int i) { return grid.GetRowHeights(i); }))
      << "top row " << grid.GetTopRow();
  EXPECT_TRUE(filled(grid.GetColCount(), grid.GetFixedCols(), grid.GetLeftCol(), grid.GetClientWidth(),
                     [&](int i) { return grid.GetColWidths(i); }))
      << "left column " << grid.GetLeftCol();
}

// Fewer or smaller rows, or a larger grid, leave no empty room after the
// last rows while rows are scrolled out above them; hidden rows take no
// room. The bar follows the top row.
TEST_F(GridTest, TheViewComesBackToFillItselfAndHiddenRowsTakeNoRoom) {
  struct Case {
    const char* name;
    std::function<void()> before;  // with the top row at 1
    std::function<void()> change;  // with the last row current
    int topRow;
  };
  // 100 pixels: the fixed row and three rows of 24 + 1.
  const Case cases[] = {
      {"rows trimmed below the top row", [] {}, [&] { grid->SetRowCount(10); }, 7},
      {"rows trimmed until all fit", [] {}, [&] { grid->SetRowCount(3); }, 1},
      {"the last rows made lower", [] {},
       [&] {
         grid->SetRowHeights(18, 10);
         grid->SetRowHeights(19, 10);
       },
       16},
      {"the last rows hidden", [] {},
       [&] {
         grid->SetRowHeights(18, -1);
         grid->SetRowHeights(19, -1);
       },
       15},
      {"the grid made higher", [] {}, [&] { grid->SetBounds(0, 0, 300, 200); }, 13},
      {"scrolled to the end past hidden rows",
       [&] {
         for (int row = 10; row <= 18; ++row) grid->SetRowHeights(row, -1);
       },
       [] {}, 8},
      {"a top row asked past the end", [] {}, [&] { grid->SetTopRow(19); }, 17},
      {"the wheel turned past the end", [] {}, [&] { testsupport::Wheel(grid->Widget(), QPoint(50, 50), -9); }, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->SetBounds(0, 0, 300, 100);
    grid->SetRowCount(20);
    grid->SetDefaultRowHeight(24);
    grid->SetRow(1);
    ASSERT_EQ(grid->GetTopRow(), 1);
    c.before();
    grid->SetRow(19);
    c.change();
    EXPECT_EQ(grid->GetTopRow(), c.topRow);
    ExpectViewFilled(*grid);
    for (QScrollBar* bar : grid->Widget()->findChildren<QScrollBar*>())
      if (bar->orientation() == Qt::Vertical && bar->isVisible()) {
        EXPECT_EQ(bar->value(), c.topRow);
      }
  }
  // Across: columns trimmed while scrolled to the last one.
  grid->SetColCount(30);
  grid->SetCol(29);
  EXPECT_GT(grid->GetLeftCol(), 20);
  grid->SetColCount(8);
  EXPECT_LT(grid->GetLeftCol(), 8);
  ExpectViewFilled(*grid);
  grid->SetColCount(3);
  EXPECT_EQ(grid->GetLeftCol(), 1);
}

// A grid that sizes its rows to its font at its first paint moves the cells
// under an editor opened before: the editor goes with its cell.
TEST_F(GridTest, TheOpenEditorFollowsItsCellWhenRowsAndColumnsAreSized) {
  TGridOptions options = grid->GetOptions();
  grid->SetOptions(options << Grids::goEditing);
  grid->SetCol(2);
  grid->SetRow(2);
  grid->SetEditorMode(true);
  const auto editor = [&] { return grid->GetInplaceEditor()->GetBoundsRect(); };
  EXPECT_TRUE(editor() == grid->CellRect(2, 2));
  const std::function<void()> changes[] = {
      [&] { grid->SetDefaultRowHeight(26); }, [&] { grid->SetRowHeights(1, 10); },
      [&] { grid->SetDefaultColWidth(50); },  [&] { grid->SetColWidths(0, 20); },
  };
  for (const auto& change : changes) {
    const TRect before = editor();
    change();
    EXPECT_FALSE(grid->CellRect(2, 2).IsEmpty());
    EXPECT_TRUE(editor() == grid->CellRect(2, 2));
    EXPECT_FALSE(editor() == before);
  }
}

// Where cells lie follows every change of sizes, counts and scrolling: the
// painted cells, CellRect and the mouse agree after each one.
TEST(GridPlaces, CellsMoveWithEveryChangeOfSizesBetweenPaints) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* grid = new TDrawGrid(&form);
  grid->SetParent(&form);
  grid->SetBounds(0, 0, 300, 130);
  grid->SetColCount(4);
  grid->SetRowCount(30);
  form.Show();
  std::map<std::pair<int, int>, TRect> painted;
  grid->OnDrawCell = [&](TObject*, int col, int row, const TRect& rect, TGridDrawState) {
    painted[{col, row}] = rect;
  };
  struct Step {
    std::function<void()> change;
    TRect row3;  // cell 1,3
    TRect row5;  // cell 1,5
    int hitCol;  // the cell under (70, 60)
    int hitRow;
  };
  const Step steps[] = {
      {[] {}, TRect(65, 75, 129, 99), TRect(65, 125, 129, 149), 1, 2},
      {[&] { grid->SetRowHeights(1, 9); }, TRect(65, 60, 129, 84), TRect(65, 110, 129, 134), 1, 3},
      {[&] { grid->SetRowHeights(2, -1); }, TRect(65, 35, 129, 59), TRect(65, 85, 129, 109), 1, 4},
      {[&] { grid->SetTopRow(3); }, TRect(65, 25, 129, 49), TRect(65, 75, 129, 99), 1, 4},
      // A row scrolled out moves nothing in view; a fixed one moves all.
      {[&] { grid->SetRowHeights(1, 40); }, TRect(65, 25, 129, 49), TRect(65, 75, 129, 99), 1, 4},
      {[&] { grid->SetRowHeights(0, 4); }, TRect(65, 5, 129, 29), TRect(65, 55, 129, 79), 1, 5},
      {[&] { grid->SetDefaultColWidth(30); }, TRect(31, 5, 61, 29), TRect(31, 55, 61, 79), 2, 5},
      {[&] { grid->SetRowHeights(4, 50); }, TRect(31, 5, 61, 29), TRect(31, 81, 61, 105), 2, 4},
      // Rows that come back take the default height.
      {[&] {
         grid->SetRowCount(4);
         grid->SetRowCount(30);
         grid->SetTopRow(3);
       },
       TRect(31, 5, 61, 29), TRect(31, 55, 61, 79), 2, 5},
  };
  int index = 0;
  for (const Step& step : steps) {
    step.change();
    painted.clear();
    grid->Invalidate();
    grid->Widget()->grab();
    EXPECT_EQ(grid->CellRect(1, 3), step.row3) << index;
    EXPECT_EQ(grid->CellRect(1, 5), step.row5) << index;
    EXPECT_EQ(painted[std::make_pair(1, 3)], step.row3) << index;
    EXPECT_EQ(painted[std::make_pair(1, 5)], step.row5) << index;
    const TGridCoord hit = grid->MouseCoord(70, 60);
    EXPECT_EQ(hit.X, step.hitCol) << index;
    EXPECT_EQ(hit.Y, step.hitRow) << index;
    ++index;
  }
}

TEST(GridMessages, VisibleChangesReachTheControl) {
  TForm form(nullptr);
  auto* grid = new TLoggingGrid(&form);
  grid->SetVisible(false);
  grid->SetVisible(false);
  grid->SetVisible(true);
  EXPECT_EQ(grid->log, (Log{"visible 0", "visible 1"}));
}

TEST(ImageList, AddMaskedCutsImagesAndGivesThemOnTheBackgroundColour) {
  TImageList list(nullptr);
  list.SetWidth(4);
  list.SetHeight(4);
  TBitmap strip;
  strip.SetSize(8, 4);
  strip.GetCanvas()->GetBrush()->SetColor(clRed);
  strip.GetCanvas()->FillRect(TRect(0, 0, 8, 4));
  strip.GetCanvas()->GetBrush()->SetColor(clLime);
  strip.GetCanvas()->FillRect(TRect(4, 0, 6, 4));
  EXPECT_EQ(list.AddMasked(&strip, clRed), 0);
  EXPECT_EQ(list.GetCount(), 2);
  list.SetBkColor(clBlue);
  TBitmap out;
  list.GetBitmap(1, &out);
  EXPECT_EQ(out.GetWidth(), 4);
  EXPECT_EQ(out.GetCanvas()->GetPixels(0, 0), clLime);
  EXPECT_EQ(out.GetCanvas()->GetPixels(3, 0), clBlue);
  list.GetBitmap(2, &out);  // no such image: unchanged
  EXPECT_EQ(out.GetCanvas()->GetPixels(0, 0), clLime);
  list.SetWidth(5);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(Bitmap, LoadFromResourceNameRefusesAMissingResource) {
  TBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromResourceName(0, "NO_SUCH_PICTURE"), EResNotFound);
}

}  // namespace
