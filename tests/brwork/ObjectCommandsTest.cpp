/*
 * Runs the commands that act on the objects of one diagram against a recording application double,
 * and compares the calls, message texts and log lines they leave. Commands that share one shape,
 * an operation bracketed by redraw off and on, stand in a table that two tests walk: one with the
 * operation working and then failing, one with the diagram missing. Commands that behave
 * differently have tests of their own. Each test fills a command, sets the double's Failing,
 * Missing, Open or OnCall to choose the outcome, and executes. The double isn't passed to the
 * command, so one has to be alive whenever a command executes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "DiagramTestSupport.h"
#include "app/commands/AppCommandAddCnct.h"
#include "app/commands/AppCommandAddUMLObj.h"
#include "app/commands/AppCommandChangeCnct.h"
#include "app/commands/AppCommandMoveInnerObject.h"
#include "app/commands/AppCommandSetClassViewCtrl.h"
#include "app/commands/AppCommandSetRunMode.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/commands/AppCommandUMLObjList.h"
#include "ui/canvas/ZelUmlScreen.h"

using namespace cmdtest;
using Texts = std::vector<std::string>;

namespace {

// fill runs last, so an entry can change what is set here, the object name included. Command can't
// be deduced from a generic lambda, so each entry names its class. The base pointer lets commands
// of different classes share one table.
template <class Command>
std::unique_ptr<TUML::CAppCommand> Made(std::function<void(Command&)> fill) {
  auto command = std::make_unique<Command>();
  Aim(*command);
  command->m_sUMLObj = "A";
  fill(*command);
  return command;
}

// One command of the bracketed kind: how to make it, the call it makes,
// and what its failure logs after "UMLObj=A" and shows.
struct BracketedCase {
  // The class name exactly as the log writes it before "::Execute"; it also labels the case in a
  // test failure.
  const char* function;
  // A factory, not a finished command: each use gets a fresh object, and the struct stays
  // copyable. The braced list copies its elements into the vector, which a unique_ptr member would
  // forbid.
  std::function<std::unique_ptr<TUML::CAppCommand>()> make;
  // The bare operation name put into the double's Failing. It has to match the name before the
  // bracket in call, or the failing run would succeed.
  const char* operation;
  // The recorded call with its arguments, compared as a whole string.
  const char* call;
  // Joined directly to "UMLObj=A" in the expected log line, so it starts with ", " or is empty
  // where the command logs nothing more.
  const char* values;
  // Compared whole, so an ending counts too: two of the entries end in 失敗しました, the rest in 失敗.
  const char* message;
};

// Arguments within an entry mostly differ from each other, so that swapped ones show in the call
// text. Entries whose lambda does nothing check the command's defaults: AttArea, MtdArea and
// MtdRet expect ViewCtrl=1 unset, while the other three display switches set false and expect 0. A
// new command class of this shape needs just one more entry here to be covered by both tests.
std::vector<BracketedCase> BracketedCases() {
  using namespace TUML;
  return {
      {"CAppCommandSetUMLObjPos",
       [] { return Made<CAppCommandSetUMLObjPos>([](auto& c) { c.m_ptPos = TPoint(10, -20); }); },
       "SetUMLObjectPosition", "SetUMLObjectPosition(P/CUmlClassDgm/D, A, 10, -20)", ", (x,y)=(10,-20)",
       "UMLオブジェクトの位置の設定に失敗"},
      {"CAppCommandSetUMLObjSize",
       [] { return Made<CAppCommandSetUMLObjSize>([](auto& c) { c.m_iWidth = 300, c.m_iHeight = 400; }); },
       "SetUMLObjectSize", "SetUMLObjectSize(P/CUmlClassDgm/D, A, 300, 400)", ", (w,h)=(300,400)",
       "UMLオブジェクトのサイズの設定に失敗"},
      {"CAppCommandResizeUMLObj",
       [] { return Made<CAppCommandResizeUMLObj>([](auto& c) { c.m_iResizePnt = 7, c.m_ptPos = TPoint(5, 6); }); },
       "ResizeUMLObject", "ResizeUMLObject(P/CUmlClassDgm/D, A, 7, 5, 6)", ", iResizePnt=7, (x,y)=(5,6)",
       "UMLオブジェクトのリサイズに失敗"},
      {"CAppCommandSetUMLObjLinePos",
       [] {
         return Made<CAppCommandSetUMLObjLinePos>(
             [](auto& c) { c.m_ptStart = TPoint(1, 2), c.m_ptEnd = TPoint(3, 4); });
       },
       "SetUMLObjectLinePosition", "SetUMLObjectLinePosition(P/CUmlClassDgm/D, A, 1, 2, 3, 4)",
       ", (x1,y1)-(x2,y2)=(1,2)-(3,4)", "UMLオブジェクト(直線)の位置の設定に失敗"},
      {"CAppCommandSetUMLObjSetMiddlePnt",
       [] { return Made<CAppCommandSetUMLObjSetMiddlePnt>([](auto& c) { c.m_iIdx = 2, c.m_ptPos = TPoint(8, 9); }); },
       "SetUMLObjectSetMiddlePoint", "SetUMLObjectSetMiddlePoint(P/CUmlClassDgm/D, A, 2, 8, 9)", ", idx=2, (x,y)=(8,9)",
       "UMLオブジェクト(コネクタ)の中間点の位置設定に失敗"},
      {"CAppCommandSetUMLObjInsertMiddlePnt",
       [] {
         return Made<CAppCommandSetUMLObjInsertMiddlePnt>([](auto& c) { c.m_iIdx = 0, c.m_ptPos = TPoint(8, 9); });
       },
       "SetUMLObjectInsertMiddlePoint", "SetUMLObjectInsertMiddlePoint(P/CUmlClassDgm/D, A, 0, 8, 9)",
       ", idx=0, (x,y)=(8,9)", "UMLオブジェクト(コネクタ)の中間点の追加に失敗"},
      {"CAppCommandSetUMLObjDeleteMiddlePnt",
       [] { return Made<CAppCommandSetUMLObjDeleteMiddlePnt>([](auto& c) { c.m_iIdx = 1; }); },
       "SetUMLObjectDeleteMiddlePoint", "SetUMLObjectDeleteMiddlePoint(P/CUmlClassDgm/D, A, 1)", ", idx=1",
       "UMLオブジェクト(コネクタ)の中間点の削除に失敗"},
      {"CAppCommandSetUMLObjHierarchyParent",
       [] { return Made<CAppCommandSetUMLObjHierarchyParent>([](auto& c) { c.m_sParent = "枠"; }); },
       "SetUMLObjectHierarchyParent", "SetUMLObjectHierarchyParent(P/CUmlClassDgm/D, A, 枠)", ", Parent=枠",
       "UMLオブジェクトの親オブジェクトの設定に失敗"},
      {"CAppCommandSetUMLObjClassName",
       [] {
         // The empty package name is kept in both texts: the call ends in ", )" and the log in
         // "PackageName=" with nothing behind it.
         return Made<CAppCommandSetUMLObjClassName>([](auto& c) { c.m_sClassName = "Order", c.m_sPackageName = ""; });
       },
       "SetUMLObjectClassName", "SetUMLObjectClassName(P/CUmlClassDgm/D, A, Order, )",
       ", ClassName=Order, PackageName=", "UMLオブジェクトのクラス名とパッケージ名を設定に失敗"},
      {"CAppCommandSetClassViewCtrlPackage",
       [] { return Made<CAppCommandSetClassViewCtrlPackage>([](auto& c) { c.m_bViewCtrl = false; }); },
       "SetViewCtrlPackage", "SetViewCtrlPackage(P/CUmlClassDgm/D, A, 0)", ", ViewCtrl=0",
       "クラスオブジェクトの表示制御の設定に失敗"},
      {"CAppCommandSetClassViewCtrlAttArea", [] { return Made<CAppCommandSetClassViewCtrlAttArea>([](auto&) {}); },
       "SetViewCtrlAttArea", "SetViewCtrlAttArea(P/CUmlClassDgm/D, A, 1)", ", ViewCtrl=1",
       "クラスオブジェクトの表示制御の設定に失敗"},
      {"CAppCommandSetClassViewCtrlAttType",
       [] { return Made<CAppCommandSetClassViewCtrlAttType>([](auto& c) { c.m_bViewCtrl = false; }); },
       "SetViewCtrlAttType", "SetViewCtrlAttType(P/CUmlClassDgm/D, A, 0)", ", ViewCtrl=0",
       "クラスオブジェクトの表示制御の設定に失敗"},
      {"CAppCommandSetClassViewCtrlMtdArea", [] { return Made<CAppCommandSetClassViewCtrlMtdArea>([](auto&) {}); },
       "SetViewCtrlMtdArea", "SetViewCtrlMtdArea(P/CUmlClassDgm/D, A, 1)", ", ViewCtrl=1",
       "クラスオブジェクトの表示制御の設定に失敗"},
      {"CAppCommandSetClassViewCtrlMtdArg",
       [] { return Made<CAppCommandSetClassViewCtrlMtdArg>([](auto& c) { c.m_bViewCtrl = false; }); },
       "SetViewCtrlMtdArg", "SetViewCtrlMtdArg(P/CUmlClassDgm/D, A, 0)", ", ViewCtrl=0",
       "クラスオブジェクトの表示制御の設定に失敗"},
      {"CAppCommandSetClassViewCtrlMtdRet", [] { return Made<CAppCommandSetClassViewCtrlMtdRet>([](auto&) {}); },
       "SetViewCtrlMtdRet", "SetViewCtrlMtdRet(P/CUmlClassDgm/D, A, 1)", ", ViewCtrl=1",
       "クラスオブジェクトの表示制御の設定に失敗"},
      {"CAppCommandJustFitObjSize", [] { return Made<CAppCommandJustFitObjSize>([](auto&) {}); }, "JustFitUMLObject",
       "JustFitUMLObject(P/CUmlClassDgm/D, A)", "", "クラスオブジェクトの自動サイズ調整の設定に失敗しました"},
      {"CAppCommandAutoCreateCnct", [] { return Made<CAppCommandAutoCreateCnct>([](auto&) {}); }, "AutoCreateCnct",
       "AutoCreateCnct(P/CUmlClassDgm/D, A)", "", "コネクタの自動生成に失敗しました"},
      {"CAppCommandMoveInnerObject",
       [] {
         // The zoom isn't set here. The 100 expected in the call and in the log comes from the
         // command itself.
         return Made<CAppCommandMoveInnerObject>([](auto& c) { c.m_iInnerObjID = 1, c.m_iMx = 30, c.m_iMy = -20; });
       },
       "MoveInnerObject", "MoveInnerObject(P/CUmlClassDgm/D, A, 1, 100, 30, -20)",
       ", innerObjID=1, zoom=100, (mx,my)=(30,-20)", "内部オブジェクトの移動に失敗"},
  };
}

}  // namespace

// Each command object executes twice, first with the operation working and then with it failing,
// so a command that was used up by its first run would show here. The clone runs beside it on the
// first double.
TEST(ObjectCommands, EachRunsItsOperationAndReportsItsOwnFailure) {
  for (const BracketedCase& c : BracketedCases()) {
    // All cases share the same assertion lines, so the trace is what tells which command failed.
    SCOPED_TRACE(c.function);
    const auto command = c.make();
    {
      // The block ends this double before the next one is made, so the failing run starts with
      // empty call records and lock counts.
      CAppDouble app;
      // A clone runs as its source does.
      std::unique_ptr<TUML::CAppCommand> clone(command->Clone());
      // Source and clone each add one call, so the same text is expected twice and nothing else
      // may stand between them.
      EXPECT_TRUE(command->Execute());
      EXPECT_TRUE(clone->Execute());
      EXPECT_EQ((Texts{c.call, c.call}), app.Operations());
      // Zero means that each redraw off was matched by a redraw on.
      EXPECT_EQ(0, app.Locks[kDiagram]);
    }
    // Both doubles have to be in place before the failing run: the log entry goes to a file that
    // can be read back, and the message box is answered here and doesn't wait for a user.
    modeltest::LogToTempFile log;
    modeltest::CUserDouble user(0);
    CAppDouble app;
    app.Failing = {c.operation};
    // The operation is reached and reports failure, unlike in the next test, where it isn't
    // reached at all.
    EXPECT_FALSE(command->Execute());
    // A failure must give the redraw back as well, or the diagram would stay frozen on screen.
    EXPECT_EQ(0, app.Locks[kDiagram]);
    // Exactly one entry is expected. For the first case it reads "uAppCommand.cpp:
    // CAppCommandSetUMLObjPos::Execute: PrjName=P, DgmType=CUmlClassDgm, DgmName=D, UMLObj=A,
    // (x,y)=(10,-20)". The std::string is needed because two C strings can't be joined with +.
    EXPECT_EQ((Texts{"uAppCommand.cpp: " + std::string(c.function) +
                     "::Execute: PrjName=P, DgmType=CUmlClassDgm, DgmName=D, UMLObj=A" + c.values}),
              LogEntries(log.Text()));
    EXPECT_EQ((Texts{c.message}), Shown(user));
  }
}

// With the diagram missing, the step that brings it up fails before the operation. The user still
// sees the same message as for a failed operation, in contrast to CAppCommandChangeCnct and
// CAppCommandAddCnct, which end silently here.
TEST(ObjectCommands, AFailedPositionStepCallsNoOperationButIsReported) {
  for (const BracketedCase& c : BracketedCases()) {
    SCOPED_TRACE(c.function);
    modeltest::CUserDouble user(0);
    CAppDouble app;
    app.Missing = {kDiagram};
    // The temporary command lives until the end of this statement, long enough for its Execute.
    EXPECT_FALSE(c.make()->Execute());
    EXPECT_TRUE(app.Operations().empty());
    // Redraw on has to be the last call, so the bracket closes on this early way out too.
    EXPECT_EQ("SetScreenRedraw(P/CUmlClassDgm/D, on)", app.Calls.back());
    EXPECT_EQ((Texts{c.message}), Shown(user));
  }
}

// The corners may come in any order; the smaller coordinates become the position. Both edges count
// as inside, so the size is the difference plus one: 399 - 100 + 1 = 300 wide and 299 - 200 + 1 =
// 100 high. A rectangle whose corners coincide is therefore 1 by 1, not empty.
TEST(CAppCommandSetUMLObjRect, TheRectangleIsNormalisedForPositionAndSize) {
  const struct {
    const char* what;
    TRect rect;
    Texts operations;
  } cases[] = {
      {"left to right",
       TRect(100, 200, 399, 299),
       {"SetUMLObjectPosition(P/CUmlClassDgm/D, A, 100, 200)", "SetUMLObjectSize(P/CUmlClassDgm/D, A, 300, 100)"}},
      {"right to left, bottom to top",
       TRect(399, 299, 100, 200),
       {"SetUMLObjectPosition(P/CUmlClassDgm/D, A, 100, 200)", "SetUMLObjectSize(P/CUmlClassDgm/D, A, 300, 100)"}},
      {"one unit wide",
       TRect(50, 60, 50, 60),
       {"SetUMLObjectPosition(P/CUmlClassDgm/D, A, 50, 60)", "SetUMLObjectSize(P/CUmlClassDgm/D, A, 1, 1)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CAppDouble app;
    TUML::CAppCommandSetUMLObjRect command;
    Aim(command);
    command.m_sUMLObj = "A";
    command.m_rcRect = c.rect;
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(c.operations, app.Operations());
    // Position and size are two operations, each a bracketed command when run alone. Here they
    // must end unlocked with a single repaint, so the object isn't drawn at its new place with its
    // old size in between.
    EXPECT_EQ(0, app.Locks[kDiagram]);
    EXPECT_EQ(1, app.Repaints);
  }
}

// Position comes first, and its failure ends the run before the size is tried. The user
// nevertheless gets the size message as well, because that is the text this command shows for its
// own failure.
TEST(CAppCommandSetUMLObjRect, AFailedPositionLeavesTheSizeAndShowsBothMessages) {
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user(0);
  CAppDouble app;
  app.Failing = {"SetUMLObjectPosition"};
  TUML::CAppCommandSetUMLObjRect command;
  Aim(command);
  command.m_sUMLObj = "A";
  // Corners given in reverse: the position asked for is the smaller pair, (1,2).
  command.m_rcRect = TRect(9, 8, 1, 2);
  EXPECT_FALSE(command.Execute());
  EXPECT_EQ((Texts{"SetUMLObjectPosition(P/CUmlClassDgm/D, A, 1, 2)"}), app.Operations());
  EXPECT_EQ((Texts{"UMLオブジェクトの位置の設定に失敗", "UMLオブジェクトのサイズの設定に失敗"}), Shown(user));
  // The order is from the inside out: the position command logs its own failure, then the
  // rectangle command logs the failed step and its own values. The first entry has the normalised
  // point (1,2), the last the corners as they were given, (9,8)-(1,2).
  EXPECT_EQ((Texts{"uAppCommand.cpp: CAppCommandSetUMLObjPos::Execute: PrjName=P, DgmType=CUmlClassDgm, DgmName=D, "
                   "UMLObj=A, (x,y)=(1,2)",
                   "uAppCommand.cpp: CAppCommandSetUMLObjRect::Execute: 位置の設定に失敗",
                   "uAppCommand.cpp: CAppCommandSetUMLObjRect::Execute: PrjName=P, DgmType=CUmlClassDgm, DgmName=D, "
                   "UMLObj=A, (x1,y1)-(x2,y2)=(9,8)-(1,2)"}),
            LogEntries(log.Text()));
  EXPECT_EQ(0, app.Locks[kDiagram]);
}

// Three runs of one command share one double, so the recorded calls and messages add up from step
// to step.
TEST(CAppCommandAddNewUMLObj, CreatesTheKindUnderItsIDAndKeepsItsFields) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandAddNewUMLObj command;
  Aim(command);
  command.m_sUMLObj = "Class1";
  command.m_sObjectType = "CDrawClass";
  EXPECT_TRUE(command.Execute());
  // The application object may rename; the command asks for the same ID next time.
  EXPECT_EQ("Class1", Bytes(command.m_sUMLObj));
  // The second run has to ask for Class1 again, which the two equal calls below show.
  app.Failing = {"CreateUmlData"};
  EXPECT_FALSE(command.Execute());
  EXPECT_EQ((Texts{"CreateUmlData(P/CUmlClassDgm/D, CDrawClass, Class1)",
                   "CreateUmlData(P/CUmlClassDgm/D, CDrawClass, Class1)"}),
            app.Operations());
  EXPECT_EQ((Texts{"UMLデータの追加失敗"}), Shown(user));

  // Failing is still set, but the missing diagram ends the run earlier: the counts stay at two
  // calls and one message, so this failure is silent.
  app.Missing = {kDiagram};
  EXPECT_FALSE(command.Execute());
  EXPECT_EQ(2u, app.Operations().size());
  EXPECT_EQ(1u, user.Requests.size());
}

// The tree's address is taken before the first run and compared after the last. Equal addresses
// mean the very same tree came back, not an equal copy, and the repeated "data 開始①" shows that its
// content survived the first run.
TEST(CAppCommandAddUMLObj, RestoresTheObjectDataFromItsListEveryRun) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandAddUMLObj command;
  Aim(command);
  command.m_sUMLObj = "開始①";
  command.PropertyData() = dgmtest::Data("開始①").GetPropertyDataList();
  command.m_iZOrder = 3;
  command.m_bUpdateMediator = false;
  // Each run borrows the stored tree; every run, also a failed one, gives it back.
  const zx::CXmlElement* stored = &command.PropertyData().GetDataRoot();
  EXPECT_TRUE(command.Execute());
  EXPECT_TRUE(command.Execute());
  EXPECT_EQ((Texts{"UpdateUmlData(P/CUmlClassDgm/D, 開始①, data 開始①, 3, false)",
                   "UpdateUmlData(P/CUmlClassDgm/D, 開始①, data 開始①, 3, false)"}),
            app.Operations());
  // The failing run matters most for the loan: the tree must come back on this way out as well.
  app.Failing = {"UpdateUmlData"};
  EXPECT_FALSE(command.Execute());
  EXPECT_EQ((Texts{"UMLデータの追加・更新失敗"}), Shown(user));
  EXPECT_EQ(stored, &command.PropertyData().GetDataRoot());
}

// A run hands the kept figure itself to the diagram; a copy of what the
// diagram shows under the ID comes back only to run again, lying on no
// screen, with the marks the screen sets as they were when it was lent.
TEST(CAppCommandAddUMLObj, AKeptFigureIsLentToTheDiagramAndCopiedBackToRunAgain) {
  // The test walks one figure through its states: held, lent by a successful run, still lent when
  // the diagram has nothing to copy, and held again once the diagram shows it.
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TZelUmlScreen screen(nullptr);
  app.Screen = &screen;
  TUML::CAppCommandAddUMLObj command;
  Aim(command);
  command.m_sUMLObj = "開始①";
  std::unique_ptr<TUML::CDrawUMLBase> kept = dgmtest::Data("開始①").CreateDrawObject();
  // Set on the kept figure before it is lent, to be found again on the copy at the end although
  // the figure then shown has its points hidden.
  kept->SetCnnPntView(true);
  command.m_Figure.Keep(std::move(kept));
  command.m_iZOrder = 3;
  command.m_bUpdateMediator = false;
  // With a figure kept, the operation is UpdateUmlObject and not UpdateUmlData, and no property
  // data appears among its arguments.
  const std::string call = "UpdateUmlObject(P/CUmlClassDgm/D, 開始①, 3, false)";

  // A failed run leaves the figure held: it can run again.
  app.Failing = {"UpdateUmlObject"};
  EXPECT_FALSE(command.Execute());
  EXPECT_FALSE(command.m_Figure.Lent());
  app.Failing.clear();
  EXPECT_TRUE(command.Execute());
  EXPECT_TRUE(command.m_Figure.Lent());
  // While lent there is nothing here to copy; callers have to expect null.
  EXPECT_EQ(nullptr, command.m_Figure.Copy());

  // The double keeps nothing: no copy comes back, and a run fails, still lent.
  command.KeepForRedo();
  // KeepForRedo finds no figure under the ID on the screen, so the state doesn't change.
  EXPECT_TRUE(command.m_Figure.Lent());
  EXPECT_FALSE(command.Execute());
  // Kept stays true while the figure is lent, so the command still counts as one that works with a
  // figure.
  EXPECT_TRUE(command.m_Figure.Kept());
  EXPECT_EQ((Texts{"UMLデータの追加・更新失敗", "UMLデータの追加・更新失敗"}), Shown(user));
  // Three runs but two calls: the run with the figure lent and nothing on the diagram fails before
  // it reaches the operation, though it shows the same message.
  EXPECT_EQ((Texts{call, call}), app.Operations());

  // Now the diagram shows it, moved, selected and with its points hidden.
  std::unique_ptr<TUML::CDrawUMLBase> shown = dgmtest::Data("開始①").CreateDrawObject();
  // The new position tells a copy of the shown figure from one of the figure that was lent.
  shown->SetLeft(700);
  shown->selected_ = true;
  screen.AddDrawObject(shown.get(), 0);
  // The unique_ptr gives up ownership after the screen has taken the figure in. The raw pointer
  // stays for the identity check at the end.
  TUML::CDrawObject* listed = shown.release();
  // Has to be cloned before KeepForRedo, while the figure is lent; afterwards it would be a clone
  // of a held one.
  const std::unique_ptr<TUML::CAppCommand> lentClone(command.Clone());
  command.KeepForRedo();
  // An assertion that ends the test, because the lines below need a copy to look at.
  ASSERT_FALSE(command.m_Figure.Lent());
  const std::unique_ptr<TUML::CDrawUMLBase> back = command.m_Figure.Copy();
  ASSERT_NE(nullptr, back);
  // Position follows what the diagram shows, 700. The marks follow the moment of lending: not
  // selected, points visible. The copy belongs to no screen, since it isn't listed on one.
  EXPECT_EQ(700, back->Left());
  EXPECT_FALSE(back->selected_);
  EXPECT_TRUE(back->CnnPntView());
  EXPECT_EQ(nullptr, back->umlScreen_);
  // A clone copies a held figure; a lent one's clone finds it on the diagram.
  const std::unique_ptr<TUML::CAppCommand> heldClone(command.Clone());
  // Held clone, lent clone and the command itself each add one call, which with the two before
  // makes five.
  EXPECT_TRUE(heldClone->Execute());
  EXPECT_TRUE(lentClone->Execute());
  EXPECT_TRUE(command.Execute());
  EXPECT_EQ((Texts{call, call, call, call, call}), app.Operations());
  // The same object is still listed: making the copy didn't take the shown figure off the diagram.
  EXPECT_EQ(listed, screen.FindDrawObject("開始①"));
  screen.RemoveDrawObject(0);
}

// The command has no property data and no figure. It fails before even looking for the window,
// which is why the whole call list is checked and not just the operations, and the user sees
// nothing.
TEST(CAppCommandAddUMLObj, AListThatDoesNotRestoreFailsBeforeAnythingElse) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandAddUMLObj command;
  Aim(command);
  command.m_sUMLObj = "A";
  EXPECT_FALSE(command.Execute());
  EXPECT_TRUE(app.Calls.empty());
  EXPECT_TRUE(user.Requests.empty());
}

// Compares Calls, not Operations, so that window lookups, redraw switches and the modified mark
// would show up too. The single call proves there are none; rmRectPos appears in it as 2.
TEST(CAppCommandSetRunMode, TouchesNoWindowAndFailsWithoutOne) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandSetRunMode command;
  Aim(command);
  command.m_RunMode = TUML::CUmlScreenModel::rmRectPos;
  EXPECT_TRUE(command.Execute());
  EXPECT_EQ((Texts{"SetRunMode(P/CUmlClassDgm/D, 2)"}), app.Calls);
  // The diagram is now closed. The command must fail without opening it, so Open has to be empty
  // afterwards.
  app.Open.clear();
  EXPECT_FALSE(command.Execute());
  EXPECT_TRUE(app.Open.empty());
  EXPECT_EQ((Texts{"UMLスクリーンの実行モードの設定に失敗"}), Shown(user));
}

// Behaves like the run mode command: one call, no window opened, one message on failure. The log
// is checked as well and has to stay empty, so the message is the one trace of this failure.
TEST(CAppCommandAddRerationshipToMediator, TouchesNoWindowAndFailsWithoutOne) {
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandAddRerationshipToMediator command;
  Aim(command);
  EXPECT_TRUE(command.Execute());
  EXPECT_EQ((Texts{"AddRerationshipToMediatorByID(P/CUmlClassDgm/D)"}), app.Calls);
  app.Open.clear();
  EXPECT_FALSE(command.Execute());
  EXPECT_TRUE(app.Open.empty());
  EXPECT_EQ((Texts{"関連付けの再計算に失敗"}), Shown(user));
  EXPECT_TRUE(LogEntries(log.Text()).empty());
}

// These commands work on a list of names, not on m_sUMLObj, and the double writes the list as [A
// B] in its order.
TEST(ListCommands, RunTheirOperationOrShowTheirMessage) {
  const struct {
    const char* what;
    // Returns the list base class, because the loop fills m_UMLObjList through it.
    std::function<std::unique_ptr<TUML::CAppCommandUMLObjListBase>()> make;
    const char* operation;
    const char* call;
    const char* message;
  } cases[] = {
      {"delete", [] { return std::make_unique<TUML::CAppCommandDeleteUMLObj>(); }, "DeleteUMLObject",
       "DeleteUMLObject(P/CUmlClassDgm/D, [A B])", "UMLオブジェクトの削除に失敗"},
      {"select", [] { return std::make_unique<TUML::CAppCommandSelectUMLObj>(); }, "SelectUmlData",
       "SelectUmlData(P/CUmlClassDgm/D, [A B])", "UMLオブジェクトの選択に失敗"},
      {"z-order",
       [] {
         auto c = std::make_unique<TUML::CAppCommandSetUMLObjZOrder>();
         c->m_iZOrder = -2;
         return c;
       },
       "SetUMLObjectZOrder", "SetUMLObjectZOrder(P/CUmlClassDgm/D, [A B], -2)", "UMLオブジェクトのZオーダ変更に失敗"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::CUserDouble user(0);
    CAppDouble app;
    auto command = c.make();
    Aim(*command);
    command->m_UMLObjList = {"A", "B"};
    // Cloned after the list is filled, so the clone's successful run shows that the names were
    // copied along.
    std::unique_ptr<TUML::CAppCommand> clone(command->Clone());
    EXPECT_TRUE(clone->Execute());
    app.Failing = {c.operation};
    EXPECT_FALSE(command->Execute());
    EXPECT_EQ((Texts{c.call, c.call}), app.Operations());
    // A failed position step counts as a failed operation.
    app.Failing.clear();
    // The missing diagram stops the third run before its operation, so the calls stay at two, but
    // the message comes a second time.
    app.Missing = {kDiagram};
    EXPECT_FALSE(command->Execute());
    EXPECT_EQ(2u, app.Operations().size());
    EXPECT_EQ((Texts{c.message, c.message}), Shown(user));
  }
}

// The whole sequence is fixed: the diagram is looked up, brought to the front and marked modified
// first; then it is looked up again, and the redraw is off just around the operation. The new end
// at point 3 of B is written B#3.
TEST(CAppCommandChangeCnct, MovesAnEndInsideTheBracketAfterThePositionStep) {
  CAppDouble app;
  TUML::CAppCommandChangeCnct command;
  Aim(command);
  command.m_sUMLObj = "L";
  command.m_iPntID = 1;
  command.m_CnctInfo = TUML::CDrawCnctInfo("B", 3);
  EXPECT_TRUE(command.Execute());
  EXPECT_EQ((Texts{"IsChildWindowOpen(P/CUmlClassDgm/D)", "ShowChildWindow(P/CUmlClassDgm/D)",
                   "SetProjectDataModified(P/CUmlClassDgm/D, true)", "IsChildWindowOpen(P/CUmlClassDgm/D)",
                   "SetScreenRedraw(P/CUmlClassDgm/D, off)", "SetConnectorPoint(P/CUmlClassDgm/D, L, 1, B#3)",
                   "SetScreenRedraw(P/CUmlClassDgm/D, on)"}),
            app.Calls);
}

// The tail of the log line depends on how the end is given: an index for a connection point,
// coordinates for a free position, and an empty name with index 0 when no object is set. PntID is
// 0 throughout because the test leaves it at its default.
TEST(CAppCommandChangeCnct, AFailureNamesTheNewEnd) {
  const struct {
    const char* what;
    TUML::CDrawCnctInfo end;
    const char* tail;
  } cases[] = {
      {"connection point", TUML::CDrawCnctInfo("B", 3), "PntID=0, ObjName=B, CnnPntIdx=3"},
      {"free position", TUML::CDrawCnctInfo("B", TPoint(120, -40)), "PntID=0, ObjName=B, CnnPntPos=(120,-40)"},
      {"no object", TUML::CDrawCnctInfo(), "PntID=0, ObjName=, CnnPntIdx=0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::LogToTempFile log;
    modeltest::CUserDouble user(0);
    CAppDouble app;
    app.Failing = {"SetConnectorPoint"};
    TUML::CAppCommandChangeCnct command;
    Aim(command);
    command.m_sUMLObj = "L";
    command.m_CnctInfo = c.end;
    EXPECT_FALSE(command.Execute());
    EXPECT_EQ(0, app.Locks[kDiagram]);
    EXPECT_EQ((Texts{"uAppCommand.cpp: CAppCommandChangeCnct::Execute: PrjName=P, DgmType=CUmlClassDgm, DgmName=D, "
                     "UMLObj=L, " +
                     std::string(c.tail)}),
              LogEntries(log.Text()));
    EXPECT_EQ((Texts{"コネクタの接続先の変更に失敗"}), Shown(user));
  }
  // A failed position step ends it silently.
  modeltest::CUserDouble user(0);
  // A fresh double and user, so the emptiness checked below concerns this run alone.
  CAppDouble app;
  app.Missing = {kDiagram};
  TUML::CAppCommandChangeCnct command;
  Aim(command);
  EXPECT_FALSE(command.Execute());
  EXPECT_TRUE(app.Operations().empty());
  EXPECT_TRUE(user.Requests.empty());
}

// An exception isn't turned into a false result: it leaves Execute with its text unchanged, no
// message box and no log entry. The redraw lock still has to be released on the way out.
TEST(CAppCommandAutoCreateCnct, AThrowingArrangerLeavesTheScreenUnlockedAndReportsNothing) {
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user(0);
  CAppDouble app;
  // Throws for this one name, so the calls before and after the operation go through as usual.
  app.OnCall = [](const std::string& name) {
    if (name == "AutoCreateCnct") throw std::runtime_error("自動コネクタの作成に失敗しました");
  };
  TUML::CAppCommandAutoCreateCnct command;
  Aim(command);
  command.m_sUMLObj = "A";
  modeltest::ExpectThrow<std::runtime_error>([&] { command.Execute(); }, "自動コネクタの作成に失敗しました");
  EXPECT_EQ(0, app.Locks[kDiagram]);
  EXPECT_TRUE(user.Requests.empty());
  EXPECT_TRUE(LogEntries(log.Text()).empty());
}

// An end can be a connection point or a free position, and the call shows which: A#2 is point 2 of
// A, B@(50,60) a place on B. The last two numbers are the relationship kind 8 and the line kind,
// where lkAbout is 3.
TEST(CAppCommandAddCnct, CreatesALineBetweenItsEndsUnderTheAskedID) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandAddCnct command;
  Aim(command);
  command.m_sUMLObj = "L1";
  command.m_StartCnctInfo = TUML::CDrawCnctInfo("A", 2);
  command.m_EndCnctInfo = TUML::CDrawCnctInfo("B", TPoint(50, 60));
  command.m_RerationshipKind = 8;
  command.m_LineKind = TUML::CDrawCnctLine::lkAbout;
  std::unique_ptr<TUML::CAppCommand> clone(command.Clone());
  EXPECT_TRUE(clone->Execute());
  EXPECT_EQ("L1", Bytes(command.m_sUMLObj));
  // The clone succeeded before; now the command itself fails at the operation. Both calls must be
  // equal, so the clone carried over both ends and both kinds.
  app.Failing = {"CreateUmlDataConnector"};
  EXPECT_FALSE(command.Execute());
  EXPECT_EQ((Texts{"CreateUmlDataConnector(P/CUmlClassDgm/D, CDrawCnctLine, L1, A#2, B@(50,60), 8, 3)",
                   "CreateUmlDataConnector(P/CUmlClassDgm/D, CDrawCnctLine, L1, A#2, B@(50,60), 8, 3)"}),
            app.Operations());
  EXPECT_EQ((Texts{"コネクタの作成に失敗"}), Shown(user));

  // A failed position step ends it silently.
  app.Missing = {kDiagram};
  // Failing is still set, yet the run ends before the operation: neither the calls nor the
  // messages grow.
  EXPECT_FALSE(command.Execute());
  EXPECT_EQ(2u, app.Operations().size());
  EXPECT_EQ(1u, user.Requests.size());
}
