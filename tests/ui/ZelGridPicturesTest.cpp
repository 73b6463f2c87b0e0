/*
 * Renders controls to images, hands each image to KeepPicture under its own name, and checks
 * single pixels at spots computed from cell and item rectangles. The first test gives each cell
 * type one grid row, grabs the grid, then opens the colour cell's editor and grabs its drop-down
 * list. The second shows the memo window and a form of labels; there only the memo's client width
 * is asserted, while the label picture is kept without a check.
 */
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

#include <string>

#include "MemoRecordScope.h"
#include "ZelGridTestSupport.h"
#include "tests/support/Pictures.h"
#include "ui/docking/FrmMemoWnd.h"
#include "ui/docking/ZelLabel.h"

namespace {

using namespace gridtest;
using T = TZelGrid;

void KeepGrid(const QImage& image, const char* name) {
  testsupport::KeepPicture(image, "zelmo-grid-pictures", std::string(name) + ".png");
}

class ZelGridPictures : public GridFixture {};

TEST_F(ZelGridPictures, EveryCellTypeAndAnOpenColourList) {
  TImageList icons(nullptr);
  icons.SetWidth(10);
  icons.SetHeight(10);
  TBitmap icon;
  icon.SetSize(10, 10);
  icon.GetCanvas()->GetBrush()->SetColor(clWhite);
  icon.GetCanvas()->FillRect(TRect(0, 0, 10, 10));
  icon.GetCanvas()->GetBrush()->SetColor(clGreen);
  icon.GetCanvas()->Ellipse(0, 0, 10, 10);
  // White is the mask colour, so the corners around the green disc become transparent and the cell
  // shows through them.
  icons.AddMasked(&icon, clWhite);
  grid->SetIconImageList(&icons);
  grid->SetRowCount(9);
  grid->SetColWidths(1, 150);
  const char* names[] = {"ctText", "ctMemo", "ctIcon", "ctComboBox", "ctComboBoxInput", "ctColorComboBox",
                         "ctCheckBox", "ctCheckBox3State"};
  // Each text suits the type in its row: the icon cell holds image index 0, the fixed combo holds
  // item index 1 ("second"), and the colour cell holds the colour itself.
  const char* texts[] = {"text", "memo text", "0", "1", "value", "0x000000FF", "1", "2"};
  TStringList items;
  items.Add("first");
  items.Add("second");
  TStringList colours;
  colours.Add("0x000000FF");
  colours.Add("0x0000FF00");
  colours.Add("0x00FF0000");
  for (int r = 1; r <= 8; ++r) {
    grid->SetCells(0, r, names[r - 1]);
    // The cast ties row order to the enum's order: row 4 gets value 3 and is labelled names[3].
    // The item lists and pixel checks below use fixed row numbers, so a reordered enum would break
    // them.
    grid->SetCellType(1, r, static_cast<T::ECellType>(r - 1));
    grid->SetCells(1, r, texts[r - 1]);
  }
  grid->SetCellComboBoxItemList(1, 4, 0, &items);
  grid->SetCellComboBoxItemList(1, 6, 0, &colours);
  // Nine rows, each with one extra pixel, keep the last type inside the grabbed picture.
  grid->SetBounds(0, 0, 300, 9 * (grid->GetDefaultRowHeight() + 1));
  const QImage cells = grid->Widget()->grab().toImage();
  KeepGrid(cells, "cell-types");
  const TRect colour = grid->CellRect(1, 6);
  // The low byte of a colour value is red, so 0x000000FF paints red.
  EXPECT_EQ(cells.pixelColor(colour.Left + 5, colour.Top + 3), QColor(Qt::red));
  const TRect check = grid->CellRect(1, 7);
  const QPoint box((check.Left + check.Right) / 2, (check.Top + check.Bottom) / 2);
  EXPECT_EQ(cells.pixelColor(box.x() - 6, box.y()), QColor(128, 128, 128));  // the box's frame
  const TRect iconCell = grid->CellRect(1, 3);
  EXPECT_EQ(cells.pixelColor((iconCell.Left + iconCell.Right) / 2, (iconCell.Top + iconCell.Bottom) / 2),
            QColor(0, 128, 0));

  // The colour editor is reached through the focus, because CurrentInputControl returns null for
  // it.
  Click(1, 6);
  auto* combo = static_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  const QImage list = combo->view()->grab().toImage();
  KeepGrid(list, "colour-list");
  // Index 2 is the third colour, 0x00FF0000, whose high byte is blue.
  EXPECT_EQ(list.pixelColor(list.width() / 2, combo->view()->visualRect(combo->model()->index(2, 0)).center().y()),
            QColor(Qt::blue));
  combo->hidePopup();
}

TEST(Pictures, MemoWindowAndLabels) {
  // The designed size: no OK of another test carries over.
  const TMemoRecordScope fresh;
  TfrmMemoWnd memo(nullptr);
  memo.memText->SetText("一行目のテキスト\r\nsecond line");
  memo.Show();
  KeepGrid(memo.Widget()->grab().toImage(), "memo-window");
  EXPECT_EQ(memo.GetClientWidth(), 458);

  TForm form(nullptr);
  form.SetBounds(0, 0, 260, 200);
  form.SetColor(clWhite);
  const char* caption = "C:\\Program Files\\Zelmo\\Setting\\application.xml";
  struct Style {
    bool end, path, word, bevel;
    TZelVAlignment v;
  };
  // The first label is plain; each of the others turns on one kind of ellipsis together with the
  // bevel.
  const Style styles[] = {{false, false, false, false, zelvalTop}, {true, false, false, true, zelvalTop},
                          {false, true, false, true, zelvalCenter}, {false, false, true, true, zelvalBottom}};
  int top = 5;
  for (const Style& s : styles) {
    auto* label = new TZelLabel(&form);
    label->SetParent(&form);
    label->SetBounds(5, top, 200, 30);
    label->SetColor(clWhite);
    label->SetCaption(caption);
    label->SetEndEllipsis(s.end);
    label->SetPathEllipsis(s.path);
    label->SetWordEllipsis(s.word);
    label->SetDrawBevel(s.bevel);
    label->SetVAlignment(s.v);
    // Labels are 30 high, so a step of 40 leaves gaps of 10 and the fourth ends at 155, within the
    // form.
    top += 40;
  }
  form.Show();
  KeepGrid(form.Widget()->grab().toImage(), "labels");
}

}  // namespace
