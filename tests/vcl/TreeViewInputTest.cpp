// The tree view as the user meets it: the mouse on its rows, label
// editing, its drawing stages and images, and its content scrolled aside.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "tests/support/MouseInput.h"
#include "tests/support/TreeNodeText.h"

namespace {

using Log = std::vector<std::string>;
using testsupport::Click;
using testsupport::Press;
using testsupport::Release;

using treetest::Text;

// Three rows on a shown form: a, its child b, and c.
class TreeInput : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(0, 0, 300, 200);
    tree = new TTreeView(&form);
    tree->SetParent(&form);
    tree->SetBounds(10, 10, 200, 150);
    a = tree->GetItems()->Add(nullptr, "a");
    b = tree->GetItems()->AddChild(a, "b");
    c = tree->GetItems()->Add(nullptr, "c");
    a->Expand(false);
    form.Show();
    Application->ProcessMessages();
  }
  QWidget* Rows() const { return tree->Tree()->viewport(); }
  // The middle of a node's row, in the rows' own coordinates.
  QPoint On(const TTreeNode* node) const { return tree->Tree()->visualItemRect(node->QtItem()).center(); }
  // The same point in the tree's client coordinates.
  TPoint Client(const TTreeNode* node) const {
    const QPoint p = Rows()->mapTo(tree->Tree(), On(node));
    return TPoint(p.x(), p.y());
  }

  // Before the form: its end may reach the handlers that log.
  Log log;
  TForm form{nullptr};
  TTreeView* tree = nullptr;
  TTreeNode *a, *b, *c;
};

TEST_F(TreeInput, PressesSelectFirstThenReachTheHandlersInClientCoordinates) {
  tree->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
    log.push_back(std::string(button == mbLeft ? "left " : "right ") + Text(tree->GetNodeAt(x, y)) + " on " +
                  Text(tree->GetSelected()));
  };
  tree->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
    log.push_back("up " + Text(tree->GetNodeAt(x, y)));
  };
  tree->OnClick = [this](TObject*) { log.push_back("click"); };
  tree->OnDblClick = [this](TObject*) { log.push_back("double"); };
  tree->OnContextPopup = [this](TObject*, const TPoint& at, bool&) {
    log.push_back("popup " + Text(tree->GetNodeAt(at.x, at.y)));
  };
  Click(Rows(), On(c));
  EXPECT_EQ(log, (Log{"left c on c", "click", "up c"}));
  EXPECT_EQ(tree->GetSelected(), c);

  // The right button leaves the selection unless asked to move it.
  log.clear();
  Click(Rows(), On(b), Qt::RightButton);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, On(b), Rows()->mapToGlobal(On(b)));
  QCoreApplication::sendEvent(Rows(), &menu);
  // The menu key names no point: (-1, -1), as the VCL tells it.
  tree->OnContextPopup = [this](TObject*, const TPoint& at, bool&) {
    log.push_back("popup " + std::to_string(at.x) + "," + std::to_string(at.y));
  };
  QContextMenuEvent key(QContextMenuEvent::Keyboard, On(c), Rows()->mapToGlobal(On(c)));
  QCoreApplication::sendEvent(Rows(), &key);
  tree->SetRightClickSelect(true);
  Press(Rows(), On(a), Qt::RightButton);
  EXPECT_EQ(log, (Log{"right b on c", "up b", "popup b", "popup -1,-1", "right a on a"}));
  EXPECT_EQ(tree->GetSelected(), a);

  // A double click toggles the node as the native tree does.
  log.clear();
  testsupport::DoubleClick(Rows(), On(a));
  EXPECT_FALSE(a->GetExpanded());
  EXPECT_EQ(log, (Log{"left a on a", "click", "up a", "double", "left a on a", "up a"}));
}

TEST_F(TreeInput, DisplayRectAndGetNodeAtAgree) {
  for (TTreeNode* node : {a, b, c}) {
    SCOPED_TRACE(Text(node));
    const TRect text = node->DisplayRect(true);
    const TRect row = node->DisplayRect(false);
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_LE(row.Left, text.Left);
    EXPECT_GE(row.Right, text.Right);
    EXPECT_EQ(row.Top, text.Top);
    EXPECT_EQ(tree->GetNodeAt(text.Left + 1, (text.Top + text.Bottom) / 2), node);
    EXPECT_EQ(tree->GetNodeAt(Client(node).x, Client(node).y), node);
  }
  // A child is indented by the view's Indent; a hidden one has no place.
  EXPECT_GT(b->DisplayRect(true).Left, a->DisplayRect(true).Left);
  tree->SetIndent(31);
  EXPECT_EQ(b->DisplayRect(true).Left - a->DisplayRect(true).Left, 31);
  a->Collapse(false);
  EXPECT_TRUE(b->DisplayRect(true).IsEmpty());
}

TEST_F(TreeInput, LabelEditingAsksOnEditingAndTakesWhatOnEditedLeaves) {
  struct Case {
    bool readOnly;
    bool allow;
    const char* text;
    Log expected;
  };
  const Case cases[] = {{false, true, "x", {"editing a", "edited x"}},
                        {false, false, "a", {"editing a"}},
                        {true, true, "a", {}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    log.clear();
    a->SetText("a");
    tree->SetReadOnly(test.readOnly);
    tree->OnEditing = [&](TObject*, TTreeNode* node, bool& allow) {
      log.push_back("editing " + Text(node));
      allow = test.allow;
    };
    tree->OnEdited = [&](TObject*, TTreeNode*, AnsiString& S) {
      log.push_back(std::string("edited ") + S.c_str());
      S = AnsiString(S.c_str()) + "!";
    };
    tree->SetSelected(a);
    tree->SetFocus();
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->Tree(), &f2);
    if (auto* editor = tree->Tree()->findChild<QLineEdit*>()) {
      editor->setText(QStringLiteral("x"));
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(editor, &enter);
      // Qt commits the text once the key's event is over.
      Application->ProcessMessages();
    }
    EXPECT_EQ(log, test.expected);
    EXPECT_EQ(Text(a), std::string(test.text) + (test.allow && !test.readOnly ? "!" : ""));
  }
}

TEST_F(TreeInput, AutoExpandOpensTheSelectedBranchAndClosesTheOneBefore) {
  TTreeNode* d = tree->GetItems()->AddChild(c, "d");
  tree->SetAutoExpand(true);
  tree->SetSelected(b);
  tree->SetSelected(d);
  EXPECT_TRUE(c->GetExpanded());
  EXPECT_FALSE(a->GetExpanded());
  tree->SetSelected(c);
  EXPECT_TRUE(c->GetExpanded());
}

TEST_F(TreeInput, EachRowIsDrawnInFourStagesOnACanvasInClientCoordinates) {
  tree->OnAdvancedCustomDrawItem = [this](TTreeView* sender, TTreeNode* node, TCustomDrawState state,
                                          TCustomDrawStage stage, bool&, bool& defaultDraw) {
    static const char* const names[] = {"pre-paint", "post-paint", "pre-erase", "post-erase"};
    log.push_back(Text(node) + " " + names[stage] + (state.Contains(cdsSelected) ? " selected" : ""));
    // Row c takes no painting of the tree's own; b is marked by a red square.
    if (node == c && stage == cdPrePaint) defaultDraw = false;
    if (node == b && stage == cdPostPaint) {
      const TRect r = node->DisplayRect(true);
      sender->GetCanvas()->GetBrush()->SetColor(clRed);
      sender->GetCanvas()->FillRect(TRect(r.Left, r.Top, r.Left + 6, r.Top + 6));
    }
  };
  tree->SetSelected(b);
  const QImage picture = tree->Tree()->grab().toImage();
  EXPECT_EQ(log, (Log{"a pre-erase", "a post-erase", "a pre-paint", "a post-paint", "b pre-erase selected",
                      "b post-erase selected", "b pre-paint selected", "b post-paint selected", "c pre-erase",
                      "c post-erase", "c pre-paint"}));
  const TRect r = b->DisplayRect(true);
  EXPECT_EQ(picture.pixelColor(r.Left + 2, r.Top + 2), QColor(Qt::red));
  EXPECT_NE(picture.pixelColor(r.Left + 8, r.Top + 2), QColor(Qt::red));
  // Outside a row's drawing the canvas draws nothing.
  EXPECT_THROW(tree->GetCanvas()->FillRect(TRect(0, 0, 5, 5)), EInvalidOperation);
}

TEST_F(TreeInput, ImagesFollowTheNodesIndexesAndTheirEvents) {
  TImageList images(nullptr);
  for (const TColor color : {clRed, clBlue}) {
    TBitmap bitmap;
    bitmap.SetSize(16, 16);
    bitmap.GetCanvas()->GetBrush()->SetColor(color);
    bitmap.GetCanvas()->FillRect(TRect(0, 0, 16, 16));
    images.AddMasked(&bitmap, clFuchsia);
  }
  tree->SetImages(&images);
  a->SetImageIndex(0);
  a->SetSelectedIndex(1);
  c->SetImageIndex(-1);
  tree->OnGetImageIndex = [this](TObject*, TTreeNode* node) {
    if (node == b) node->SetImageIndex(1);
  };
  tree->SetSelected(c);
  const auto colourBefore = [this](TTreeNode* node) {
    const QImage picture = tree->Tree()->grab().toImage();
    const TRect text = node->DisplayRect(true);
    return picture.pixelColor(text.Left - 8, (text.Top + text.Bottom) / 2);
  };
  EXPECT_EQ(colourBefore(a), QColor(Qt::red));
  EXPECT_EQ(colourBefore(b), QColor(Qt::blue));
  EXPECT_NE(colourBefore(c), QColor(Qt::red));
  tree->SetSelected(a);
  EXPECT_EQ(colourBefore(a), QColor(Qt::blue));
  // Images that go leave the tree without.
  images.Clear();
  EXPECT_NE(colourBefore(a), QColor(Qt::blue));
  tree->SetImages(nullptr);
}

TEST_F(TreeInput, AWideContentScrolledAsideKeepsClientCoordinatesOverTheContent) {
  tree->SetBorderStyle(bsNone);
  tree->SetContentWidth(500);
  tree->SetScrollLeft(50);
  EXPECT_EQ(tree->GetScrollLeft(), 50);
  EXPECT_EQ(tree->VertScrollBarWidth(), 0);
  const TRect text = c->DisplayRect(true);
  const QRect shown = tree->Tree()->visualItemRect(c->QtItem());
  EXPECT_EQ(text.Left, shown.left() + 50);
  // A press at the right edge of the view finds its row over the content.
  tree->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
    log.push_back(std::to_string(x) + " " + Text(tree->GetNodeAt(x, y)));
  };
  Press(Rows(), QPoint(195, On(c).y()));
  Release(Rows(), QPoint(195, On(c).y()));
  EXPECT_EQ(log, (Log{"245 c"}));
  EXPECT_EQ(tree->GetSelected(), c);
}

// The column follows its longest label however the label came: added or
// renamed while the nodes' updates were held, grown with the font, or
// pushed aside by images.
TEST_F(TreeInput, TheColumnTakesTheLongestLabelWholeOnceUpdatesEnd) {
  const AnsiString wide = "a label far wider than the view that shows it";
  const auto covers = [this](TTreeNode* node) {
    Application->ProcessMessages();
    return tree->Tree()->header()->sectionSize(0) >= node->DisplayRect(true).Right;
  };
  tree->GetItems()->BeginUpdate();
  TTreeNode* added = tree->GetItems()->AddChild(a, wide);
  tree->GetItems()->BeginUpdate();
  tree->GetItems()->EndUpdate();
  tree->GetItems()->EndUpdate();
  EXPECT_TRUE(covers(added));

  tree->GetItems()->BeginUpdate();
  c->SetText(wide + wide);
  tree->GetItems()->EndUpdate();
  EXPECT_TRUE(covers(c));

  tree->GetFont()->SetSize(tree->GetFont()->GetSize() * 2);
  EXPECT_TRUE(covers(c));

  // Images take their room before every label, and state images more.
  TImageList images(nullptr);
  TBitmap bitmap;
  bitmap.SetSize(16, 16);
  images.AddMasked(&bitmap, clFuchsia);
  tree->SetImages(&images);
  EXPECT_TRUE(covers(c));
  tree->SetStateImages(&images);
  c->SetStateIndex(0);
  EXPECT_TRUE(covers(c));
  tree->SetStateImages(nullptr);
  tree->SetImages(nullptr);
}

TEST_F(TreeInput, TheSelectionHidesWithoutTheFocusOnlyWhenAskedTo) {
  const QPalette& palette = tree->Tree()->palette();
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Base));
  tree->SetHideSelection(false);
  EXPECT_EQ(tree->Tree()->palette().color(QPalette::Inactive, QPalette::Highlight),
            tree->Tree()->palette().color(QPalette::Active, QPalette::Highlight));
}

// A tree that drags by itself: the press on a row selects it and starts
// the drag, and the control that accepts hears of it with the tree as the
// source and takes the drop; a click stays a click.
TEST_F(TreeInput, AnAutomaticDragStartsOnARowAndDropsOntoAControlThatAccepts) {
  auto* target = new TCustomControl(&form);
  target->SetParent(&form);
  target->SetBounds(220, 10, 70, 100);
  Application->ProcessMessages();
  target->OnDragOver = [&](TObject*, TObject* source, int, int, TDragState state, bool& accept) {
    if (state == dsDragEnter) log.push_back(std::string("enter ") + (source == tree ? Text(tree->GetSelected()) : "?"));
    accept = true;
  };
  target->OnDragDrop = [&](TObject*, TObject* source, int, int) {
    log.push_back(std::string("drop ") + (source == tree ? Text(tree->GetSelected()) : "?"));
  };
  tree->OnEndDrag = [&](TObject*, TObject* to, int, int) { log.push_back(to == target ? "end target" : "end none"); };
  tree->SetDragMode(dmAutomatic);
  // Qt's grab keeps the moves and the release coming to the rows.
  const QPoint over = Rows()->mapFromGlobal(target->Widget()->mapToGlobal(QPoint(20, 30)));
  Press(Rows(), On(c));
  EXPECT_TRUE(tree->Dragging());
  testsupport::Move(Rows(), On(c) + QPoint(10, 0), Qt::LeftButton);
  testsupport::Move(Rows(), over, Qt::LeftButton);
  Release(Rows(), over);
  EXPECT_EQ(log, (Log{"enter c", "drop c", "end target"}));
  EXPECT_FALSE(tree->Dragging());

  log.clear();
  tree->OnClick = [this](TObject*) { log.push_back("click " + Text(tree->GetSelected())); };
  Click(Rows(), On(a));
  EXPECT_EQ(log, Log{"click a"});
  EXPECT_FALSE(tree->Dragging());
}

}  // namespace
