/*
 * Takes property files through the editor and back to disk and compares the bytes. EditorDataFile
 * builds both the input and the expected output, so a test states only the values that differ.
 * LoadFile writes data and schema side by side, loads them into a list and hands it to the editor;
 * the edits then go through the grid, and SavedCopy copies the editor's list out and saves it.
 */
#include "PropertyEditTestSupport.h"

namespace {

using namespace propedittest;
using proptest::kDecl;
using proptest::ReadFile;
using proptest::WriteFile;

// The indent and the line end belong to the data: they must survive loading, editing and saving
// for the comparison to hold.
std::string Property(const std::string& name, const std::string& values) {
  return "  <gpdProperty Name=\"" + name + "\">" + values + "</gpdProperty>\r\n";
}

std::string Value(const std::string& data) { return "<dpdData Data=\"" + data + "\"/>"; }

// The data file with the given Title, Shown and Files values and what follows the last property.
std::string EditorDataFile(const std::string& title, const std::string& shown, const std::string& files,
                     const std::string& tail = "") {
  // SchemaFile names "schema.xml" without a folder, which is why LoadFile has to write the schema
  // next to the data file.
  return kDecl + "<GeneralPropertyData SchemaFile=\"schema.xml\">\r\n" + Property("Title", Value(title)) +
         Property("Kind", Value("a")) + Property("Font", Value("mono")) + Property("Colour", Value("0x0000FF00")) +
         Property("Shown", Value(shown)) + Property("State", Value("off")) + Property("Note", Value("line")) +
         Property("Lost", Value("yes")) + Property("Secret", Value("s")) + Property("Id", Value("7")) +
         Property("Files", files) +
         Property("Ports", "<dpdData><gpdProperty Name=\"Port\">" + Value("8080") +
                               "</gpdProperty><gpdProperty Name=\"Host\">" + Value("srv") +
                               "</gpdProperty></dpdData>") +
         tail + "</GeneralPropertyData>";
}

std::string SchemaText() {
  const std::wstring wide(kSchema);
  // Narrows character by character, which is right only as long as kSchema is plain ASCII.
  return kDecl + std::string(wide.begin(), wide.end());
}

class ZelPropertyEditFile : public EditorFixture {
 protected:
  void LoadFile(const std::string& bytes) {
    WriteFile(folder / "data.xml", bytes);
    WriteFile(folder / "schema.xml", SchemaText());
    TZelPropertyDataList list;
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(list.LoadFromFile((folder / "data.xml").c_str()));
    edit->SetPropertyDataList(list);
  }
  std::string SavedCopy() {
    TZelPropertyDataList out;
    edit->GetPropertyDataList(out);
    // Saved from a separate list, so the text shows what the editor hands out and not the list it
    // was given.
    EXPECT_TRUE(out.SaveToFile((folder / "out.xml").c_str()));
    return ReadFile(folder / "out.xml");
  }
  void Press(int col, int row) {
    grid->SetCol(col);
    grid->SetRow(row);
    edit->DoArrayEvent(grid);
  }

  proptest::TempFolder folder;
};

// The input has no Extra property, and merely showing its add row must not create one in the
// output.
TEST_F(ZelPropertyEditFile, ShownAndCopiedOutIsByteIdentical) {
  const std::string input = EditorDataFile("Doc", "yes", Value("A") + Value("B"));
  LoadFile(input);
  EXPECT_EQ(SavedCopy(), input);
}

TEST_F(ZelPropertyEditFile, EditsAndArrayOperationsGiveTheExpectedFile) {
  LoadFile(EditorDataFile("Doc", "yes", Value("A") + Value("B")));
  Click(2, 1);
  gridtest::Type("new");
  grid->EndInput();
  Click(2, 5);  // the check box: yes -> no
  Press(4, 10);  // delete A
  // Deleting A moved the Files add row up from 12 to 11. The new entry gets the value "f" and
  // pushes it down to 12 again.
  Press(3, 11);  // add on the Files add row
  Press(3, grid->GetRowCount() - 1);  // add the missing Extra
  const std::string expected =
      EditorDataFile("new", "no", Value("B") + Value("f"),
               "<gpdProperty Name=\"Extra\"><dpdData Data=\"\"/></gpdProperty>");
  EXPECT_EQ(SavedCopy(), expected);
}

}  // namespace
