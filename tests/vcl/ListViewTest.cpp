// The report list: rows and columns as Qt shows them, deletion heard for
// every way a row goes, sorting that keeps selection and focus with their
// rows, and the mouse and keys as the user gives them.
#include <gtest/gtest.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

#include <stdexcept>
#include <string>
#include <vector>

#include "Classes.h"
#include "bridge/QtGraphics.h"
#include "ComCtrls.h"
#include "Forms.h"
#include "SysUtils.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

namespace {

using Log = std::vector<std::string>;
using testsupport::S;

// Each test gets a new form and list with three columns and the rows c, a, b. Captions() reads the
// list's own items and Shown() reads Qt's model, so a test can tell a change in the list from one
// that has reached the widget.
class ListView : public ::testing::Test {
 public:
  void SetUp() override {
    list = new TListView(&form);
    list->SetParent(&form);
    for (const char* caption : {"名前", "型", "備考"}) list->GetColumns()->Add()->SetCaption(caption);
    // The order c, a, b is unsorted, so that a sort shows. Each row has one sub-item, such as
    // "c1", which leaves the third column without a text.
    for (const char* caption : {"c", "a", "b"}) AddRow(caption, {std::string(caption) + "1"});
  }
  // The list owns the returned item, so the pointer holds only until that row is deleted. With no
  // texts, the cells after the caption stay empty.
  TListItem* AddRow(const std::string& caption, const std::vector<std::string>& texts) {
    TListItem* item = list->GetItems()->Add();
    item->SetCaption(caption.c_str());
    for (const std::string& t : texts) item->GetSubItems()->Add(t.c_str());
    return item;
  }
  // Row r as Qt shows it: its cells joined by "|".
  std::string Shown(int r) const {
    // An empty last cell leaves a trailing bar: the second row reads "a|a1|" at the start.
    const QAbstractItemModel* model = list->View()->model();
    std::string out;
    for (int c = 0; c < model->columnCount(); ++c)
      out += (c ? "|" : "") + S(model->data(model->index(r, c)).toString());
    return out;
  }
  // Joins the captions without a separator, "cab" at the start, so an order of rows can be
  // compared as one short word.
  std::string Captions() const {
    std::string out;
    for (int i = 0; i < list->GetItems()->GetCount(); ++i) out += list->GetItems()->GetItem(i)->GetCaption().c_str();
    return out;
  }
  // Needed before RowCenter or a click, which depend on a finished layout.
  void ShowForm() {
    form.SetBounds(0, 0, 400, 200);
    list->SetAlign(alClient);
    form.Show();
    Application->ProcessMessages();
  }
  // The point is relative to the viewport, so mouse events built from it must go there and not to
  // the view.
  QPoint RowCenter(int r) const {
    QTreeView* view = list->View();
    return view->visualRect(view->model()->index(r, 0)).center();
  }
  TForm form{nullptr};
  // Owned by the form. A test may delete it early, but must not use the pointer afterwards.
  TListView* list = nullptr;
};

TEST_F(ListView, ShowsColumnsAndTheTextsOfEachRow) {
  const QAbstractItemModel* model = list->View()->model();
  EXPECT_EQ(S(model->headerData(1, Qt::Horizontal).toString()), "型");
  // The width must reach Qt's header and also read back from the column.
  list->GetColumns()->GetItem(2)->SetWidth(300);
  EXPECT_EQ(list->View()->header()->sectionSize(2), 300);
  EXPECT_EQ(list->GetColumns()->GetItem(2)->GetWidth(), 300);
  // A missing sub-item shows empty.
  EXPECT_EQ(Shown(1), "a|a1|");
  TListItem* a = list->GetItems()->GetItem(1);
  a->GetSubItems()->Clear();
  a->GetSubItems()->Add("x");
  a->GetSubItems()->Add("y");
  a->SetCaption("A");
  EXPECT_EQ(Shown(1), "A|x|y");
  // Three rows have the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_THROW(list->GetItems()->GetItem(3), EListError);
  EXPECT_THROW(list->GetColumns()->GetItem(-1), EListError);
}

TEST_F(ListView, ChangesInsideAnUpdateAreShownOnceAtItsEnd) {
  int changes = 0;
  QObject::connect(list->View()->model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
  TListItems* items = list->GetItems();
  items->BeginUpdate();
  // Updates nest: two begins need two ends, so the first EndUpdate still reports nothing.
  items->BeginUpdate();
  for (int i = 0; i < items->GetCount(); ++i) items->GetItem(i)->SetCaption("z");
  items->EndUpdate();
  EXPECT_EQ(changes, 0);
  items->EndUpdate();
  // Three captions changed, yet Qt hears one signal that covers them all.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Shown(2), "z|b1|");
}

// Rows added inside an update reach the widget at once at its end, or as
// soon as one of them is selected or the rows are sorted or deleted.
TEST_F(ListView, RowsAddedInsideAnUpdateJoinTheWidgetWhenNeeded) {
  int inserts = 0;
  QObject::connect(list->View()->model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
  TListItems* items = list->GetItems();
  items->BeginUpdate();
  for (const char* caption : {"x", "y", "z"}) AddRow(caption, {"t"});
  // The list already holds six items here, but the widget still shows the first three.
  EXPECT_EQ(list->View()->model()->rowCount(), 3);
  items->EndUpdate();
  // The three waiting rows arrive in a single insertion.
  EXPECT_EQ(inserts, 1);
  EXPECT_EQ(Shown(5), "z|t|");
  items->BeginUpdate();
  // A row can be selected only once the widget has it, so "w" joins at once and makes 7.
  AddRow("w", {})->SetSelected(true);
  EXPECT_EQ(list->View()->model()->rowCount(), 7);
  AddRow("v", {});
  // "v" was still waiting. The sort brings it in first, so it is put in its place with the others,
  // and "w" stays selected.
  list->AlphaSort();
  EXPECT_EQ(Captions(), "abcvwxyz");
  EXPECT_EQ(list->GetSelected()->GetCaption(), "w");
  AddRow("u", {});
  // With "u" there are nine rows. Deleting "a" leaves eight, with "u" last at index 7.
  items->Delete(0);
  items->EndUpdate();
  EXPECT_EQ(list->View()->model()->rowCount(), 8);
  EXPECT_EQ(Shown(7), "u||");
}

TEST_F(ListView, DeletionIsHeardForEveryWayARowGoes) {
  Log log;
  // The handler frees the string attached to the row, as a program would, so it must run exactly
  // once for each row.
  list->OnDeletion = [&log](TObject*, TListItem* item) {
    log.push_back(item->GetCaption().c_str());
    delete static_cast<std::string*>(item->GetData());
  };
  for (int i = 0; i < list->GetItems()->GetCount(); ++i)
    list->GetItems()->GetItem(i)->SetData(new std::string("key"));
  list->GetItems()->GetItem(1)->Delete();
  EXPECT_EQ(Captions(), "cb");
  AddRow("d", {})->SetData(new std::string("key"));
  list->GetItems()->Delete(0);
  // The rows are now b, d. Clear goes from the last to the first, so "d" is logged before "b".
  list->GetItems()->Clear();
  EXPECT_EQ(list->GetItems()->GetCount(), 0);
  EXPECT_EQ(list->View()->model()->rowCount(), 0);
  AddRow("e", {})->SetData(new std::string("key"));
  // Destroying the list tells of the row "e" that is still in it. The form no longer owns the list
  // after this.
  delete list;
  EXPECT_EQ(log, (Log{"a", "c", "d", "b", "e"}));
}

TEST_F(ListView, ADeletionHandlerThatThrowsStillLosesTheRow) {
  list->OnDeletion = [](TObject*, TListItem* item) {
    if (item->GetCaption() != "b") throw std::runtime_error("refused");
  };
  // The exception reaches the caller, but "c" is gone all the same.
  EXPECT_THROW(list->GetItems()->Delete(0), std::runtime_error);
  EXPECT_EQ(Captions(), "ab");
  // Clear goes on past a throwing handler and throws once at the end.
  EXPECT_THROW(list->GetItems()->Clear(), std::runtime_error);
  // With no rows left, the end of the fixture has nothing to call the throwing handler for.
  EXPECT_EQ(list->GetItems()->GetCount(), 0);
}

TEST_F(ListView, SortsThroughOnCompareAndKeepsSelectionAndFocusWithTheirRows) {
  list->SetMultiSelect(true);
  // The pointers are taken before sorting and stay with their rows, whatever index those move to.
  TListItem* a = list->GetItems()->GetItem(1);
  TListItem* c = list->GetItems()->GetItem(0);
  a->SetSelected(true);
  c->SetSelected(true);
  c->SetFocused(true);
  // Without OnCompare: by caption.
  list->AlphaSort();
  EXPECT_EQ(Captions(), "abc");
  EXPECT_TRUE(a->GetSelected());
  EXPECT_TRUE(c->GetSelected());
  EXPECT_FALSE(list->GetItems()->GetItem(1)->GetSelected());
  EXPECT_EQ(list->GetItemFocused(), c);
  // Descending through the handler; equal rows keep their order.
  AddRow("b", {"second"});
  // The result goes out through the compare parameter. The minus sign turns the order round: for a
  // and c the comparison is negative, so compare becomes positive and a goes after c.
  list->OnCompare = [](TObject*, TListItem* x, TListItem* y, int data, int& compare) {
    EXPECT_EQ(data, 0);
    compare = -Sysutils::AnsiCompareStr(x->GetCaption(), y->GetCaption());
  };
  // The rows stand as a, b, b, c with the second b added last, and that one must remain below the
  // first, at index 2.
  list->AlphaSort();
  EXPECT_EQ(Captions(), "cbba");
  EXPECT_EQ(list->GetItems()->GetItem(2)->GetSubItems()->Get(0), "second");
  EXPECT_EQ(list->GetItems()->IndexOf(c), 0);
  EXPECT_EQ(list->GetItemFocused(), c);
  EXPECT_EQ(list->GetSelCount(), 2);
  EXPECT_EQ(Shown(3), "a|a1|");
  // A comparison that throws leaves the rows as they were.
  list->OnCompare = [](TObject*, TListItem*, TListItem*, int, int&) { throw std::runtime_error("compare"); };
  // The error from the handler comes out of AlphaSort, with no row moved.
  EXPECT_THROW(list->AlphaSort(), std::runtime_error);
  EXPECT_EQ(Captions(), "cbba");
}

TEST_F(ListView, SetSortTypeSortsAtOnce) {
  // No call to AlphaSort is needed. "0" sorts before "a", so its place at the end below shows that
  // adding a row does not sort.
  list->SetSortType(stBoth);
  EXPECT_EQ(Captions(), "abc");
  // Rows added later wait for the next AlphaSort.
  AddRow("0", {});
  EXPECT_EQ(Captions(), "abc0");
}

TEST_F(ListView, SelectionAndFocusAreApart) {
  TListItems* items = list->GetItems();
  EXPECT_EQ(list->GetSelected(), nullptr);
  items->GetItem(0)->SetSelected(true);
  items->GetItem(2)->SetSelected(true);
  // One row at a time in a list of single selection.
  EXPECT_EQ(list->GetSelCount(), 1);
  EXPECT_EQ(list->GetSelected(), items->GetItem(2));
  EXPECT_EQ(list->GetItemFocused(), nullptr);
  // Focus moves to row 1 while row 2 stays selected, and taking it away leaves no row focused.
  items->GetItem(1)->SetFocused(true);
  EXPECT_EQ(list->GetItemFocused(), items->GetItem(1));
  EXPECT_EQ(list->GetSelected(), items->GetItem(2));
  items->GetItem(1)->SetFocused(false);
  EXPECT_EQ(list->GetItemFocused(), nullptr);
  list->SetMultiSelect(true);
  items->GetItem(0)->SetSelected(true);
  EXPECT_EQ(list->GetSelCount(), 2);
  // With rows 0 and 2 selected, GetSelected gives the upper one, not the one selected first.
  EXPECT_EQ(list->GetSelected(), items->GetItem(0));
  // Back to single selection: the first selected row stays alone.
  list->SetMultiSelect(false);
  EXPECT_EQ(list->GetSelCount(), 1);
  EXPECT_EQ(list->GetSelected(), items->GetItem(0));
  items->GetItem(0)->SetSelected(false);
  EXPECT_EQ(list->GetSelected(), nullptr);
}

TEST_F(ListView, TheMouseSelectsThenTheProgramHearsOfIt) {
  ShowForm();
  list->SetMultiSelect(true);
  Log log;
  list->OnDblClick = [&](TObject*) {
    // Reads the selection inside the handler, so "dblclick b" proves that the row was selected
    // before the program was told.
    log.push_back("dblclick " + std::string(list->GetSelected()->GetCaption().c_str()));
  };
  list->OnColumnClick = [&](TObject*, TListColumn* column) {
    log.push_back("column " + std::to_string(column->GetIndex()));
  };
  QWidget* rows = list->View()->viewport();
  testsupport::Click(rows, RowCenter(1));
  EXPECT_EQ(list->GetSelected(), list->GetItems()->GetItem(1));
  EXPECT_EQ(list->GetItemFocused(), list->GetItems()->GetItem(1));
  testsupport::DoubleClick(rows, RowCenter(2));
  QHeaderView* header = list->View()->header();
  // The x position is taken from the header, five pixels into section 2, so it does not depend on
  // the column widths.
  testsupport::Click(header->viewport(), QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
  EXPECT_EQ(log, (Log{"dblclick b", "column 2"}));
  // Ctrl adds a row to the selection.
  QMouseEvent press(QEvent::MouseButtonPress, RowCenter(0), rows->mapToGlobal(RowCenter(0)), Qt::LeftButton,
                    Qt::LeftButton, Qt::ControlModifier);
  // Row 2 is still selected from the double click. The press alone, with no release, adds row 0
  // and makes two.
  QCoreApplication::sendEvent(rows, &press);
  EXPECT_EQ(list->GetSelCount(), 2);
}

TEST_F(ListView, TheFocusComingLeavesTheRowsAsTheyWere) {
  ShowForm();
  list->SetFocus();
  Application->ProcessMessages();
  // Qt's item views make the first row current when they get the focus and have no current one;
  // the list must not pass that on as a focused row.
  EXPECT_EQ(list->GetItemFocused(), nullptr);
  EXPECT_EQ(list->GetSelected(), nullptr);
  testsupport::SendKey(list->View(), Qt::Key_Down);
  EXPECT_NE(list->GetItemFocused(), nullptr);
}

TEST_F(ListView, PictureOfGridLinesAndAWholeRowSelected) {
  list->SetGridLines(true);
  list->SetRowSelect(true);
  // The selection is then drawn even while the list does not have the focus.
  list->SetHideSelection(false);
  // The widths add up to 380, which fits the form's 400.
  list->GetColumns()->GetItem(0)->SetWidth(120);
  list->GetColumns()->GetItem(1)->SetWidth(120);
  list->GetColumns()->GetItem(2)->SetWidth(140);
  list->GetItems()->GetItem(0)->GetSubItems()->Add("日本語の備考");
  ShowForm();
  list->GetItems()->GetItem(1)->SetSelected(true);
  Application->ProcessMessages();
  const QImage picture = list->View()->grab().toImage();
  testsupport::KeepPicture(picture, "zelmo-vcl-pictures", "list-view.png");
  // A grid line runs down the right edge of the first column.
  const int x = list->View()->header()->sectionViewportPosition(0) + list->View()->header()->sectionSize(0) - 1 +
                list->View()->viewport()->x();
  // RowCenter counts from the viewport, while the picture shows the whole view with its header, so
  // the viewport's offset is added. Row 2 is used because row 1 is painted as selected.
  const int y = list->View()->viewport()->y() + RowCenter(2).y();
  EXPECT_EQ(picture.pixelColor(x, y), Vcl::ToQColor(Graphics::clBtnFace)) << x << "," << y;
}

}  // namespace
