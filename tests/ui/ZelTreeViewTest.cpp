// The tree view of the tool windows: its node class, its copies, values
// that stay with the nodes when the window moves, its guarded deletion,
// drags from its nodes and a picture of a class view.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "SysUtils.h"
#include "tests/support/TreeNodeText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Pictures.h"
#include "ui/docking/ZelTreeView.h"

namespace {

using Log = std::vector<std::string>;

using treetest::Text;

// The cast yields null for a node of another class, so it doubles as the class check in the tests.
// SetValues and Values use its result unchecked and need a node whose class is already known.
TZelTreeNode* Zel(TTreeNode* node) { return dynamic_cast<TZelTreeNode*>(node); }

// Text and image index are left alone, so a test can tell these three values apart from what a
// plain node carries too.
void SetValues(TTreeNode* node, const char* text, int number, std::uint32_t value) {
  Zel(node)->SetStrValue(text);
  Zel(node)->SetIntValue(number);
  Zel(node)->SetDwordValue(value);
}

// Joins text, string, int, dword and image index with slashes, so one comparison covers a whole
// node: a fresh node "a" gives "a//0/0/-1", with nothing between the first two slashes for the
// empty string.
std::string Values(TTreeNode* node) {
  TZelTreeNode* zel = Zel(node);
  return Text(node) + "/" + zel->GetStrValue().c_str() + "/" + std::to_string(zel->GetIntValue()) + "/" +
         std::to_string(zel->GetDwordValue()) + "/" + std::to_string(node->GetImageIndex());
}

TEST(ZelTreeView, EveryNodeItMakesIsAZelTreeNodeWithEmptyValues) {
  TForm form(nullptr);
  auto* tree = new TZelTreeView(&form);
  tree->SetParent(&form);
  TTreeNodes* nodes = tree->GetItems();
  TTreeNode* a = nodes->Add(nullptr, "a");
  // One node for each way of inserting used here: at the root, as last or first child, before a
  // sibling, and with a data pointer. The first must exist beforehand, as the others are placed
  // relative to it.
  const std::vector<TTreeNode*> made = {a, nodes->AddChild(a, "b"), nodes->AddChildFirst(a, "c"),
                                        nodes->Insert(a, "d"), nodes->AddObjectFirst(nullptr, "e", &form)};
  for (TTreeNode* node : made) {
    SCOPED_TRACE(Text(node));
    ASSERT_NE(Zel(node), nullptr);
    EXPECT_EQ(Values(node), Text(node) + "//0/0/-1");
  }
  // A copy of another tree's nodes is made of Zel nodes too.
  TTreeView plain(nullptr);
  plain.GetItems()->AddChild(plain.GetItems()->Add(nullptr, "x"), "y");
  nodes->Assign(plain.GetItems());
  // The five earlier nodes are gone: Assign replaces the contents rather than adding to them.
  ASSERT_EQ(nodes->GetCount(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_NE(Zel(nodes->GetItem(i)), nullptr);
}

TEST(ZelTreeView, CopiesTakeTheThreeValuesOnlyBetweenZelNodes) {
  TZelTreeView tree(nullptr);
  TTreeView plain(nullptr);
  TTreeNode* source = tree.GetItems()->Add(nullptr, "source");
  source->SetImageIndex(2);
  // All 32 bits set must print as 4294967295; a detour through a signed int would show as -1 or a
  // changed number.
  SetValues(source, "text", 7, 0xFFFFFFFFu);
  TTreeNode* foreign = plain.GetItems()->Add(nullptr, "foreign");
  foreign->SetImageIndex(5);
  TStringList unrelated;
  struct Case {
    const char* name;
    std::function<void(TTreeNode* target)> copy;
    const char* expected;
  };
  // A plain source hands over only text and image, so "kept/1/9" stays between "foreign" and 5. An
  // unrelated object raises the conversion error in either direction, and the target must come out
  // untouched, image -1 included.
  const Case cases[] = {
      {"Assign from a Zel node", [&](TTreeNode* t) { t->Assign(source); }, "source/text/7/4294967295/2"},
      {"Assign from a plain node", [&](TTreeNode* t) { t->Assign(foreign); }, "foreign/kept/1/9/5"},
      {"AssignTo a Zel node", [&](TTreeNode* t) { source->AssignTo(t); }, "source/text/7/4294967295/2"},
      {"Assign from something else", [&](TTreeNode* t) { EXPECT_THROW(t->Assign(&unrelated), EConvertError); },
       "target/kept/1/9/-1"},
      {"AssignTo something else", [&](TTreeNode*) { EXPECT_THROW(source->AssignTo(&unrelated), EConvertError); },
       "target/kept/1/9/-1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new target for each case, so no copy can hide behind the result of the one before.
    TTreeNode* target = tree.GetItems()->Add(nullptr, "target");
    SetValues(target, "kept", 1, 9);
    test.copy(target);
    EXPECT_EQ(Values(target), test.expected);
  }
}

TEST(ZelTreeView, NodesKeepTheirValuesWhenTheirWindowDocksAndFloats) {
  TForm main(nullptr);
  auto* site = new TPanel(&main);
  site->SetParent(&main);
  main.Show();
  auto* tool = new TForm(nullptr);
  auto* tree = new TZelTreeView(tool);
  tree->SetParent(tool);
  TImageList images(nullptr);
  tree->SetImages(&images);
  TTreeNode* a = tree->GetItems()->Add(nullptr, "クラス");
  TTreeNode* b = tree->GetItems()->AddChild(a, "属性");
  a->SetImageIndex(1);
  b->SetImageIndex(3);
  int data = 0;
  b->SetData(&data);
  // Values that a careless save and restore would spoil: a dword with its top bit set, printed as
  // 2147483649, and below it an empty string and a negative int.
  SetValues(a, "パッケージ", 4, 0x80000001u);
  SetValues(b, "", -2, 7);
  a->Expand(false);
  tool->Show();
  // Kept as text and compared with nodes fetched anew from the tree, so the test does not depend
  // on a and b staying the same objects through a move.
  const std::vector<std::string> before = {Values(a), Values(b)};
  // Docked into the site, floated again, docked once more.
  for (TWinControl* parent : std::vector<TWinControl*>{site, nullptr, site}) {
    tool->SetParent(parent);
    Application->ProcessMessages();
    // Must stop the test on failure, since the lines below index nodes 0 and 1.
    ASSERT_EQ(tree->GetItems()->GetCount(), 2);
    EXPECT_EQ((std::vector<std::string>{Values(tree->GetItems()->GetItem(0)), Values(tree->GetItems()->GetItem(1))}),
              before);
    // The data pointer is not part of Values and is compared by address.
    EXPECT_EQ(tree->GetItems()->GetItem(1)->GetData(), &data);
    EXPECT_EQ(tree->GetItems()->GetItem(1)->GetParent(), tree->GetItems()->GetItem(0));
    EXPECT_EQ(tree->Tree()->topLevelItemCount(), 1);
  }
  // The tool window was made without an owner, so it is freed by hand, while the image list its
  // tree uses and the panel it is docked in still exist.
  tool->Free();
}

TEST(ZelTreeView, AThrowingDeletionHandlerIsLoggedAndPassedOnAfterItsBranchHasGone) {
  testsupport::LogCapture log;
  // Heard to the end: the form's end deletes the last node.
  Log heard;
  TForm form(nullptr);
  auto* tree = new TZelTreeView(&form);
  tree->SetParent(&form);
  TTreeNode* a = tree->GetItems()->Add(nullptr, "a");
  tree->GetItems()->AddChild(a, "b");
  tree->GetItems()->Add(nullptr, "c");
  // Only the child's deletion throws. The handler also runs for "c" when the form ends, and must
  // not throw there.
  tree->OnDeletion = [&](TObject*, TTreeNode* node) {
    heard.push_back(Text(node));
    if (Text(node) == "b") throw std::runtime_error("解放できません");
  };
  try {
    a->Delete();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "解放できません");
  }
  // The child is heard first, and its exception does not keep the parent from being heard. Both
  // are gone afterwards, which leaves "c" as the one node counted below.
  EXPECT_EQ(heard, (Log{"b", "a"}));
  EXPECT_EQ(tree->GetItems()->GetCount(), 1);
  EXPECT_TRUE(log.Has("例外発生(解放できません)"));
  EXPECT_TRUE(log.Has("TZelTreeView::Delete"));
}

TEST(ZelTreeView, ANodeDraggedFromTheTreeDropsOnAControlThatAcceptsIt) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 200);
  auto* tree = new TZelTreeView(&form);
  tree->SetParent(&form);
  tree->SetBounds(0, 0, 150, 150);
  tree->SetDragMode(dmAutomatic);
  tree->GetItems()->Add(nullptr, "ユースケース図");
  TTreeNode* dragged = tree->GetItems()->Add(nullptr, "クラス図");
  auto* target = new TPanel(&form);
  target->SetParent(&form);
  target->SetBounds(200, 0, 150, 150);
  Log log;
  // Only this tree is accepted as a source, which is what allows the cast to TTreeView in the drop
  // handler.
  target->OnDragOver = [&](TObject*, TObject* source, int, int, TDragState, bool& accept) { accept = source == tree; };
  target->OnDragDrop = [&](TObject*, TObject* source, int x, int y) {
    log.push_back("drop " + Text(static_cast<TTreeView*>(source)->GetSelected()) + " at " + std::to_string(x) + "," +
                  std::to_string(y));
  };
  tree->OnEndDrag = [&](TObject*, TObject* to, int, int) { log.push_back(to == target ? "end on target" : "end"); };
  form.Show();
  Application->ProcessMessages();
  // The rows hold Qt's grab while the button is down: every event goes to them.
  QWidget* rows = tree->Tree()->viewport();
  const QPoint start = tree->Tree()->visualItemRect(dragged->QtItem()).center();
  // The panel's point 30,40 expressed in the rows' coordinates, since the events are sent to the
  // rows. The drop handler must get it back as 30,40 in the panel's own coordinates.
  const QPoint onTarget = rows->mapFromGlobal(target->Widget()->mapToGlobal(QPoint(30, 40)));
  testsupport::Press(rows, start);
  // A short move with the button held comes first, so the drag begins over the tree before the
  // pointer jumps to the panel.
  testsupport::Move(rows, start + QPoint(10, 0), Qt::LeftButton);
  testsupport::Move(rows, onTarget, Qt::LeftButton);
  testsupport::Release(rows, onTarget);
  // The target hears the drop before the tree hears the end of the drag.
  EXPECT_EQ(log, (Log{"drop クラス図 at 30,40", "end on target"}));
  EXPECT_EQ(tree->GetSelected(), dragged);
}

TEST(ZelTreeView, PictureOfAClassViewWithImagesAndASelectedRow) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 260, 200);
  auto* tree = new TZelTreeView(&form);
  tree->SetParent(&form);
  tree->SetAlign(alClient);
  TImageList images(nullptr);
  // A colour's position here is also its image index, which the pixel check at the end relies on.
  const TColor colours[] = {clNavy, clGreen, clMaroon};
  for (const TColor colour : colours) {
    TBitmap bitmap;
    bitmap.SetSize(16, 16);
    // Fuchsia fills the square and serves as the mask colour, so only the disc from 2 to 14 is
    // painted in the row.
    bitmap.GetCanvas()->GetBrush()->SetColor(clFuchsia);
    bitmap.GetCanvas()->FillRect(TRect(0, 0, 16, 16));
    bitmap.GetCanvas()->GetBrush()->SetColor(colour);
    bitmap.GetCanvas()->Ellipse(2, 2, 14, 14);
    images.AddMasked(&bitmap, clFuchsia);
  }
  tree->SetImages(&images);
  TTreeNodes* nodes = tree->GetItems();
  TTreeNode* package = nodes->Add(nullptr, "パッケージ（設計）");
  TTreeNode* klass = nodes->AddChild(package, "顧客クラス");
  const std::vector<TTreeNode*> members = {nodes->AddChild(klass, "氏名 : 文字列"),
                                           nodes->AddChild(klass, "注文する(商品 : 商品クラス) : 真偽値")};
  const std::vector<std::pair<TTreeNode*, int>> imageOf = {{package, 0}, {klass, 1}, {members[0], 2}, {members[1], 2}};
  for (const auto& [node, image] : imageOf) {
    node->SetImageIndex(image);
    // The selected row draws its selected image. Without this the class row could not be expected
    // to show its own colour.
    node->SetSelectedIndex(image);
  }
  package->Expand(true);
  tree->SetSelected(klass);
  form.Show();
  Application->ProcessMessages();
  // Taken from the viewport, not the whole control, so that the rectangles from DisplayRect
  // address its pixels directly.
  const QImage picture = tree->Tree()->viewport()->grab().toImage();
  testsupport::KeepPicture(tree->Widget()->grab().toImage(), "zelmo-treelist-pictures", "class-view.png", 2);
  // Each row shows its image just before its text, and a label too long
  // for the view is whole, the view scrolling across it.
  const QFontMetrics metrics(tree->Tree()->font());
  for (const auto& [node, image] : imageOf) {
    SCOPED_TRACE(Text(node));
    const TRect text = node->DisplayRect(true);
    EXPECT_GE(text.Bottom - text.Top, metrics.height());
    // The column must have room for the full label to the right of where the text starts.
    EXPECT_GE(tree->Tree()->header()->sectionSize(0) - text.Left, metrics.horizontalAdvance(node->QtItem()->text(0)));
    // A TColor holds red in its lowest byte and blue in the third: clNavy, 0x800000, becomes
    // QColor(0, 0, 128).
    const int rgb = ColorToRGB(colours[image]);
    // Ten pixels left of the text, at mid-height, falls within the disc of the 16 pixel image,
    // clear of its transparent corners.
    EXPECT_EQ(picture.pixelColor(text.Left - 10, (text.Top + text.Bottom) / 2),
              QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
  }
  EXPECT_TRUE(tree->Tree()->horizontalScrollBar()->isVisible());
}

}  // namespace
