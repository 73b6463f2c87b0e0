/*
 * Checks the commands that are built from other commands. Children are appended one by one, each
 * with its own target, and a single Execute runs them in that order within one update of the
 * application, which the double records along with the redraw switches. Whatever ends a run,
 * success, a failing child, a thrown exception or a missing diagram, the lock count must be back
 * at zero. Clones are executed as well, since they have to carry all their children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "DiagramTestSupport.h"
#include "app/commands/AppCommandListAddNewUMLObj.h"
#include "app/commands/AppCommandListSetUMLObjPos.h"
#include "app/commands/AppCommandListUMLObj.h"

using namespace cmdtest;
using Texts = std::vector<std::string>;

namespace {

// Defined ahead of kNewClassOperations, which is built from it at start-up; within one file such
// constants are initialised from top to bottom.
const std::string D = "P/CUmlClassDgm/D";

// The calls without the screen lookups a position list makes before its
// batch (its objects must be there, its containers go first).
Texts WithoutLookups(const Texts& calls) {
  Texts out;
  // Searching backwards from position 0 can match at the start of the text alone, so a call that
  // merely contains the word is kept. The order of the remaining calls is unchanged, and tests
  // index into it.
  for (const std::string& call : calls)
    if (call.rfind("UMLScreen(", 0) != 0) out.push_back(call);
  return out;
}

// A new class with every child the composite can hold, in the order a
// class dropped from the class view gets them.
TUML::CAppCommandListAddNewUMLObj NewClass() {
  TUML::CAppCommandListAddNewUMLObj composite;
  // The composite needs a target of its own for its position step; the children get theirs through
  // id.
  Aim(composite);
  const TUML::CPrjDataID id = Diagram();
  composite.AppendSetRunMode(id);
  composite.AppendAddNewUMLObj(id, "CDrawClass", "Class1");
  composite.AppendSetUMLObjPos(id, "Class1", 100, 200);
  // Gives two operations: the position again and the size 599 - 100 + 1 = 500 by 499 - 200 + 1 =
  // 300. That is why the expected list has the position twice.
  composite.AppendSetUMLObjRect(id, "Class1", TRect(100, 200, 599, 499));
  composite.AppendSetUMLObjLinePos(id, "Class1", TPoint(1, 2), TPoint(3, 4));
  composite.AppendSetUMLObjHierarchyParent(id, "Class1", "Pkg");
  composite.AppendSetUMLObjClassName(id, "Class1", "Order", "shop");
  composite.AppendSetClassViewCtrlPackage(id, "Class1", false);
  composite.AppendSetClassViewCtrlAttArea(id, "Class1", true);
  composite.AppendSetClassViewCtrlAttType(id, "Class1", false);
  composite.AppendSetClassViewCtrlMtdArea(id, "Class1", true);
  composite.AppendSetClassViewCtrlMtdArg(id, "Class1", false);
  composite.AppendSetClassViewCtrlMtdRet(id, "Class1", true);
  composite.AppendJustFitObjSize(id, "Class1");
  composite.AppendAutoCreateCnct(id, "Class1");
  return composite;
}

// Fifteen children make sixteen entries, because the rectangle counts double. The order is that of
// the appends in NewClass, and a test below cuts the list by index, so both have to be changed
// together.
const Texts kNewClassOperations = {
    "SetRunMode(" + D + ", 0)",
    "CreateUmlData(" + D + ", CDrawClass, Class1)",
    "SetUMLObjectPosition(" + D + ", Class1, 100, 200)",
    "SetUMLObjectPosition(" + D + ", Class1, 100, 200)",
    "SetUMLObjectSize(" + D + ", Class1, 500, 300)",
    "SetUMLObjectLinePosition(" + D + ", Class1, 1, 2, 3, 4)",
    "SetUMLObjectHierarchyParent(" + D + ", Class1, Pkg)",
    "SetUMLObjectClassName(" + D + ", Class1, Order, shop)",
    "SetViewCtrlPackage(" + D + ", Class1, 0)",
    "SetViewCtrlAttArea(" + D + ", Class1, 1)",
    "SetViewCtrlAttType(" + D + ", Class1, 0)",
    "SetViewCtrlMtdArea(" + D + ", Class1, 1)",
    "SetViewCtrlMtdArg(" + D + ", Class1, 0)",
    "SetViewCtrlMtdRet(" + D + ", Class1, 1)",
    "JustFitUMLObject(" + D + ", Class1)",
    "AutoCreateCnct(" + D + ", Class1)",
};

}  // namespace

TEST(CAppCommandListAddNewUMLObj, AppendedChildrenRunInOrderInsideOneBracketAndUpdate) {
  auto composite = NewClass();
  // Taken before the source runs, and executed after it: the two must not share children whose
  // state a run could change.
  std::unique_ptr<TUML::CAppCommand> clone(composite.Clone());
  CAppDouble app;
  EXPECT_TRUE(composite.Execute());
  EXPECT_EQ(kNewClassOperations, app.Operations());
  // The children's brackets nest in the composite's: one repaint at the end.
  EXPECT_EQ(0, app.Locks[kDiagram]);
  EXPECT_EQ(1, app.Repaints);
  EXPECT_EQ(0, app.Updates);
  // Index 0 is the lookup of the window, so redraw goes off before any child runs.
  EXPECT_EQ("SetScreenRedraw(" + D + ", off)", app.Calls[1]);
  EXPECT_EQ("SetScreenRedraw(" + D + ", on)", app.Calls.back());

  // Clears the record so that the comparison sees the clone's calls alone.
  app.Calls.clear();
  EXPECT_TRUE(clone->Execute());
  EXPECT_EQ(kNewClassOperations, app.Operations());
}

// The composite's own position step fails, so no child gets its turn and none can report. The
// composite itself stays silent.
TEST(CAppCommandListAddNewUMLObj, AFailedPositionStepRunsNoChildAndShowsNothing) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  app.Missing = {kDiagram};
  auto composite = NewClass();
  EXPECT_FALSE(composite.Execute());
  EXPECT_TRUE(app.Operations().empty());
  EXPECT_TRUE(user.Requests.empty());
  EXPECT_EQ(0, app.Locks[kDiagram]);
}

TEST(CAppCommandListAddNewUMLObj, AFailingChildStopsTheRestWithRedrawBackOn) {
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user(0);
  CAppDouble app;
  app.Failing = {"SetUMLObjectClassName"};
  auto composite = NewClass();
  EXPECT_FALSE(composite.Execute());
  const Texts ops = app.Operations();
  // The class name is the eighth entry. The refused call is recorded too, so the first eight are
  // expected and nothing after them.
  EXPECT_EQ(Texts(kNewClassOperations.begin(), kNewClassOperations.begin() + 8), ops);
  EXPECT_EQ(0, app.Locks[kDiagram]);
  EXPECT_EQ(0, app.Updates);
  // Only the child reports.
  EXPECT_EQ((Texts{"UMLオブジェクトのクラス名とパッケージ名を設定に失敗"}), Shown(user));
  // One entry, from the child: the composite adds none of its own.
  EXPECT_EQ(1u, LogEntries(log.Text()).size());
}

// Without children the frame itself is visible. The position step lies inside the redraw bracket
// here, the update inside that, and EndUpdate comes before redraw on.
TEST(CAppCommandListAddNewUMLObj, AnEmptyCompositeSucceedsAfterItsPositionStep) {
  CAppDouble app;
  TUML::CAppCommandListAddNewUMLObj composite;
  Aim(composite);
  EXPECT_TRUE(composite.Execute());
  EXPECT_EQ((Texts{"IsChildWindowOpen(" + D + ")", "SetScreenRedraw(" + D + ", off)", "IsChildWindowOpen(" + D + ")",
                   "ShowChildWindow(" + D + ")", "SetProjectDataModified(" + D + ", true)", "BeginUpdate()",
                   "EndUpdate()", "SetScreenRedraw(" + D + ", on)"}),
            app.Calls);
}

// This composite gets its target from the constructor and doesn't show the window or mark it
// modified itself; that is left to the children.
TEST(CAppCommandListMoveUMLObj, MovesInsideOneBracketWithoutAStepOfItsOwn) {
  const TUML::CPrjDataID id = Diagram();
  TUML::CAppCommandListMoveUMLObj move("P", "CUmlClassDgm", "D");
  move.AppendSetUMLObjPos(id, "A", TPoint(10, 20));
  move.AppendSetUMLObjHierarchyParent(id, "A", "");
  move.AppendSetUMLObjZOrder(id, "A", -3);
  std::unique_ptr<TUML::CAppCommand> clone(move.Clone());
  CAppDouble app;
  // A closed diagram can't have its redraw switched off at the start, so BeginUpdate follows the
  // lookup directly, at index 1.
  app.Open.clear();
  EXPECT_TRUE(clone->Execute());
  EXPECT_EQ((Texts{"SetUMLObjectPosition(" + D + ", A, 10, 20)", "SetUMLObjectHierarchyParent(" + D + ", A, )",
                   "SetUMLObjectZOrder(" + D + ", [A], -3)"}),
            app.Operations());
  // The closed diagram was opened by the first child; nothing stays locked.
  EXPECT_EQ("IsChildWindowOpen(" + D + ")", app.Calls[0]);
  EXPECT_EQ("BeginUpdate()", WithoutLookups(app.Calls)[1]);
  EXPECT_EQ(0, app.Locks[kDiagram]);
  EXPECT_EQ(0, app.Unbalanced);

  app.Calls.clear();
  // The clone's run has left the diagram open. Now redraw off comes in between, which moves
  // BeginUpdate to index 2.
  EXPECT_TRUE(move.Execute());
  EXPECT_EQ("SetScreenRedraw(" + D + ", off)", app.Calls[1]);
  EXPECT_EQ("BeginUpdate()", WithoutLookups(app.Calls)[2]);
  EXPECT_EQ("SetScreenRedraw(" + D + ", on)", app.Calls.back());
}

TEST(CAppCommandListMoveUMLObj, AThrowingChildLeavesNoBracketOpen) {
  const TUML::CPrjDataID id = Diagram();
  TUML::CAppCommandListMoveUMLObj move("P", "CUmlClassDgm", "D");
  move.AppendSetUMLObjPos(id, "A", TPoint(10, 20));
  move.AppendSetUMLObjPos(id, "B", TPoint(10, 20));
  CAppDouble app;
  int moves = 0;
  app.OnCall = [&](const std::string& name) {
    // The count goes up for position calls alone, since the name is compared first. A moves, and
    // the exception comes from B, in the middle of the batch.
    if (name == "SetUMLObjectPosition" && ++moves == 2) throw std::runtime_error("落ちた");
  };
  modeltest::ExpectThrow<std::runtime_error>([&] { move.Execute(); }, "落ちた");
  // Both the redraw lock and the update count must be undone while the exception passes through.
  EXPECT_EQ(0, app.Locks[kDiagram]);
  EXPECT_EQ(0, app.Updates);
}

// The same move appended twice is carried out twice; the list doesn't drop duplicates. Apart from
// the lookups, the update is the outermost thing: this list has no redraw bracket around its
// children.
TEST(CAppCommandListSetUMLObjPos, RunsThePositionsInOneUpdate) {
  const TUML::CPrjDataID id = Diagram();
  TUML::CAppCommandListSetUMLObjPos list;
  list.AppendSetUMLObjPos(id, "A", TPoint(1, 2));
  list.AppendSetUMLObjPos(id, "A", TPoint(1, 2));
  CAppDouble app;
  EXPECT_TRUE(list.Execute());
  EXPECT_EQ((Texts{"SetUMLObjectPosition(" + D + ", A, 1, 2)", "SetUMLObjectPosition(" + D + ", A, 1, 2)"}),
            app.Operations());
  EXPECT_EQ("BeginUpdate()", WithoutLookups(app.Calls).front());
  EXPECT_EQ("EndUpdate()", app.Calls.back());
}

TEST(CAppCommandListUMLObj, APasteAddsRelatesAndSelectsItsObjects) {
  const TUML::CPrjDataID id = Diagram();
  TUML::CAppCommandListUMLObj paste;
  Aim(paste);
  paste.AppendAddUMLObj(id, "S1", dgmtest::Data("S1").GetPropertyDataList(), 0, false);
  paste.AppendAddUMLObj(id, "S2", dgmtest::Data("S2").GetPropertyDataList(), 1, false);
  // Both adds pass false for the mediator update, and the relations are then brought up to date by
  // this one call, after both objects exist.
  paste.AppendAddRerationshipToMediator(id);
  paste.AppendSelectUMLObj(id, {"S1", "S2"});
  // A single name is passed on as a list of one, [S0].
  paste.AppendDeleteUMLObj(id, "S0");
  // The line kind comes fifth, the relationship kind sixth.
  paste.AppendAddCnct(id, "L1", TUML::CDrawCnctInfo("S1", 1), TUML::CDrawCnctInfo("S2", 6),
                      TUML::CDrawCnctLine::lkBreak, 5);
  CAppDouble app;
  EXPECT_TRUE(paste.Execute());
  // The call puts the two kinds the other way round from the append: relationship kind 5 first,
  // then the line kind, where lkBreak is 2.
  EXPECT_EQ((Texts{"UpdateUmlData(" + D + ", S1, data S1, 0, false)", "UpdateUmlData(" + D + ", S2, data S2, 1, false)",
                   "AddRerationshipToMediatorByID(" + D + ")", "SelectUmlData(" + D + ", [S1 S2])",
                   "DeleteUMLObject(" + D + ", [S0])",
                   "CreateUmlDataConnector(" + D + ", CDrawCnctLine, L1, S1#1, S2#6, 5, 2)"}),
            app.Operations());
  EXPECT_EQ(0, app.Locks[kDiagram]);
}
