// Commands on whole documents, type lists, dictionary settings and models
// over the application double; the snapshot command over real documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "DiagramTestSupport.h"
#include "ProjectTestSupport.h"
#include "app/commands/AppCommandAddDgm.h"
#include "app/commands/AppCommandAttType.h"
#include "app/commands/AppCommandDicInfo.h"
#include "app/commands/AppCommandDocument.h"
#include "app/commands/AppCommandListAddUMLObj.h"
#include "app/commands/AppCommandModel.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlClassDgm.h"
#include "model/classes/UmlClassDictionary.h"

using namespace cmdtest;
using Texts = std::vector<std::string>;

namespace {

// The facade and the model access, recorded into the application double.
class CFacadeCalls : public modeltest::CFacadeDouble {
 public:
  explicit CFacadeCalls(CAppDouble& app) : m_App(app) {}
  // The call text is built before the output parameters are written, so it shows what the caller
  // passed in. A failing answer leaves type and name untouched.
  bool LoadProjectDataFromFile(AnsiString project, AnsiString file, AnsiString& type, AnsiString& name) override {
    const bool ok = m_App.Answer("LoadProjectDataFromFile", "LoadProjectDataFromFile(" + Bytes(project) + ", " +
                                                                Bytes(file) + ", " + Bytes(type) + ", " + Bytes(name) + ")");
    // The comma operator puts both assignments under the one condition.
    if (ok) type = "CUmlClassDgm", name = "読込 1";
    return ok;
  }
  bool SaveProjectDataToFile(AnsiString file, TUML::CPrjDataID id) override {
    return m_App.Answer("SaveProjectDataToFile", "SaveProjectDataToFile(" + Bytes(file) + ", " + Key(id) + ")");
  }
  bool SaveAsProjectDataToFile(TUML::CPrjDataID id) override {
    return m_App.Answer("SaveAsProjectDataToFile", "SaveAsProjectDataToFile(" + Key(id) + ")");
  }

 private:
  CAppDouble& m_App;
};

// Records each model change as text: the dictionary, the name the entry is addressed by and, for
// an update, the name of the model handed over. Replacing a::Old by a::New thus reads
// "UpdateClassModel(P/辞書, a::Old, a::New)".
class CModelCalls : public modeltest::CProjectDataDouble {
 public:
  explicit CModelCalls(CAppDouble& app) : m_App(app) {}
  bool UpdateClassModel(const TUML::CPrjDataNameID& id, AnsiString name, const TUML::CUmlClassModel& m) override {
    return m_App.Answer("UpdateClassModel", "UpdateClassModel(" + CAppDouble::NameKey(id) + ", " + Bytes(name) +
                                                ", " + Bytes(m.GetName()) + ")");
  }
  bool DeleteClassModel(const TUML::CPrjDataNameID& id, AnsiString name) override {
    return m_App.Answer("DeleteClassModel", "DeleteClassModel(" + CAppDouble::NameKey(id) + ", " + Bytes(name) + ")");
  }
  bool UpdateAssociationModel(const TUML::CPrjDataNameID& id, AnsiString name,
                              const TUML::CUmlAssociation& a) override {
    // An association without a name leaves the last field empty, so the expected texts end in ",
    // )".
    return m_App.Answer("UpdateAssociationModel", "UpdateAssociationModel(" + CAppDouble::NameKey(id) + ", " +
                                                      Bytes(name) + ", " + Bytes(a.GetName()) + ")");
  }
  bool DeleteAssociationModel(const TUML::CPrjDataNameID& id, AnsiString name) override {
    return m_App.Answer("DeleteAssociationModel",
                        "DeleteAssociationModel(" + CAppDouble::NameKey(id) + ", " + Bytes(name) + ")");
  }

 private:
  CAppDouble& m_App;
};

// The application object with its facade and model access.
struct CApp {
  // Must stay the first member: the two below bind a reference to it, and members are built in the
  // order they are declared.
  CAppDouble app;
  CFacadeCalls facade{app};
  CModelCalls model{app};
};

// The arguments are project, name and type, while the recorded keys put the type in the middle:
// "P/CUmlAttTypeList/型". Calls that take a name id leave the type out and show "P/型".
const TUML::CPrjDataID kTypes("P", "型", "CUmlAttTypeList");
const TUML::CPrjDataID kClasses("P", "辞書", "CUmlClassDictionary");
const TUML::CPrjDataID kRelations("P", "関連", "CUmlAssociationDictionary");

// Makes a command, aims it at the document and then lets the case fill in its own fields. Filling
// comes last, so a case could still override what Aim set.
template <class Command>
std::unique_ptr<TUML::CAppCommand> On(const TUML::CPrjDataID& id, std::function<void(Command&)> fill) {
  auto command = std::make_unique<Command>();
  Aim(*command, id);
  fill(*command);
  return command;
}

// One command that runs the position step first: its call, and the message
// its failing call shows.
struct SteppedCase {
  const char* what;
  // A factory, not a finished command: the braced list in SteppedCases copies its elements, which
  // a unique_ptr member would not allow.
  std::function<std::unique_ptr<TUML::CAppCommand>()> make;
  // The bare name of the call, put into Failing to make it fail; the call field below holds the
  // full text with its arguments.
  const char* operation;
  const char* key;  // the document the position step marks
  const char* call;
  const char* message;
};

// Each row differs in the document it aims at and the fields it fills. The same sequence of checks
// runs over all of them, so a further command of this kind needs a row here and no test code.
std::vector<SteppedCase> SteppedCases() {
  using namespace TUML;
  return {
      {"rename", [] { return On<CAppCommandSetDiagramName>(Diagram(), [](auto& c) { c.m_sNewDgmName = "E"; }); },
       "ChangeProjectDataName", kDiagram, "ChangeProjectDataName(P/CUmlClassDgm/D, E)",
       "ダイアグラム名の変更に失敗した"},
      {"package",
       [] { return On<CAppCommandSetDiagramPackageName>(Diagram(), [](auto& c) { c.m_sPackageName = "a::b"; }); },
       "SetDiagramPackageName", kDiagram, "SetDiagramPackageName(P/CUmlClassDgm/D, a::b)",
       "パッケージ名の変更に失敗した"},
      {"dpi", [] { return On<CAppCommandSetDiagramDPI>(Diagram(), [](auto& c) { c.m_iDPI = 96; }); }, "SetDiagramDPI",
       kDiagram, "SetDiagramDPI(P/CUmlClassDgm/D, 96)", "DPIの変更に失敗した"},
      {"size",
       [] { return On<CAppCommandSetDiagramSize>(Diagram(), [](auto& c) { c.m_iWidth = 800, c.m_iHeight = 600; }); },
       "SetDiagramSize", kDiagram, "SetDiagramSize(P/CUmlClassDgm/D, 800, 600)",
       "ダイアグラムのサイズの変更に失敗しました"},
      {"picture path",
       [] { return On<CAppCommandSetDiagramBmpFilePath>(Diagram(), [](auto& c) { c.m_sBmpFilePath = "/d/図.bmp"; }); },
       "SetDiagramBmpFilePath", kDiagram, "SetDiagramBmpFilePath(P/CUmlClassDgm/D, /d/図.bmp)",
       "ダイアグラムの画像ファイルパスの記録に失敗しました"},
      {"add type",
       [] {
         return On<CAppCommandAddAttType>(kTypes, [](auto& c) { c.m_AttType = AttType("int", "int32_t", "整数"); });
       },
       "AddAttType", "P/CUmlAttTypeList/型", "AddAttType(P/型, int, int32_t, 整数)", "属性タイプの追加に失敗しました"},
      {"language", [] { return On<CAppCommandSetDicLanguage>(kClasses, [](auto& c) { c.m_sLanguage = "C++"; }); },
       "SetDicLanguage", "P/CUmlClassDictionary/辞書", "SetDicLanguage(P/CUmlClassDictionary/辞書, C++)",
       "ディクショナリの言語の変更に失敗しました"},
      {"note", [] { return On<CAppCommandSetDicNote>(kClasses, [](auto& c) { c.m_sNote = "備考"; }); }, "SetDicNote",
       "P/CUmlClassDictionary/辞書", "SetDicNote(P/CUmlClassDictionary/辞書, 備考)",
       "ディクショナリの備考の変更に失敗しました"},
      {"inputs",
       [] { return On<CAppCommandSetDicInputList>(kClasses, [](auto& c) {
              c.m_InputList = {"a.h", "b.h"};
            }); },
       "UpdateClassDictionaryInputList", "P/CUmlClassDictionary/辞書",
       "UpdateClassDictionaryInputList(P/辞書, [a.h b.h])", "ディクショナリの入力ファイルの変更に失敗しました"},
      {"no inputs", [] { return On<CAppCommandSetDicInputList>(kClasses, [](auto&) {}); },
       "UpdateClassDictionaryInputList", "P/CUmlClassDictionary/辞書", "UpdateClassDictionaryInputList(P/辞書, [])",
       "ディクショナリの入力ファイルの変更に失敗しました"},
      {"includes",
       [] { return On<CAppCommandSetDicIncludeList>(kClasses, [](auto& c) { c.m_IncludeList = {"/inc"}; }); },
       "SetDicIncludeList", "P/CUmlClassDictionary/辞書", "SetDicIncludeList(P/辞書, [/inc])",
       "ディクショナリのインクルードパスの変更に失敗しました"},
      {"add class",
       [] {
         return On<CAppCommandAddClassModel>(kClasses, [](auto& c) {
           // The old name addresses the entry and the new one travels inside the model, so the
           // expected call shows both.
           c.m_sUMLObj = "a::Old";
           c.m_ClassModel.SetName("a::New");
         });
       },
       "UpdateClassModel", "P/CUmlClassDictionary/辞書", "UpdateClassModel(P/辞書, a::Old, a::New)",
       "クラス・モデルの追加／更新に失敗"},
      {"delete class", [] { return On<CAppCommandDeleteClassModel>(kClasses, [](auto& c) { c.m_sUMLObj = "a::C"; }); },
       "DeleteClassModel", "P/CUmlClassDictionary/辞書", "DeleteClassModel(P/辞書, a::C)",
       "クラス・モデルの削除に失敗"},
      {"add association",
       [] { return On<CAppCommandAddAssociationModel>(kRelations, [](auto& c) { c.m_sUMLObj = "A.0.B"; }); },
       "UpdateAssociationModel", "P/CUmlAssociationDictionary/関連", "UpdateAssociationModel(P/関連, A.0.B, )",
       "関連・モデルの追加／更新に失敗"},
      {"delete association",
       [] { return On<CAppCommandDeleteAssociationModel>(kRelations, [](auto& c) { c.m_sUMLObj = "A.0.B"; }); },
       "DeleteAssociationModel", "P/CUmlAssociationDictionary/関連", "DeleteAssociationModel(P/関連, A.0.B)",
       "関連・モデルの削除に失敗"},
  };
}

}  // namespace

TEST(DocumentCommands, StepFirstThenTheOperationWithItsOwnMessage) {
  for (const SteppedCase& c : SteppedCases()) {
    SCOPED_TRACE(c.what);
    modeltest::CUserDouble user(0);
    CApp a;
    // The document's window counts as open, so the position step goes on to show it; that is where
    // the expected ShowChildWindow call comes from.
    a.app.Open.insert(c.key);
    const auto command = c.make();
    // The clone runs first, not the command itself. A field that Clone failed to copy would show
    // up as a wrong argument in the recorded call.
    std::unique_ptr<TUML::CAppCommand> clone(command->Clone());
    EXPECT_TRUE(clone->Execute());
    // Compares the complete list, so the order counts: the window is looked up and shown, the
    // document is marked as modified, and then the operation follows.
    EXPECT_EQ((Texts{"IsChildWindowOpen(" + std::string(c.key) + ")", "ShowChildWindow(" + std::string(c.key) + ")",
                     "SetProjectDataModified(" + std::string(c.key) + ", true)", c.call}),
              a.app.Calls);
    // Now the original runs with its operation failing. The message must be the command's own and
    // the only one shown.
    a.app.Failing = {c.operation};
    EXPECT_FALSE(command->Execute());
    EXPECT_EQ((Texts{c.message}), Shown(user));
    // A document the position step does not find: nothing called, nothing shown.
    a.app.Calls.clear();
    // Failing is still set, but the position step gives up before the operation is reached. That
    // is why the count of requests stays at the one from the run before.
    a.app.Missing = {c.key};
    EXPECT_FALSE(command->Execute());
    EXPECT_TRUE(a.app.Operations().empty());
    EXPECT_EQ(1u, user.Requests.size());
  }
}

// These commands add, delete or close the document itself. Each one runs twice on the same command
// object, first with success and then with its operation failing.
TEST(DocumentCommands, WithoutAStepTheyCallAtOnce) {
  using namespace TUML;
  const struct {
    const char* what;
    std::function<std::unique_ptr<CAppCommand>()> make;
    const char* operation;
    const char* call;
    const char* message;
  } cases[] = {
      {"add new", [] { return On<CAppCommandAddNewDgm>(Diagram(), [](auto& c) { c.m_bShowWindow = false; }); },
       "AddProjectData", "AddProjectData(P/CUmlClassDgm/D -> D, false)", "ダイアグラムの追加に失敗"},
      {"delete", [] { return On<CAppCommandDeleteDgm>(Diagram(), [](auto&) {}); }, "DeleteProjectData",
       "DeleteProjectData(P/CUmlClassDgm/D)", "ダイアグラムの削除に失敗"},
      {"close", [] { return On<CAppCommandCloseDgm>(Diagram(), [](auto&) {}); }, "CloseDgmWindow",
       "CloseDgmWindow(P/CUmlClassDgm/D)", "ダイアグラムの閉じることに失敗"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::CUserDouble user(0);
    CAppDouble app;
    const auto command = c.make();
    EXPECT_TRUE(command->Execute());
    // Undoes what the first run left in the double. With D still registered, the second add would
    // be recorded as "D -> D 1", as the next test shows, and the two calls would no longer be
    // equal.
    app.Documents.clear();
    app.Open.clear();
    app.Failing = {c.operation};
    EXPECT_FALSE(command->Execute());
    // The same text twice, once from the successful run and once from the failing one: a failing
    // operation is still recorded.
    EXPECT_EQ((Texts{c.call, c.call}), app.Operations());
    EXPECT_EQ((Texts{c.message}), Shown(user));
  }
}

TEST(CAppCommandAddNewDgm, TellsTheNameTheDocumentWasAddedUnder) {
  CAppDouble app;
  // The name is already taken, so the double has to answer with another one.
  app.Documents = {"P/CUmlClassDgm/D"};
  TUML::CAppCommandAddNewDgm command;
  Aim(command);
  // The blanks reach the application unchanged, as the recorded call shows. The name that comes
  // back is \"D 1\", so a caller must go on with m_sAddedDgmName and not with the name it asked
  // for.
  command.m_sDgmName = " D ";
  EXPECT_TRUE(command.Execute());
  EXPECT_EQ("D 1", Bytes(command.m_sAddedDgmName));
  EXPECT_EQ((Texts{"AddProjectData(P/CUmlClassDgm/ D  -> D 1, true)"}), app.Calls);
}

// Opening takes two steps, loading the file and showing its window, and either can fail. A failed
// load shows a message and logs nothing; a refused window is logged and shows nothing.
TEST(CAppCommandOpenDgm, ShowsTheWindowOfWhatWasAdded) {
  const struct {
    const char* what;
    const char* failing;
    bool result;
    const char* opened;  // the output name afterwards
    Texts shown;
    Texts entries;
  } cases[] = {
      {"opened", "", true, "読込 1", {}, {}},
      {"unreadable", "LoadProjectDataFromFile", false, "", {"ダイアログを開くのに失敗"}, {}},
      {"window refused",
       "ShowChildWindow",
       false,
       "読込 1",
       {},
       {"uAppCommand.cpp: CAppCommandOpenDgm::Execute: PrjName=P, DgmName=読込 1, DgmType=CUmlClassDgm"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::LogToTempFile log;
    modeltest::CUserDouble user(0);
    CApp a;
    // For the successful case this is an empty name, which matches none of the calls.
    a.app.Failing = {c.failing};
    TUML::CAppCommandOpenDgm open;
    open.m_sPrjName = "P";
    open.m_sDgmName = "読込";
    // The flag does not spare the command its window: in the third case a failing ShowChildWindow
    // still makes Execute return false.
    open.m_bShowWindow = false;
    open.m_sFileName = "/d/読込.KWD";
    EXPECT_EQ(c.result, open.Execute());
    // The type is empty and the name is the requested one, since the call is recorded before the
    // load fills in its answers.
    EXPECT_EQ("LoadProjectDataFromFile(P, /d/読込.KWD, , 読込)", a.app.Calls.front());
    // With the window refused the outputs are still set, because the load before it succeeded.
    // They stay empty when the load itself fails.
    EXPECT_EQ(c.opened, Bytes(open.m_sOpenedDgmName));
    EXPECT_EQ(*c.opened ? "CUmlClassDgm" : "", Bytes(open.m_sOpenedDgmType));
    EXPECT_EQ(c.shown, Shown(user));
    EXPECT_EQ(c.entries, LogEntries(log.Text()));
  }
}

TEST(DiagramSaves, CheckTheDocumentThenSaveToTheFileOrAskForOne) {
  // The calls column holds the complete sequence. With no file name the existence check appears
  // twice: the save makes it once, and the save-as it turns into makes it again.
  const struct {
    const char* what;
    bool saveAs;
    const char* file;
    const char* failing;
    bool result;
    Texts calls;
    Texts shown;
  } cases[] = {
      {"to its file", false, "/d/D.KWD", "", true,
       {"ExistsProjectData(P/CUmlClassDgm/D)", "SaveProjectDataToFile(/d/D.KWD, P/CUmlClassDgm/D)"}, {}},
      {"no file is a save-as", false, "", "", true,
       {"ExistsProjectData(P/CUmlClassDgm/D)", "ExistsProjectData(P/CUmlClassDgm/D)",
        "SaveAsProjectDataToFile(P/CUmlClassDgm/D)"},
       {}},
      {"save as", true, "", "", true,
       {"ExistsProjectData(P/CUmlClassDgm/D)", "SaveAsProjectDataToFile(P/CUmlClassDgm/D)"}, {}},
      {"failed save", false, "/d/D.KWD", "SaveProjectDataToFile", false,
       {"ExistsProjectData(P/CUmlClassDgm/D)", "SaveProjectDataToFile(/d/D.KWD, P/CUmlClassDgm/D)"},
       {"保存処理に失敗しました"}},
      {"failed save as", true, "", "SaveAsProjectDataToFile", false,
       {"ExistsProjectData(P/CUmlClassDgm/D)", "SaveAsProjectDataToFile(P/CUmlClassDgm/D)"},
       {"保存処理に失敗しました"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::CUserDouble user(0);
    CApp a;
    a.app.Failing = {c.failing};
    TUML::CAppCommandSaveDiagram save;
    Aim(save);
    save.m_sFileName = c.file;
    TUML::CAppCommandSaveAsDiagram saveAs;
    Aim(saveAs);
    // Both commands are built in each case, but the conditional runs just the one the case names.
    EXPECT_EQ(c.result, c.saveAs ? saveAs.Execute() : save.Execute());
    EXPECT_EQ(c.calls, a.app.Calls);
    EXPECT_EQ(c.shown, Shown(user));
  }
}

TEST(DiagramSaves, AMissingDocumentIsLoggedNotShown) {
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user(0);
  CApp a;
  // Both commands ask for the document first and stop there. Two calls in all therefore mean one
  // check each and no attempt to save.
  a.app.Failing = {"ExistsProjectData"};
  TUML::CAppCommandSaveDiagram save;
  Aim(save);
  save.m_sFileName = "/d/D.KWD";
  TUML::CAppCommandSaveAsDiagram saveAs;
  Aim(saveAs);
  EXPECT_FALSE(save.Execute());
  EXPECT_FALSE(saveAs.Execute());
  EXPECT_EQ(2u, a.app.Calls.size());
  EXPECT_TRUE(user.Requests.empty());
  EXPECT_EQ((Texts{"uAppCommand.cpp: CAppCommandSaveDiagram::Execute: "
                   "ダイアグラムが存在しない(PrjName=P, DgmType=CUmlClassDgm, DgmName=D)",
                   "uAppCommand.cpp: CAppCommandSaveAsDiagram::Execute: "
                   "ダイアグラムが存在しない(PrjName=P, DgmType=CUmlClassDgm, DgmName=D)"}),
            LogEntries(log.Text()));
}

// A composite of four commands: rename, size, package and DPI. The rename goes first, so the other
// three must be addressed to E, the name the document has by then.
TEST(CAppCommandSetDiagramInfo, RenamesFirstAndAddressesTheRestByTheNewName) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  // The window is registered under the new name, since the three later children look for E.
  app.Open.insert("P/CUmlClassDgm/E");
  const TUML::CAppCommandSetDiagramInfo info(Diagram(), "E", 800, 600, "pkg", 96);
  ASSERT_EQ(4, info.CollectionCount());
  std::unique_ptr<TUML::CAppCommand> copy(info.Clone());
  EXPECT_TRUE(copy->Execute());
  EXPECT_EQ((Texts{"ChangeProjectDataName(P/CUmlClassDgm/D, E)", "SetDiagramSize(P/CUmlClassDgm/E, 800, 600)",
                   "SetDiagramPackageName(P/CUmlClassDgm/E, pkg)", "SetDiagramDPI(P/CUmlClassDgm/E, 96)"}),
            app.Operations());
  // Its own target is empty: no step of its own before the batch.
  EXPECT_EQ("BeginUpdate()", app.Calls.front());
  // The counter is back at zero, so the BeginUpdate was matched by an EndUpdate.
  EXPECT_EQ(0, app.Updates);
  app.Calls.clear();
  // After a failed rename there is no document called E, so the other three children must not run.
  // One operation and one message remain.
  app.Failing = {"ChangeProjectDataName"};
  EXPECT_FALSE(copy->Execute());
  EXPECT_EQ((Texts{"ChangeProjectDataName(P/CUmlClassDgm/D, E)"}), app.Operations());
  EXPECT_EQ((Texts{"ダイアグラム名の変更に失敗した"}), Shown(user));
}

TEST(CAppCommandSetDgmFileName, SetsTheFileOrLogsAndShows) {
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandSetDgmFileName command;
  Aim(command, kClasses);
  // With the flag off, the exact comparison below leaves room for no window call, just the two
  // attempts to set the file name.
  command.m_bShowWindow = false;
  command.m_sFileName = "/d/辞書.KCD";
  EXPECT_TRUE(command.Execute());
  app.Failing = {"SetProjectDataFileName"};
  EXPECT_FALSE(command.Execute());
  EXPECT_EQ((Texts{"SetProjectDataFileName(P/CUmlClassDictionary/辞書, /d/辞書.KCD)",
                   "SetProjectDataFileName(P/CUmlClassDictionary/辞書, /d/辞書.KCD)"}),
            app.Calls);
  // One entry and one message for two runs: both come from the failing run, and the successful one
  // leaves no trace.
  EXPECT_EQ((Texts{"uAppCommand.cpp: CAppCommandSetDgmFileName::Execute: PrjName=P, DgmName=辞書, "
                   "DgmType=CUmlClassDictionary, FileName=/d/辞書.KCD"}),
            LogEntries(log.Text()));
  EXPECT_EQ((Texts{"プロジェクトデータに対してフィル名の設定に失敗しました"}), Shown(user));
}

TEST(CAppCommandDeleteAttType, DeletesInOrderAndStopsAtTheFirstFailure) {
  const struct {
    const char* what;
    std::deque<AnsiString> names;
    // Names of types, not of calls: the double refuses the deletion of these and accepts the
    // others.
    std::set<std::string> failing;
    bool result;
    // A refused deletion counts too. With int, 壊 and char, where 壊 is refused, two calls are made
    // and char is not tried. An empty list makes no call and still succeeds.
    std::size_t calls;
    Texts shown;
  } cases[] = {
      {"all", {"int", "不明", "char"}, {}, true, 3, {}},
      {"none", {}, {}, true, 0, {}},
      {"second fails", {"int", "壊", "char"}, {"壊"}, false, 2, {"壊の削除に失敗しました"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::CUserDouble user(0);
    CAppDouble app;
    app.FailingNames = c.failing;
    TUML::CAppCommandDeleteAttType command;
    Aim(command, kTypes);
    command.m_UMLObjList = c.names;
    EXPECT_EQ(c.result, command.Execute());
    const Texts ops = app.Operations();
    EXPECT_EQ(c.calls, ops.size());
    // The empty list leaves no operation, and front() on an empty vector is undefined.
    if (!ops.empty()) {
      EXPECT_EQ("DeleteAttType(P/型, int)", ops.front());
    }
    EXPECT_EQ(c.shown, Shown(user));
  }
}

// The appenders take a project and a name without a type; the composite supplies the type itself,
// as the recorded keys with CUmlClassDictionary show.
TEST(TypeAndDictionaryComposites, AppendAddressedChildrenAndStopAtAFailure) {
  modeltest::CUserDouble user(0);
  CApp a;
  TUML::CAppCommandListAttType types;
  // No comment is given here, so the recorded call ends in an empty field.
  types.AppendAddAttType(TUML::CPrjDataNameID("P", "型"), AttType("long", "int64_t"));
  types.AppendDeleteAttType(TUML::CPrjDataNameID("P", "型"), "short");
  EXPECT_TRUE(types.Execute());
  EXPECT_EQ((Texts{"AddAttType(P/型, long, int64_t, )", "DeleteAttType(P/型, short)"}), a.app.Operations());

  a.app.Calls.clear();
  TUML::CAppCommandListClassDicInfo info;
  // The rename is addressed to the old name and the children after it to the new one. The
  // composite does not work this out, so the caller has to append them in this order with the
  // right names.
  const TUML::CPrjDataNameID oldName("P", "旧"), newName("P", "新");
  info.AppendSetDiagramName(oldName, "新");
  info.AppendSetDicLanguage(newName, "C++");
  info.AppendSetDicNote(newName, "備考");
  info.AppendSetDicInputList(newName, {"a.h"});
  info.AppendSetDicIncludeList(newName, {"/inc"});
  // Running the clone shows that the children are carried over with their order and their
  // arguments.
  std::unique_ptr<TUML::CAppCommand> copy(info.Clone());
  EXPECT_TRUE(copy->Execute());
  EXPECT_EQ((Texts{"ChangeProjectDataName(P/CUmlClassDictionary/旧, 新)", "SetDicLanguage(P/CUmlClassDictionary/新, C++)",
                   "SetDicNote(P/CUmlClassDictionary/新, 備考)", "UpdateClassDictionaryInputList(P/新, [a.h])",
                   "SetDicIncludeList(P/新, [/inc])"}),
            a.app.Operations());
  a.app.Calls.clear();
  // A failing first child ends the run, so one operation is recorded out of five.
  a.app.Failing = {"ChangeProjectDataName"};
  EXPECT_FALSE(copy->Execute());
  EXPECT_EQ(1u, a.app.Operations().size());
  EXPECT_EQ((Texts{"ダイアグラム名の変更に失敗した"}), Shown(user));
}

// A type is added when the new list and the new type are both named, and deleted when the old list
// and the old type are. The two pairs are judged apart: a missing new list drops the addition and
// keeps the deletion. The object's own update runs in all four cases.
TEST(CAppCommandListAddUMLObj, TypeChildrenOnlyForBothNames) {
  const TZelPropertyDataList data = dgmtest::Data("A").GetPropertyDataList();
  const struct {
    const char* what;
    const char* newList;
    const char* newType;
    const char* oldList;
    const char* oldType;
    Texts operations;
  } cases[] = {
      {"both pairs", "型", "long", "型2", "short",
       {"UpdateUmlData(P/CUmlClassDgm/D, A, data A, 4, true)", "AddAttType(P/型, long, , )",
        "DeleteAttType(P/型2, short)"}},
      {"new list missing", "", "long", "型2", "short",
       {"UpdateUmlData(P/CUmlClassDgm/D, A, data A, 4, true)", "DeleteAttType(P/型2, short)"}},
      {"old type missing", "型", "long", "型2", "",
       {"UpdateUmlData(P/CUmlClassDgm/D, A, data A, 4, true)", "AddAttType(P/型, long, , )"}},
      {"neither", "", "", "", "", {"UpdateUmlData(P/CUmlClassDgm/D, A, data A, 4, true)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CAppDouble app;
    TUML::CAppCommandListUpdateByPE pe;
    pe.AppendListAddUMLObj(Diagram(), "A", &data, 4, c.newList, c.newType, c.oldList, c.oldType);
    std::unique_ptr<TUML::CAppCommand> copy(pe.Clone());
    EXPECT_TRUE(copy->Execute());
    EXPECT_EQ(c.operations, app.Operations());
    // The type lists' windows stay where they are; the redraw bracket closes.
    for (const std::string& call : app.Calls) EXPECT_EQ(std::string::npos, call.find("ShowChildWindow(P/CUmlAttTypeList"));
    // The lock count of the diagram is back at zero, so redrawing is not left switched off after
    // the run.
    EXPECT_EQ(0, app.Locks[kDiagram]);
  }
}

// Clone gives its copy the dictionary type of the command's class and does not take over the
// field. A foreign type and an empty one are both replaced.
TEST(ModelCommands, TheDictionaryTypeIsTheClasssWhateverTheSourceHeld) {
  TUML::CAppCommandAddClassModel add;
  add.m_sDgmType = "CUmlAttTypeList";
  std::unique_ptr<TUML::CAppCommandAddClassModel> clone(add.Clone());
  EXPECT_EQ("CUmlClassDictionary", Bytes(clone->m_sDgmType));
  TUML::CAppCommandDeleteAssociationModel remove;
  remove.m_sDgmType = "";
  std::unique_ptr<TUML::CAppCommandDeleteAssociationModel> copy(remove.Clone());
  EXPECT_EQ("CUmlAssociationDictionary", Bytes(copy->m_sDgmType));
}

TEST(ModelComposites, ChildrenRunInOrderAndTheFirstFailureStopsThem) {
  modeltest::CUserDouble user(0);
  CApp a;
  TUML::CUmlClassModel model;
  model.SetName("a::B");
  TUML::CAppCommandListEditClassModel classes;
  // The last argument is the name the entry is addressed by; the model brings its own. The first
  // child thus turns a::A into a::B.
  classes.AppendAddClassModel(TUML::CPrjDataNameID("P", "辞書"), model, "a::A");
  classes.AppendDeleteClassModel(TUML::CPrjDataNameID("P", "辞書"), "a::C");
  // This child is there to be skipped: the deletion before it fails, so no second update may
  // appear in the operations.
  classes.AppendAddClassModel(TUML::CPrjDataNameID("P", "辞書"), model, "a::B");
  a.app.Failing = {"DeleteClassModel"};
  EXPECT_FALSE(classes.Execute());
  EXPECT_EQ((Texts{"UpdateClassModel(P/辞書, a::A, a::B)", "DeleteClassModel(P/辞書, a::C)"}), a.app.Operations());
  EXPECT_EQ((Texts{"クラス・モデルの削除に失敗"}), Shown(user));

  a.app.Failing.clear();
  a.app.Calls.clear();
  TUML::CUmlAssociation association;
  TUML::CAppCommandListEditAssociationModel associations;
  // The closing false keeps the dictionary's window from being shown, yet the dictionary is still
  // marked as modified before each change.
  associations.AppendAddAssociationModel("P", "関連", "A.0.B", association, false);
  associations.AppendDeleteAssociationModel("P", "関連", "C.0.D", false);
  EXPECT_TRUE(associations.Execute());
  // The diagram's dictionary actions leave the dictionary's window alone.
  EXPECT_EQ((Texts{"BeginUpdate()", "SetProjectDataModified(P/CUmlAssociationDictionary/関連, true)",
                   "UpdateAssociationModel(P/関連, A.0.B, )",
                   "SetProjectDataModified(P/CUmlAssociationDictionary/関連, true)",
                   "DeleteAssociationModel(P/関連, C.0.D)", "EndUpdate()"}),
            a.app.Calls);
}

TEST(CAppCommandAddDgm, ADiagramsSnapshotIsItsXmlAndRunsAsTheSameText) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CUmlClassDgm diagram;
  diagram.SetName("D");
  diagram.SetPackageName("pkg");
  for (const char* id : {"A", "B", "開始①"}) diagram.GetUmlObjList().Add(dgmtest::Data(id));
  zelstr::CZelStrW xml;
  AnsiString error;
  // The reference text is taken before the snapshot, and the snapshot and both runs are measured
  // against it.
  ASSERT_TRUE(diagram.SaveToXML(xml, error));

  // Declared outside the block so that it outlives the snapshot it is cloned from. The runs below
  // then show that the clone does not lean on that object.
  std::unique_ptr<TUML::CAppCommand> copy;
  {
    TUML::CAppCommandAddDgm snapshot;
    Aim(snapshot);
    snapshot.m_iPos = 3;
    snapshot.SetProjectData(&diagram);
    // A class diagram is kept as text, so there is no object beside it.
    EXPECT_EQ(nullptr, snapshot.m_pData);
    EXPECT_TRUE(snapshot.m_sXml == xml);
    copy.reset(snapshot.Clone());
  }
  // Changes the diagram after the snapshot. If the command still read from the live object, 後
  // would turn up in the stored text.
  diagram.GetUmlObjList().Add(dgmtest::Data("後"));
  // Two runs, because executing must not use up the snapshot: the second has to store the same
  // text as the first.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(copy->Execute());
    ASSERT_NE(nullptr, app.Stored);
    zelstr::CZelStrW stored;
    ASSERT_TRUE(app.Stored->SaveToXML(stored, error));
    EXPECT_TRUE(stored == xml);
  }
  // The 3 is the position set in m_iPos, which has come through the clone.
  EXPECT_EQ("UpdateProjectData(P/CUmlClassDgm/D, CUmlClassDgm D, 3, true)", app.Operations().back());

  app.Failing = {"UpdateProjectData"};
  EXPECT_FALSE(copy->Execute());
  EXPECT_EQ((Texts{"ダイアグラムの追加・更新に失敗"}), Shown(user));
}

TEST(CAppCommandAddDgm, ADictionarysSnapshotIsAClonesThatSavesAsTheOriginal) {
  modeltest::LogToTempFile log;
  const std::string fixture = std::filesystem::path(ZEL_BRWORK_TEST_DATA) / "Shapes.KCD";
  TUML::CUmlClassDictionary dictionary;
  AnsiString error;
  ASSERT_TRUE(dictionary.LoadFromFile(fixture.c_str(), error)) << Bytes(error);
  CAppDouble app;
  std::unique_ptr<TUML::CAppCommand> copy;
  {
    TUML::CAppCommandAddDgm snapshot;
    Aim(snapshot, kClasses);
    // A second snapshot replaces the first.
    TUML::CUmlAttTypeList types;
    snapshot.SetProjectData(&types);
    snapshot.SetProjectData(&dictionary);
    ASSERT_NE(nullptr, snapshot.m_pData);
    // A dictionary is kept as an object and the text stays empty, the reverse of the diagram's
    // case above.
    EXPECT_TRUE(snapshot.m_sXml.Length() == 0);
    EXPECT_EQ("CUmlClassDictionary", Bytes(snapshot.m_pData->GetClassName()));
    // The snapshot and the object it holds end with this block, so the copy must have data of its
    // own to run.
    copy.reset(snapshot.Clone());
  }
  EXPECT_TRUE(copy->Execute());
  ASSERT_NE(nullptr, app.Stored);
  const std::string original = log.Folder() / "original.KCD";
  const std::string restored = log.Folder() / "restored.KCD";
  // Original and stored object go through the same writer and are compared as bytes, so any
  // content lost on the way through snapshot, clone and run would show.
  ASSERT_TRUE(dictionary.SaveToFile(original.c_str(), error, false)) << Bytes(error);
  ASSERT_TRUE(app.Stored->SaveToFile(restored.c_str(), error, false)) << Bytes(error);
  EXPECT_EQ(modeltest::ReadFile(original), modeltest::ReadFile(restored));
}

TEST(CAppCommandAddDgm, AnUnreadableTextFailsWithItsMessage) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandAddDgm snapshot;
  Aim(snapshot);
  // Sets the text directly, past SetProjectData, which would write a readable one.
  snapshot.m_sXml = zelstr::CZelStrW(L"<壊れた");
  EXPECT_FALSE(snapshot.Execute());
  // The text is read before the application is called, so nothing is stored when reading fails.
  EXPECT_TRUE(app.Operations().empty());
  // The reader has shown why before.
  EXPECT_EQ("XMLからダイアグラムの読み込みに失敗", Shown(user).back());
}

namespace {

// A diagram whose text cannot be written.
class CUnwritable : public TUML::CUmlObject {
 public:
  // The file functions just refuse. What the test relies on is SaveToXML, which fails with a text,
  // and the class name of a diagram, since diagrams are the ones kept as XML.
  bool SaveToFile(const AnsiString&, AnsiString&, bool) override { return false; }
  bool LoadFromFile(const AnsiString&, AnsiString&) override { return false; }
  void ClearFileName() override {}
  // The comma operator sets the error text first and then gives false as the result.
  bool SaveToXML(zelstr::CZelStrW&, AnsiString& error) override { return error = "書けない", false; }
  bool LoadFromXML(const zelstr::CZelStrW&, AnsiString&) override { return false; }
  void ClearAllData(const TUML::CPrjDataID&) override {}
  void DoAddAllData(const TUML::CPrjDataID&) override {}
  AnsiString GetClassName() const override { return "CUmlClassDgm"; }
};

}  // namespace

TEST(CAppCommandAddDgm, ASnapshotThatCannotBeWrittenThrowsAndKeepsNothing) {
  modeltest::LogToTempFile log;
  TUML::CAppCommandAddDgm snapshot;
  TUML::CUmlAttTypeList types;
  // Gives the command a valid snapshot first. The failing one must clear it, or a later run would
  // store the type list in place of the diagram.
  snapshot.SetProjectData(&types);
  CUnwritable diagram;
  // The failure comes as an exception, not as a return value, so a caller that takes snapshots has
  // to be ready for it. It is logged with the same words.
  modeltest::ExpectThrow<std::runtime_error>([&] { snapshot.SetProjectData(&diagram); }, "プロジェクトデータの設定失敗");
  EXPECT_EQ(nullptr, snapshot.m_pData);
  EXPECT_EQ(0, snapshot.m_sXml.Length());
  EXPECT_EQ((Texts{"uAppCommand.cpp: CAppCommandAddDgm::SetProjectData: プロジェクトデータの設定失敗"}),
            LogEntries(log.Text()));
}
