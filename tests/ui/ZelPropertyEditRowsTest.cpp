/*
 * Checks how the editor turns schema and data into grid rows, and what its row accessors, combo
 * lists and check boxes answer. Most tests load the fixture's standard data and then address rows
 * by number, so the row list in the first test serves as the map for the others. The rest cover
 * the editor without a list, values outside a fixed list, and a refill with fewer rows than
 * before.
 */
#include "PropertyEditTestSupport.h"
#include "ui/property/PropertyText.h"

namespace {

using namespace propedittest;

std::string ValueText(const zx::CXmlAttribute& att) { return S(zel::proptext::ToAnsi(att.GetValue())); }

class ZelPropertyEditRows : public EditorFixture {};

TEST_F(ZelPropertyEditRows, EveryKindOfRowFromTheSchema) {
  Load();
  // Each row reads "key|caption|type|value|buttons", and the first entry is grid row 1, below the
  // header. A fixed combo row such as Kind shows its list position, 0, in place of the stored
  // value.
  const std::vector<std::string> expected = {
      "Title|Heading|0|Doc|----",
      "Kind|Kind|3|0|----",
      "Font|Font|4|mono|----",
      "Colour|Colour|5|0x0000FF00|----",
      "Shown|Shown|6|yes|----",
      "State|State|7|off|----",
      "Note|Note|1|line|----",
      "Lost|Lost|6|yes|----",  // the fixed list it names is missing: the next list decides
      "Id|Id|0|7|----",        // "Secret" is hidden: nothing between
      "Files [0]|Files [0]|0|A|01-3",
      "Files [1]|Files [1]|0|B|012-",
      "Files []|Files []|0||0---",
      "Ports [0]|Ports [0]|0||01--",
      "  Port|  Port|0|8080|----",
      "  Host|  Host|0|srv|----",
      "Ports []|Ports []|0||0---",
      "Extra []|Extra []|0||0---",  // missing from the data: only its add row
  };
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(S(grid->GetCells(1, 0)), "Property");
  EXPECT_EQ(S(grid->GetCells(2, 0)), "Value");
  // Column 0 holds the keys and is hidden; a width of -1 marks that.
  EXPECT_EQ(grid->GetColWidths(0), -1);
  // The cell itself holds the position 0; the display text is the caption of that item in the
  // fixed list.
  EXPECT_EQ(S(grid->GetDisplayText(2, 2)), "Alpha");
}

TEST_F(ZelPropertyEditRows, RowAccessorsAnswerInsideAndEmptyOutside) {
  Load();
  const int count = grid->GetRowCount();
  struct Case {
    int row;
    const char* name;
    const char* value;
    bool dummy;
    int index;
  };
  // A row is a dummy when no stored value stands behind it: the header, an add row, or a number
  // outside the grid. An index is given only for entries of an array, so Port inside Ports [0] has
  // -1.
  const Case cases[] = {{0, "", "", true, -1},          {1, "Title", "Doc", false, -1},
                        {11, "Files", "B", false, 1},   {12, "Files", "", true, -1},
                        {14, "Port", "8080", false, -1}, {17, "Extra", "", true, -1},
                        {count, "", "", true, -1},      {-3, "", "", true, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(S(edit->PropertyName(c.row)), c.name) << c.row;
    EXPECT_EQ(ValueText(edit->PropertyValue(c.row)), c.value) << c.row;
    EXPECT_EQ(edit->IsElementDummyRow(c.row), c.dummy) << c.row;
    EXPECT_EQ(edit->ElementIndex(c.row), c.index) << c.row;
  }
  EXPECT_EQ(ValueText(edit->PropertyAtt(9, "ext_ObjID")), "true");
  EXPECT_EQ(ValueText(edit->PropertyAtt(9, "Missing")), "");
  EXPECT_EQ(ValueText(edit->PropertyAtt(count, "Name")), "");
  // Looks among the members of the same structure entry: row 14 is Port and its neighbour Host
  // holds "srv".
  EXPECT_EQ(ValueText(edit->OtherPropertyValue(14, "Host")), "srv");
  EXPECT_EQ(ValueText(edit->OtherPropertyValue(15, "Nope")), "");
  EXPECT_EQ(ValueText(edit->OtherPropertyValue(1, "Kind")), "");  // top level: no holder
}

TEST_F(ZelPropertyEditRows, EmptyEditorShowsOneDeadBlankRow) {
  // Before any list: the blank row shows all four buttons, which do nothing.
  EXPECT_EQ(Row(1), "||2||0123");
  // Presses all four buttons of the blank row; with no list there is nothing to change, so nothing
  // may be logged.
  for (int c = 3; c < 7; ++c) {
    grid->SetCol(c);
    grid->SetRow(1);
    edit->DoArrayEvent(grid);
  }
  EXPECT_TRUE(log.empty());
  Load();
  edit->UnsetPropertyDataList();
  // The header and the one blank row remain.
  EXPECT_EQ(grid->GetRowCount(), 2);
  EXPECT_EQ(S(edit->PropertyName(1)), "");
  EXPECT_EQ(grid->GetCellType(2, 1), TZelGrid::ctIcon);
  EXPECT_FALSE(grid->CanEdit(2, 1));
  EXPECT_EQ(Copied(), L"<GeneralPropertyData/>");
}

TEST_F(ZelPropertyEditRows, FixedValueOutsideTheListShowsNothing) {
  // "zz" is not in the fixed list of Kind, so there is no position to select: the index is -1 and
  // the text is empty. Kind is still row 2, because Title has its row although the data does not
  // give it.
  Load(L"<GeneralPropertyData><gpdProperty Name='Kind'><dpdData Data='zz'/></gpdProperty></GeneralPropertyData>");
  EXPECT_EQ(grid->GetComboBoxIndex(2, 2), -1);
  EXPECT_EQ(S(grid->GetDisplayText(2, 2)), "");
}

TEST_F(ZelPropertyEditRows, ARefillKeepsThePlaceAndTheHiddenKeyColumnStaysHidden) {
  Load();
  grid->SetCol(2);
  grid->SetRow(16);
  Load(L"<GeneralPropertyData/>");  // defaults only: fewer rows
  // Row 16 no longer exists after the refill, so the cursor goes to the last row; the column is
  // kept.
  EXPECT_EQ(grid->GetRow(), grid->GetRowCount() - 1);
  EXPECT_EQ(grid->GetCol(), 2);
  // An attempt to widen the key column must have no effect.
  grid->SetColWidths(0, 40);
  EXPECT_EQ(grid->GetColWidths(0), -1);
}

TEST_F(ZelPropertyEditRows, UnlistedListsFallBackToCheckBoxDigitsAndSchemaItems) {
  Load();
  AnsiString values[3];
  grid->GetCheckBoxValue(2, 5, values);
  // The three values stand for checked, unchecked and grayed. The list names only the first two,
  // so the third falls back to its digit, 2.
  EXPECT_EQ(S(values[0]) + S(values[1]) + S(values[2]), "yesno2");  // "grayed" missing from the list
  grid->GetCheckBoxValue(2, 6, values);
  EXPECT_EQ(S(values[0]) + S(values[1]) + S(values[2]), "onoffmixed");
  int asked = 0;
  edit->OnQueryComboBoxItemList = [&](const TObject* sender, int, int, TStringList* items, int) {
    EXPECT_EQ(sender, grid);
    // The handler gets the list already filled with the schema's item, "Mono", and what it adds
    // comes after it.
    EXPECT_EQ(items->GetCount(), 1);
    items->Add("Serif");
    ++asked;
  };
  TStringList* items = grid->GetCellComboBoxItemList(2, 3, 0);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(items->GetCount(), 2);
  EXPECT_EQ(S(items->GetStrings(0)), "Mono");
  EXPECT_EQ(S(items->GetStrings(1)), "Serif");
}

}  // namespace
