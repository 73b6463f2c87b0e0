/*
 * Puts a property editor on a form, feeds it a schema and a data document written as XML text, and
 * lets a test click in its grid and look at the outcome. SetUp shows the editor without handing it
 * any properties, so a test calls Load before it expects rows for them. The outcome can be read in
 * two ways: as the text of the grid rows, and as the data document the editor gives back. Cell
 * text changes are gathered in the log as they are reported.
 */
#pragma once
// A shown property editor over a schema with every kind of row, and a way
// to read a grid row back as one line.
#include <string>

#include "PropertyTestSupport.h"
#include "ZelGridTestSupport.h"
#include "ui/property/ZelPropertyEdit.h"

namespace propedittest {

using gridtest::Log;
using gridtest::S;

// The lists and check box kinds come first, the properties that refer to them by name after. Lost
// names a fixed list that is not declared here together with a check box kind that is, which makes
// it the case of a broken reference. Files and Ports carry a MaxCount, Ports and Extra a MinCount
// of 0, and Ports nests two properties of its own.
inline constexpr const wchar_t* kSchema =
    L"<GeneralPropertySchema>"
    L"<gpsFixedList Name='Kinds'><gpsFixedListItem Display='Alpha' Data='a'/>"
    L"<gpsFixedListItem Display='Beta' Data='b'/></gpsFixedList>"
    L"<gpsSemiList Name='Fonts'><gpsSemiListItem Display='Mono' Data='mono'/></gpsSemiList>"
    L"<gpsColorList Name='Colors'><gpsColorListItem Display='Red' Data='0x000000FF'/>"
    L"<gpsColorListItem Display='Green' Data='0x0000FF00'/></gpsColorList>"
    L"<gpsCheckBox2State Name='YesNo'><gpsCheckBoxItem Status='checked' Data='yes'/>"
    L"<gpsCheckBoxItem Status='unchecked' Data='no'/></gpsCheckBox2State>"
    L"<gpsCheckBox3State Name='Tri'><gpsCheckBoxItem Status='checked' Data='on'/>"
    L"<gpsCheckBoxItem Status='unchecked' Data='off'/><gpsCheckBoxItem Status='grayed' Data='mixed'/>"
    L"</gpsCheckBox3State>"
    L"<gpsDataType Name='Title' Disp='Heading' Type='string' NotNull='true' InitData='x'/>"
    L"<gpsDataType Name='Kind' Type='string' FixedListName='Kinds' InitData='b'/>"
    L"<gpsDataType Name='Font' Type='string' SemiListName='Fonts' InitData='mono'/>"
    L"<gpsDataType Name='Colour' Type='string' ColorListName='Colors' InitData='0x0000FF00'/>"
    L"<gpsDataType Name='Shown' Type='string' CheckBox2StateName='YesNo' InitData='yes'/>"
    L"<gpsDataType Name='State' Type='string' CheckBox3StateName='Tri' InitData='off'/>"
    L"<gpsDataType Name='Note' Type='string' CrLf='true' InitData='line'/>"
    L"<gpsDataType Name='Lost' Type='string' FixedListName='Nowhere' CheckBox2StateName='YesNo' InitData='yes'/>"
    L"<gpsDataType Name='Secret' Type='string' Visible='false' InitData='s'/>"
    L"<gpsDataType Name='Id' Type='int' ReadOnly='true' InitData='7' ext_ObjID='true'/>"
    L"<gpsDataType Name='Files' Type='string' MaxCount='3' InitData='f'/>"
    L"<gpsDataType Name='Ports' Type='struct' MinCount='0' MaxCount='2'>"
    L"<gpsDataType Name='Port' Type='int' InitData='80'/>"
    L"<gpsDataType Name='Host' Type='string' InitData='h'/>"
    L"</gpsDataType>"
    L"<gpsDataType Name='Extra' Type='string' MinCount='0'/>"
    L"</GeneralPropertySchema>";

// Holds only some of the schema's properties, with values unlike their InitData, so a loaded value
// can be told from a default: Kind is 'a' against 'b', Port 8080 against 80. Files has two entries
// of at most three and Ports one of at most two, which leaves room to add one more to each.
inline constexpr const wchar_t* kData =
    L"<GeneralPropertyData SchemaFile='schema.xml'>"
    L"<gpdProperty Name='Title'><dpdData Data='Doc'/></gpdProperty>"
    L"<gpdProperty Name='Kind'><dpdData Data='a'/></gpdProperty>"
    L"<gpdProperty Name='Files'><dpdData Data='A'/><dpdData Data='B'/></gpdProperty>"
    L"<gpdProperty Name='Ports'><dpdData>"
    L"<gpdProperty Name='Port'><dpdData Data='8080'/></gpdProperty>"
    L"<gpdProperty Name='Host'><dpdData Data='srv'/></gpdProperty>"
    L"</dpdData></gpdProperty>"
    L"</GeneralPropertyData>";

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 520, 460);
    // The form is passed as the owner; the fixture keeps a plain pointer and does not delete the
    // editor itself.
    edit = new TZelPropertyEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(0, 0, 500, 440);
    edit->SetColWidths(1, 110);
    edit->SetColWidths(2, 150);
    grid = edit->m_pGrid;
    // Set before any data is loaded, so changes reported during a Load are logged too. An entry
    // for column 2 of row 5 reads "change 2,5".
    edit->OnChangeCellText = [this](TObject*, int c, int r) { log.push_back("change " + Cell(c, r)); };
    form.Show();
    QApplication::setActiveWindow(form.Widget());
    // Rendering the grid once here makes it paint before the test body starts, without waiting for
    // the event loop.
    grid->Widget()->grab();
  }
  // Parses both texts, binds them in a local list and hands that list to the editor. The data
  // comes first, so a test can change the document and keep the standard schema.
  void Load(const wchar_t* data = kData, const wchar_t* schema = kSchema) {
    TZelPropertyDataList list;
    proptest::Bind(list, proptest::Tree(data), schema);
    edit->SetPropertyDataList(list);
  }
  // The data document the editor hands back.
  std::wstring Copied() {
    TZelPropertyDataList out;
    edit->GetPropertyDataList(out);
    return proptest::Xml(out.DataRoot());
  }
  static std::string Cell(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }
  // "key|caption|type|text|buttons", buttons as the image of columns 3 to 6 ('-' for none).
  std::string Row(int r) {
    // One character for each of the four columns: images 0, none, 2, none give "0-2-". Only
    // indexes 0 to 9 come out as digits.
    std::string buttons;
    for (int c = 3; c < 7; ++c) {
      const int image = grid->GetIconIndex(c, r);
      buttons += image < 0 ? '-' : static_cast<char>('0' + image);
    }
    return S(grid->GetCells(0, r)) + "|" + S(grid->GetCells(1, r)) + "|" +
           std::to_string(grid->GetCellType(2, r)) + "|" + S(grid->GetCells(2, r)) + "|" + buttons;
  }
  // Grid row 0 is left out, so element 0 of the result is grid row 1.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int r = 1; r < grid->GetRowCount(); ++r) rows.push_back(Row(r));
    return rows;
  }
  // In the coordinates of the grid's own widget, which is where Click sends its events.
  QPoint Centre(int c, int r) const {
    const TRect rect = grid->CellRect(c, r);
    return QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
  }
  // The centre is worked out again for the release, so the release still aims at the cell if the
  // press has moved it.
  void Click(int c, int r) {
    gridtest::Press(grid->Widget(), Centre(c, r));
    gridtest::Release(grid->Widget(), Centre(c, r));
  }

  TForm form{nullptr};
  TZelPropertyEdit* edit = nullptr;
  TZelGrid* grid = nullptr;
  Log log;
};

}  // namespace propedittest
