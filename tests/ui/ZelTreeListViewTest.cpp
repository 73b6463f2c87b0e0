// The tree list: its columns and scroll bar, its rows shifted together
// with the header, its nodes' list texts and data, and the project view's
// pictures at two shifts.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTreeWidget>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Forms.h"
#include "tests/support/TreeNodeText.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Pictures.h"
#include "ui/docking/ZelTreeListView.h"

namespace {

using Log = std::vector<std::string>;

using treetest::Text;

// The children of a node as "a b c".
std::string Children(const TTreeNode* parent) {
  std::string out;
  for (int i = 0; i < parent->GetCount(); ++i) out += (i ? " " : "") + Text(parent->GetItem(i));
  return out;
}

// The project view: "オブジェクト" 150 and "ファイルパス" 200 in a control 300
// pixels wide, on a shown form.
class TreeList : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 420, 300);
    list = new TZelTreeListView(&form);
    list->SetParent(&form);
    list->SetBounds(10, 10, 300, 220);
    list->SetHeaderString(0, "オブジェクト");
    list->SetHeaderString(1, "ファイルパス");
    list->SetHeaderWidth(0, 150);
    list->SetHeaderWidth(1, 200);
    project = list->AddObject(nullptr, "設計プロジェクト", &form, "C:\\work\\設計\\設計プロジェクト.KWP");
    diagram = list->AddChildObject(project, "クラス図", nullptr,
                                   "C:\\work\\設計\\とても長い名前のフォルダ\\さらに深いフォルダ\\クラス図.KWD");
    types = list->AddChild(project, "型リスト", "C:\\work\\設計\\型リスト.KWL");
    project->Expand(false);
    form.Show();
    Settle();
  }
  // Lets the posted layout and the paints happen.
  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  QWidget* Rows() const { return list->TV->Tree()->viewport(); }
  QPoint On(TTreeNode* node, int x) const {
    return QPoint(x, list->TV->Tree()->visualItemRect(node->QtItem()).center().y());
  }

  // Before the form: its end reaches the handlers that log.
  Log log;
  TForm form{nullptr};
  TZelTreeListView* list = nullptr;
  TTreeNode* project = nullptr;
  TTreeNode* diagram = nullptr;
  TTreeNode* types = nullptr;
};

TEST_F(TreeList, MadeOfAScrollBarAHeaderAndATreeWithTwoColumnsForEveryNewParent) {
  EXPECT_EQ(list->GetComponentCount(), 3);
  EXPECT_EQ(list->GetComponents(0), list->HScroll);
  EXPECT_EQ(list->GetComponents(1), list->Header);
  EXPECT_EQ(list->GetComponents(2), list->TV);
  EXPECT_FALSE(list->TV->GetToolTips());
  EXPECT_FALSE(list->TV->GetHideSelection());
  EXPECT_EQ(list->TV->GetBorderStyle(), bsNone);
  EXPECT_EQ(list->GetBorderStyle(), bsSingle);
  TForm other(nullptr);
  list->SetParent(&other);
  EXPECT_EQ(list->Header->GetSections()->GetCount(), 2);
  EXPECT_EQ(list->GetHeaderWidth(0), 60);
  EXPECT_EQ(list->GetHeaderWidth(1), 100);
  EXPECT_EQ(list->GetHeaderString(0), AnsiString(""));
  EXPECT_THROW(list->GetHeaderWidth(2), EListError);
  list->SetParent(&form);
}

TEST_F(TreeList, ColumnsWiderThanTheControlScrollHeaderAndRowsTogether) {
  ASSERT_EQ(list->GetHeaderWidth(), 350);
  EXPECT_TRUE(list->HScroll->GetVisible());
  EXPECT_EQ(list->HScroll->GetMin(), 0);
  EXPECT_EQ(list->HScroll->GetMax(), 349);
  EXPECT_EQ(list->HScroll->GetPageSize(), 300);
  EXPECT_EQ(list->HScroll->GetLargeChange(), 300);
  EXPECT_EQ(list->HScroll->GetSmallChange(), 349 / 25 + 1);
  EXPECT_EQ(list->TV->GetHeight(), 220 - list->Header->GetHeight() - list->HScroll->GetHeight());
  list->HScroll->SetPosition(1000);
  EXPECT_EQ(list->HScroll->GetPosition(), 50);
  EXPECT_EQ(list->TV->GetScrollOffset(), 50);
  EXPECT_EQ(list->TV->GetScrollLeft(), 50);
  EXPECT_EQ(list->Header->GetLeft(), -50);
  EXPECT_EQ(list->Header->GetWidth(), 350);

  // Column 1 narrowed at the end pulls the shift back with the bar.
  list->SetHeaderWidth(1, 180);
  EXPECT_EQ(list->TV->GetScrollOffset(), 30);
  EXPECT_EQ(list->HScroll->GetPosition(), 30);
  EXPECT_EQ(list->Header->GetLeft(), -30);
  // Wide enough, the bar goes and the shift with it; narrow again, it comes back at 0.
  list->SetWidth(400);
  EXPECT_FALSE(list->HScroll->GetVisible());
  EXPECT_EQ(list->TV->GetScrollOffset(), 0);
  EXPECT_EQ(list->HScroll->GetPosition(), 0);
  EXPECT_EQ(list->TV->GetHeight(), 220 - list->Header->GetHeight());
  list->SetWidth(300);
  EXPECT_TRUE(list->HScroll->GetVisible());
  EXPECT_EQ(list->TV->GetScrollOffset(), 0);
  // A column shrunk to nothing keeps 5 pixels.
  for (const int width : {0, -10}) {
    list->SetHeaderWidth(0, width);
    EXPECT_EQ(list->GetHeaderWidth(0), 5);
  }
}

TEST_F(TreeList, RowsDrawTheListTextFromColumnOneWhereverTheyAreShifted) {
  // The first ink of the list text on the project's row, beyond x.
  const auto inkFrom = [this](int from) {
    const QImage rows = Rows()->grab().toImage();
    const QRect row = list->TV->Tree()->visualItemRect(types->QtItem());
    for (int x = from; x < rows.width(); ++x)
      for (int y = row.top(); y < row.bottom(); ++y)
        if (rows.pixelColor(x, y).lightness() < 128) return x;
    return -1;
  };
  const int shown = inkFrom(140);
  EXPECT_GE(shown, 153);
  EXPECT_LE(shown, 157);
  list->HScroll->SetPosition(50);
  Settle();
  EXPECT_EQ(inkFrom(90), shown - 50);
  // The header is |font height| + 2 high once a row was drawn.
  EXPECT_EQ(list->Header->GetHeight(), std::abs(list->GetFont()->GetHeight()) + 2);
}

TEST_F(TreeList, AClickWhileScrolledSelectsTheRowUnderTheMouseInContentCoordinates) {
  list->HScroll->SetPosition(50);
  list->OnTVMouseDown = [this](TObject* sender, TMouseButton, TShiftState, int x, int y) {
    log.push_back(std::to_string(x) + " " + Text(list->TV->GetNodeAt(x, y)) + (sender == list->TV ? "" : " other"));
  };
  list->OnTVClick = [this](TObject*) { log.push_back("click"); };
  list->OnTVChange = [this](TObject*, TTreeNode* node) { log.push_back("change " + Text(node)); };
  testsupport::Click(Rows(), On(types, 280));
  EXPECT_EQ(log, (Log{"change 型リスト", "330 型リスト", "click"}));
  EXPECT_EQ(list->GetSelected(), types);
}

TEST_F(TreeList, AddsSortAgainUnderTheTreesSortType) {
  struct Case {
    TSortType type;
    const char* order;
  };
  // Sorting by data asks a comparison the control does not give.
  const Case cases[] = {{stNone, "c a b"}, {stData, "c a b"}, {stText, "a b c"}, {stBoth, "a b c"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.order);
    list->SetTV_SortType(stNone);
    list->GetItems()->Clear();
    list->SetTV_SortType(test.type);
    TTreeNode* parent = list->Add(nullptr, "p", "");
    for (const char* text : {"c", "a"}) list->AddChild(parent, text, "");
    list->AddChildObject(parent, "b", nullptr, "");
    EXPECT_EQ(Children(parent), test.order);
    EXPECT_EQ(list->GetTV_SortType(), test.type);
  }
}

TEST_F(TreeList, NodesKeepListTextsAndPointerSizedDataAndForeignNodesHaveNone) {
  EXPECT_EQ(list->GetListData(project), &form);
  EXPECT_EQ(list->GetListStr(types), AnsiString("C:\\work\\設計\\型リスト.KWL"));
  // A pointer above 32 bits comes back whole.
  const auto high = reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x7FFF12345678ull));
  list->SetListData(diagram, high);
  EXPECT_EQ(list->GetListData(diagram), high);
  list->SetListStr(diagram, "new");
  EXPECT_EQ(list->GetListStr(diagram), AnsiString("new"));
  TTreeView other(nullptr);
  TTreeNode* foreign = other.GetItems()->Add(nullptr, "foreign");
  list->SetListStr(foreign, "x");
  list->SetListData(foreign, &form);
  EXPECT_EQ(list->GetListStr(foreign), AnsiString(""));
  EXPECT_EQ(list->GetListData(foreign), nullptr);
  auto* node = dynamic_cast<TZelTreeListView_TVNode*>(types);
  ASSERT_NE(node, nullptr);
  node->SetStrValue("kept");
  // A copy of a node of this class takes its three values.
  auto* copy = dynamic_cast<TZelTreeListView_TVNode*>(list->Add(nullptr, "copy", ""));
  copy->Assign(node);
  EXPECT_EQ(copy->GetText(), types->GetText());
  EXPECT_EQ(copy->GetListValue(), node->GetListValue());
  EXPECT_EQ(copy->GetStrValue(), AnsiString("kept"));
  // Moving among siblings passes the base library's argument errors on.
  list->ChangeNodeIndex(types, 0);
  EXPECT_EQ(Children(project), "型リスト クラス図");
  EXPECT_THROW(list->ChangeNodeIndex(types, 2), std::invalid_argument);
  EXPECT_THROW(list->ChangeNodeIndex(nullptr, 0), std::invalid_argument);
  // SetItems copies; null changes nothing.
  list->SetItems(nullptr);
  EXPECT_EQ(list->GetItems()->GetCount(), 4);
  list->SetItems(other.GetItems());
  EXPECT_EQ(list->GetItems()->GetCount(), 1);
  EXPECT_NE(dynamic_cast<TZelTreeListView_TVNode*>(list->GetItems()->GetFirstNode()), nullptr);
}

TEST_F(TreeList, ADeletionHandlerGetsTheDataByReferenceAndWhatItLeavesIsKept) {
  list->OnTVDeletion = [this](TObject* sender, TTreeNode* node, void*& data) {
    log.push_back(Text(node) + (data ? " data" : " none") + (sender == list->TV ? "" : " other"));
    if (node == diagram) data = nullptr;
    // Each node goes after the whole branch has been heard of.
    if (node == project) log.push_back(list->GetListData(diagram) ? "diagram data" : "diagram cleared");
  };
  list->SetListData(diagram, &log);
  project->Delete();
  EXPECT_EQ(log, (Log{"型リスト none", "クラス図 data", "設計プロジェクト data", "diagram cleared"}));
}

TEST_F(TreeList, PicturesOfTheProjectViewAtTwoShifts) {
  list->SetSelected(diagram);
  // The selection shows while another control has the focus.
  auto* other = new TPanel(&form);
  other->SetParent(&form);
  other->SetBounds(320, 10, 80, 80);
  other->SetTabStop(true);
  if (other->CanFocus()) other->SetFocus();
  Settle();
  const int rgb = ColorToRGB(clHighlight);
  const QColor highlight(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  for (const int offset : {0, 50}) {
    list->HScroll->SetPosition(offset);
    Settle();
    testsupport::KeepPicture(list->Widget()->grab().toImage(), "zelmo-treelist-pictures",
                             "project-view-" + std::to_string(offset) + ".png", 2);
    // The highlight runs from the caption to the end of the last column.
    const QImage rows = Rows()->grab().toImage();
    const int y = list->TV->Tree()->visualItemRect(diagram->QtItem()).top() + 1;
    const int start = diagram->DisplayRect(true).Left + 1 - offset;
    const int end = list->GetHeaderWidth() - 1 - offset;
    for (const int x : {start, end}) {
      if (x >= 0 && x < rows.width()) {
        EXPECT_EQ(rows.pixelColor(x, y), highlight) << offset << " " << x;
      }
    }
  }
}

}  // namespace
