/*
 * Tests the CommFuncBCB helpers that work on canvases and controls: dashed lines, rectangle
 * conversion, list extents and tree nodes. The line tests draw on a 20 by 3 bitmap and compare its
 * pixels as text rows through BlackRows. The list tests put controls on a shown form and measure
 * Qt's own scroll range through ScrollRange, since that is what the extent has to change. The tree
 * tests share one small fixed tree, whose sibling order Order spells out as a string. Refused tree
 * arguments have to give both an exception and a log entry.
 */
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CheckLst.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "LogTestSupport.h"
#include "StdCtrls.h"
#include "base/regex/CommFuncBCB.h"

namespace {

using Rows = std::vector<std::string>;

// The bitmap as text rows: '#' black, '.' anything else.
Rows BlackRows(TBitmap& bitmap) {
  Rows rows;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.GetWidth(); ++x) row += bitmap.GetCanvas()->GetPixels(x, y) == clBlack ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(DrawLineDDATest, DashesFollowThePixelsOfTheLine) {
  // A dash and a gap make one period, dash first: with gap 7 and dash 4 it is 11 pixels, so x = 0
  // to 3 and 11 to 14 are black. With 4 and 2 the dashes start at 0, 6, 12 and 18, and the last
  // one loses x = 19. In the final case y is 0.3 x rounded, and 1.5 at x = 5 stays in row 1.
  const struct {
    int x1, y1, x2, y2, gap, dash;
    Rows expected;
  } cases[] = {
      // Windows leaves out the end point; the dashes (7, 4) and (4, 2).
      {0, 0, 20, 0, 7, 4, {"####.......####.....", "....................", "...................."}},
      {0, 0, 20, 0, 4, 2, {"##....##....##....#.", "....................", "...................."}},
      // Drawn from the right: the dashes start at x = 19.
      {19, 1, -1, 1, 7, 4, {"....................", ".....####.......####", "...................."}},
      // A dash cut by the end of the line ends one pixel before it.
      {0, 2, 13, 2, 7, 4, {"....................", "....................", "####.......#........"}},
      // Without a gap the line is solid up to its last dash.
      {0, 1, 10, 1, 0, 3, {"....................", "#########...........", "...................."}},
      // A dash of nothing draws nothing.
      {0, 1, 10, 1, 3, 0, {"....................", "....................", "...................."}},
      // Steep and diagonal lines step along their longer axis.
      {3, 0, 3, 3, 1, 1, {"...#................", "....................", "...................."}},
      {0, 0, 3, 3, 1, 2, {"#...................", ".#..................", "...................."}},
      {0, 0, 10, 3, 0, 1, {"##..................", "..####..............", "......###..........."}},
  };
  for (const auto& c : cases) {
    TBitmap bitmap;
    bitmap.SetSize(20, 3);
    // White first, because BlackRows tells only black apart; the pen keeps its default black.
    bitmap.GetCanvas()->GetBrush()->SetColor(clWhite);
    bitmap.GetCanvas()->FillRect(TRect(0, 0, 20, 3));
    zel::bcb::DrawLineDDA(bitmap.GetCanvas(), c.x1, c.y1, c.x2, c.y2, c.gap, c.dash);
    EXPECT_EQ(BlackRows(bitmap), c.expected)
        << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") gap " << c.gap << " dash " << c.dash;
  }
}

// The sides of an outline are dashed each as its own line, in one call: an
// inverting pen shows each pixel drawn once, and twice where the sides of a
// flat outline lie on each other.
TEST(DrawLineDDATest, AnOutlineIsItsSidesOneAfterAnother) {
  // A closed rectangle, a single point repeated, a flat outline that goes back over itself with
  // repeated points, and an open path.
  const std::vector<std::vector<TPoint>> outlines = {
      {TPoint(1, 0), TPoint(18, 0), TPoint(18, 2), TPoint(1, 2), TPoint(1, 0)},
      {TPoint(3, 1), TPoint(3, 1), TPoint(3, 1)},
      {TPoint(2, 1), TPoint(15, 1), TPoint(15, 1), TPoint(2, 1), TPoint(2, 1)},
      {TPoint(0, 0), TPoint(19, 2), TPoint(4, 2)},
  };
  for (const auto& outline : outlines) {
    TBitmap together, apart;
    TPoint penTogether, penApart;
    for (TBitmap* bitmap : {&together, &apart}) {
      bitmap->SetSize(20, 3);
      TCanvas* canvas = bitmap->GetCanvas();
      canvas->GetBrush()->SetColor(clWhite);
      canvas->FillRect(TRect(0, 0, 20, 3));
      // The first pass turns white to black and the second turns it back, so drawing a pixel once
      // or twice gives different rows.
      canvas->GetPen()->SetMode(pmNot);
      // The same start for both, away from the outlines, so the final pen positions can be
      // compared even when no side has any length.
      canvas->MoveTo(9, 9);
      if (bitmap == &together) {
        zel::bcb::DrawLinesDDA(canvas, outline.data(), static_cast<int>(outline.size()), 4, 2);
        penTogether = canvas->GetPenPos();
      } else {
        for (std::size_t i = 1; i < outline.size(); ++i)
          zel::bcb::DrawLineDDA(canvas, outline[i - 1].x, outline[i - 1].y, outline[i].x, outline[i].y, 4, 2);
        penApart = canvas->GetPenPos();
      }
    }
    EXPECT_EQ(BlackRows(together), BlackRows(apart)) << outline.size() << " points from " << outline[0].x;
    EXPECT_EQ(penTogether, penApart);
  }
}

class VclHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(40, 30, 300, 200);
    form.Show();
    Application->ProcessMessages();
  }
  TForm form{nullptr};
};

TEST_F(VclHelpersTest, RectanglesMoveBetweenClientAndScreenKeepingTheirSize) {
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(15, 25, 100, 80);
  const TPoint origin = panel->ClientToScreen(TPoint(0, 0));
  const TRect client(2, 3, 52, 43);
  const TRect screen = zel::bcb::ClientToScreen(panel, client);
  EXPECT_EQ(screen, TRect(origin.x + 2, origin.y + 3, origin.x + 52, origin.y + 43));
  EXPECT_EQ(zel::bcb::ScreenToClient(panel, screen), client);
  EXPECT_EQ(zel::bcb::ClientToScreen(nullptr, client), client);
  EXPECT_EQ(zel::bcb::ScreenToClient(nullptr, client), client);
}

// How far the list scrolls across beyond its view.
int ScrollRange(TCustomListBox* list) {
  auto* widget = static_cast<QListWidget*>(list->Widget());
  // Qt may put off the layout; forcing it brings the scroll bar's range up to date.
  widget->doItemsLayout();
  // The bar's maximum is the part out of view: with a viewport of 100, an extent of 500 gives a
  // maximum of 400, and the sum is 500 again.
  return widget->horizontalScrollBar()->maximum() + widget->viewport()->width();
}

TEST_F(VclHelpersTest, HorizontalExtentSetsTheWidthTheListScrollsAcross) {
  auto* list = new TListBox(&form);
  list->SetParent(&form);
  list->SetBounds(0, 0, 120, 100);
  list->GetItems()->Add("一");
  list->GetItems()->Add("short");
  Application->ProcessMessages();
  zel::bcb::SetHorizontalExtent(list, 500);
  EXPECT_EQ(ScrollRange(list), 500);
  zel::bcb::SetHorizontalExtent(list, 300);
  EXPECT_EQ(ScrollRange(list), 300);
  // Items added later keep the extent.
  list->GetItems()->Add("x");
  EXPECT_EQ(ScrollRange(list), 300);
}

TEST_F(VclHelpersTest, AutomaticExtentReachesTheWidestTextAndReplacesAWiderOne) {
  const QString longest = QStringLiteral("とても長い項目の文字列、ずっとずっと長い");
  auto* list = new TListBox(&form);
  auto* checks = new TCheckListBox(&form);
  for (TCustomListBox* box : {static_cast<TCustomListBox*>(list), static_cast<TCustomListBox*>(checks)}) {
    box->SetParent(&form);
    box->SetBounds(0, 0, 80, 100);
    box->GetItems()->Add("a");
    box->GetItems()->Add("とても長い項目の文字列、ずっとずっと長い");
    box->GetItems()->Add("bb");
    // Starts far too wide, so the automatic extent has to shrink it and not just grow.
    zel::bcb::SetHorizontalExtent(box, 900);
  }
  Application->ProcessMessages();
  zel::bcb::SetHorizontalExtentAuto(list);
  zel::bcb::SetHorizontalExtentAuto(checks);
  // Qt adds the item's margins to the text: the whole text stays in reach.
  const int widest = QFontMetrics(list->Widget()->font()).horizontalAdvance(longest);
  EXPECT_GE(ScrollRange(list), widest);
  EXPECT_LT(ScrollRange(list), widest + 20);
  // The check box takes width beside the text, so the range must pass the text by at least 20 and
  // still be below the 900 set first.
  EXPECT_GE(ScrollRange(checks), widest + 20);
  EXPECT_LT(ScrollRange(checks), 900);
}

// Four siblings a b c d under a parent p, and four top-level nodes e f g h.
class TreeNodeTest : public ::testing::Test {
 protected:
  // Also called by a test between its cases, hence the clearing: the old nodes belong to the
  // earlier tree, which stays with the form until the form goes.
  void SetUp() override {
    children.clear();
    tops.clear();
    tree = new TTreeView(&form);
    tree->SetParent(&form);
    TTreeNodes* nodes = tree->GetItems();
    TTreeNode* p = nodes->Add(nullptr, "p");
    for (const char* text : {"a", "b", "c", "d"}) children.push_back(nodes->AddChild(p, text));
    for (const char* text : {"e", "f", "g", "h"}) tops.push_back(nodes->Add(nullptr, text));
  }
  // The texts of the node's siblings in order.
  static std::string Order(TTreeNode* node) {
    std::string out;
    TTreeNode* first = node;
    while (first->getPrevSibling()) first = first->getPrevSibling();
    for (TTreeNode* n = first; n; n = n->getNextSibling()) out += n->GetText().c_str();
    return out;
  }
  TForm form{nullptr};
  TTreeView* tree = nullptr;
  std::vector<TTreeNode*> children;
  std::vector<TTreeNode*> tops;
};

TEST_F(TreeNodeTest, SiblingsAreCountedAndFoundOnTheirLevel) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(zel::bcb::GetSiblingNodeCount(children[i]), 4);
    // The top level counts p too.
    EXPECT_EQ(zel::bcb::GetSiblingNodeCount(tops[i]), 5);
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(zel::bcb::GetSiblingNode(children[i], j), children[j]);
      // On the top level p holds index 0, so e is at 1 and h at 4.
      EXPECT_EQ(zel::bcb::GetSiblingNode(tops[i], j + 1), tops[j]);
    }
  }
}

TEST_F(TreeNodeTest, ChangeNodeIndexLeavesTheNodeAtTheNewIndex) {
  // newIndex is where the node ends up, counted after the move: a from 0 to 2 turns "abcd" into
  // "bcad", with two nodes before it. The pairs {2, 1} and {1, 2} swap the same neighbours, and
  // {1, 1} changes nothing.
  const struct {
    int node, newIndex;
    const char* order;
  } cases[] = {
      {0, 2, "bcad"}, {0, 3, "bcda"}, {3, 0, "dabc"}, {2, 1, "acbd"}, {1, 2, "acbd"}, {1, 1, "abcd"},
  };
  for (const bool topLevel : {false, true}) {
    for (const auto& c : cases) {
      // Each expected order starts from "abcd", so the tree is built anew.
      SetUp();
      // The top level starts with p: its indexes are one higher.
      const int offset = topLevel ? 1 : 0;
      TTreeNode* node = topLevel ? tops[c.node] : children[c.node];
      zel::bcb::ChangeNodeIndex(node, c.newIndex + offset);
      EXPECT_EQ(node->GetIndex(), c.newIndex + offset);
      std::string expected = c.order;
      if (topLevel) {
        // The four letters move up by 4: "bcad" becomes "fgeh", then "pfgeh" with p in front.
        for (char& ch : expected) ch = static_cast<char>(ch + 4);  // a..d -> e..h
        expected = "p" + expected;
      }
      EXPECT_EQ(Order(node), expected) << (topLevel ? "top " : "child ") << c.node << " to " << c.newIndex;
    }
  }
}

TEST_F(TreeNodeTest, BadArgumentsAreLoggedAndThrown) {
  // An index equal to the count is the first one refused: 4 among the children, 5 on the top
  // level, where p counts too. Top-level nodes have no parent, and their message differs.
  const struct {
    std::function<void()> call;
    const char* function;
    const char* text;
  } cases[] = {
      {[] { zel::bcb::GetSiblingNodeCount(nullptr); }, "GetSiblingNodeCount", "node==NULL"},
      {[] { zel::bcb::GetSiblingNode(nullptr, 0); }, "GetSiblingNode", "node==NULL"},
      {[this] { zel::bcb::GetSiblingNode(children[0], -1); }, "GetSiblingNode", "index<0"},
      {[this] { zel::bcb::GetSiblingNode(children[0], 4); }, "GetSiblingNode", "index>=node->Parent->Count"},
      {[this] { zel::bcb::GetSiblingNode(tops[1], 5); }, "GetSiblingNode", "引数indexが大きすぎる"},
      {[] { zel::bcb::ChangeNodeIndex(nullptr, 0); }, "ChangeNodeIndex", "node==NULL"},
      {[this] { zel::bcb::ChangeNodeIndex(children[0], -1); }, "ChangeNodeIndex", "newIndex<0"},
      {[this] { zel::bcb::ChangeNodeIndex(children[0], 4); }, "ChangeNodeIndex", "newIndex>=maxCount"},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so an entry from an earlier one cannot satisfy the search.
    logtest::LogToTempFile log;
    try {
      c.call();
      ADD_FAILURE() << "no exception for " << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
    const std::string text = log.Text();
    EXPECT_NE(text.find(std::string("CommFuncBCB")), std::string::npos) << text;
    // The entry has to name the function as well as the text, since several cases share
    // "node==NULL".
    EXPECT_NE(text.find(std::string(": ") + c.function + ": " + c.text), std::string::npos) << text;
  }
  // Nothing moved.
  EXPECT_EQ(Order(children[0]), "abcd");
}

}  // namespace
