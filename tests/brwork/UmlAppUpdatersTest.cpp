/*
 * Checks how notifications travel from the updater collection to the registered updaters, how a
 * close query closes the document windows, and how an updater tells whether a document is the one
 * in the active window. Recording updaters turn the calls they receive into text lines, which the
 * tests compare with expected lists. An acting updater can also change the registrations or throw
 * in the middle of a delivery. Child forms enter themselves in the main window double and note
 * their end in a shared list, which makes the closing order visible. The main window and facade
 * doubles are never passed to the calls under test; they only have to exist beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MainWindowDouble.h"
#include "ModelTestSupport.h"
#include "RecordingUpdater.h"
#include "AppFolder.h"
#include "app/core/ScreenUpdaterCollectionEx.h"
#include "forms/TForm.h"

using apptest::CRecordingUpdater;
using modeltest::Bytes;

namespace {

using Lines = std::vector<std::string>;

// The constructor takes project, name and type, whereas the recorded lines show project, type and
// name: "P/CUmlClassDgm/D".
const TUML::CPrjDataID kClassDiagram("P", "D", "CUmlClassDgm");

// Records as the recording updater and then runs an action, which may
// change the registrations or throw.
class CActingUpdater : public CRecordingUpdater {
 public:
  void OnAddDgmData(const TUML::CPrjDataID& diagram, AnsiString objectID) override {
    // Recording comes before the action, so the line is there even when the action throws or
    // unregisters this updater.
    CRecordingUpdater::OnAddDgmData(diagram, objectID);
    // An updater without an action only records. Other notifications are not overridden here and
    // never run the action.
    if (Action) Action();
  }
  std::function<void()> Action;
};

// A document window as the main window lists it: it closes as its
// handlers decide and leaves the main window's list when it goes.
class CChildForm : public Forms::TForm {
 public:
  CChildForm(cmdtest::CMainWindowDouble& main, std::string name, Lines& gone)
      : TForm(nullptr), m_Main(main), m_Name(std::move(name)), m_Gone(gone) {
    // With caFree, closing deletes the form. The tests create forms with new and rely on this;
    // otherwise the destructor would not run and the list would get no entry.
    OnClose = [](System::TObject*, Forms::TCloseAction& action) { action = Forms::caFree; };
    m_Main.AddChild(this);
  }
  ~CChildForm() override {
    // The suffix appears only if the main window is enabled at this moment, so a wrong state shows
    // as a text mismatch in the closing order.
    m_Gone.push_back(m_Name + (m_Main.Enabled ? " (main window enabled)" : ""));
    // Leaving the list in the destructor covers both ways a form ends here: freed by closing, or
    // deleted by the test.
    m_Main.RemoveChild(this);
  }

 private:
  // The main window and the list are held by reference and used in the destructor, so both must
  // outlive the form.
  cmdtest::CMainWindowDouble& m_Main;
  std::string m_Name;
  Lines& m_Gone;
};

// The facade as IsTargetByMDIChild asks it: the active document window's
// document, when one is active.
class CActiveWindowFacade : public modeltest::CFacadeDouble {
 public:
  bool GetActiveMDIChildPrjDataID(TUML::CPrjDataID* id) override {
    // Without an active window the identity is left as the caller passed it.
    if (!HasActive) return false;
    *id = Active;
    return true;
  }
  bool HasActive = false;
  TUML::CPrjDataID Active;
};

}  // namespace

TEST(UmlAppUpdaters, DeliveryFollowsTheRegistrationsAsTheyStandWhenEachUpdaterIsCalled) {
  struct {
    const char* name;
    // Registers a, b, c (or what the case needs) and sets the actions.
    std::function<void(TUML::ScreenUpdaterCollection&, CActingUpdater&, CActingUpdater&, CActingUpdater&)> setUp;
    // Expected lines of the three updaters; throws tells whether the exception has to reach
    // whoever started the delivery.
    Lines a, b, c;
    bool throws;
  } const cases[] = {
      {"registered twice",
       [](auto& u, auto& a, auto&, auto&) {
         u.AddScreenUpdater(&a);
         u.AddScreenUpdater(&a);
       },
       {"OnAddDgmData P/CUmlClassDgm/D X", "OnAddDgmData P/CUmlClassDgm/D X"}, {}, {}, false},
      {"registered twice, removed once",
       [](auto& u, auto& a, auto&, auto&) {
         u.AddScreenUpdater(&a);
         u.AddScreenUpdater(&a);
         // One removal takes away one registration: two added, one removed, so one line remains.
         u.RemoveScreenUpdater(&a);
       },
       {"OnAddDgmData P/CUmlClassDgm/D X"}, {}, {}, false},
      {"removed during the delivery",
       [](auto& u, auto& a, auto& b, auto& c) {
         u.AddScreenUpdater(&a);
         u.AddScreenUpdater(&b);
         u.AddScreenUpdater(&c);
         // a runs first and removes b before its turn. b gets nothing, and c must not be skipped
         // although the list became shorter.
         a.Action = [&u, &b] { u.RemoveScreenUpdater(&b); };
       },
       {"OnAddDgmData P/CUmlClassDgm/D X"}, {}, {"OnAddDgmData P/CUmlClassDgm/D X"}, false},
      {"removes itself",
       [](auto& u, auto& a, auto& b, auto&) {
         u.AddScreenUpdater(&a);
         u.AddScreenUpdater(&b);
         // When a leaves, b moves from position 1 to 0. Simply stepping on to position 1 would
         // miss b, yet its line is expected.
         a.Action = [&u, &a] { u.RemoveScreenUpdater(&a); };
       },
       {"OnAddDgmData P/CUmlClassDgm/D X"}, {"OnAddDgmData P/CUmlClassDgm/D X"}, {}, false},
      {"added during the delivery",
       [](auto& u, auto& a, auto&, auto& c) {
         u.AddScreenUpdater(&a);
         // An updater added while a delivery is running does not take part in that delivery, so c
         // stays empty.
         a.Action = [&u, &c] { u.AddScreenUpdater(&c); };
       },
       {"OnAddDgmData P/CUmlClassDgm/D X"}, {}, {}, false},
      {"the second of three throws",
       [](auto& u, auto& a, auto& b, auto& c) {
         u.AddScreenUpdater(&a);
         u.AddScreenUpdater(&b);
         u.AddScreenUpdater(&c);
         // a keeps its line, b records and then throws, and c is not reached. The collection lets
         // the exception through.
         b.Action = [] { throw std::runtime_error("inconsistent"); };
       },
       {"OnAddDgmData P/CUmlClassDgm/D X"}, {"OnAddDgmData P/CUmlClassDgm/D X"}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TUML::ScreenUpdaterCollectionEx updaters;
    // The third updater is not called c because the loop variable already has that name; c.c holds
    // its expected lines.
    CActingUpdater a, b, third;
    c.setUp(updaters, a, b, third);
    bool threw = false;
    try {
      updaters.OnAddDgmData(kClassDiagram, "X");
    } catch (const std::runtime_error& e) {
      // Only the exception thrown by the action counts; a runtime_error with another text leaves
      // threw false and fails the case.
      threw = std::string(e.what()) == "inconsistent";
    }
    EXPECT_EQ(c.throws, threw);
    EXPECT_EQ(c.a, a.Lines);
    EXPECT_EQ(c.b, b.Lines);
    EXPECT_EQ(c.c, third.Lines);
  }
}

TEST(UmlAppUpdaters, TheRecordingUpdaterWritesEveryNotificationAsOneLine) {
  TUML::ScreenUpdaterCollectionEx updaters;
  CRecordingUpdater u;
  updaters.AddScreenUpdater(&u);
  updaters.BeginUpdate();
  updaters.OnAddProject(TUML::CPrjID("P"));
  updaters.OnDeleteProjectData(kClassDiagram);
  updaters.OnUpdateDicData(TUML::CPrjDataID("P", "Dic", "CUmlClassDictionary"), "pkg::A");
  // An empty object ID still gets its separator, hence the trailing space in the expected line.
  updaters.OnSelectedDgmData(kClassDiagram, "");
  updaters.EndUpdate();
  EXPECT_EQ((Lines{"BeginUpdate", "OnAddProject P", "OnDeleteProjectData P/CUmlClassDgm/D",
                   "OnUpdateDicData P/CUmlClassDictionary/Dic pkg::A", "OnSelectedDgmData P/CUmlClassDgm/D ",
                   "EndUpdate"}),
            u.Lines);
}

TEST(UmlAppUpdaters, CloseQueryClosesTheDocumentWindowsFromTheLastToTheFirst) {
  cmdtest::CMainWindowDouble main;
  Lines gone;
  // The pointers are not kept, because closing frees the forms.
  new CChildForm(main, "first", gone);
  new CChildForm(main, "second", gone);
  new CChildForm(main, "third", gone);
  TUML::ScreenUpdaterCollectionEx updaters;
  CRecordingUpdater u;
  updaters.AddScreenUpdater(&u);
  // Starts as false, so only the collection can turn it to true. The updater's line shows that it
  // still saw the incoming value.
  bool canClose = false;
  updaters.OnCloseQuery(&canClose);
  EXPECT_EQ(Lines{"OnCloseQuery false"}, u.Lines);
  // Each window goes while the main window is disabled.
  EXPECT_EQ((Lines{"third", "second", "first"}), gone);
  EXPECT_TRUE(main.Children.empty());
  EXPECT_TRUE(main.Enabled);
  EXPECT_TRUE(canClose);
}

TEST(UmlAppUpdaters, AWindowThatStaysOpenKeepsTheProgramOpen) {
  struct {
    const char* name;
    std::function<void(CChildForm&)> refuse;
  } const cases[] = {
      {"refuses to close", [](CChildForm& f) { f.OnCloseQuery = [](System::TObject*, bool& can) { can = false; }; }},
      {"throws while closing",
       [](CChildForm& f) {
         // This replaces the handler that asks for caFree, so the exception leaves the form alive
         // and listed.
         f.OnClose = [](System::TObject*, Forms::TCloseAction&) { throw std::runtime_error("保存失敗"); };
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cmdtest::CMainWindowDouble main;
    Lines gone;
    new CChildForm(main, "first", gone);
    CChildForm* pStaying = new CChildForm(main, "second", gone);
    new CChildForm(main, "third", gone);
    c.refuse(*pStaying);
    TUML::ScreenUpdaterCollectionEx updaters;
    // Starts as true here, so the collection has to withdraw the permission itself.
    bool canClose = true;
    updaters.OnCloseQuery(&canClose);
    // A window that stays does not end the round: after "second" refuses, "first" is still closed.
    EXPECT_EQ((Lines{"third", "first"}), gone);
    EXPECT_EQ(std::vector<Forms::TForm*>{pStaying}, main.Children);
    EXPECT_TRUE(main.Enabled);
    EXPECT_FALSE(canClose);
    // This form was never freed by closing. It has to go before main and gone leave scope, since
    // its destructor uses both.
    delete pStaying;
  }
}

TEST(UmlAppUpdaters, CloseQueryWithoutWindowsAllowsTheClose) {
  // The first query runs with no main window at all, the second with one that has no children.
  // Both must allow the close.
  TUML::ScreenUpdaterCollectionEx updaters;
  bool canClose = false;
  updaters.OnCloseQuery(&canClose);
  EXPECT_TRUE(canClose);
  cmdtest::CMainWindowDouble main;
  canClose = false;
  updaters.OnCloseQuery(&canClose);
  EXPECT_TRUE(canClose);
}

TEST(UmlAppUpdaters, IsTargetByMDIChildComparesWithTheActiveDocumentWindow) {
  CActiveWindowFacade facade;
  CRecordingUpdater u;
  EXPECT_FALSE(u.IsTargetByMDIChild(TUML::CPrjID("P")));
  EXPECT_FALSE(u.IsTargetByMDIChild(kClassDiagram));

  facade.HasActive = true;
  facade.Active = kClassDiagram;
  // Each row after the first differs from the active document in a single part: the case of the
  // project name, the document name, or the type.
  struct {
    TUML::CPrjDataID document;
    bool target;
  } const documents[] = {{kClassDiagram, true},
                         {TUML::CPrjDataID("p", "D", "CUmlClassDgm"), false},
                         {TUML::CPrjDataID("P", "E", "CUmlClassDgm"), false},
                         {TUML::CPrjDataID("P", "D", "CUmlUseCaseDgm"), false}};
  for (const auto& d : documents)
    EXPECT_EQ(d.target, u.IsTargetByMDIChild(d.document)) << Bytes(d.document.GetProjectName()) << "/"
                                                          << Bytes(d.document.GetDataName());
  // The project overload looks at the project name alone. It compares case and full length, so
  // neither "p" nor "PP" matches "P".
  EXPECT_TRUE(u.IsTargetByMDIChild(TUML::CPrjID("P")));
  EXPECT_FALSE(u.IsTargetByMDIChild(TUML::CPrjID("p")));
  EXPECT_FALSE(u.IsTargetByMDIChild(TUML::CPrjID("PP")));
}

TEST(UmlAppUpdaters, IsTargetByMDIChildWithoutAFacadeLogsAndThrows) {
  modeltest::LogToTempFile log;
  CRecordingUpdater u;
  // The first round calls the project overload, the second the document overload; both must throw.
  for (int i = 0; i < 2; ++i) {
    try {
      if (i == 0)
        u.IsTargetByMDIChild(TUML::CPrjID("P"));
      else
        u.IsTargetByMDIChild(kClassDiagram);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ("", e.what());
    }
  }
  const std::string text = log.Text();
  const std::string line = "IScreenUpdater::IsTargetByMDIChild: ui==NULL が成立 : \n";
  std::size_t first = text.find("uUpdaters(");
  ASSERT_NE(std::string::npos, first) << text;
  EXPECT_NE(std::string::npos, text.find(line, first));
  // The second search starts behind the end of the first message, so it succeeds only if the other
  // call logged an entry of its own.
  EXPECT_NE(std::string::npos, text.find("uUpdaters(", text.find(line) + line.size())) << text;
}

TEST(UmlAppUpdaters, TheApplicationObjectRegistersUpdatersWithItsCollection) {
  apptest::CAppFolder folder;
  TUML::CUmlApp app(folder.Path().c_str());
  CRecordingUpdater a, b;
  app.AddScreenUpdater(&a);
  // A null registration must not disturb delivery: a and b, registered around it, still get their
  // lines.
  app.AddScreenUpdater(nullptr);
  app.AddScreenUpdater(&b);
  app.GetUpdaters()->OnAddProjectData(kClassDiagram);
  app.RemoveScreenUpdater(&a);
  app.GetUpdaters()->OnDeleteProjectData(kClassDiagram);
  EXPECT_EQ((Lines{"OnAddProjectData P/CUmlClassDgm/D"}), a.Lines);
  EXPECT_EQ((Lines{"OnAddProjectData P/CUmlClassDgm/D", "OnDeleteProjectData P/CUmlClassDgm/D"}), b.Lines);
  // At shut-down the collection closes the windows and allows the close.
  bool canClose = false;
  // No main window exists in this test, so there is nothing to close and the answer is true.
  app.GetUpdaters()->OnCloseQuery(&canClose);
  EXPECT_TRUE(canClose);
  EXPECT_EQ("OnCloseQuery false", b.Lines.back());
}
