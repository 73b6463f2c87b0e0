/*
 * Drives the add, delete, up and down buttons in columns 3 to 6 of the property editor's grid and
 * compares the refilled rows, the change log and the cursor with what is expected. The
 * table-driven test loads the data, puts the grid on a cell and calls DoArrayEvent, which takes
 * the button from the grid's current column and row, so the cursor has to be set first. The other
 * tests go through real keys and clicks, and through the XML copied out of the editor.
 */
#include "PropertyEditTestSupport.h"

namespace {

using namespace propedittest;

class ZelPropertyEditArray : public EditorFixture {
 protected:
  // Rows first .. last as "key|text|buttons".
  std::vector<std::string> Span(int first, int last) {
    std::vector<std::string> rows;
    for (int r = first; r <= last && r < grid->GetRowCount(); ++r) {
      const std::string row = Row(r);
      // Row gives "key|caption|type|value|buttons". For "Files [0]|Files [0]|0|A|01-3" the second
      // bar stands before the type, so type + 2 skips the one-digit type and the result is "Files
      // [0]|A|01-3".
      const std::size_t bar = row.find('|');
      const std::size_t type = row.find('|', bar + 1);
      rows.push_back(row.substr(0, bar) + row.substr(type + 2));
    }
    return rows;
  }
};

// Rows 10 .. 12 hold Files [0] A, Files [1] B and Files []; 13 .. 16 Ports [0],
// its Port and Host, Ports []; 17 Extra [], which the data lacks.
TEST_F(ZelPropertyEditArray, EachButtonChangesTheListRefillsAndNotifies) {
  struct Case {
    const char* what;
    int col;
    int row;
    int first, last;  // the rows to look at afterwards
    std::vector<std::string> rows;
    Log events;
  };
  // The last part of a row has one place for each of columns 3 to 6: a digit where the button
  // shows, '-' where it does not. Files loses its add button at three entries and its delete
  // button at one. A move logs both rows it exchanged.
  const Case cases[] = {
      {"add before B", 3, 11, 10, 13,
       {"Files [0]|A|-1-3", "Files [1]|f|-123", "Files [2]|B|-12-", "Ports [0]||01--"}, {"change 3,11"}},
      {"add on the add row", 3, 12, 10, 13,
       {"Files [0]|A|-1-3", "Files [1]|B|-123", "Files [2]|f|-12-", "Ports [0]||01--"}, {"change 3,12"}},
      {"delete A", 4, 10, 10, 11, {"Files [0]|B|0---", "Files []||0---"}, {"change 4,10"}},
      {"up B", 5, 11, 10, 11, {"Files [0]|B|01-3", "Files [1]|A|012-"}, {"change 5,10", "change 5,11"}},
      {"down A", 6, 10, 10, 11, {"Files [0]|B|01-3", "Files [1]|A|012-"}, {"change 6,10", "change 6,11"}},
      {"add a structure entry", 3, 16, 13, 19,
       {"Ports [0]||-1-3", "  Port|8080|----", "  Host|srv|----", "Ports [1]||-12-", "  Port|80|----",
        "  Host|h|----", "Extra []||0---"},
       {"change 3,16"}},
      {"delete the structure entry", 4, 13, 13, 14, {"Ports []||0---", "Extra []||0---"}, {"change 4,13"}},
      {"add the missing property", 3, 17, 16, 17, {"Ports []||0---", "Extra||-1--"}, {"change 3,17"}},
      {"hidden up button", 5, 10, 10, 11, {"Files [0]|A|01-3", "Files [1]|B|012-"}, {}},
      {"value column", 2, 10, 10, 10, {"Files [0]|A|01-3"}, {}},
      {"caption column", 1, 10, 10, 10, {"Files [0]|A|01-3"}, {}},
  };
  for (const Case& c : cases) {
    // Loaded again for each case, because the case before may have changed the list and its row
    // numbers.
    Load();
    grid->SetCol(c.col);
    grid->SetRow(c.row);
    log.clear();
    edit->DoArrayEvent(grid);
    EXPECT_EQ(Span(c.first, c.last), c.rows) << c.what;
    EXPECT_EQ(log, c.events) << c.what;
    // The cursor keeps its cell, not its entry: after "up B" it is still on row 11, which now
    // holds A.
    EXPECT_EQ(grid->GetRow(), c.row) << c.what;
    EXPECT_EQ(grid->GetCol(), c.col) << c.what;
  }
}

TEST_F(ZelPropertyEditArray, RealKeysAndClicksPressTheButtons) {
  Load();
  // Enter again and again on the add button of a value row until it goes.
  grid->SetFocus();
  grid->SetCol(3);
  grid->SetRow(10);
  gridtest::Key(Qt::Key_Return);
  // The first Enter brought Files to three entries and so removed the add button; this one must
  // change and log nothing.
  gridtest::Key(Qt::Key_Return);
  EXPECT_EQ(Span(10, 12), (std::vector<std::string>{"Files [0]|f|-1-3", "Files [1]|A|-123", "Files [2]|B|-12-"}));
  EXPECT_EQ(log, (Log{"change 3,10"}));
  // A click on a delete button acts on the clicked row.
  log.clear();
  Click(4, 11);
  EXPECT_EQ(Span(10, 12), (std::vector<std::string>{"Files [0]|f|01-3", "Files [1]|B|012-", "Files []||0---"}));
  EXPECT_EQ(log, (Log{"change 4,11"}));
}

TEST_F(ZelPropertyEditArray, UntouchedListIsCopiedOutUnchangedAndTheMissingPropertyIsCreatedLast) {
  TZelPropertyDataList list;
  proptest::Bind(list, proptest::Tree(kData), kSchema);
  const std::wstring original = proptest::Xml(list.DataRoot());
  edit->SetPropertyDataList(list);
  EXPECT_EQ(Copied(), original);
  grid->SetCol(3);
  grid->SetRow(17);
  edit->DoArrayEvent(grid);
  const std::wstring added = Copied();
  const std::wstring tail = L"<gpdProperty Name=\"Extra\"><dpdData Data=\"\"/></gpdProperty></GeneralPropertyData>";
  // Sizes are unsigned, so the subtraction below would wrap around if the text were shorter than
  // the tail.
  ASSERT_GT(added.size(), tail.size());
  EXPECT_EQ(added.substr(added.size() - tail.size()), tail);
}

}  // namespace
