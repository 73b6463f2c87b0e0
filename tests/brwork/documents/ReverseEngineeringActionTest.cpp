// Reverse engineering as the user runs it: the real main window with the
// program's own windows, a project whose class dictionary reads a small
// Shift-JIS C++ tree beside it, the dictionary window's tool-bar button, the
// modal log window (pictured, also into ZEL_SHOT_DIR) and Doxygen itself;
// the run's dictionaries are one step that Ctrl+Z and Ctrl+Y take back and
// bring again, and a refused run changes nothing.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FrameWorld.h"
#include "ReRunSupport.h"
#include "dialogs/DialogPictures.h"
#include "documents/ClassDictionaryWorld.h"
#include "forms/reverse/FrmReverseEngineering.h"
#include "forms/reverse/ReverseEngineeringRun.h"
#include "forms/reverse/ReverseEngineeringStep.h"
#include "main/ProgramWindows.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "tests/base/LogTestSupport.h"
#include "tests/support/LifetimeTable.h"
#include "tests/support/MouseInput.h"

namespace reverseaction {

using modeltest::Bytes;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

const char kProject[] = "在庫";

void ClickOn(Controls::TControl* control) {
  testsupport::Click(control->Widget(), control->Widget()->rect().center());
  QCoreApplication::processEvents();
}

std::string Xml(const TUML::CUmlObject* document) {
  if (!document) return "(none)";
  std::unique_ptr<TUML::CUmlObject> copy(document->Clone());
  zelstr::CZelStrW xml;
  AnsiString error;
  EXPECT_TRUE(copy->SaveToXML(xml, error)) << Bytes(error);
  return Bytes(zelstr::CZelStr(xml));
}

// The program's frame over a program folder with the Doxygen templates and
// the encoding filter beside it, as installed, and a project "在庫" whose
// class dictionary "Classes" reads the tree "src" beside it; with
// associations, the project holds the association dictionary "Relations".
class CReWorld : public frametest::CFrameWorldOf<brwork::CProgramWindows> {
 public:
  explicit CReWorld(bool withAssociations) {
    // The document windows find the frame's actions through it.
    frmMain = frame;
    const std::string program = folder.Path();
    fs::create_directories(program + "re");
    for (const char* name : {"Doxyfile", "Doxyfile_euc"})
      fs::copy_file(retest::BuiltProgramFolder() + "re/" + name, program + "re/" + name);
    fs::create_symlink(retest::BuiltProgramFolder() + "recoder", program + "recoder");
    SetDoxygen(zel::SearchExecutableOnPath("doxygen"));

    const std::string projectFolder = std::string(kProject) + "/";
    fs::create_directories(files.OsPath(projectFolder));
    fs::copy(ZEL_BRWORK_TEST_DATA "/re/store", files.OsPath(projectFolder + "src"), fs::copy_options::recursive);
    files.Write(projectFolder + "Classes.kcd",
                "<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n<UmlDictionary Name=\"Classes\" Ver=\"1.1\" "
                "Type=\"CUmlClassDictionary\"><DicInfo><InputList Path=\"src\"/></DicInfo><Language>C++</Language>"
                "<Note></Note></UmlDictionary>");
    std::string entries = prjtext::Entry("ClassDictionary", "Classes.kcd");
    if (withAssociations) {
      files.Write(projectFolder + "Relations.kad", prjtext::AssociationDictionaryFile("Relations"));
      entries += prjtext::Entry("AssociationDictionary", "Relations.kad");
    }
    files.Write(projectFolder + "P.kwp", prjtext::ProjectFile(kProject, entries));
    Open(files.Path(projectFolder + "P.kwp"));
  }

  void SetDoxygen(const AnsiString& path) {
    g_AppSetting->SetValueStr(path, "リバースエンジニアリング", "Doxygen実行ファイルパス", -1);
  }
  // Doxygen as a script of the test's own.
  void UseDoxygenScript(const std::string& script) {
    const std::string doxygen = m_Programs.Path() + "/doxygen";
    logtest::WriteFile(doxygen, script);
    fs::permissions(doxygen, fs::perms::owner_all);
    SetDoxygen(doxygen.c_str());
  }
  // A click on the dictionary window's tool-bar button of the action.
  bool PressReverseEngineering();
  TfrmChildClassDictionary* ShowClasses() {
    EXPECT_TRUE(app.ShowChildWindow(ClassesId()));
    QCoreApplication::processEvents();
    return dynamic_cast<TfrmChildClassDictionary*>(frame->ActiveMDIChild());
  }
  static TUML::CPrjDataID ClassesId() { return TUML::CPrjDataID(kProject, "Classes", "CUmlClassDictionary"); }
  static TUML::CPrjDataID AssociationsId(const AnsiString& name) {
    return TUML::CPrjDataID(kProject, name, "CUmlAssociationDictionary");
  }
  TUML::CUmlClassDictionary& Classes() { return *app.GetClassDictionaryByID(ClassesId()); }
  TUML::CUmlAssociationDictionary* Associations(const AnsiString& name) {
    return app.GetAssociationDictionary(AssociationsId(name));
  }
  // The texts of both documents as they would be saved.
  Lines Documents(const AnsiString& associations) {
    return {Xml(&Classes()), Xml(app.ProjectData(AssociationsId(associations)))};
  }

 private:
  testsupport::TempFolder m_Cache;
  testsupport::TempFolder m_Programs;
  retest::CEnvironmentValue m_CacheHome{"XDG_CACHE_HOME", m_Cache.Path()};
};

// The user before the log window: a close tried at once, while the run goes
// on, then the end awaited (two minutes at most), the window pictured and
// closed with its button. Message boxes are noted and answered with OK.
class CLogWindowUser {
 public:
  CLogWindowUser(TfrmMain* frame, const char* picture) : m_Frame(frame), m_Picture(picture) {}

  int Answer(Vcl::TModalRequest& request) {
    if (request.Kind == Vcl::TModalRequest::mkMessage) {
      Messages.push_back(Bytes(request.Text));
      return Controls::mrOk;
    }
    auto* window = dynamic_cast<TfrmReverseEngineering*>(request.Source);
    if (!window) {
      ADD_FAILURE() << "an unexpected form";
      return Controls::mrCancel;
    }
    ++Rounds;
    EXPECT_EQ(m_Frame, window->GetOwner());
    if (Rounds == 1 && window->IsRunning()) {
      ClosedWhileRunning = !window->GetBorderIcons().Contains(Forms::biSystemMenu) && !window->btnClose->GetEnabled();
      return Controls::mrCancel;
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (window->IsRunning() && std::chrono::steady_clock::now() < limit) {
      Application->ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(window->IsRunning()) << "the run did not end in two minutes";
    QCoreApplication::processEvents();
    State = window->Run().State();
    Log = Texts(window->memReverseEngineering);
    Errors = Texts(window->memDoxygenError);
    DoxygenMessages = Texts(window->memDoxygenMessage);
    window->pgcLog->SetActivePageIndex(PageShown);
    QCoreApplication::processEvents();
    StateLine = Bytes(window->lblState->GetCaption());
    EXPECT_TRUE(window->GetBorderIcons().Contains(Forms::biSystemMenu));
    dialogtest::KeepDialogPicture(window->Widget()->grab().toImage(), m_Picture);
    QTabBar* tabs = window->pgcLog->TabBar();
    testsupport::Click(tabs, tabs->tabRect(1).center());
    QCoreApplication::processEvents();
    dialogtest::KeepDialogPicture(window->Widget()->grab().toImage(), (std::string("doxygen-") + m_Picture).c_str());
    ClickOn(window->btnClose);
    return Controls::mrNone;
  }

  static Lines Texts(Stdctrls::TMemo* memo) {
    Lines lines;
    for (int i = 0; i < memo->GetLines()->GetCount(); ++i) lines.push_back(Bytes(memo->GetLines()->Get(i)));
    return lines;
  }
  // Our log's lines without the time of day.
  Lines Untimed() const {
    Lines lines;
    for (const std::string& line : Log) lines.push_back(line.substr(9));
    return lines;
  }

  // The page the picture shows.
  int PageShown = 0;
  int Rounds = 0;
  bool ClosedWhileRunning = false;
  TUML::CReverseEngineeringRun::TState State = TUML::CReverseEngineeringRun::rsReady;
  Lines Log;
  Lines DoxygenMessages;
  Lines Errors;
  std::string StateLine;
  Lines Messages;

 private:
  TfrmMain* m_Frame;
  const char* m_Picture;
  testsupport::TModalScript m_Script{[this](Vcl::TModalRequest& request) { return Answer(request); }};
};

bool CReWorld::PressReverseEngineering() {
  TfrmChildClassDictionary* window = ShowClasses();
  if (!window) return false;
  for (int i = 0; i < window->tlbMain->GetButtonCount(); ++i)
    if (window->tlbMain->GetButtons(i)->GetAction() == frame->FindAction("actReverseEngineering")) {
      ClickOn(window->tlbMain->GetButtons(i));
      return true;
    }
  return false;
}

struct RunCase {
  bool withAssociations;
  const char* associations;  // the dictionary the run fills
  const char* picture;
};

TEST(ReverseEngineeringAction, ToolBarButtonReadsTheSourcesIntoBothDictionariesAsOneUndoStep) {
  const RunCase cases[] = {{true, "Relations", "reverse-engineering-log.png"},
                           {false, "Association Dictionary", "reverse-engineering-log-new-associations.png"}};
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.associations);
    CReWorld w(c.withAssociations);
    ASSERT_EQ(c.associations, Bytes(c.withAssociations ? TUML::FirstAssociationDictionary(kProject)
                                                       : TUML::NewAssociationDictionaryName(kProject)));
    const Lines before = w.Documents(c.associations);
    {
      CLogWindowUser user(w.frame, c.picture);
      ASSERT_TRUE(w.PressReverseEngineering());
      EXPECT_EQ(2, user.Rounds);
      EXPECT_TRUE(user.ClosedWhileRunning) << "no close box and no Close button while the run goes on";
      EXPECT_EQ(TUML::CReverseEngineeringRun::rsApplied, user.State) << user.StateLine;
      EXPECT_EQ("作業フォルダの削除成功", user.Untimed().back());
      const Lines& doxygen = user.DoxygenMessages;
      const auto parsing = std::find_if(doxygen.begin(), doxygen.end(), [](const std::string& line) {
        return line.rfind("Parsing file ", 0) == 0;
      });
      ASSERT_NE(doxygen.end(), parsing);
      EXPECT_NE(std::string::npos, parsing->find(std::string("/") + kProject + "/src/"))
          << "Doxygen's UTF-8 paths as Shift-JIS: " << *parsing;
      EXPECT_EQ(Lines{}, user.Messages);
    }

    const TUML::CUmlClassDictionary& classes = w.Classes();
    for (const char* name : {"::Article", "::Book", "::Shelf", "::Warehouse"})
      EXPECT_TRUE(classes._items.IsExists(name)) << name;
    const auto* book = dynamic_cast<const TUML::CUmlClassModel*>(classes._items.Find("::Book"));
    const auto* warehouse = dynamic_cast<const TUML::CUmlClassModel*>(classes._items.Find("::Warehouse"));
    const auto* shelf = dynamic_cast<const TUML::CUmlClassModel*>(classes._items.Find("::Shelf"));
    ASSERT_TRUE(book && warehouse && shelf);
    ASSERT_EQ(2u, book->_methods.size());
    EXPECT_EQ("Pages", Bytes(book->_methods.at(1)._name));
    ASSERT_EQ(1u, book->_attributes.size());
    EXPECT_EQ("ページ数 ", Bytes(book->_attributes.at(0)._comment._comment));
    ASSERT_EQ(1u, warehouse->_attributes.size());
    EXPECT_EQ("Book", Bytes(warehouse->_attributes.at(0)._type)) << "a member of a class type";
    EXPECT_EQ("本の倉庫 ", Bytes(warehouse->Comment()._comment));
    ASSERT_EQ(2u, shelf->_templateArgs.size());
    EXPECT_EQ("8", Bytes(shelf->_templateArgs.at(1)._initValue));

    TUML::CUmlAssociationDictionary* associations = w.Associations(c.associations);
    ASSERT_NE(nullptr, associations);
    EXPECT_TRUE(associations->_items.IsExists("::Book.3.::Article"));
    const auto* shelved =
        dynamic_cast<const TUML::CUmlAssociation*>(associations->_items.Find("::Warehouse.3.::Shelf"));
    ASSERT_NE(nullptr, shelved);
    Lines values;
    for (const AnsiString& value : shelved->_templateArgs) values.push_back(Bytes(value));
    EXPECT_EQ((Lines{"Book", "16"}), values);

    const Lines after = w.Documents(c.associations);
    EXPECT_TRUE(w.History().CanUndo());
    TfrmChildClassDictionary* window = w.ShowClasses();
    EXPECT_NE(nullptr, window->FindClassNode("::Warehouse")) << "the window learnt of the run's classes";
    classdictest::KeyOnTree(*window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(before, w.Documents(c.associations)) << "Ctrl+Z gives both documents back";
    EXPECT_EQ(nullptr, window->FindClassNode("::Warehouse"));
    EXPECT_FALSE(w.History().CanUndo()) << "one step";
    window = w.ShowClasses();
    classdictest::KeyOnTree(*window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(after, w.Documents(c.associations)) << "Ctrl+Y brings the run's result again";
  }
}

// Without the test's hook the window runs the layer's own modal loop: the
// run's end arrives inside it, the window cannot be closed before, and its
// button closes it after. A watch on the event loop plays the user.
TEST(ReverseEngineeringAction, TheWindowsOwnModalLoopServesTheRunAndClosesAfterIt) {
  CReWorld w(true);
  bool closeTried = false;
  bool ended = false;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    TfrmReverseEngineering* window = nullptr;
    for (int i = 0; i < w.frame->GetComponentCount() && !window; ++i)
      window = dynamic_cast<TfrmReverseEngineering*>(w.frame->GetComponents(i));
    if (!window || !window->GetVisible()) return;
    if (window->IsRunning()) {
      if (!closeTried) {
        window->Close();
        closeTried = true;
      }
      if (std::chrono::steady_clock::now() < limit) return;
      ADD_FAILURE() << "the run did not end in two minutes";
      delete window;
      return;
    }
    ended = window->Run().State() == TUML::CReverseEngineeringRun::rsApplied;
    ClickOn(window->btnClose);
  });
  watch.start(10);
  ASSERT_TRUE(w.PressReverseEngineering());
  watch.stop();
  EXPECT_TRUE(closeTried);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(w.History().CanUndo());
  EXPECT_TRUE(w.Classes()._items.IsExists("::Warehouse"));
}

// Runs that change nothing and leave their log on screen: Doxygen named
// nowhere (not in the settings, not on PATH) refuses the run with the
// driver's lines and the window may be closed at once; a Doxygen that stops
// with an error and writes no XML fails the run.
TEST(ReverseEngineeringAction, ARefusedOrFailedRunLeavesItsLogAndChangesNothing) {
  const struct {
    const char* name;
    std::string script;  // the Doxygen the settings name; empty: none anywhere
    TUML::CReverseEngineeringRun::TState state;
    Lines logEnd;  // the last lines of our log
    Lines errors;
    int pageShown;
    const char* picture;
  } cases[] = {
      {"refused",
       "",
       TUML::CReverseEngineeringRun::rsRefused,
       {"Doxygenの設定が行われていません。", "メニューの[ツール]-[環境オプション]から行ってください。"},
       {},
       0,
       "reverse-engineering-refused.png"},
      {"failed",
       // A UTF-8 line, as Doxygen writes, and one that is no UTF-8.
       std::string(u8"#!/bin/sh\necho 'error: 設定が読めません' >&2\n") + "echo 'シフトJISのまま' >&2\nexit 1\n",
       TUML::CReverseEngineeringRun::rsFailed,
       {"ＸＭＬの解析中にエラーが発生しました", "作業フォルダの削除成功"},
       {"error: 設定が読めません", "シフトJISのまま"},
       2,
       "reverse-engineering-failed.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CReWorld w(true);
    testsupport::TempFolder emptyPath;
    std::optional<retest::CEnvironmentValue> path;
    if (!c.script.empty()) {
      w.UseDoxygenScript(c.script);
    } else {
      path.emplace("PATH", emptyPath.Path());
      w.SetDoxygen(zel::SearchExecutableOnPath("doxygen"));
    }
    const Lines before = w.Documents("Relations");
    CLogWindowUser user(w.frame, c.picture);
    user.PageShown = c.pageShown;
    ASSERT_TRUE(w.PressReverseEngineering());
    if (c.script.empty()) EXPECT_EQ(1, user.Rounds) << "closed at the first try";
    EXPECT_EQ(c.state, user.State);
    const Lines log = user.Untimed();
    ASSERT_GE(log.size(), c.logEnd.size());
    EXPECT_EQ(c.logEnd, Lines(log.end() - static_cast<std::ptrdiff_t>(c.logEnd.size()), log.end()));
    EXPECT_EQ(c.errors, user.Errors);
    EXPECT_EQ(before, w.Documents("Relations"));
    EXPECT_FALSE(w.History().CanUndo());
  }
}

// Only the class dictionary window runs it; the two engineering commands
// without an engine stay off whatever is active.
TEST(ReverseEngineeringAction, OtherWindowsGetAMessageAndTheOtherEngineeringCommandsStayOff) {
  CReWorld w(true);
  CLogWindowUser user(w.frame, "unused.png");
  EXPECT_TRUE(w.app.ShowChildWindow(CReWorld::AssociationsId("Relations")));
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.Execute("actReverseEngineering"));
  EXPECT_EQ(Lines{"クラス・ディクショナリのウィンドウを選んでください"}, user.Messages);
  EXPECT_EQ(0, user.Rounds);
  for (bool dictionaryActive : {false, true}) {
    if (dictionaryActive) w.ShowClasses();
    EXPECT_FALSE(w.Enabled("actForwardEngineering"));
    EXPECT_FALSE(w.Enabled("actGenerateClassDgm"));
    EXPECT_TRUE(w.Enabled("actReverseEngineering"));
  }
}

// How the log window ends: with its owner, also in the middle of its modal
// showing while Doxygen still works (the run is stopped and tells no end),
// and as an empty shell once Qt deleted its window. Run under the
// sanitizers, a fault here reads freed memory or races the run's worker.
using testsupport::Lifetime;
using testsupport::LifetimeCase;
using testsupport::LifetimeLog;

class CLoggedLogWindow : public TfrmReverseEngineering {
 public:
  CLoggedLogWindow(Classes::TComponent* owner, LifetimeLog& log)
      : TfrmReverseEngineering(owner, CReWorld::ClassesId()), m_Log(log) {}
  ~CLoggedLogWindow() override { m_Log.push_back("~form"); }

 private:
  LifetimeLog& m_Log;
};

LifetimeCase EndedByItsOwner(const char* name, bool whileRunning) {
  return {name,
          [whileRunning](LifetimeLog& log) {
            CReWorld w(true);
            // Works until it is stopped; exec, so that stopping the shell
            // stops the work.
            w.UseDoxygenScript("#!/bin/sh\nexec sleep 60\n");
            auto* owner = new Classes::TComponent(nullptr);
            auto* window = new CLoggedLogWindow(owner, log);
            if (!whileRunning) {
              delete owner;
              return;
            }
            testsupport::TModalScript user([&](Vcl::TModalRequest&) {
              if (window->IsRunning()) log.push_back("running");
              delete owner;
              return static_cast<int>(Controls::mrCancel);
            });
            const auto started = std::chrono::steady_clock::now();
            log.push_back(window->ShowModal() == Controls::mrCancel ? "cancelled" : "closed");
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << "Doxygen was not stopped";
          },
          whileRunning ? LifetimeLog{"running", "~form", "cancelled"} : LifetimeLog{"~form"}};
}

LifetimeCase EmptyShellAfterQt(const char* name) {
  return {name,
          [](LifetimeLog& log) {
            CReWorld w(true);
            auto* window = new CLoggedLogWindow(nullptr, log);
            window->AfterConstruction();
            delete window->Widget();
            log.push_back(window->Widget() || window->memReverseEngineering->Widget() ? "widgets left" : "no widgets");
            window->Free();
          },
          LifetimeLog{"no widgets", "~form"}};
}

const LifetimeCase kLogWindowCases[] = {
    EndedByItsOwner("LogWindowEndsWithItsOwner", false),
    EndedByItsOwner("LogWindowEndsWithItsOwnerWhileTheRunGoesOn", true),
    EmptyShellAfterQt("LogWindowIsAnEmptyShellOnceQtDeletedItsWindow"),
};

INSTANTIATE_TEST_SUITE_P(ReverseEngineeringLogWindow, Lifetime, testing::ValuesIn(kLogWindowCases),
                         testsupport::LifetimeCaseName);

}  // namespace reverseaction
