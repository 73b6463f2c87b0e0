// The class info window in the running program: the tree of the class
// chosen in the dictionary's window, the enabling of its eight actions as
// the popup menu shows them, the right click, the double click, the
// selection kept by row across rebuilds, the groups' expansion shared with
// the class edit dialog, and the tree left alone or cleared as windows are
// activated.
#include <gtest/gtest.h>

#include "ClassInfoWorld.h"
#include "app/core/AppSetting.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "forms/dialogs/EditClass.h"
#include "forms/dialogs/EditClassImages.h"

namespace classinfotest {

namespace {

// Every kind under every group, the indexes of a group not consecutive.
TUML::CUmlClassModel Mixed() {
  const TUML::CUmlClassModelMethod total = Operation("合計", "-", "int", {{"int", "a", ""}, {"int", "b", "1"}});
  return Class("shop::Order", {total, Method("b", "+"), Method("c", "~"), Method("d", "")},
               {Attribute("x", "-", "int"), Attribute("y", "#")}, {Typedef("int", "Id", "-")});
}

const char* const kMenuAllOff =
    "popup pumEditClass (上に移動(&Q)),(下に移動(&A)),-,(操作を追加(&W)),(属性を追加(&S)),(typedef宣言を追加(&X)),-,"
    "(編集(&E)),(複製(&C)),(削除(&D))";
const char* const kMenuAddOnly =
    "popup pumEditClass (上に移動(&Q)),(下に移動(&A)),-,操作を追加(&W),属性を追加(&S),typedef宣言を追加(&X),-,"
    "(編集(&E)),(複製(&C)),(削除(&D))";
const char* const kMenuAllOn =
    "popup pumEditClass 上に移動(&Q),下に移動(&A),-,操作を追加(&W),属性を追加(&S),typedef宣言を追加(&X),-,"
    "編集(&E),複製(&C),削除(&D)";

}  // namespace

TEST(ClassInfoWindow, ShowsTheChosenClassByGroupKindAndListOrder) {
  CClassInfoWorld w({Mixed()});
  ASSERT_NE(nullptr, frmClassInfo);
  EXPECT_EQ("frmClassInfo", Bytes(frmClassInfo->GetName()));
  EXPECT_EQ("クラス情報", Bytes(frmClassInfo->GetCaption()));
  // New: empty, no record yet.
  EXPECT_TRUE(w.Shown().empty());
  w.ChooseInDictionary("shop::Order");
  EXPECT_EQ((Lines{"public *", "  b (  ) :  1/0", "protected", "  y :  1/1", "private", "  int : Id 0/2",
                   "  合計 ( int a , int b = 1 ) : int 0/0", "  x : int 0/1", "package", "  c (  ) :  2/0",
                   "  d (  ) :  3/0"}),
            w.Shown());
  // Groups 3 to 6, members their kind, selected alike.
  std::string images;
  for (Comctrls::TTreeNode* node = w.Tree().GetItems()->GetFirstNode(); node; node = node->GetNext())
    images += std::to_string(node->GetImageIndex()) + std::to_string(node->GetSelectedIndex()) + " ";
  EXPECT_EQ("33 00 44 11 55 22 00 11 66 00 00 ", images);
  const TUML::CEditClassTreeViewData* record = w.Record();
  ASSERT_NE(nullptr, record);
  EXPECT_EQ("P/CUmlClassDictionary/Classes/shop::Order",
            Bytes(record->PrjName) + "/" + Bytes(record->DataType) + "/" + Bytes(record->DataName) + "/" +
                Bytes(record->ObjID));
  // The tree's font is the one the settings name for this window.
  const std::string font = Bytes(g_AppSetting->ValueStr("フォント", "クラス情報（メイン画面用）フォント名", -1));
  EXPECT_FALSE(font.empty());
  EXPECT_EQ(font, Bytes(w.Tree().GetFont()->GetName()));
  // The window's pictures are the class edit dialog's.
  EXPECT_EQ(frmClassInfo->iglEditClass, TUML::EditClassImages());
  EXPECT_EQ(12, frmClassInfo->iglEditClass->GetCount());
}

// The popup shows each action as its enabling rule leaves it, with the
// tree empty, a group and a member right-clicked.
TEST(ClassInfoWindow, PopupEnablingFollowsTheNodeRightClicked) {
  CClassInfoWorld w({Mixed()});
  w.user.Picks.push_back("");
  viewtest::RightClickAt(w.Tree(), QPoint(20, 20));
  EXPECT_EQ((Lines{kMenuAllOff}), w.user.Seen);
  // A double click on an empty tree runs nothing.
  testsupport::DoubleClick(viewtest::Rows(w.Tree()), QPoint(20, 20));
  EXPECT_TRUE(w.DialogsSeen.empty());

  w.ChooseInDictionary("shop::Order");
  w.user.Seen.clear();
  w.Choose("protected", "");
  w.Choose("y : ", "");
  w.Choose("package", "");
  w.Choose("d (  ) : ", "");
  EXPECT_EQ((Lines{kMenuAddOnly, kMenuAllOn, kMenuAddOnly, kMenuAllOn}), w.user.Seen);
  EXPECT_EQ("d (  ) : ", w.Selected());
  EXPECT_EQ(0, w.Steps());
}

// The right-clicked node is the one the pick works on and stays selected
// after the menu; a double click opens the selected member wherever it
// lands and runs nothing on a group.
TEST(ClassInfoWindow, RightClickAndDoubleClickActOnTheMemberTheyName) {
  CClassInfoWorld w({Mixed()});
  w.ChooseInDictionary("shop::Order");
  w.AnswerDialogs([](Forms::TForm&) { return static_cast<int>(Controls::mrCancel); });
  w.Click("private");
  w.Choose("y : ", "編集(&E)");
  EXPECT_EQ("y : ", w.Selected());
  w.DoubleClick("c (  ) : ");
  w.DoubleClick("protected");
  // Below the last row, with a member selected.
  w.Click("x : int");
  const QRect last = w.Tree().Tree()->visualItemRect(w.Node("d (  ) : ")->QtItem());
  testsupport::DoubleClick(viewtest::Rows(w.Tree()), QPoint(last.center().x(), last.bottom() + 40));
  QCoreApplication::processEvents();
  EXPECT_EQ((Lines{"クラスの属性の編集 1 y :  #", "クラスの操作の編集 0 c (  ) :  ~", "クラスの属性の編集 1 x : int -"}),
            w.DialogsSeen);
  EXPECT_EQ(nullptr, frmEditClassMethod);
  EXPECT_EQ(0, w.Steps());
  EXPECT_FALSE(w.Modified());
}

// The rebuild selects the row of the same position, the last row when the
// tree got shorter; switching straight to another class keeps the row too.
TEST(ClassInfoWindow, SelectionFollowsTheRowAcrossRebuilds) {
  CClassInfoWorld w({Mixed(), Class("shop::Item", {Method("p", "+")})});
  w.ChooseInDictionary("shop::Order");
  // The last member of "private"; the new typedef goes first in the group.
  w.AnswerDialogs(&CClassInfoWorld::PressOk);
  w.Choose("x : int", "typedef宣言を追加(&X)");
  EXPECT_EQ(7, w.Tree().GetSelected()->GetAbsoluteIndex());
  EXPECT_EQ("合計 ( int a , int b = 1 ) : int", w.Selected());
  // Five rows: the last.
  w.ChooseInDictionary("shop::Item");
  EXPECT_EQ((Lines{"public", "  p (  ) :  0/0", "protected", "private", "package *"}), w.Shown());
}

// The flags go with the group's position and are taken only from groups
// with children, and the class edit dialog's tree takes them too.
TEST(ClassInfoWindow, CollapsedGroupsStayCollapsedHereAndInTheClassEditDialog) {
  CClassInfoWorld w({Mixed(), Class("shop::Empty", {})});
  w.ChooseInDictionary("shop::Order");
  const auto expanded = [&] {
    std::string flags;
    for (Comctrls::TTreeNode* group = w.Tree().GetItems()->GetFirstNode(); group; group = group->getNextSibling())
      flags += group->GetExpanded() ? "+" : "-";
    return flags;
  };
  EXPECT_EQ("++++", expanded());
  w.Node("protected")->Collapse(false);
  w.Node("package")->Collapse(false);
  // An empty class: no group has children, no flag is taken.
  w.ChooseInDictionary("shop::Empty");
  w.ChooseInDictionary("shop::Order");
  EXPECT_EQ("+-+-", expanded());
  // A rebuild through the window's own action keeps them.
  w.AnswerDialogs(&CClassInfoWorld::PressOk);
  w.Choose("x : int", "属性を追加(&S)");
  EXPECT_EQ("+-+-", expanded());

  std::string dialogFlags;
  w.user.OnForm = [&](Forms::TForm& form) {
    if (auto* dialog = dynamic_cast<TfrmEditClass*>(&form)) {
      EXPECT_EQ(frmClassInfo->iglEditClass, dialog->trvEditClass->GetImages());
      for (Comctrls::TTreeNode* group = dialog->trvEditClass->GetItems()->GetFirstNode(); group;
           group = group->getNextSibling())
        dialogFlags += group->GetExpanded() ? "+" : "-";
    }
    return static_cast<int>(Controls::mrCancel);
  };
  TfrmChildClassDictionary* window = w.ChooseInDictionary("shop::Order");
  window->actEditClassModel->Execute();
  EXPECT_EQ("+-+-", dialogFlags);

  // The flags are the run's: open again for the tests after this one.
  for (Comctrls::TTreeNode* group = w.Tree().GetItems()->GetFirstNode(); group; group = group->getNextSibling())
    group->Expand(false);
  w.ChooseInDictionary("shop::Empty");
  EXPECT_EQ("++++", expanded());
}

// Activating the window again with the same class leaves every node as it
// was; a window without a class clears the tree and the record, and a
// class chosen on the diagram shows that class.
TEST(ClassInfoWindow, ActivationKeepsTheSameClassAndClearsWithoutOne) {
  CClassInfoWorld w({Mixed(), Class("shop::Item", {Method("p", "+")})});
  w.ChooseInDictionary("shop::Order");
  w.Click("y : ");
  Comctrls::TTreeNode* first = w.Tree().GetItems()->GetFirstNode();
  ASSERT_TRUE(w.app.ShowChildWindow(w.dictionary));
  w.app.GetUpdaters()->OnActiveDgmWnd(w.dictionary);
  EXPECT_EQ(first, w.Tree().GetItems()->GetFirstNode());
  EXPECT_EQ("y : ", w.Selected());

  // Windows that hold no class.
  const TUML::CPrjDataID others[] = {{"P", "Types", "CUmlAttTypeList"},
                                     {"P", "Relations", "CUmlAssociationDictionary"}};
  for (const TUML::CPrjDataID& other : others) {
    w.ChooseInDictionary("shop::Order");
    ASSERT_FALSE(w.Shown().empty());
    ASSERT_TRUE(w.app.ShowChildWindow(other)) << Bytes(other.GetDataName());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.Shown().empty()) << Bytes(other.GetDataName());
  }
  // The diagram with nothing selected.
  ASSERT_TRUE(w.app.ShowChildWindow(w.diagram));
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.Shown().empty());
  ASSERT_NE(nullptr, w.Record());
  EXPECT_EQ("///", Bytes(w.Record()->PrjName) + "/" + Bytes(w.Record()->DataType) + "/" +
                       Bytes(w.Record()->DataName) + "/" + Bytes(w.Record()->ObjID));
  // The second box, clicked.
  w.ChooseOnDiagram(1);
  EXPECT_EQ((Lines{"public *", "  p (  ) :  0/0", "protected", "private", "package"}), w.Shown());
  EXPECT_EQ("shop::Item", Bytes(w.Record()->ObjID));
  // Nothing selected on the diagram: nothing shown.
  TZelUmlScreen* screen = dynamic_cast<TfrmChildDgm*>(w.frame->ActiveMDIChild())->umsScreen;
  const TPoint empty = screen->VirtualToClient(TPoint(1000, 30000));
  testsupport::Click(screen->Widget()->childAt(QPoint(5, 5)), QPoint(empty.x, empty.y));
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.Shown().empty());
  EXPECT_EQ("", Bytes(w.Record()->ObjID));
}

}  // namespace classinfotest
