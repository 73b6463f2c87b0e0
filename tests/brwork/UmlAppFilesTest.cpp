// Document files read into a project, written to their file or a new one,
// and diagrams exported as JPEG pictures.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFileKinds.h"
#include "AppWindowsTestSupport.h"
#include "HostileFileText.h"
#include "RecordingUpdater.h"
#include "app/commands/AppCommandDocument.h"
#include "Graphics.h"
#include "Jpeg.h"
#include "classes/TMemoryStream.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawTextArea.h"
#include "model/UmlClassDgm.h"
#include "model/uProjectDataGenerator.h"
#include "drawing/DrawArrowLine.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawSetSizeIF.h"
#include "drawing/DrawTextObjectIF.h"
#include "model/UmlActivityDgm.h"
#include "model/UmlUseCaseDgm.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempFolder.h"
#include "ui/canvas/DrawCnctInfo.h"

namespace {

using apptest::Bytes;
using apptest::CAppWithWindows;
using cmdtest::CFileUser;

// The whole file as bytes. Binary mode keeps line ends untouched, which matters when pictures are
// compared byte for byte. A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True for folders as well as files; some tests use it to show that a failed write did not create
// the folder it lacked.
bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// The message boxes a user was shown.
std::vector<std::string> Messages(const CFileUser& user) {
  // File dialogs are recorded in the same list of requests and are left out here. Tests therefore
  // compare Requests when no question at all is allowed, and Messages when only the texts shown to
  // the user count.
  std::vector<std::string> texts;
  for (const Vcl::TModalRequest& request : user.Requests)
    if (request.Kind == Vcl::TModalRequest::mkMessage) texts.push_back(Bytes(request.Text));
  return texts;
}

// The open project "P" (holding the given documents) and a folder for files.
class CFiles : public CAppWithWindows {
 public:
  // The project is opened before the updater is registered, so the recorded lines begin empty
  // whatever documents the project starts with.
  explicit CFiles(const std::vector<const TUML::CUmlObject*>& documents = {}) {
    Open(apptest::MakeProject("P", documents));
    app.AddScreenUpdater(&updater);
  }
  // The updater is a member of this class while the application belongs to the base, so the
  // updater is destroyed first. It has to be taken off here, or the application would be left
  // holding a pointer to a dead object.
  ~CFiles() { app.RemoveScreenUpdater(&updater); }

  std::string Path(const std::string& name) const { return files / name; }
  // A new document of the type under the name, written to the file.
  void Write(const char* type, const char* name, const std::string& file) {
    // The document is built outside the project and discarded after writing, so a later load finds
    // no trace of it except the file. A failing assertion here leaves only this helper; the
    // calling test goes on.
    std::unique_ptr<TUML::CUmlObject> document(TUML::CProjectDataGenerator().Generate(type));
    document->SetName(name);
    AnsiString error;
    ASSERT_TRUE(document->SaveToFile(Path(file).c_str(), error, true)) << Bytes(error);
  }
  // Both results are overwritten whether or not the load succeeds, so a test can reuse the same
  // two strings for several calls.
  bool Load(const std::string& file, std::string& type, std::string& name) {
    AnsiString dataType, dataName;
    const bool loaded = app.LoadProjectDataFromFile("P", Path(file).c_str(), dataType, dataName);
    type = Bytes(dataType);
    name = Bytes(dataName);
    return loaded;
  }

  testsupport::TempFolder files;
  apptest::CRecordingUpdater updater;
};

// Three diagram kinds share the extension kwd, so the extension picks the family and the type
// returned has to come from the file itself. The mixed spellings, such as KwD and Kad, check that
// case does not matter.
TEST(UmlAppFiles, DocumentFilesLoadByTheirExtensionInAnyCase) {
  const struct {
    const char* type;
    const char* file;
  } cases[] = {
      {"CUmlClassDgm", "d.kwd"},          {"CUmlUseCaseDgm", "u.KwD"},
      {"CUmlActivityDgm", "a.KWD"},       {"CUmlAttTypeList", "t.kwl"},
      {"CUmlAssociationDictionary", "r.Kad"}, {"CUmlClassDictionary", "c.KCD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    CFiles f;
    f.Write(c.type, "Doc", c.file);
    std::string type, name;
    // An empty answer stands for a user who cancels file dialogs. Here it mainly records requests,
    // so that the test can prove there were none.
    CFileUser user("");
    ASSERT_TRUE(f.Load(c.file, type, name));
    EXPECT_EQ(c.type, type);
    EXPECT_EQ("Doc", name);
    EXPECT_TRUE(f.app.ExistsProjectData(TUML::CPrjDataID("P", "Doc", c.type)));
    EXPECT_EQ(std::vector<std::string>{"OnAddProjectData P/" + type + "/Doc"}, f.updater.Lines);
    // No window opens and nobody is asked anything.
    EXPECT_TRUE(f.main.Children.empty());
    EXPECT_TRUE(user.Requests.empty());

    // The same file again comes in under the next free name.
    f.updater.Lines.clear();
    // "Doc" is already taken in the project, so the second copy becomes "Doc 1". The returned name
    // must be the new one, as the caller needs it to address the document.
    ASSERT_TRUE(f.Load(c.file, type, name));
    EXPECT_EQ("Doc 1", name);
    EXPECT_EQ(std::vector<std::string>{"OnAddProjectData P/" + type + "/Doc 1"}, f.updater.Lines);
    // Loaded documents know their file: saving without a path writes there.
    EXPECT_TRUE(f.app.SaveProjectDataToFile("", TUML::CPrjDataID("P", "Doc 1", c.type)));
  }
}

TEST(UmlAppFiles, UnknownExtensionsUnreadableFilesAndMissingProjectsAddNothing) {
  CFiles f;
  f.Write("CUmlClassDgm", "D", "d.kwd");
  // The copy holds a perfectly good diagram, so its refusal can only come from the extension.
  std::filesystem::copy_file(f.Path("d.kwd"), f.Path("d.txt"));
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the loader reads it.
  std::ofstream(f.Path("bad.kwd")) << "not a diagram";
  CFileUser user("");
  std::string type, name;
  EXPECT_FALSE(f.Load("d.txt", type, name));
  EXPECT_FALSE(f.Load("d", type, name));
  EXPECT_TRUE(user.Requests.empty());
  // The reader's failure is shown once: the diagram loader shows it itself.
  AnsiString readerText;
  // Calling the reader directly yields the text to expect. This call may show a message of its
  // own, which is why the messages are counted after it and not before.
  EXPECT_EQ(nullptr, TUML::CUmlDgmBase::LoadFromFileByAuto(f.Path("bad.kwd").c_str(), readerText));
  EXPECT_FALSE(readerText.IsEmpty());
  const std::size_t before = Messages(user).size();
  EXPECT_FALSE(f.Load("bad.kwd", type, name));
  // Exactly one more message: the application must not show the failure a second time after the
  // loader has done so.
  ASSERT_EQ(before + 1, Messages(user).size());
  EXPECT_EQ("処理中に次のエラーが発生しました。\n\n" + Bytes(readerText), Messages(user).back());
  // The other kinds show the reader's text.
  std::filesystem::copy_file(f.Path("bad.kwd"), f.Path("bad.kwl"));
  EXPECT_FALSE(f.Load("bad.kwl", type, name));
  ASSERT_EQ(before + 2, Messages(user).size());
  AnsiString dataType, dataName;
  // The file is a good one, so the unopened project "Q" is the only reason for the refusal.
  EXPECT_FALSE(f.app.LoadProjectDataFromFile("Q", f.Path("d.kwd").c_str(), dataType, dataName));
  EXPECT_EQ(std::vector<std::string>{}, f.updater.Lines);
  EXPECT_EQ(0, f.app.Project("P")->GetContainer("CUmlClassDgm")->Count());
}

// A document or project refused when it is opened leaves everything else
// as it was: the open project and its documents, their windows, the undo
// history and the other projects; the user sees one message for it.
TEST(UmlAppFiles, ARefusedDocumentChangesNothingElse) {
  // Sets up something to lose in each place the refused files might touch: a document with a
  // figure, its open window, one undo step and cleared modified flags.
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> a("A");
  a.Add(*apptest::Figure<TUML::CDrawStart>("S"));
  CFiles f({&a.diagram});
  const TUML::CPrjDataID id = apptest::ClassDiagram("A");
  TZelUmlScreen* screen = f.app.UMLScreen(id);
  ASSERT_NE(nullptr, screen);
  TUML::CAppCommandSetDiagramBmpFilePath step;
  f.app.UndoRedoList().AddCommand(step, step);
  // The flags and the recorded lines are reset after the rest of the setup, so that whatever is
  // found afterwards was caused by the refused files.
  f.Diagram(id).SetModified(false);
  f.app.Project("P")->SetModified(false);
  f.updater.Lines.clear();
  // The line L runs from S to X, but S is the only figure in the text. The file is thus readable
  // up to the point where an end cannot be resolved, and the message names L as the object at
  // fault.
  const std::string broken =
      hostiletext::Diagram(hostiletext::Figure("CDrawStart", "S") + hostiletext::Line("L", "S", "X"));
  // The same text serves as a document and as a project, which sends it through both ways of
  // opening.
  modeltest::WriteFile(f.Path("broken.kwd"), broken);
  modeltest::WriteFile(f.Path("broken.kwp"), broken);

  CFileUser user("");
  std::string type, name;
  EXPECT_FALSE(f.Load("broken.kwd", type, name));
  AnsiString project;
  EXPECT_FALSE(f.app.OpenProject(f.Path("broken.kwp").c_str(), project));

  // One message for each of the two refused files.
  ASSERT_EQ(2u, Messages(user).size());
  EXPECT_NE(std::string::npos, Messages(user)[0].find("ダイアグラムを開けません(DgmName=壊れた図 , ObjID=L)"));
  EXPECT_EQ(std::vector<std::string>{"S"}, apptest::ObjectNames(f.Diagram(id)));
  EXPECT_EQ(1, f.app.Project("P")->GetContainer("CUmlClassDgm")->Count());
  EXPECT_FALSE(f.app.Project("P")->IsModified());
  EXPECT_FALSE(f.Diagram(id).IsModified());
  EXPECT_EQ(std::vector<std::string>{"S"}, apptest::ScreenIDs(*screen));
  EXPECT_EQ(1u, f.main.Children.size());
  // The step added above is still there and still the current one, at position 0: a refused file
  // neither clears the history nor adds to it.
  EXPECT_EQ(1, f.app.UndoRedoList().GetStepCount());
  EXPECT_EQ(0, f.app.UndoRedoList().GetCurPos());
  EXPECT_EQ("P", Bytes(f.app.ActiveProjectName()));
  // The name is the one inside the broken file. No project may be left registered under it after
  // the refusal.
  EXPECT_EQ(-1, f.app.ProjectPosition("壊れた図"));
  EXPECT_TRUE(f.updater.Lines.empty());
}

// The memo is created on the open screen after loading, so it can reach the file only if saving
// takes the screen's present contents. The empty path sends the save to the file the document was
// loaded from.
TEST(UmlAppFiles, SavingADiagramWithItsWindowOpenWritesTheScreen) {
  CFiles f;
  f.Write("CUmlClassDgm", "D", "d.kwd");
  std::string type, name;
  ASSERT_TRUE(f.Load("d.kwd", type, name));
  const TUML::CPrjDataID id = apptest::ClassDiagram("D");
  ASSERT_TRUE(f.app.ShowChildWindow(id));
  // The variable goes in with the wanted ID, which the file is later expected to contain.
  AnsiString added = "X";
  ASSERT_TRUE(f.app.CreateUmlData(id, "CDrawMemo", added));
  f.Diagram(id).SetModified(true);

  ASSERT_TRUE(f.app.SaveProjectDataToFile("", id));
  EXPECT_FALSE(f.Diagram(id).IsModified());
  AnsiString error;
  // Reads the file with the loader and not through the application, so the check concerns what was
  // written and not what the open project holds in memory.
  std::unique_ptr<TUML::CUmlDgmBase> read(TUML::CUmlDgmBase::LoadFromFileByAuto(f.Path("d.kwd").c_str(), error));
  ASSERT_NE(nullptr, read) << Bytes(error);
  EXPECT_EQ(std::vector<std::string>{"X"}, apptest::ObjectNames(*read));
}

// The folder "none" does not exist, so the write fails. The document has to stay marked as
// modified, since its changes are still unsaved, and the missing folder must not be created.
TEST(UmlAppFiles, AFailingWriteIsShownWithTheWritersTextAndKeepsTheDocumentModified) {
  TUML::CUmlClassDgm diagram;
  diagram.SetName("D");
  CFiles f({&diagram});
  const TUML::CPrjDataID id = apptest::ClassDiagram("D");
  f.Diagram(id).SetModified(true);
  CFileUser user("");
  EXPECT_FALSE(f.app.SaveProjectDataToFile(f.Path("none/d.kwd").c_str(), id));
  const std::vector<std::string> messages = Messages(user);
  ASSERT_EQ(1u, messages.size());
  const std::string head = "ダイアグラム保存中に以下のエラーが発生しました。\n\n「";
  EXPECT_EQ(head, messages[0].substr(0, head.size()));
  // The writer's own text sits between the brackets. Its wording is left open, but it must not be
  // empty: the message has to be longer than its head and closing bracket together. Sizes are in
  // bytes, and the bracket takes more than one.
  EXPECT_GT(messages[0].size(), head.size() + std::string("」").size());
  EXPECT_EQ("」", messages[0].substr(messages[0].size() - std::string("」").size()));
  EXPECT_TRUE(f.Diagram(id).IsModified());
  EXPECT_FALSE(Exists(f.Path("none")));

  // This path could be written; it is the document that does not exist. Nothing may be created on
  // disk for it.
  EXPECT_FALSE(f.app.SaveProjectDataToFile(f.Path("d.kwd").c_str(), apptest::ClassDiagram("none")));
  EXPECT_FALSE(Exists(f.Path("d.kwd")));
}

// A type list's or dictionary's write failure names the kind, the document
// and the file.
TEST(UmlAppFiles, AFailingWriteOfAListOrDictionaryNamesItsKindAndFile) {
  const struct {
    const char* type;
    const char* label;
  } cases[] = {{"CUmlAttTypeList", "タイプ一覧"},
               {"CUmlClassDictionary", "クラス・ディクショナリ"},
               {"CUmlAssociationDictionary", "関連・ディクショナリ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    std::unique_ptr<TUML::CUmlObject> document(TUML::CProjectDataGenerator().Generate(c.type));
    document->SetName("Doc");
    CFiles f({document.get()});
    // The kind is taken from the document's type in the ID, so the odd extension plays no part in
    // the message.
    const std::string path = f.Path("none/d.x");
    CFileUser user("");
    EXPECT_FALSE(f.app.SaveProjectDataToFile(path.c_str(), TUML::CPrjDataID("P", "Doc", c.type)));
    // Comparing the whole list proves both the exact wording and that the user sees a single
    // message. The path appears in it as it was passed.
    EXPECT_EQ(std::vector<std::string>{std::string(c.label) + "「Doc」の保存中に以下のエラーが発生しました。\n\n「" +
                                       "ファイルの書き込みに失敗しました(" + path + ")」"},
              Messages(user));
  }
}

TEST(UmlAppFiles, SaveAsProposesTheNameAndKindAndWritesOnlyWhatTheUserChose) {
  for (const apptest::TDocumentFileKind& c : apptest::kDocumentFileKinds) {
    SCOPED_TRACE(c.type);
    std::unique_ptr<TUML::CUmlObject> document(TUML::CProjectDataGenerator().Generate(c.type));
    document->SetName("Doc");
    CFiles f({document.get()});
    const TUML::CPrjDataID id("P", "Doc", c.type);
    // Leaves another file's name in the shared dialog, as an earlier use would. The proposal must
    // then be the document's own name, "Doc", in that folder and without an extension.
    f.main.Dialog.SetFileName(f.Path("earlier.kwp").c_str());
    {
      CFileUser cancel("");
      // Cancelling counts as success, so callers cannot tell from the result whether a file was
      // written. The folder and the recorded lines are checked for that instead.
      EXPECT_TRUE(f.app.SaveAsProjectDataToFile(id));
      ASSERT_EQ(1u, cancel.Requests.size());
      EXPECT_EQ(f.Path("Doc"), Bytes(cancel.Requests[0].Text));
    }
    // The dialog keeps its settings after it closes, so the default extension and the filter
    // chosen for this kind can still be read from it.
    EXPECT_EQ(c.extension, Bytes(f.main.Dialog.GetDefaultExt()));
    EXPECT_EQ(c.filterIndex, f.main.Dialog.GetFilterIndex());
    EXPECT_TRUE(std::filesystem::is_empty(f.files.Path()));
    EXPECT_EQ(std::vector<std::string>{}, f.updater.Lines);

    CFileUser user(f.Path("chosen.doc"));
    EXPECT_TRUE(f.app.SaveAsProjectDataToFile(id));
    EXPECT_TRUE(Exists(f.Path("chosen.doc")));
    // Saving under a chosen file is announced with the same line as adding a document, although
    // the document was in the project before.
    EXPECT_EQ(std::vector<std::string>{"OnAddProjectData P/" + std::string(c.type) + "/Doc"}, f.updater.Lines);
    EXPECT_TRUE(Messages(user).empty());
  }
}

// The document starts without a file, so the empty path leads to one dialog. A given path is used
// as it is, and neither a failing write nor an unknown document falls back to asking.
TEST(UmlAppFiles, SaveProjectDataToFileExAsksForAFileOnlyWithoutAPath) {
  TUML::CUmlClassDgm diagram;
  diagram.SetName("D");
  CFiles f({&diagram});
  const TUML::CPrjDataID id = apptest::ClassDiagram("D");
  {
    CFileUser user(f.Path("asked.kwd"));
    EXPECT_TRUE(f.app.SaveProjectDataToFileEx("", id));
    EXPECT_EQ(1u, user.Requests.size());
    EXPECT_TRUE(Exists(f.Path("asked.kwd")));
  }
  {
    CFileUser user("");
    EXPECT_TRUE(f.app.SaveProjectDataToFileEx(f.Path("given.kwd").c_str(), id));
    EXPECT_TRUE(user.Requests.empty());
    EXPECT_TRUE(Exists(f.Path("given.kwd")));
    EXPECT_FALSE(f.app.SaveProjectDataToFileEx(f.Path("none/x.kwd").c_str(), id));
    EXPECT_FALSE(f.app.SaveProjectDataToFileEx("", apptest::ClassDiagram("none")));
    EXPECT_FALSE(f.app.SaveProjectDataToFileEx(f.Path("other.kwd").c_str(), apptest::ClassDiagram("none")));
    EXPECT_EQ(1u, user.Requests.size());  // the failed write's message
  }
  // Checked at the end because an unknown document given a usable path must fail before any file
  // is made.
  EXPECT_FALSE(Exists(f.Path("other.kwd")));
}

// A document whose file dialog the user cancels has no file: the project
// file is not written, so it cannot list a document that was never saved.
TEST(UmlAppFiles, AProjectSaveWhoseDocumentDialogIsCancelledWritesNoProjectFile) {
  TUML::CUmlClassDgm diagram;
  diagram.SetName("D");
  CFiles f({&diagram});
  TUML::CUmlProject& project = *f.app.Project("P");
  project.SetModified(true);
  CFileUser user("");
  // Starts with some text so that the check below can tell a cleared error from one that was never
  // touched. A cancelled dialog returns false with an empty text, which lets a caller tell it from
  // a real failure.
  AnsiString error = "before";
  EXPECT_FALSE(project.SaveToFile(f.Path("p.kwp").c_str(), error, false));
  EXPECT_EQ("", Bytes(error));
  EXPECT_EQ(1u, user.Requests.size());
  EXPECT_TRUE(Messages(user).empty());
  EXPECT_TRUE(std::filesystem::is_empty(f.files.Path()));
  EXPECT_TRUE(project.IsModified());
  // The project must not adopt a path at which nothing was written, or a later save would take
  // that file for its own.
  EXPECT_EQ("", Bytes(project.GetFileName()));

  // The second user answers from here on, while the first still exists. With a file for the
  // document the same save goes through, so the earlier refusal came from the cancelled dialog
  // alone.
  CFileUser chooser(f.Path("d.kwd"));
  EXPECT_TRUE(project.SaveToFile(f.Path("p.kwp").c_str(), error, false)) << Bytes(error);
  EXPECT_TRUE(Exists(f.Path("p.kwp")));
}

// The diagram "D" of a project, drawn from a memo "M" on its open screen.
class CPicture : public CFiles {
 public:
  // The base opens the project empty and the diagram is added here, with its size already set.
  // Failures are reported with EXPECT because the ASSERT macros return from the function, which a
  // constructor does not allow.
  CPicture() {
    TUML::CUmlClassDgm diagram;
    diagram.SetName("D");
    // Lengths are hundredths of a pixel at normal size: 20000 by 12000 becomes the picture of 200
    // by 120 pixels that the tests expect.
    diagram.SetDiagramWidth(20000);
    diagram.SetDiagramHeight(12000);
    app.Project("P")->GetContainer("CUmlClassDgm")->Add(diagram);
    EXPECT_TRUE(app.ShowChildWindow(id));
    screen = Window(id)->GetScreen();
    AnsiString name = "M";
    EXPECT_TRUE(app.CreateUmlData(id, "CDrawMemo", name));
    memo = dynamic_cast<TUML::CDrawMemo*>(screen->FindDrawObject("M"));
    memo->SetLeft(1000);
    memo->SetTop(1000);
    memo->SetWidth(8000);
    memo->SetHeight(5000);
  }
  // Encodes at quality 100, the same as the export, so the result can be compared byte for byte
  // with an exported file or with another bitmap.
  std::string Jpeg(Graphics::TBitmap& bitmap) {
    TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    jpeg.SetCompressionQuality(100);
    TMemoryStream stream;
    jpeg.SaveToStream(&stream);
    // The length is passed along because JPEG data contains zero bytes, at which a plain C string
    // would end.
    return std::string(static_cast<const char*>(stream.GetMemory()), static_cast<std::size_t>(stream.GetSize()));
  }

  const TUML::CPrjDataID id = apptest::ClassDiagram("D");
  TZelUmlScreen* screen = nullptr;
  TUML::CDrawMemo* memo = nullptr;
};

TEST(UmlAppFiles, DrawUMLScreenToBmpLeavesOutTheSelectionAndKeepsIt) {
  CPicture f;
  Graphics::TBitmap plain, selected;
  // Drawn before anything is selected, to serve as the reference. A null area asks for the whole
  // diagram.
  ASSERT_TRUE(f.app.DrawUMLScreenToBmp(f.id, &plain, nullptr));
  f.screen->SetSelected(f.memo);
  ASSERT_TRUE(f.app.DrawUMLScreenToBmp(f.id, &selected, nullptr));
  // The picture leaves out the selection marks, yet the memo must still be selected afterwards:
  // the user's selection survives an export.
  EXPECT_TRUE(f.memo->selected_);
  EXPECT_EQ(f.Jpeg(plain), f.Jpeg(selected));
  EXPECT_EQ(200, plain.GetWidth());
  EXPECT_EQ(120, plain.GetHeight());

  // An area of 5000 by 4000 out of 20000 by 12000. The test only asks for a narrower picture and
  // does not fix its exact size.
  TRect part(0, 0, 5000, 4000);
  Graphics::TBitmap partial;
  ASSERT_TRUE(f.app.DrawUMLScreenToBmp(f.id, &partial, &part));
  EXPECT_LT(partial.GetWidth(), plain.GetWidth());

  CFileUser user("");
  EXPECT_FALSE(f.app.DrawUMLScreenToBmp(f.id, nullptr, nullptr));
  EXPECT_EQ(std::vector<std::string>{"引数が不正です CUmlApp::DrawUMLScreenToBmp() pBmp==NULL"}, Messages(user));
}

TEST(UmlAppFiles, APictureIsAQuality100JpegWhosePathIsRecordedUndoably) {
  CPicture f;
  TUML::CUmlDgmBase& diagram = f.Diagram(f.id);
  // Set on the diagram itself and not through a command, so the undo history is still empty when
  // the dialog is cancelled. The dialog then has to propose this path.
  diagram.SetExportBmpFilePath(f.Path("earlier.jpg").c_str());
  diagram.SetModified(false);
  {
    CFileUser cancel("");
    EXPECT_TRUE(f.app.SaveDgmGraphicToFile(f.id));
    ASSERT_EQ(1u, cancel.Requests.size());
    EXPECT_EQ(f.Path("earlier.jpg"), Bytes(cancel.Requests[0].Text));
    EXPECT_EQ("JPEG File (*.jpg)|*.jpg", Bytes(cancel.Requests[0].Filter));
  }
  EXPECT_EQ(0, f.app.UndoRedoList().GetStepCount());
  EXPECT_TRUE(std::filesystem::is_empty(f.files.Path()));

  CFileUser user(f.Path("d.jpg"));
  ASSERT_TRUE(f.app.SaveDgmGraphicToFile(f.id));
  Graphics::TBitmap bitmap;
  ASSERT_TRUE(f.app.DrawUMLScreenToBmp(f.id, &bitmap, nullptr));
  // The file has to match a fresh drawing of the screen encoded at quality 100, which checks the
  // contents and the quality in one comparison.
  EXPECT_EQ(f.Jpeg(bitmap), ReadAll(f.Path("d.jpg")));
  EXPECT_EQ(f.Path("d.jpg"), Bytes(diagram.GetExportBmpFilePath()));
  EXPECT_TRUE(diagram.IsModified());
  EXPECT_EQ(1, f.app.UndoRedoList().GetStepCount());
  // Undo brings back the earlier path. The picture file is no part of this check; the step
  // concerns the recorded path.
  ASSERT_TRUE(f.app.UndoRedoList().Undo());
  EXPECT_EQ(f.Path("earlier.jpg"), Bytes(diagram.GetExportBmpFilePath()));
}

TEST(UmlAppFiles, APictureThatCannotBeWrittenRecordsNothing) {
  CPicture f;
  // The user chooses a file in a folder that does not exist, so the dialog succeeds and the write
  // fails. The order matters: the path may be recorded only after the picture is on disk.
  CFileUser user(f.Path("none/d.jpg"));
  EXPECT_FALSE(f.app.SaveDgmGraphicToFile(f.id));
  EXPECT_EQ(1u, Messages(user).size());
  EXPECT_EQ("", Bytes(f.Diagram(f.id).GetExportBmpFilePath()));
  EXPECT_EQ(0, f.app.UndoRedoList().GetStepCount());
}

// A picture too large for memory is refused with the view's text, before
// anyone is asked for a file; nothing leaves the call.
TEST(UmlAppFiles, APictureTooLargeIsToldAndRecordsNothing) {
  CPicture f;
  // At 100 units to the pixel this asks for 20,000,000 by 20,000,000 pixels, or 400 million
  // million in all, far more than a bitmap can hold.
  f.screen->SetVirtualRect(TRect(0, 0, 2000000000, 2000000000));
  CFileUser user(f.Path("d.jpg"));
  EXPECT_FALSE(f.app.SaveDgmGraphicToFile(f.id));
  // The one request is the error message. The user had a file name ready, but the dialog never
  // came up.
  ASSERT_EQ(1u, user.Requests.size());
  // Position 0 means that the message begins with this text; whatever follows it is left open.
  EXPECT_EQ(0u, Messages(user).at(0).find("TZelLargeImageView::DrawToBuf : 画像が大きすぎます"));
  EXPECT_FALSE(Exists(f.Path("d.jpg")));
  EXPECT_EQ("", Bytes(f.Diagram(f.id).GetExportBmpFilePath()));
  EXPECT_EQ(0, f.app.UndoRedoList().GetStepCount());
}

// Every kind on the diagram of its own kind, placed on a grid of cells,
// written as a JPEG picture and read back: each shape leaves ink in its
// cell, the connector joins the first two shapes, the line crosses its
// cell. The pictures are kept as PNG files for a person to look at.
TEST(UmlAppFiles, PicturesOfDiagramsWithEveryShapeKind) {
  // The connector comes last in each list, because its ends are tied to the first two shapes and
  // these must exist by then.
  const struct {
    const char* type;
    std::vector<const char*> kinds;
  } diagrams[] = {
      {"CUmlUseCaseDgm",
       {"CDrawActor", "CDrawService", "CDrawActorBox", "CDrawMemo", "CDrawTextArea", "CDrawLine", "CDrawCnctLine"}},
      {"CUmlClassDgm",
       {"CDrawClass", "CDrawClassObject", "CDrawPackage", "CDrawBoxStr", "CDrawEllipse", "CDrawRoundRect",
        "CDrawPolygon", "CDrawCnctLine"}},
      {"CUmlActivityDgm",
       {"CDrawActivity", "CDrawDecision", "CDrawStart", "CDrawEnd", "CDrawSyncBarH", "CDrawSyncBarV", "CDrawSendSig",
        "CDrawRecvSig", "CDrawSwimlane", "CDrawCnctLine"}},
  };
  // A cell is 120 pixels wide, so four columns give a picture of 480 pixels. Three rows make
  // twelve cells, enough for the longest list of ten kinds; a longer one needs more rows.
  constexpr int kCell = 12000;
  constexpr int kColumns = 4;
  for (const auto& d : diagrams) {
    SCOPED_TRACE(d.type);
    std::unique_ptr<TUML::CUmlObject> document(TUML::CProjectDataGenerator().Generate(d.type));
    document->SetName("D");
    auto& dgm = dynamic_cast<TUML::CUmlDgmBase&>(*document);
    dgm.SetDiagramWidth(kColumns * kCell);
    dgm.SetDiagramHeight(3 * kCell);
    CFiles f({document.get()});
    const TUML::CPrjDataID id("P", "D", d.type);
    ASSERT_TRUE(f.app.ShowChildWindow(id));
    TZelUmlScreen& screen = *f.Window(id)->GetScreen();
    screen.SetGridVisible(false);

    std::vector<TUML::CDrawObject*> shapes;
    for (std::size_t i = 0; i < d.kinds.size(); ++i) {
      AnsiString name;
      ASSERT_TRUE(f.app.CreateUmlData(id, d.kinds[i], name)) << d.kinds[i];
      TUML::CDrawObject* object = screen.FindDrawObject(name);
      // The index runs along the rows: shape 5 falls in column 1 of row 1, and with the margin of
      // 1000 its corner is at (13000, 13000).
      const int left = static_cast<int>(i % kColumns) * kCell + 1000;
      const int top = static_cast<int>(i / kColumns) * kCell + 1000;
      // The connector gets no place of its own. It is skipped before the list of shapes is filled,
      // so no ink is looked for in its cell.
      if (auto* line = dynamic_cast<TUML::CDrawCnctLine*>(object)) {
        line->ChangeCnctPnt(0, TUML::CDrawCnctInfo(shapes[0]->ID(), 0));
        line->ChangeCnctPnt(1, TUML::CDrawCnctInfo(shapes[1]->ID(), 0));
        continue;
      }
      if (auto* line = dynamic_cast<TUML::CDrawArrowLine*>(object)) {
        line->SetStartPoint(left, top);
        // From the margin to 2000 short of the far edges, so the line runs diagonally through its
        // cell without touching the next one.
        line->SetEndPoint(left + kCell - 3000, top + kCell - 3000);
      } else {
        object->SetLeft(left);
        object->SetTop(top);
        // Shapes that offer no way to set a size keep the one they were created with; the ink
        // check later uses whatever rectangle they report.
        if (auto* sized = dynamic_cast<TUML::CDrawSetSizeIF*>(object)) {
          sized->SetWidth(kCell - 3000);
          sized->SetHeight(kCell - 5000);
        }
        // Text alone shows nothing until there is some.
        if (auto* text = dynamic_cast<TUML::CDrawTextObjectIF*>(object)) text->SetText("WWWW\r\nWWWW");
        if (auto* text = dynamic_cast<TUML::CDrawTextArea*>(object)) text->SetText("WWWW\r\nWWWW");
      }
      shapes.push_back(object);
    }
    // Done once the connector has both its ends, so that its relations to the two shapes can be
    // registered.
    f.app.AddRerationshipToMediator(&screen);

    CFileUser user(f.Path("d.jpg"));
    ASSERT_TRUE(f.app.SaveDgmGraphicToFile(id));
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(f.Path("d.jpg")), "JPG"));
    testsupport::KeepPicture(picture, "zelmo-app-pictures", std::string(d.type) + ".png");
    EXPECT_EQ(kColumns * kCell / 100, picture.width());
    for (TUML::CDrawObject* shape : shapes) {
      SCOPED_TRACE(Bytes(shape->ID()));
      const TRect r = shape->Rect();
      if (r.Right <= r.Left) continue;  // a polygon without points draws nothing
      // Counts pixels darker than middle grey, so the faint noise that JPEG leaves around edges is
      // not taken for a drawing. Shape units are divided by 100 to get pixels, and the far edges
      // are cut off at the picture's border.
      int ink = 0;
      for (int y = r.Top / 100; y <= r.Bottom / 100 && y < picture.height(); ++y)
        for (int x = r.Left / 100; x <= r.Right / 100 && x < picture.width(); ++x) ink += qGray(picture.pixel(x, y)) < 128;
      // A low bar on purpose: thin outlines pass, while a few stray dark pixels do not.
      EXPECT_GT(ink, 10);
    }
  }
}

}  // namespace
