// The object view's tree follows the active diagram window: the operations
// of the application object notify, the updater rebuilds or touches one node.
#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "DocumentWindowDouble.h"
#include "UmlAppEditTestSupport.h"
#include "app/core/ObjectViewUpdater.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"
#include "drawing/DrawEllipse.h"
#include "tests/support/KeepPicture.h"
#include "ui/docking/ZelTreeView.h"
#include "undo/UndoWorld.h"

namespace ovtest {
namespace {

using edittest::CEditedDiagram;
using edittest::Diagram;
using modeltest::Bytes;
using Texts = std::vector<std::string>;

// Joins an edited diagram, the object tree of its main window and a registered updater. A test
// either runs an operation of the application object, which notifies by itself, or sends a
// notification by hand through Updaters(), and then reads the tree back as text.
class ObjectViewUpdaterTest : public ::testing::Test {
 protected:
  ObjectViewUpdaterTest() {
    // Kept low on purpose: the 25 rows of the full listing must not fit, because the activation
    // test needs a tree that can be scrolled down.
    tree.SetBounds(0, 0, 200, 120);
    d.app.AddScreenUpdater(&updater);
  }
  // The application object was given the updater's address, and the updater, declared after d, is
  // destroyed before it. It is therefore taken out here, while both still exist.
  ~ObjectViewUpdaterTest() override { d.app.RemoveScreenUpdater(&updater); }

  // "<text> <image>" per kind node, "  <text>" per object node, depth first.
  Texts Dump() {
    Texts lines;
    for (TTreeNode* node = tree.GetItems()->GetFirstNode(); node; node = node->GetNext())
      lines.push_back(node->GetLevel() == 0 ? Bytes(node->GetText()) + " " + std::to_string(node->GetImageIndex())
                                            : "  " + Bytes(node->GetText()));
    return lines;
  }
  // The texts of the kind node's children.
  Texts Under(const char* kind) {
    // A missing kind and a kind without objects both give an empty list, so a test that needs the
    // kind node itself has to look at Dump().
    Texts out;
    for (TTreeNode* node = tree.GetItems()->GetFirstNode(); node; node = node->getNextSibling())
      if (Bytes(node->GetText()) == kind)
        for (TTreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
          out.push_back(Bytes(child->GetText()));
    return out;
  }
  std::string Selected() { return tree.GetSelected() ? Bytes(tree.GetSelected()->GetText()) : "none"; }
  TUML::ScreenUpdaterCollection& Updaters() { return *d.app.GetUpdaters(); }

  CEditedDiagram d;
  // Refers into d, so d has to stay declared before it.
  TZelTreeView& tree = d.main.ObjectTree;
  TUML::ObjectViewUpdater updater;
};

// The full listing of the fixture's diagram: 19 kinds in fixed order, listed even when empty, and
// six objects. The number is the kind's image index, not its row: "メモ" comes first with image 7. B
// stands before A because A is nearer the front.
const Texts kRefreshed = {
    "メモ 7",        "  N",          "アクター 2",   "システム境界線 0", "ユースケース 10", "クラス 3",
    "  B",           "  A",          "パッケージ 18", "  K",              "アクション状態 1", "オブジェクト 4",
    "条件分岐 5",    "開始 11",      "終了 6",        "シグナル受信 8",   "シグナル送信 9",   "水平同期バー 12",
    "垂直同期バー 13", "コネクタ 14", "  L",           "テキスト 15",      "スイムレーン 16",  "  S",
    "直線 17",
};

TEST_F(ObjectViewUpdaterTest, ActivationListsEveryKindThenTheObjectsBackToFront) {
  // Selected on the screen before the tree is filled, so the activation itself has to carry the
  // selection over.
  d.screen->SetSelected(d.Find("B"));
  Updaters().OnActiveDgmWnd(Diagram());
  EXPECT_EQ(kRefreshed, Dump());
  EXPECT_EQ("B", Selected());
  // Filling the tree and selecting B in it must not count as a change made by the user.
  EXPECT_EQ(0, d.main.ObjectViewChanges);
  for (TTreeNode* node = tree.GetItems()->GetFirstNode(); node; node = node->getNextSibling())
    if (node->GetHasChildren()) {
      EXPECT_TRUE(node->GetExpanded()) << Bytes(node->GetText());
    }
  // Rows 1 and 6 are the object nodes N and B, counted over all rows and not only over the kinds.
  for (TTreeNode* node : {tree.GetItems()->GetItem(1), tree.GetItems()->GetItem(6)})
    EXPECT_EQ(-1, node->GetSelectedIndex());

  // The tree scrolled down stays so when it is rebuilt.
  tree.SetTopItem(tree.GetItems()->GetItem(6));
  const int top = tree.GetTopItem()->GetAbsoluteIndex();
  // Without this check an unscrolled tree would pass the comparison below with 0 on both sides.
  ASSERT_GT(top, 0);
  updater.OnRefresh();
  ASSERT_NE(nullptr, tree.GetTopItem());
  EXPECT_EQ(top, tree.GetTopItem()->GetAbsoluteIndex());
}

TEST_F(ObjectViewUpdaterTest, AWindowWithoutADiagramClearsTheTree) {
  Updaters().OnActiveDgmWnd(Diagram());
  auto* types = new apptest::CDocumentWindowDouble(nullptr, TUML::CPrjDataID("P", "T", "CUmlAttTypeList"), d.main);
  types->Show();
  // The tree is still full from the activation above, so an empty dump proves that it was cleared
  // and not merely left unfilled.
  Updaters().OnActiveDgmWnd(types->PrjDataID());
  EXPECT_EQ(Texts{}, Dump());

  // Back to the diagram, then its window goes.
  d.main.Active = d.window;
  Updaters().OnActiveDgmWnd(Diagram());
  ASSERT_EQ(kRefreshed, Dump());
  // The diagram shown in the tree is the one deactivated. For another diagram the same
  // notification leaves the tree alone, as the next test expects.
  Updaters().OnDeactiveDgmWnd(Diagram());
  EXPECT_EQ(Texts{}, Dump());
}

TEST_F(ObjectViewUpdaterTest, NotificationsAboutAnotherDiagramChangeNothing) {
  Updaters().OnActiveDgmWnd(Diagram());
  const TUML::CPrjDataID other("P", "E", "CUmlClassDgm");
  // Selected without telling the updater. If one of the notifications below wrongly rebuilt the
  // tree or took over the selection, A would become selected and the last check would fail.
  d.screen->SetSelected(d.Find("A"));
  Updaters().OnActiveDgmWnd(other);
  // For the active diagram an unknown object throws, so this passes only if the diagram is
  // compared before the object is looked up.
  Updaters().OnUpdateDgmData(other, "Missing");
  Updaters().OnDeleteDgmData(other, "A");
  Updaters().OnSelectedDgmData(other, "");
  Updaters().OnDeactiveDgmWnd(other);
  Updaters().OnUpdateProjectData(TUML::CPrjDataID("Q", "D", "CUmlClassDgm"));
  EXPECT_EQ(kRefreshed, Dump());
  EXPECT_EQ("none", Selected());
}

TEST_F(ObjectViewUpdaterTest, ANewObjectsNodeTakesItsPlaceAmongItsKind) {
  Updaters().OnActiveDgmWnd(Diagram());
  // Its kind's objects stand back to front. A new object goes to the
  // front of the screen: last under its kind.
  AnsiString made = "C";
  // No notification is sent by hand here: creating the object through the application object is
  // enough to bring its node into the tree.
  ASSERT_TRUE(d.app.CreateUmlData(Diagram(), "CDrawClass", made));
  EXPECT_EQ((Texts{"B", "A", "C"}), Under("クラス"));
  // Behind every class: first.
  d.Add(CEditedDiagram::Class("M", "Middle", 20000, 2000));
  // Add() only changes the diagram, so the new object has to be announced. Its place is worked out
  // from the screen's order: M lies behind B, A and C and goes before them.
  Updaters().OnAddDgmData(Diagram(), "M");
  EXPECT_EQ((Texts{"M", "B", "A", "C"}), Under("クラス"));
  // To the front: the document's update rebuilds the tree.
  ASSERT_TRUE(d.app.SetUMLObjectZOrder(Diagram(), {"M"}, -100));
  // The move of -100 is far more than the eight objects on the screen and simply ends at the
  // front, which is the last place under the kind.
  EXPECT_EQ((Texts{"B", "A", "C", "M"}), Under("クラス"));
  EXPECT_EQ("M", Selected());
  // An object of no listed kind brings its kind node along.
  auto* ellipse = new TUML::CDrawEllipse;
  ellipse->SetID("E");
  d.Add(ellipse);
  // An update for an object without a node adds the node. The extra kind "その他" has no image (-1)
  // and is put after the 19 fixed kinds.
  Updaters().OnUpdateDgmData(Diagram(), "E");
  const Texts dump = Dump();
  EXPECT_EQ((Texts{"その他 -1", "  E"}), Texts(dump.end() - 2, dump.end()));
}

TEST_F(ObjectViewUpdaterTest, DeletingTheSelectedObjectUnselectsWithoutTheTreesHandler) {
  d.screen->SetSelected(d.Find("N"));
  Updaters().OnActiveDgmWnd(Diagram());
  ASSERT_EQ("N", Selected());
  // Deleting through the application object notifies the updater, which removes the node while it
  // is the selected one.
  ASSERT_TRUE(d.app.DeleteUMLObject(Diagram(), {"N"}));
  EXPECT_EQ("none", Selected());
  EXPECT_EQ(Texts{}, Under("メモ"));
  // The kind node stays when its last object goes; the empty list above could not tell this from a
  // missing kind.
  EXPECT_EQ("メモ 7", Dump().front());
  EXPECT_EQ(0, d.main.ObjectViewChanges);
  // A node the tree lacks is logged.
  Updaters().OnDeleteDgmData(Diagram(), "N");
  EXPECT_NE(std::string::npos, d.log.Text().find("ノードの取得に失敗(N)"));
}

TEST_F(ObjectViewUpdaterTest, TheTreeSelectsTheScreensOneSelectedObject) {
  Updaters().OnActiveDgmWnd(Diagram());
  ASSERT_TRUE(d.app.SelectUmlData(Diagram(), {"K"}));
  // Counted afresh from here: neither the reports below nor the selection made between them may
  // run the tree's handler.
  d.main.ObjectViewChanges = 0;
  Updaters().OnSelectedDgmData(Diagram(), "");
  EXPECT_EQ("K", Selected());
  // The tree can show one selected node only, so two selected objects leave none, and K loses its
  // selection.
  ASSERT_TRUE(d.app.SelectUmlData(Diagram(), {"A", "B"}));
  Updaters().OnSelectedDgmData(Diagram(), "");
  EXPECT_EQ("none", Selected());
  EXPECT_EQ(0, d.main.ObjectViewChanges);
  // An object the tree does not list yet is added where it belongs.
  d.screen->AddDrawObject(CEditedDiagram::Class("F", "First", 20000, 2000), 0);
  // F was put on the screen at index 0, the front, without any notification. The selection report
  // finds no node for it and adds one, last under its kind.
  ASSERT_TRUE(d.app.SelectUmlData(Diagram(), {"F"}));
  Updaters().OnSelectedDgmData(Diagram(), "");
  EXPECT_EQ((Texts{"B", "A", "F"}), Under("クラス"));
  EXPECT_EQ("F", Selected());
}

TEST_F(ObjectViewUpdaterTest, InconsistentDataThrows) {
  using TUML::ObjectViewUpdater;
  Updaters().OnActiveDgmWnd(Diagram());
  modeltest::ExpectThrow<std::runtime_error>([&] { Updaters().OnUpdateDgmData(Diagram(), "Missing"); },
                                             "描画オブジェクトの取得に失敗");
  // The log names the method and the object's ID, which the exception's text leaves out.
  EXPECT_NE(std::string::npos, d.log.Text().find("ObjectViewUpdater::OnUpdateDgmData: 描画オブジェクトの取得に失敗(Missing)"));
  TUML::CDrawEllipse loose;
  // The ellipse was never put on the screen, so it has no place in the screen's order from which
  // an index could be worked out.
  modeltest::ExpectThrow<std::invalid_argument>([&] { ObjectViewUpdater::GetIndexOfKind(d.screen, &loose); },
                                                "指定した描画オブジェクトはUMLスクリーンに存在しない");
  modeltest::ExpectThrow<std::invalid_argument>([&] { ObjectViewUpdater::GetIndexOfKind(nullptr, &loose); },
                                                "ums==NULL");
  modeltest::ExpectThrow<std::invalid_argument>([&] { ObjectViewUpdater::GetIndexOfKind(d.screen, nullptr); },
                                                "obj==NULL");
  modeltest::ExpectThrow<std::invalid_argument>([&] { ObjectViewUpdater::AddObject(nullptr, &loose); }, "trv==NULL");
  modeltest::ExpectThrow<std::invalid_argument>([&] { ObjectViewUpdater::AddObject(&tree, nullptr); }, "obj==NULL");
  modeltest::ExpectThrow<std::invalid_argument>([&] { ObjectViewUpdater::SelectNode(nullptr, nullptr); },
                                                "trv==NULL");
  // The tree is as it was.
  EXPECT_EQ(kRefreshed, Dump());
}

// Pictures of the object view with each kind of diagram of the undo world's
// project active, and a type list's window.
TEST(ObjectViewPictures, EveryKindOfDocument) {
  undotest::CUndoWorld world;
  TUML::ObjectViewUpdater updater;
  world.App().AddScreenUpdater(&updater);
  TZelTreeView& tree = world.Main().ObjectTree;
  tree.SetBounds(0, 0, 260, 520);
  // The type list comes last, when the diagrams have already filled the tree, so its count of 0
  // shows that the tree was emptied.
  const std::pair<TUML::CPrjDataID, const char*> documents[] = {
      {TUML::CPrjDataID("U", "受注①", "CUmlUseCaseDgm"), "object-view-usecase.png"},
      {TUML::CPrjDataID("U", "クラス①", "CUmlClassDgm"), "object-view-class.png"},
      {TUML::CPrjDataID("U", "受注の流れ①", "CUmlActivityDgm"), "object-view-activity.png"},
      {TUML::CPrjDataID("U", "型①", "CUmlAttTypeList"), "object-view-typelist.png"},
  };
  for (const auto& [id, file] : documents) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(world.App().ShowChildWindow(id));
    Forms::TForm* window = nullptr;
    ASSERT_TRUE(world.App().FindMDIChild(id, window));
    // The main window double does not follow by itself here: its active window is set before the
    // updater is told, since the updater is to find the window of the announced diagram.
    world.Main().Active = window;
    world.App().GetUpdaters()->OnActiveDgmWnd(id);
    const bool diagram = id.GetDataType() != "CUmlAttTypeList";
    // Counts top-level nodes only; the lambda walks siblings and so skips the objects below the
    // kinds.
    EXPECT_EQ(diagram ? 19 : 0, [&tree] {
      int kinds = 0;
      for (TTreeNode* node = tree.GetItems()->GetFirstNode(); node; node = node->getNextSibling()) ++kinds;
      return kinds;
    }());
    if (diagram) {
      // More nodes than the 19 kinds means that at least one object is listed.
      EXPECT_GT(tree.GetItems()->GetCount(), 19);
    }
    testsupport::KeepPicture(tree.Widget()->grab().toImage(), "zelmo-objectview-pictures", file);
  }
  world.App().RemoveScreenUpdater(&updater);
}

}  // namespace
}  // namespace ovtest
