// The object view over the real frame and real diagram windows: the tree
// follows the active diagram, a click on an object's node selects it on
// the diagram in the normal mode and records nothing, and the selection
// made on the diagram comes back without running the view's handler.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "ToolWindowsWorld.h"
#include "app/commands/uUndoRedo.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace objectviewtest {

using TUML::CPrjDataID;
using viewtest::Bytes;
using viewtest::CViewUser;
using viewtest::CToolWorld;
using viewtest::Texts;

TZelTreeView& Tree() { return *frmObjectView->trvObjectView; }

// The kinds that have objects, each with its objects: "kind: a b".
Texts Filled() {
  Texts out;
  for (Comctrls::TTreeNode* kind = Tree().GetItems()->GetFirstNode(); kind; kind = kind->getNextSibling()) {
    if (!kind->getFirstChild()) continue;
    std::string line = Bytes(kind->GetText()) + ":";
    for (Comctrls::TTreeNode* object = kind->getFirstChild(); object; object = object->getNextSibling())
      line += " " + Bytes(object->GetText());
    out.push_back(line);
  }
  return out;
}

std::string SelectedNode() {
  Comctrls::TTreeNode* node = Tree().GetSelected();
  return node ? Bytes(node->GetText()) : std::string("-");
}

const CPrjDataID kClass("P", "Class", "CUmlClassDgm");

struct CObjectWorld {
  CObjectWorld() {
    w.tools.RealDiagrams = true;
    w.Open(w.WriteProject("P"));
    EXPECT_TRUE(w.app.ShowChildWindow(kClass));
    QCoreApplication::processEvents();
  }
  TZelUmlScreen& Screen() { return *dynamic_cast<TUML::IDocumentWindow&>(*w.frame->ActiveMDIChild()).GetScreen(); }
  Texts Selection() {
    std::deque<AnsiString> ids;
    EXPECT_TRUE(w.app.SelectedUMLObjectList(kClass, &ids));
    Texts out;
    for (const AnsiString& id : ids) out.push_back(Bytes(id));
    return out;
  }
  CToolWorld w;
  CViewUser user;
};

TEST(ObjectView, ItShowsEveryKindAndTheActiveDiagramsObjectsAndEmptiesWithoutADiagram) {
  CObjectWorld o;
  EXPECT_EQ(19, Tree().GetIndent());
  EXPECT_FALSE(Tree().GetHideSelection());
  EXPECT_EQ(19, Tree().GetItems()->GetCount() - 2);
  const Texts kinds = {"メモ", "アクター", "システム境界線", "ユースケース", "クラス", "パッケージ", "アクション状態",
                       "オブジェクト", "条件分岐", "開始", "終了", "シグナル受信", "シグナル送信", "水平同期バー",
                       "垂直同期バー", "コネクタ", "テキスト", "スイムレーン", "直線"};
  Texts seen;
  for (Comctrls::TTreeNode* kind = Tree().GetItems()->GetFirstNode(); kind; kind = kind->getNextSibling())
    seen.push_back(Bytes(kind->GetText()));
  EXPECT_EQ(kinds, seen);
  EXPECT_EQ((Texts{"開始: 開始", "終了: 終了"}), Filled());
  // A type list's window shows no diagram.
  o.w.tools.RealDiagrams = false;
  ASSERT_TRUE(o.w.app.ShowChildWindow(CPrjDataID("P", "Types", "CUmlAttTypeList")));
  o.w.app.GetUpdaters()->OnActiveDgmWnd(CPrjDataID("P", "Types", "CUmlAttTypeList"));
  EXPECT_EQ(0, Tree().GetItems()->GetCount());
  EXPECT_EQ(Texts(), o.user.Seen);
}

// A kind's node does nothing; an object's node puts the diagram back into
// the normal mode and selects the object there, with no step recorded.
TEST(ObjectView, AClickOnAnObjectsNodeSelectsItOnTheDiagramAndRecordsNothing) {
  CObjectWorld o;
  ASSERT_TRUE(o.w.app.SetRunMode(kClass, TUML::CUmlScreenModel::rmRectPos));
  viewtest::LeftClick(Tree(), "開始");
  EXPECT_EQ(Texts(), o.Selection());
  EXPECT_EQ(TUML::CUmlScreenModel::rmRectPos, o.Screen().GetRunMode());
  viewtest::LeftClick(Tree(), "開始/開始");
  EXPECT_EQ(Texts{"開始"}, o.Selection());
  EXPECT_EQ(TUML::CUmlScreenModel::rmNormal, o.Screen().GetRunMode());
  EXPECT_EQ("開始", SelectedNode());
  viewtest::LeftClick(Tree(), "終了/終了");
  EXPECT_EQ(Texts{"終了"}, o.Selection());
  EXPECT_EQ(0, o.w.History().GetStepCount());
  EXPECT_EQ(Texts(), o.user.Seen);
}

// Selected on the diagram: one object's node is selected, two leave none,
// and the view's handler does not run (the run mode stays).
TEST(ObjectView, TheDiagramsSelectionComesBackWithoutRunningTheHandler) {
  CObjectWorld o;
  ASSERT_TRUE(o.w.app.SetRunMode(kClass, TUML::CUmlScreenModel::rmRectPos));
  const struct {
    std::deque<AnsiString> ids;
    const char* node;
  } cases[] = {{{"終了"}, "終了"}, {{"開始", "終了"}, "-"}, {{"開始"}, "開始"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(o.w.app.SelectUmlData(kClass, c.ids));
    // What the diagram window reports of a selection made on its screen.
    o.w.app.GetUpdaters()->OnSelectedDgmData(kClass, "");
    EXPECT_EQ(c.node, SelectedNode());
  }
  EXPECT_EQ(TUML::CUmlScreenModel::rmRectPos, o.Screen().GetRunMode());
}

// Within a kind the objects stand back to front; brought to the front, an
// object's node goes last among its kind's.
TEST(ObjectView, ObjectsOfAKindStandBackToFront) {
  CObjectWorld o;
  AnsiString second;
  ASSERT_TRUE(o.w.app.CreateUmlData(kClass, "CDrawStart", second));
  const std::string added = Bytes(second);
  EXPECT_EQ((Texts{"開始: 開始 " + added, "終了: 終了"}), Filled());
  ASSERT_TRUE(o.w.app.SetUMLObjectZOrder(kClass, {"開始"}, -10));
  EXPECT_EQ((Texts{"開始: " + added + " 開始", "終了: 終了"}), Filled());
  o.w.app.GetUpdaters()->OnRefresh();
  EXPECT_EQ((Texts{"開始: " + added + " 開始", "終了: 終了"}), Filled());
}

}  // namespace objectviewtest
