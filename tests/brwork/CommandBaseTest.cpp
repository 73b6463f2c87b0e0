/*
 * Exercises the base classes application commands are built on: the collection of child commands,
 * the window and position steps, the list of object IDs, the redraw switch, and a complete run of
 * an object command. A test that executes a command first creates a CAppDouble, whose construction
 * fills the globals g_Application and g_AppCommandTarget. The command is then aimed at a document
 * and run, and the recorded calls are compared as one ordered list, so order and absence of calls
 * are checked together. Only one double may exist at a time, which is why the table tests create
 * theirs inside the loop.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "app/commands/AppCommandBases.h"
#include "app/commands/AppCommandSetScreenRedraw.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "ui/canvas/ZelUmlScreen.h"

using namespace cmdtest;
using Texts = std::vector<std::string>;

namespace {

// The inherited steps of the bases, runnable.
class CWindowStep : public TUML::CAppCommandDgmBase {
 public:
  // The caller owns the copy. The covariant return type lets it keep the derived type without a
  // cast.
  CWindowStep* Clone() const override { return new CWindowStep(*this); }
};

class CPositionStep : public TUML::CAppCommandDgmPosBase {
 public:
  CPositionStep* Clone() const override { return new CPositionStep(*this); }
};

class CIDList : public TUML::CAppCommandUMLObjListBase {
 public:
  CIDList* Clone() const override { return new CIDList(*this); }
};

// A composite of named steps.
struct CComposite : public TUML::CAppCommand {
  // CComposite adds no fields, so its implicit copy constructor leaves duplicating the children to
  // the copy constructor of CAppCommand.
  CComposite* Clone() const override { return new CComposite(*this); }
  bool Execute() override { return ExecuteCollection(); }
};

}  // namespace

// Two children give two live steps, the clone raises that to four, and destroying the source
// brings it back to two. The clone must still run both children after that, so it cannot share
// them with its source.
TEST(AppCommand, ACloneOwnsCopiesOfTheChildren) {
  CJournal journal;
  auto source = std::make_unique<CComposite>();
  source->InsertToCollection(CStep(journal, "a"), 0);
  source->InsertToCollection(CStep(journal, "b"), 1);
  // The temporaries passed in are already destroyed, so the two steps alive are copies held by the
  // collection.
  EXPECT_EQ(2, journal.alive);
  std::unique_ptr<TUML::CAppCommand> clone(source->Clone());
  EXPECT_EQ(4, journal.alive);
  EXPECT_NE(source->m_Collection[0], clone->m_Collection[0]);

  source.reset();
  EXPECT_EQ(2, journal.alive);
  // The double has to exist before Execute, because running the collection calls BeginUpdate and
  // EndUpdate on the application.
  CAppDouble app;
  EXPECT_TRUE(clone->Execute());
  EXPECT_EQ((Texts{"a", "b"}), journal.runs);
  clone.reset();
  EXPECT_EQ(0, journal.alive);
}

// The collection grows as b, then b c, then a b c, then a b c d. Position 0 pushes the others
// back, and a position equal to the count appends, as 3 does in the last insert.
TEST(AppCommand, InsertToCollectionTakesPositionsZeroToTheCount) {
  CJournal journal;
  CComposite composite;
  composite.InsertToCollection(CStep(journal, "b"), 0);
  composite.InsertToCollection(CStep(journal, "c"), 1);
  composite.InsertToCollection(CStep(journal, "a"), 0);
  composite.InsertToCollection(CStep(journal, "d"), 3);
  // With four children, position 4 would still append, so 5 is the first one past the range.
  for (int bad : {5, -1})
    modeltest::ExpectThrow<std::out_of_range>([&] { composite.InsertToCollection(CStep(journal, "x"), bad); },
                                              "CAppCommand::InsertToCollection() idxが不正");
  EXPECT_EQ(4, composite.CollectionCount());
  // A refused insert must leave no copy of "x" behind, so the count of live steps stays at four.
  EXPECT_EQ(4, journal.alive);
  CAppDouble app;
  composite.Execute();
  EXPECT_EQ((Texts{"a", "b", "c", "d"}), journal.runs);
}

// A failing child is itself recorded as run, but its successors are not: with "b" failing, the
// runs are a and b.
TEST(AppCommand, ExecuteCollectionStopsAtTheFirstFailureInsideOneUpdate) {
  const struct {
    const char* what;
    std::set<std::string> failing;
    bool result;
    Texts runs;
  } cases[] = {
      {"all succeed", {}, true, {"a", "b", "c"}},
      {"the second fails", {"b"}, false, {"a", "b"}},
      {"the first fails", {"a"}, false, {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CJournal journal;
    journal.failing = c.failing;
    CComposite composite;
    for (const char* name : {"a", "b", "c"})
      composite.InsertToCollection(CStep(journal, name), composite.CollectionCount());
    CAppDouble app;
    EXPECT_EQ(c.result, composite.ExecuteCollection());
    EXPECT_EQ(c.runs, journal.runs);
    // The children make no application calls, so one update pair is all that may appear, whatever
    // the result.
    EXPECT_EQ((Texts{"BeginUpdate()", "EndUpdate()"}), app.Calls);
  }
  // An empty collection succeeds and still opens and closes one update.
  CAppDouble app;
  EXPECT_TRUE(CComposite().ExecuteCollection());
  EXPECT_EQ((Texts{"BeginUpdate()", "EndUpdate()"}), app.Calls);
}

// The exception must reach the caller, but only after the update opened for the collection has
// been closed.
TEST(AppCommand, AThrowingChildLeavesNoUpdateOpen) {
  CJournal journal;
  journal.throwing = {"b"};
  CComposite composite;
  composite.InsertToCollection(CStep(journal, "a"), 0);
  composite.InsertToCollection(CStep(journal, "b"), 1);
  CAppDouble app;
  modeltest::ExpectThrow<std::runtime_error>([&] { composite.Execute(); }, "壊れた b");
  // Updates goes up on BeginUpdate and down on EndUpdate, so zero means the pair is balanced.
  EXPECT_EQ(0, app.Updates);
  EXPECT_EQ("EndUpdate()", app.Calls.back());
}

// The step asks for the window's state and then shows it, with the same two calls whether it was
// open or closed. When m_bShowWindow is false, or the project, type or name is empty, it makes no
// call and succeeds. Those rows also make ShowChildWindow fail, so a stray call would change the
// result as well as the list.
TEST(AppCommandDgmBase, TheWindowStepBringsUpOrOpensANamedDocumentsWindow) {
  const struct {
    const char* what;
    const char* prj;
    const char* type;
    const char* name;
    bool show;
    bool open;
    bool showFails;
    bool result;
    Texts calls;
  } cases[] = {
      {"open window",
       "P",
       "CUmlClassDgm",
       "D",
       true,
       true,
       false,
       true,
       {"IsChildWindowOpen(P/CUmlClassDgm/D)", "ShowChildWindow(P/CUmlClassDgm/D)"}},
      {"closed window",
       "P",
       "CUmlClassDgm",
       "D",
       true,
       false,
       false,
       true,
       {"IsChildWindowOpen(P/CUmlClassDgm/D)", "ShowChildWindow(P/CUmlClassDgm/D)"}},
      {"window not shown",
       "P",
       "CUmlClassDgm",
       "D",
       true,
       false,
       true,
       false,
       {"IsChildWindowOpen(P/CUmlClassDgm/D)", "ShowChildWindow(P/CUmlClassDgm/D)"}},
      {"told not to", "P", "CUmlClassDgm", "D", false, false, true, true, {}},
      {"no project", "", "CUmlClassDgm", "D", true, false, true, true, {}},
      {"no type", "P", "", "D", true, false, true, true, {}},
      {"no name", "P", "CUmlClassDgm", "", true, false, true, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CAppDouble app;
    // A fresh double already has the default diagram open, so only the rows with a closed window
    // need a change.
    if (!c.open) app.Open.clear();
    if (c.showFails) app.Failing = {"ShowChildWindow"};
    CWindowStep step;
    // The constructor takes project, name, type, while the recorded keys read project/type/name.
    Aim(step, TUML::CPrjDataID(c.prj, c.name, c.type));
    step.m_bShowWindow = c.show;
    EXPECT_EQ(c.result, step.Execute());
    EXPECT_EQ(c.calls, app.Calls);
  }
}

// With false a closed window is only asked about and the answer is false. With true it is opened,
// which adds its key to Open.
TEST(AppCommandDgmBase, ShowTargetWindowOpensOnlyWhenAsked) {
  CAppDouble app;
  app.Open.clear();
  CWindowStep step;
  Aim(step);
  EXPECT_FALSE(step.ShowTargetWindow(false));
  EXPECT_EQ((Texts{"IsChildWindowOpen(P/CUmlClassDgm/D)"}), app.Calls);
  EXPECT_TRUE(step.ShowTargetWindow(true));
  EXPECT_EQ(1u, app.Open.size());
}

// The document is marked as modified first, and a failure there ends the step before any screen is
// looked up. The UMLScreen call shows whether scrolling was attempted. The double returns a null
// screen here, and the step still succeeds.
TEST(AppCommandDgmPosBase, ThePositionStepMarksTheDocumentAndScrollsOnlyDiagrams) {
  // INT_MAX in both coordinates means no position. With one of them set, as in (INT_MAX, 5), the
  // screen is still looked up.
  const int none = INT_MAX;
  const struct {
    const char* what;
    const char* type;
    TPoint view;
    bool missing;
    bool result;
    Texts calls;
  } cases[] = {
      {"no position",
       "CUmlClassDgm",
       TPoint(none, none),
       false,
       true,
       {"SetProjectDataModified(P/CUmlClassDgm/D, true)"}},
      {"one coordinate set",
       "CUmlClassDgm",
       TPoint(none, 5),
       false,
       true,
       {"SetProjectDataModified(P/CUmlClassDgm/D, true)", "UMLScreen(P/CUmlClassDgm/D)"}},
      {"a position",
       "CUmlUseCaseDgm",
       TPoint(300, 500),
       false,
       true,
       {"SetProjectDataModified(P/CUmlUseCaseDgm/D, true)", "UMLScreen(P/CUmlUseCaseDgm/D)"}},
      {"class dictionary",
       "CUmlClassDictionary",
       TPoint(300, 500),
       false,
       true,
       {"SetProjectDataModified(P/CUmlClassDictionary/D, true)"}},
      {"association dictionary",
       "CUmlAssociationDictionary",
       TPoint(300, 500),
       false,
       true,
       {"SetProjectDataModified(P/CUmlAssociationDictionary/D, true)"}},
      {"type list",
       "CUmlAttTypeList",
       TPoint(300, 500),
       false,
       true,
       {"SetProjectDataModified(P/CUmlAttTypeList/D, true)"}},
      {"document gone",
       "CUmlClassDgm",
       TPoint(300, 500),
       true,
       false,
       {"SetProjectDataModified(P/CUmlClassDgm/D, true)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CAppDouble app;
    const TUML::CPrjDataID id("P", "D", c.type);
    app.Open = {Key(id)};
    if (c.missing) app.Missing = {Key(id)};
    CPositionStep step;
    Aim(step, id);
    // Switching the inherited window step off keeps its calls out of the expected lists.
    step.m_bShowWindow = false;
    step.m_ptViewPos = c.view;
    EXPECT_EQ(c.result, step.Execute());
    EXPECT_EQ(c.calls, app.Calls);
  }
}

// The window must open before the screen is looked up, since the double hands out a screen only
// for open documents. m_bShowWindow keeps its default here, and the ShowChildWindow call shows
// that default is true.
TEST(AppCommandDgmPosBase, AClosedDiagramIsOpenedAndThenScrolled) {
  TZelUmlScreen screen(nullptr);
  screen.SetBounds(0, 0, 200, 200);
  // The virtual area is far larger than the 200 by 200 window, so the view point (3000, 5000) lies
  // well inside it.
  screen.SetVirtualRect(TRect(0, 0, 1000000, 1000000));
  CAppDouble app;
  app.Open.clear();
  app.Screen = &screen;
  CPositionStep step;
  Aim(step);
  step.m_ptViewPos = TPoint(3000, 5000);
  EXPECT_TRUE(step.Execute());
  EXPECT_EQ(TPoint(3000, 5000), screen.GetViewPoint());
  EXPECT_EQ((Texts{"IsChildWindowOpen(P/CUmlClassDgm/D)", "ShowChildWindow(P/CUmlClassDgm/D)",
                   "SetProjectDataModified(P/CUmlClassDgm/D, true)", "UMLScreen(P/CUmlClassDgm/D)"}),
            app.Calls);
}

// The list grows as b, then a b, then a b c. Inserting accepts 0 to 3 at that size, while reading
// accepts 0 to 2, so 4 and 3 are the first refused indexes.
TEST(AppCommandUMLObjListBase, IDsGoInAtPositionsZeroToTheSize) {
  CIDList list;
  list.InsertToUMLObjList("b", 0);
  list.InsertToUMLObjList("a", 0);
  list.InsertToUMLObjList("c", 2);
  EXPECT_EQ("a", Bytes(list.UMLObj(0)));
  EXPECT_EQ("c", Bytes(list.UMLObj(2)));
  for (int bad : {4, -1})
    modeltest::ExpectThrow<std::out_of_range>([&] { list.InsertToUMLObjList("x", bad); },
                                              "CAppCommandUMLObjListBase::InsertToUMLObjList");
  for (int bad : {3, -1})
    modeltest::ExpectThrow<std::out_of_range>([&] { list.UMLObj(bad); }, "CAppCommandUMLObjListBase::UMLObj");
  // Clearing the source must not touch the clone, which keeps its own three IDs.
  std::unique_ptr<CIDList> clone(list.Clone());
  list.m_UMLObjList.clear();
  EXPECT_EQ(3u, clone->m_UMLObjList.size());
}

// Switching redraw off on an open diagram leaves one lock held. With the window gone the target
// answers false, and the command reports that in a message box.
TEST(AppCommandSetScreenRedraw, ADiagramWithoutWindowFailsWithItsMessage) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandSetScreenRedraw redraw;
  Aim(redraw);
  redraw.m_bRedraw = false;
  EXPECT_TRUE(redraw.Execute());
  EXPECT_EQ(1, app.Locks[kDiagram]);
  app.Open.clear();
  redraw.m_bRedraw = true;
  EXPECT_FALSE(redraw.Execute());
  EXPECT_EQ((Texts{"UMLスクリーンの再描画ON/OFFに失敗"}), Shown(user));
}

// The object-command run as a whole, on the position command.
TEST(ObjectCommandRun, OnAnOpenDiagramTheOperationRunsBetweenRedrawOffAndOn) {
  CAppDouble app;
  TUML::CAppCommandSetUMLObjPos command;
  Aim(command);
  command.m_sUMLObj = "A";
  command.m_ptPos = TPoint(10, 20);
  EXPECT_TRUE(command.Execute());
  // The second IsChildWindowOpen and the ShowChildWindow after it come from the window step, which
  // runs with redraw already off. There is no UMLScreen call because no view position was set.
  EXPECT_EQ((Texts{"IsChildWindowOpen(P/CUmlClassDgm/D)", "SetScreenRedraw(P/CUmlClassDgm/D, off)",
                   "IsChildWindowOpen(P/CUmlClassDgm/D)", "ShowChildWindow(P/CUmlClassDgm/D)",
                   "SetProjectDataModified(P/CUmlClassDgm/D, true)",
                   "SetUMLObjectPosition(P/CUmlClassDgm/D, A, 10, 20)", "SetScreenRedraw(P/CUmlClassDgm/D, on)"}),
            app.Calls);
  EXPECT_EQ(0, app.Locks[kDiagram]);
  // The window was already open, so the single repaint comes from releasing the lock.
  EXPECT_EQ(1, app.Repaints);
}

// Without a window there is nothing to lock, so redraw must not be switched on at the end either;
// Unbalanced would count that. The one repaint comes from the window opening.
TEST(ObjectCommandRun, OnAClosedDiagramTheWindowOpensUnlockedAndRepaintsOnce) {
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user(0);
  CAppDouble app;
  app.Open.clear();
  TUML::CAppCommandSetUMLObjPos command;
  Aim(command);
  command.m_sUMLObj = "A";
  EXPECT_TRUE(command.Execute());
  EXPECT_EQ(0, app.Locks[kDiagram]);
  EXPECT_EQ(0, app.Unbalanced);
  EXPECT_EQ(1, app.Repaints);
  // Failing to switch redraw off is only logged. The command carries on and succeeds without a
  // message box.
  EXPECT_TRUE(Shown(user).empty());
  EXPECT_EQ((Texts{"uAppCommand.cpp: CAppCommandSetUMLObjPos::Execute: UMLスクリーンの再描画OFFに失敗"}),
            LogEntries(log.Text()));
}

// Both rows must give the same log entry and the same message, whether the operation itself fails
// or the window step before it does.
TEST(ObjectCommandRun, AFailureSwitchesRedrawOnBeforeItIsLoggedAndShown) {
  const struct {
    const char* what;
    const char* failing;
    const char* object;
    Texts operations;
  } cases[] = {
      {"operation fails", "SetUMLObjectPosition", "A", {"SetUMLObjectPosition(P/CUmlClassDgm/D, A, -5, 7)"}},
      {"window not shown", "ShowChildWindow", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::LogToTempFile log;
    modeltest::CUserDouble user(0);
    CAppDouble app;
    app.Failing = {c.failing};
    // The hook runs before the double changes its lock count. A count of 1 during SetScreenRedraw
    // therefore marks the call that switches redraw back on.
    app.OnCall = [&](const std::string& name) {
      // Nothing is reported while the screen is still locked.
      if (name == "SetScreenRedraw" && app.Locks[kDiagram] == 1) {
        EXPECT_TRUE(Shown(user).empty());
      }
    };
    TUML::CAppCommandSetUMLObjPos command;
    Aim(command);
    command.m_sUMLObj = c.object;
    command.m_ptPos = TPoint(-5, 7);
    EXPECT_FALSE(command.Execute());
    // When the window cannot be shown, the operation is not reached and the list is empty.
    EXPECT_EQ(c.operations, app.Operations());
    EXPECT_EQ("SetScreenRedraw(P/CUmlClassDgm/D, on)", app.Calls.back());
    EXPECT_EQ(0, app.Locks[kDiagram]);
    EXPECT_EQ((Texts{"uAppCommand.cpp: CAppCommandSetUMLObjPos::Execute: PrjName=P, DgmType=CUmlClassDgm, DgmName=D, "
                     "UMLObj=" +
                     std::string(c.object) + ", (x,y)=(-5,7)"}),
              LogEntries(log.Text()));
    EXPECT_EQ((Texts{"UMLオブジェクトの位置の設定に失敗"}), Shown(user));
  }
}

// The lock must be released while the exception unwinds. The error goes to the caller as an
// exception, not to the user as a message box.
TEST(ObjectCommandRun, AThrowingOperationLeavesTheScreenUnlocked) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  app.OnCall = [](const std::string& name) {
    if (name == "SetUMLObjectPosition") throw std::runtime_error("落ちた");
  };
  TUML::CAppCommandSetUMLObjPos command;
  Aim(command);
  modeltest::ExpectThrow<std::runtime_error>([&] { command.Execute(); }, "落ちた");
  EXPECT_EQ(0, app.Locks[kDiagram]);
  EXPECT_EQ(1, app.Repaints);
  EXPECT_TRUE(Shown(user).empty());
}

TEST(IApplication, OneAtATime) {
  // The smallest concrete IApplication. It is no command target, so it registers in g_Application
  // only.
  struct CBatch : TUML::IApplication {
    bool IsDebug() const override { return false; }
    void BeginUpdate() override {}
    void EndUpdate() override {}
  };
  {
    CAppDouble app;
    EXPECT_EQ(&app, g_Application);
    EXPECT_EQ(&app, g_AppCommandTarget);
    // The refused second instance must leave the first one registered.
    modeltest::ExpectThrow<std::runtime_error>([] { CBatch second; }, "IApplicationのインスタンスが複数あります");
    EXPECT_EQ(&app, g_Application);
  }
  EXPECT_EQ(nullptr, g_Application);
  EXPECT_EQ(nullptr, g_AppCommandTarget);
  // Once the double is destroyed both globals are null, so another instance may register.
  CBatch next;
  EXPECT_EQ(&next, g_Application);
}
