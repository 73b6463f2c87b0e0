// A run of changes between BeginUpdate and EndUpdate is compared with the
// last paint: only cells that look different are redrawn, and the grid
// then looks as when painted whole.
#include <QtGui/QImage>

#include <functional>

#include "ZelGridTestSupport.h"

namespace {

using namespace gridtest;
using T = TZelGrid;

class ZelGridRepaint : public GridFixture {
 protected:
  // Names in column 0 and a cell of each kind in column 1.
  void Fill() {
    grid->SetRowCount(6);
    for (int r = 1; r < 6; ++r) grid->SetCells(0, r, ("name " + std::to_string(r)).c_str());
    grid->SetCells(1, 1, "text");
    grid->SetCellType(1, 2, T::ctCheckBox);
    grid->SetCells(1, 2, "1");
    grid->SetCellType(1, 3, T::ctComboBox);
    TStringList items;
    items.Add("first");
    items.Add("second");
    grid->SetCellComboBoxItemList(1, 3, 0, &items);
    grid->SetComboBoxIndex(1, 3, 1);
    grid->SetCellType(1, 4, T::ctColorComboBox);
    grid->SetColorComboBox(1, 4, clRed);
    grid->SetCells(1, 5, "last");
  }
  // What a refill does: the rows cut back and written again.
  void Refill(const std::function<void()>& change) {
    grid->SetRowCount(2);
    for (int c = 0; c < grid->GetColCount(); ++c) grid->SetCells(c, 1, "");
    Fill();
    change();
  }
  QImage Shown() { return grid->Widget()->grab().toImage(); }
  QImage PaintedWhole() {
    grid->Invalidate();
    return Shown();
  }
  // A mark drawn on the grid's picture stays until the cell is redrawn.
  void Mark(int c, int r) {
    const TRect cell = grid->CellRect(c, r);
    grid->GetCanvas()->GetBrush()->SetColor(clFuchsia);
    grid->GetCanvas()->FillRect(TRect(cell.Left + 1, cell.Top + 1, cell.Left + 4, cell.Top + 4));
  }
  bool Marked(const QImage& image, int c, int r) {
    const TRect cell = grid->CellRect(c, r);
    return image.pixelColor(cell.Left + 2, cell.Top + 2) == QColor(255, 0, 255);
  }
};

TEST_F(ZelGridRepaint, AfterARunOfChangesTheGridLooksAsWhenPaintedWhole) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a text through an emptied grid", [&] { Refill([&] { grid->SetCells(1, 1, "other"); }); }},
      {"fewer rows", [&] { grid->SetRowCount(4); }},
      {"more rows", [&] { grid->SetRowCount(8); }},
      {"a text cell becomes a check box of the same text",
       [&] {
         grid->SetCellType(1, 1, T::ctCheckBox);
         grid->SetCells(1, 1, "1");
       }},
      {"another item list under the same index",
       [&] {
         TStringList items;
         items.Add("one");
         items.Add("two");
         grid->SetCellComboBoxItemList(1, 3, 0, &items);
       }},
      {"another colour", [&] { grid->SetColorComboBox(1, 4, clBlue); }},
      {"the current cell moves", [&] { grid->SetRow(4); }},
      {"a column widened", [&] { grid->SetColWidths(1, 130); }},
      {"scrolled past the view", [&] {
         grid->SetRowCount(30);
         grid->SetTopRow(12);
       }},
      {"nested runs", [&] {
         grid->BeginUpdate();
         grid->SetCells(1, 5, "inner");
         grid->EndUpdate();
         grid->SetCells(0, 5, "outer");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->SetTopRow(1);
    grid->SetRow(1);
    grid->SetColWidths(1, 80);
    Fill();
    PaintedWhole();
    grid->BeginUpdate();
    c.change();
    grid->EndUpdate();
    const QImage shown = Shown();
    EXPECT_EQ(shown, PaintedWhole());
  }
}

// A refill writes the same values back through an empty grid; only the
// cell whose text changed is redrawn.
TEST_F(ZelGridRepaint, ARefillRedrawsOnlyTheCellsThatLookDifferent) {
  Fill();
  PaintedWhole();
  Mark(1, 1);
  Mark(1, 5);
  Mark(0, 3);
  ASSERT_TRUE(Marked(Shown(), 1, 1));
  grid->BeginUpdate();
  Refill([&] { grid->SetCells(1, 5, "changed"); });
  // Redrawing is off: the grid shows as it was.
  EXPECT_TRUE(Marked(Shown(), 1, 5));
  grid->EndUpdate();
  const QImage shown = Shown();
  EXPECT_TRUE(Marked(shown, 1, 1));
  EXPECT_TRUE(Marked(shown, 0, 3));
  EXPECT_FALSE(Marked(shown, 1, 5));
  // Outside a run a change shows at once, as before.
  grid->SetCells(1, 1, "now");
  EXPECT_FALSE(Marked(Shown(), 1, 1));
}

}  // namespace
