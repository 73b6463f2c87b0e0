/*
 * Exercises the cells of a grid, from how a cell gets its type to what it stores, shows and
 * paints. A cell holds a text; the type, taken from the cell or else from its column, decides how
 * that text is read as an index, a colour or a check state, and which accessors accept the cell.
 * Clicks and the space key change check box texts through a query event that may rewrite the new
 * value, followed by a change event. The last tests cover row height, nested updates and the
 * events for visibility and column widths.
 */
#include <algorithm>
#include <stdexcept>

#include "Dialogs.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "ZelGridTestSupport.h"

namespace {

using namespace gridtest;
using T = TZelGrid;

class ZelGridCells : public GridFixture {};

TEST_F(ZelGridCells, TypesComeFromTheCellThenTheColumnAndTextIsNeverStored) {
  grid->SetColType(2, T::ctIcon);
  grid->SetCellType(2, 3, T::ctText);  // removes nothing of the column
  grid->SetCellType(3, 3, T::ctCheckBox);
  struct Case {
    int col, row;
    T::ECellType type;
  };
  // Cell (2,3) was given ctText and still shows the icon type of its column, so text cannot
  // override a column. Column -1 and row 99 read as text and raise nothing.
  const Case cases[] = {{2, 3, T::ctIcon}, {2, 0, T::ctIcon}, {3, 3, T::ctCheckBox}, {3, 2, T::ctText},
                        {-1, 1, T::ctText}, {4, 99, T::ctText}};
  for (const Case& c : cases) EXPECT_EQ(grid->GetCellType(c.col, c.row), c.type) << c.col << "," << c.row;
  grid->SetCellType(3, 3, T::ctText);
  EXPECT_EQ(grid->GetCellType(3, 3), T::ctText);
  grid->SetColType(2, T::ctText);
  EXPECT_EQ(grid->GetColType(2), T::ctText);
  // Row in the high half of the key: a cell of row 1 and one of column 1 stay apart.
  grid->SetCellType(0, 1, T::ctMemo);
  EXPECT_EQ(grid->GetCellType(1, 0), T::ctText);
}

TEST_F(ZelGridCells, ListLookupUsesTheColumnListOnlyForItsOwnTypeAndFiresTheQueryEachTime) {
  Log queries;
  grid->OnQueryComboBoxItemList = [&](const TObject* sender, int c, int r, TStringList* list, int type) {
    queries.push_back(Cell(c, r) + " t" + std::to_string(type) + (sender == grid ? "" : " wrong"));
  };
  TStringList column;
  column.Add("a");
  grid->SetColComboBoxItemList(1, 0, &column);
  grid->SetColComboBoxItemList(1, 1, &column);
  grid->SetRow(3);
  queries.clear();
  struct Case {
    T::ECellType colType;
    int type;
    bool columnList;
    std::string query;
  };
  // List type 0 goes with ctComboBox and 1 with ctComboBoxInput; only then is the column's list
  // used. The query for a column list names the current row, 3, even though row 2 was asked for,
  // while the other queries name the asked cell, 1,2.
  const Case cases[] = {{T::ctComboBox, 0, true, "1,3 t0"},       // current row, not the asked one
                        {T::ctComboBox, 1, false, "1,2 t1"},
                        {T::ctComboBoxInput, 1, true, "1,3 t1"},
                        {T::ctComboBoxInput, 0, false, "1,2 t0"},
                        {T::ctColorComboBox, 0, false, "1,2 t0"}};
  for (const Case& c : cases) {
    grid->SetColType(1, c.colType);
    queries.clear();
    TStringList* list = grid->GetCellComboBoxItemList(1, 2, c.type);
    EXPECT_EQ(list == grid->GetColComboBoxItemList(1, c.type), c.columnList) << c.colType << " " << c.type;
    EXPECT_EQ(queries.front(), c.query);
    // Null takes the cell's own list away. One left over from this case would win over the column
    // list in the next.
    grid->SetCellComboBoxItemList(1, 2, c.type, nullptr);
  }
  // The cell's own list wins and holds a copy.
  TStringList own;
  own.Add("x");
  grid->SetColType(1, T::ctComboBox);
  grid->SetCellComboBoxItemList(1, 2, 0, &own);
  own.Add("y");
  queries.clear();
  EXPECT_EQ(grid->GetCellComboBoxItemList(1, 2, 0)->GetCount(), 1);
  EXPECT_EQ(queries, (Log{"1,2 t0"}));
  // A painted combo-box cell asks for its list.
  grid->SetCells(1, 2, "0");
  queries.clear();
  // grab() renders the widget into a pixmap, which makes the cells paint without a window on the
  // screen.
  grid->Widget()->grab();
  EXPECT_FALSE(queries.empty());
}

TEST_F(ZelGridCells, TypedAccessorsRefuseOtherTypesAndReadEmptyAsNone) {
  grid->SetCellType(1, 1, T::ctComboBox);
  grid->SetCellType(2, 1, T::ctIcon);
  grid->SetCellType(3, 1, T::ctColorComboBox);
  EXPECT_EQ(grid->GetComboBoxIndex(1, 1), -1);
  EXPECT_EQ(grid->GetIconIndex(2, 1), -1);
  EXPECT_EQ(grid->GetColorComboBox(3, 1), TColor(0xFFFFFF));
  grid->SetComboBoxIndex(1, 1, 2);
  grid->SetIconIndex(2, 1, 7);
  grid->SetColorComboBox(3, 1, clBtnFace);
  EXPECT_EQ(S(grid->GetCells(1, 1)), "2");
  EXPECT_EQ(S(grid->GetCells(2, 1)), "7");
  // The colour is kept as eight hex digits. clBtnFace is a system colour number, and its high byte
  // has to survive for the value to read back as the same constant and not as a plain RGB colour.
  EXPECT_EQ(S(grid->GetCells(3, 1)), "0xFF00000F");
  EXPECT_EQ(grid->GetColorComboBox(3, 1), clBtnFace);
  struct Refusal {
    std::function<void()> call;
    std::string text;
  };
  const Refusal refusals[] = {{[&] { grid->GetComboBoxIndex(2, 1); }, "no combo box cell"},
                              {[&] { grid->SetComboBoxIndex(4, 1, 0); }, "no combo box cell"},
                              {[&] { grid->GetIconIndex(1, 1); }, "no image cell"},
                              {[&] { grid->SetIconIndex(1, 1, 0); }, "no image cell"},
                              {[&] { grid->GetColorComboBox(1, 1); }, "no color ComboBox"},
                              {[&] { grid->SetColorComboBox(1, 1, clRed); }, "no color ComboBox"},
                              {[&] { grid->GetCheckBoxStatus(1, 1); }, "no CheckBox"}};
  for (const Refusal& r : refusals) {
    try {
      r.call();
      ADD_FAILURE() << r.text;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), r.text);
    }
  }
  EXPECT_EQ(S(grid->GetCells(1, 1)), "2");
  // A text that is no number: the accessors fail as the platform does.
  grid->SetCells(1, 1, "x");
  EXPECT_THROW(grid->GetComboBoxIndex(1, 1), EConvertError);
}

TEST_F(ZelGridCells, DisplayTextsFollowTheType) {
  TStringList items;
  items.Add("zero");
  items.Add("one");
  grid->SetColType(1, T::ctComboBox);
  grid->SetColComboBoxItemList(1, 0, &items);
  grid->SetCellType(2, 1, T::ctIcon);
  grid->SetCellType(3, 1, T::ctCheckBox);
  grid->SetCellType(4, 1, T::ctColorComboBox);
  grid->SetCellType(4, 2, T::ctMemo);
  struct Case {
    int col, row;
    const char* text;
    const char* shown;
  };
  // The list has two items, so "1" shows "one", while "2", "-1", the empty text and "x" pick no
  // item and show nothing. Icon and check box cells have no display text; colours, memos and plain
  // text show what is stored.
  const Case cases[] = {{1, 1, "1", "one"}, {1, 2, "", ""},      {1, 3, "2", ""},   {1, 4, "-1", ""},
                        {1, 5, "x", ""},    {2, 1, "3", ""},     {3, 1, "0", ""},   {4, 1, "0x000000FF", "0x000000FF"},
                        {4, 2, "memo", "memo"}, {2, 2, "plain", "plain"}};
  for (const Case& c : cases) {
    grid->SetCells(c.col, c.row, c.text);
    EXPECT_EQ(S(grid->GetDisplayText(c.col, c.row)), c.shown) << c.col << "," << c.row;
  }
}

TEST_F(ZelGridCells, NonNumericComboAndIconCellsPaintAsNone) {
  TImageList icons(nullptr);
  grid->SetIconImageList(&icons);
  grid->SetColType(1, T::ctComboBox);
  grid->SetColType(2, T::ctIcon);
  grid->SetCells(1, 1, "abc");
  grid->SetCells(2, 1, "abc");
  // The index accessor raises on a text that is no number, but painting has to get by without an
  // exception.
  EXPECT_NO_THROW(grid->Widget()->grab());
  EXPECT_EQ(S(grid->GetDisplayText(1, 1)), "");
}

TEST_F(ZelGridCells, CheckBoxesCycleOnSpaceAndPressThroughTheQuery) {
  grid->SetColType(1, T::ctCheckBox3State);
  grid->SetColType(2, T::ctCheckBox);
  // Space on a new three-state cell: "" reads as checked.
  const char* cycle[] = {"1", "2", "0", "1"};
  for (const char* text : cycle) {
    Key(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(S(grid->GetCells(1, 1)), text);
  }
  EXPECT_EQ(log.front(), "query 1,1 ->1");
  EXPECT_EQ(log[1], "change 1,1");
  // Two states: grayed text advances to checked, unchecked back to checked.
  grid->SetCells(2, 2, "2");
  log.clear();
  Click(2, 2);
  EXPECT_EQ(S(grid->GetCells(2, 2)), "0");
  Click(2, 2);
  Click(2, 2);
  EXPECT_EQ(S(grid->GetCells(2, 2)), "0");
  // Each click logs a query and then a change: 2 goes to 0, 0 to 1 and 1 to 0. A press on a grayed
  // two-state cell thus ends unchecked.
  EXPECT_EQ(log, (Log{"query 2,2 2->0", "change 2,2", "query 2,2 0->1", "change 2,2", "query 2,2 1->0",
                      "change 2,2"}));
  // A handler that rewrites: an unknown text writes the checked text, and the change still fires.
  grid->OnCheckBoxQuery = [](TObject*, int, int, AnsiString& on, AnsiString& off, AnsiString& grey) {
    on = "yes";
    off = "no";
    grey = "?";
  };
  struct Step {
    const char* before;
    std::function<void(AnsiString&)> rewrite;
    const char* after;
  };
  // With the texts set to yes, no and ?, "yes" advances to "no". "other" matches none of them and
  // counts as checked, so it too becomes "no". In the third row the handler puts the old text
  // back, and the change event fires all the same.
  const Step steps[] = {{"yes", nullptr, "no"},
                        {"no", [](AnsiString& a) { a = "bogus"; }, "yes"},
                        {"yes", [](AnsiString& a) { a = "yes"; }, "yes"},
                        {"other", nullptr, "no"}};
  for (const Step& step : steps) {
    grid->SetCells(2, 2, step.before);
    rewrite = step.rewrite;
    log.clear();
    Key(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(S(grid->GetCells(2, 2)), step.after) << step.before;
    EXPECT_EQ(log.back(), "change 2,2");
  }
  AnsiString values[3];
  grid->GetCheckBoxValue(2, 2, values);
  EXPECT_EQ(S(values[2]), "?");
  EXPECT_EQ(grid->GetCheckBoxStatus(2, 2, values, AnsiString("?")), T::cbsGrayed);
  EXPECT_EQ(S(grid->GetCheckBoxStatus(2, 2, values, T::cbsUnchecked)), "no");
  // SetCheckBoxStatus writes without query or event.
  log.clear();
  grid->SetCheckBoxStatus(2, 2, T::cbsGrayed);
  EXPECT_EQ(S(grid->GetCells(2, 2)), "?");
  EXPECT_TRUE(log.empty());
}

TEST_F(ZelGridCells, ARefusingModalBoxDuringAPressLeavesTheGridSelecting) {
  grid->SetColType(2, T::ctCheckBox);
  auto* other = new TEdit(&form);
  other->SetParent(&form);
  other->SetTop(250);
  // The handler refuses with a message box; a real box takes the focus and the release.
  TModalScript script([&](Vcl::TModalRequest&) {
    other->SetFocus();
    return mrOk;
  });
  grid->OnCellDataChangQuery = [](TObject*, int, int, AnsiString before, AnsiString& after) {
    ShowMessage("refused");
    after = before;
  };
  // The box takes the focus during the press, so the grid gets no release for it. The click on
  // another cell below has to select as usual all the same.
  Press(grid->Widget(), Centre(2, 2));  // no release follows
  EXPECT_EQ(script.seen, (Log{"refused"}));
  EXPECT_EQ(grid->GetRow(), 2);
  Click(3, 4);
  EXPECT_EQ(grid->GetCol(), 3);
  EXPECT_EQ(grid->GetRow(), 4);
}

TEST_F(ZelGridCells, RowHeightFollowsTheFontAndUpdatesNest) {
  // The font's height plus two, or its line height plus two where that is taller.
  const auto expected = [&] {
    // A font height may be negative, which in this library means the height of the characters
    // without the leading, so its absolute value is compared.
    return std::max(std::abs(grid->GetFont()->GetHeight()), grid->GetCanvas()->TextHeight("あ")) + 2;
  };
  EXPECT_EQ(grid->GetDefaultRowHeight(), expected());
  EXPECT_GE(grid->GetDefaultRowHeight(), std::abs(grid->GetFont()->GetHeight()) + 2);
  grid->GetFont()->SetHeight(-20);
  grid->Widget()->grab();
  EXPECT_EQ(grid->GetDefaultRowHeight(), expected());
  EXPECT_GE(grid->GetDefaultRowHeight(), 22);
  grid->BeginUpdate();
  grid->BeginUpdate();
  grid->EndUpdate();
  // Two BeginUpdate calls need two EndUpdate calls; after the first one drawing is still off.
  EXPECT_FALSE(grid->GetRedraw());
  grid->EndUpdate();
  EXPECT_TRUE(grid->GetRedraw());
  grid->SetRedraw(false);
  grid->EndUpdate();  // without BeginUpdate: redrawing on again
  EXPECT_TRUE(grid->GetRedraw());
}

TEST_F(ZelGridCells, VisibleChangesAndColumnWidthsAreAnnounced) {
  Log seen;
  grid->OnCMVisibleChanged = [&](TObject*, TMessage& m) { seen.push_back("visible " + std::to_string(m.WParam)); };
  grid->OnColWidthChanged = [&](TObject*) { seen.push_back("width"); };
  grid->SetVisible(false);
  grid->SetColWidths(2, 50);
  // Hiding arrives with WParam 0, and the width change follows as a single event.
  EXPECT_EQ(seen, (Log{"visible 0", "width"}));
}

}  // namespace
