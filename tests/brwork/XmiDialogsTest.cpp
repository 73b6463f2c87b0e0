// The XMI export and import dialogs, shown modally with the user played by
// the modal hook: their lists and defaults, every way a run ends, the undo
// step of an import, and pictures of both.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowDouble.h"
#include "XmiTestSupport.h"
#include "exchange/XmiFileReader.h"
#include "forms/exchange/FrmExportXMI.h"
#include "forms/exchange/FrmImportXMI.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempFolder.h"

using namespace xmitest;

namespace {

// Opening of the dialogs' own error boxes. Success messages and the messages of a failed
// replacement come without it.
const char kShown[] = "処理中に次のエラーが発生しました。\n\n";

// Copies the lines out, because the memo is gone once Show has freed the form.
std::vector<std::string> MemoLines(Stdctrls::TMemo* memo) {
  std::vector<std::string> lines;
  for (int i = 0; i < memo->GetLines()->GetCount(); ++i) lines.push_back(Bytes(memo->GetLines()->GetStrings(i)));
  return lines;
}

// Calls the handler directly with the button as its sender, so no event goes through Qt and the
// handler's work is finished when this returns.
void Click(Stdctrls::TButton* button) { button->OnClick(button); }

// The dialogs are given no application, so the fixture publishes its own through g_UmlApp for as
// long as a test lives. Each test starts with no project open.
class XmiDialogsTest : public ::testing::Test {
 protected:
  XmiDialogsTest() { g_UmlApp = &app; }
  // Runs before the members are destroyed, so the global does not point at an application that is
  // going away.
  ~XmiDialogsTest() override { g_UmlApp = nullptr; }

  // The count of open projects as index appends the new one, so the combo box indexes the tests
  // expect follow the order of the Open calls. A failed assertion here leaves only this helper,
  // not the calling test.
  void Open(const char* name, const std::vector<CUmlClassDictionary>& dictionaries) {
    ASSERT_TRUE(app.AddProject(name, Project(name, dictionaries), app.ProjectNames().size()));
  }

  // Shows the form modally; the hook acts on it as the user, who answers
  // every message box with its first button and file dialogs with chooser.
  template <class Form>
  void Show(Form* form, const std::function<void(Form&)>& user) {
    // The hook is entered again while it runs: the user's clicks inside the form request raise
    // message boxes and file dialogs, which arrive here as further requests.
    testsupport::TModalScript script([&](Vcl::TModalRequest& request) {
      if (request.Kind == Vcl::TModalRequest::mkForm) {
        // The cast holds only while the form under test opens no other form, as the request's kind
        // does not tell which form it is.
        user(*static_cast<Form*>(request.Source));
        // Ends the modal run after the user function whether or not that closed the form, so a
        // test needs no click on the close button.
        return static_cast<int>(Controls::mrCancel);
      }
      if (request.Kind == Vcl::TModalRequest::mkOpenFile || request.Kind == Vcl::TModalRequest::mkSaveFile) {
        files.push_back(request.Text);
        // An empty choice stands for the user cancelling the file dialog; request.Files is then
        // left alone.
        const std::string chosen = chooser();
        if (chosen.empty()) return static_cast<int>(Controls::mrCancel);
        request.Files = {AnsiString(chosen.c_str())};
        return static_cast<int>(Controls::mrOk);
      }
      messages.push_back(Bytes(request.Text));
      return request.Buttons.empty() ? 1 : request.Buttons.front();
    });
    // Show takes the form over and frees it after the run. A test may touch it only inside the
    // user function and must copy out what it wants to compare later.
    form->ShowModal();
    form->Free();
  }

  modeltest::LogToTempFile log;
  apptest::CAppFolder folder;
  // Built from the folder's path, so the folder has to be declared first; it is then also removed
  // last.
  CUmlApp app{folder.Path().c_str()};
  // Held by pointer so that a test can take the main window away before the fixture ends.
  std::unique_ptr<cmdtest::CMainWindowDouble> main = std::make_unique<cmdtest::CMainWindowDouble>();
  testsupport::TempFolder temp;
  // What the user saw: message texts, and the file the file dialogs started with.
  std::vector<std::string> messages;
  std::vector<AnsiString> files;
  // Cancels every file dialog until a test sets its own.
  std::function<std::string()> chooser = [] { return std::string(); };
};

TEST_F(XmiDialogsTest, ExportListsTheOpenProjectsAndPreselectsTheActiveOneWithoutRegardToCase) {
  Show<TfrmExportXMI>(new TfrmExportXMI(nullptr), [&](TfrmExportXMI& form) {
    EXPECT_EQ(0, form.cmbProject->GetItems()->GetCount());
    EXPECT_EQ(Bytes(app.AppPath()) + "default_export.xmi", Bytes(form.edtFilePath->GetText()));
    EXPECT_EQ("1.1", Bytes(form.Edit1->GetText()));
    EXPECT_EQ("1.4", Bytes(form.Edit2->GetText()));
    // A path in the test's own folder, so that the check below would find a file written although
    // no project was selected.
    form.edtFilePath->SetText((temp / "none.xmi").c_str());
    Click(form.btnExecute);
  });
  EXPECT_EQ((std::vector<std::string>{std::string(kShown) + "プロジェクトが選択されていません"}), messages);
  EXPECT_FALSE(std::filesystem::exists(temp / "none.xmi"));

  Open("abc", {});
  Open("ABC", {});
  Open("other", {});
  // The projects sit at 0, 1 and 2 in the order opened. With none active nothing is preselected,
  // and "other" gives 2.
  for (const char* active : {"", "ABC", "other"}) {
    ASSERT_TRUE(app.SetActiveProject(active));
    Show<TfrmExportXMI>(new TfrmExportXMI(nullptr), [&](TfrmExportXMI& form) {
      EXPECT_EQ(3, form.cmbProject->GetItems()->GetCount());
      // The first item whose text matches without case: "abc" for "ABC".
      EXPECT_EQ(std::string(active) == "" ? -1 : std::string(active) == "ABC" ? 0 : 2,
                form.cmbProject->GetItemIndex())
          << active;
    });
  }
}

TEST_F(XmiDialogsTest, ExportWritesTheFileAgainAndAgainAndReportsWhereItFailed) {
  Open("設計", {DesignDictionary()});
  ASSERT_TRUE(app.SetActiveProject("設計"));
  const std::string target = temp / "chosen";
  // The first file dialog is cancelled, the second picks a path without extension. Answers are
  // used up from the front, so the test may open just two, which the count of files confirms.
  std::vector<std::string> answers = {"", target};
  chooser = [&] {
    const std::string answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  };
  // An older file stands at the target, so the first export already has to replace one; it is put
  // back before the second export.
  modeltest::WriteFile(target + ".xmi", "old");
  Show<TfrmExportXMI>(new TfrmExportXMI(nullptr), [&](TfrmExportXMI& form) {
    // A chosen file that exists is replaced without a question.
    EXPECT_FALSE(form.sdgFile->GetOptions().Contains(Dialogs::ofOverwritePrompt));
    EXPECT_EQ("xmi", Bytes(form.sdgFile->GetDefaultExt()));
    EXPECT_EQ("XMI (*.xmi)|*.xmi", Bytes(form.sdgFile->GetFilter()));
    const AnsiString preset = form.edtFilePath->GetText();
    Click(form.btnSaveFile);
    // The cancelled dialog left the preset path as it was.
    EXPECT_EQ(Bytes(preset), Bytes(form.edtFilePath->GetText()));
    Click(form.btnSaveFile);
    EXPECT_EQ(target + ".xmi", Bytes(form.edtFilePath->GetText()));
    Click(form.btnExecute);
    // The export carries the time it was made, so both sides are compared without it.
    EXPECT_EQ(WithoutTimestamp(ReadBytes(DataFolder() + "Design.xmi")), WithoutTimestamp(ReadBytes(target + ".xmi")));
    modeltest::WriteFile(target + ".xmi", "old");
    Click(form.btnExecute);
    EXPECT_EQ(WithoutTimestamp(ReadBytes(DataFolder() + "Design.xmi")), WithoutTimestamp(ReadBytes(target + ".xmi")));
    // With an empty path the message has nothing in front of its " に保存失敗"; the missing folder
    // below fails with the full path instead. Neither failure closes the dialog.
    form.edtFilePath->SetText("");
    Click(form.btnExecute);
    form.edtFilePath->SetText((temp / "no folder/x.xmi").c_str());
    Click(form.btnExecute);
    Click(form.btnClose);
    // Read before the hook returns its own mrCancel, so this value comes from the close button.
    EXPECT_EQ(Controls::mrCancel, form.GetModalResult());
  });
  EXPECT_EQ(2u, files.size());
  EXPECT_EQ((std::vector<std::string>{target + ".xmi に保存しました", target + ".xmi に保存しました",
                                      std::string(kShown) + " に保存失敗",
                                      std::string(kShown) + temp / "no folder/x.xmi に保存失敗"}),
            messages);
}

// Starts with "P" active, whose "first" dictionary already holds a class, so that a lost or
// restored content shows. "Bare" has no dictionary at all.
class XmiImportDialogTest : public XmiDialogsTest {
 protected:
  XmiImportDialogTest() {
    Open("P", {Dictionary("first", {Class("old", "Kept", {Attribute("-", "a", "int")})}), Dictionary("second", {})});
    Open("Bare", {});
    // EXPECT, because an ASSERT returns from the function and cannot be used in a constructor.
    EXPECT_TRUE(app.SetActiveProject("P"));
  }
  // Looks the dictionary up on each call, so no reference is held across an import or an undo. It
  // must exist, as the result is dereferenced unchecked.
  CUmlClassDictionary& First() { return *app.GetClassDictionaryByID(CPrjDataNameID("P", "first")); }

  // One run of the dialog on the file: the log it shows after.
  std::vector<std::string> Run(const std::string& path, const std::function<void(TfrmImportXMI&)>& more = nullptr) {
    // The run relies on the dialog's preselection: with "P" active, its first dictionary is the
    // target, which is the one First() returns. This local hides the fixture's log file of the
    // same name.
    std::vector<std::string> log;
    Show<TfrmImportXMI>(new TfrmImportXMI(nullptr), [&](TfrmImportXMI& form) {
      form.edtFilePath->SetText(path.c_str());
      if (more) more(form);
      Click(form.btnExecute);
      // The lines are taken after the import and before Show frees the form.
      log = MemoLines(form.memErrLog);
    });
    return log;
  }
};

TEST_F(XmiImportDialogTest, TheListsFollowTheChosenProject) {
  chooser = [&] { return temp / "picked.xmi"; };
  Show<TfrmImportXMI>(new TfrmImportXMI(nullptr), [&](TfrmImportXMI& form) {
    EXPECT_EQ("", Bytes(form.edtFilePath->GetText()));
    form.edtFilePath->SetText("typed.xmi");
    Click(form.btnSaveFile);
    EXPECT_EQ(temp / "picked.xmi", Bytes(form.edtFilePath->GetText()));
    ASSERT_EQ(1u, files.size());
    // The file dialog starts from what was typed, not from an earlier choice.
    EXPECT_EQ("typed.xmi", Bytes(files[0]));
    EXPECT_EQ("XMIファイル(*.XMI)|*.XMI|全てのファイル(*.*)|*.*", Bytes(form.odgOpen->GetFilter()));
    EXPECT_EQ(2, form.cmbProject->GetItems()->GetCount());
    EXPECT_EQ("P", Bytes(form.cmbProject->GetText()));
    EXPECT_EQ(2, form.cmbDictionary->GetItems()->GetCount());
    EXPECT_EQ("first", Bytes(form.cmbDictionary->GetText()));
    form.cmbProject->SetItemIndex(1);
    // Setting the index in code does not stand for a user's choice, so the handler is called by
    // hand. "Bare" then empties the dictionary list instead of leaving the entries of "P".
    form.cmbProjectChange(form.cmbProject);
    EXPECT_EQ(0, form.cmbDictionary->GetItems()->GetCount());
    Click(form.btnExecute);
    EXPECT_TRUE(MemoLines(form.memErrLog).empty());
  });
  ASSERT_TRUE(app.SetActiveProject(""));
  Show<TfrmImportXMI>(new TfrmImportXMI(nullptr), [&](TfrmImportXMI& form) {
    EXPECT_EQ(-1, form.cmbProject->GetItemIndex());
    EXPECT_EQ(0, form.cmbDictionary->GetItems()->GetCount());
    // Project and dictionary are both missing here, yet only the project is reported: it is
    // checked first.
    Click(form.btnExecute);
  });
  EXPECT_EQ((std::vector<std::string>{std::string(kShown) + "ディクショナリが選択されていません",
                                      std::string(kShown) + "プロジェクトが選択されていません"}),
            messages);
}

TEST_F(XmiImportDialogTest, FailedRunsLeaveTheDictionaryAndRecordNothing) {
  const std::string before = Saved(First());
  // Well-formed XML without a model, so reading succeeds and the import itself has to stop.
  modeltest::WriteFile(temp / "nomodel.xmi", "<XMI xmi.version=\"1.1\"><XMI.content/></XMI>");
  modeltest::WriteFile(temp / "broken.xmi", "<XMI><a></b><c x=1></XMI>");
  // Reading the same file directly gives the expected errors, so the test does not depend on the
  // parser's wording. They are collected backwards because the dialog shows the last one first.
  const auto parsed = ReadXmiFile((temp / "broken.xmi").c_str());
  std::vector<std::string> parseErrors;
  for (int i = parsed->GetErrList().GetCount() - 1; i >= 0; --i)
    parseErrors.push_back(Bytes(DocumentReading::Narrow(parsed->GetErrList().GetAt(i).MakeErrMsg())));
  // With a single error the reversed order could not be seen.
  ASSERT_GT(parseErrors.size(), 1u);
  const struct {
    const char* name;
    std::string path;
    std::vector<std::string> log;
    std::vector<std::string> messages;
  } cases[] = {
      {"no file", "", {}, {std::string(kShown) + "ＸＭＩ読み込み中にエラー発生"}},
      {"parse errors, last first", temp / "broken.xmi", parseErrors,
       {std::string(kShown) + "ＸＭＩ読み込み中にエラー発生"}},
      {"no model", temp / "nomodel.xmi", {"エラー：UML:Model が存在しません。", "エラー：処理を中断します。"}, {}},
  };
  for (const auto& c : cases) {
    // Messages pile up over the runs of one test, so each case starts with none.
    messages.clear();
    const std::vector<std::string> log = Run(c.path);
    // An empty expected log means one line whose wording is left open; it must only name the path.
    // With no path the search is for an empty string, which is found in any line, so just the
    // count is checked.
    if (c.log.empty()) {
      ASSERT_EQ(1u, log.size()) << c.name;
      EXPECT_NE(std::string::npos, log[0].find(c.path.empty() ? "" : c.path)) << c.name;
    } else {
      EXPECT_EQ(c.log, log) << c.name;
    }
    EXPECT_EQ(c.messages, messages) << c.name;
    EXPECT_EQ(before, Saved(First())) << c.name;
    // A failed run must not leave an undo step, or a later undo would act on a dictionary that was
    // not changed.
    EXPECT_FALSE(app.UndoRedoList().CanUndo()) << c.name;
  }
}

TEST_F(XmiImportDialogTest, AnImportIsOneUndoStepThatGivesTheDictionaryBackByteForByte) {
  const std::string before = Saved(First());
  const std::string design = DataFolder() + "Design.xmi";
  EXPECT_EQ((std::vector<std::string>{"正常に終了しました"}), Run(design));
  EXPECT_EQ((std::vector<std::string>{design + " を読み込みました。"}), messages);
  const std::string imported = Saved(First());
  // Four items now and one after the second import: an import replaces the content and does not
  // add to it.
  EXPECT_EQ(4, First()._items.Count());

  // A second run on another file: its undo gives the first run's result.
  modeltest::WriteFile(temp / "one.xmi",
                       "<XMI><XMI.content><UML:Model><UML:Namespace.ownedElement><UML:Class name=\"One\"/>"
                       "</UML:Namespace.ownedElement></UML:Model></XMI.content></XMI>");
  // The root element gives no version, so the import warns but still goes through. The warning is
  // then the whole log, without the line of a normal end.
  EXPECT_EQ((std::vector<std::string>{
                "警告：XMIのバージョンが1.1ではありません。インポート結果は予期せぬものになる可能性があります。"}),
            Run(temp / "one.xmi"));
  const std::string second = Saved(First());
  EXPECT_EQ(1, First()._items.Count());

  // The two imports are two steps, undone newest first: back to the first import's result, then to
  // the content from before both.
  ASSERT_TRUE(app.UndoRedoList().Undo());
  EXPECT_EQ(imported, Saved(First()));
  ASSERT_TRUE(app.UndoRedoList().Undo());
  EXPECT_EQ(before, Saved(First()));
  EXPECT_FALSE(app.UndoRedoList().CanUndo());
  ASSERT_TRUE(app.UndoRedoList().Redo());
  EXPECT_EQ(imported, Saved(First()));
  ASSERT_TRUE(app.UndoRedoList().Redo());
  EXPECT_EQ(second, Saved(First()));
}

TEST_F(XmiImportDialogTest, AFailedReplacementPutsTheDictionaryBackAndIsNeitherRecordedNorReportedAsRead) {
  // Without a main window the replacement's window step fails after the
  // dictionary was replaced.
  main.reset();
  const std::string before = Saved(First());
  // The log stays empty, without the line of a normal end, and the messages below lack the one
  // that says the file was read.
  EXPECT_TRUE(Run(DataFolder() + "Design.xmi").empty());
  EXPECT_EQ((std::vector<std::string>{"ダイアグラムの追加・更新に失敗", "コマンドの実行に失敗しました"}), messages);
  EXPECT_EQ(before, Saved(First()));
  EXPECT_FALSE(app.UndoRedoList().CanUndo());
}

TEST_F(XmiDialogsTest, PicturesOfBothDialogs) {
  Open("設計", {DesignDictionary()});
  ASSERT_TRUE(app.SetActiveProject("設計"));
  const auto picture = [](Forms::TForm& form, const char* name) {
    form.Show();
    // Lets Qt handle the pending events of showing the window before it is grabbed.
    QCoreApplication::processEvents();
    testsupport::KeepPicture(form.Widget()->grab().toImage(), "zelmo-xmi-dialogs", name);
    form.Hide();
  };
  auto* exporter = new TfrmExportXMI(nullptr);
  // The form is shown without a modal run here, and AfterConstruction is called by hand before it.
  exporter->AfterConstruction();
  picture(*exporter, "export.png");
  exporter->Free();
  auto* importer = new TfrmImportXMI(nullptr);
  importer->AfterConstruction();
  // Sample lines, one of them long, so that the picture shows the log filled.
  importer->memErrLog->GetLines()->Add(
      "警告：パッケージが見つかりませんでした。xmi.idref=\"ns:x\"をパッケージ名としました。");
  importer->memErrLog->GetLines()->Add("エラー：処理を中断します。");
  picture(*importer, "import.png");
  importer->Free();
}

// Every ".xmi" file directly in the folder ZEL_XMI_DIR names goes through
// both dialogs: its log beside it (".log"), and after an import that took,
// the dictionary (".KCD") and the export (".out.xmi"). It fails only when an
// import crashes or hangs.
TEST_F(XmiDialogsTest, XmiFilesOfTheFolderGoInAndOut) {
  const char* folderName = std::getenv("ZEL_XMI_DIR");
  if (!folderName) GTEST_SKIP() << "ZEL_XMI_DIR is not set";
  std::vector<std::string> paths;
  // Subfolders are not entered and the extension must be in lower case. The list is complete
  // before the first export writes its ".out.xmi", which would match too.
  for (const auto& entry : std::filesystem::directory_iterator(folderName))
    if (entry.is_regular_file() && entry.path().extension() == ".xmi") paths.push_back(entry.path().string());
  // The directory's order is unspecified; sorting gives a file the same project name on each run
  // over the same folder.
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) {
    // Every file gets its own project, "X0", "X1" and so on, with an empty dictionary, so no
    // import builds on another's result.
    const std::string project = "X" + std::to_string(app.ProjectNames().size());
    Open(project.c_str(), {Dictionary("D", {})});
    ASSERT_TRUE(app.SetActiveProject(project.c_str()));
    messages.clear();
    std::vector<std::string> log;
    Show<TfrmImportXMI>(new TfrmImportXMI(nullptr), [&](TfrmImportXMI& form) {
      form.edtFilePath->SetText(path.c_str());
      Click(form.btnExecute);
      log = MemoLines(form.memErrLog);
    });
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    // Written before success is looked at, so a refused import leaves its log as well.
    modeltest::WriteFile(path + ".log", text);
    // The message of a finished read is the sign that the import took; without it there is nothing
    // to save or export.
    if (std::find(messages.begin(), messages.end(), path + " を読み込みました。") == messages.end()) continue;
    AnsiString errorText;
    app.GetClassDictionaryByID(CPrjDataNameID(project.c_str(), "D"))
        ->SaveToFile((path + ".KCD").c_str(), errorText, true);
    // The file's project is still the active one, so the export dialog preselects it.
    Show<TfrmExportXMI>(new TfrmExportXMI(nullptr), [&](TfrmExportXMI& form) {
      form.edtFilePath->SetText((path + ".out.xmi").c_str());
      Click(form.btnExecute);
    });
  }
}

}  // namespace
