// The metafile dialog over the real main window and real document windows:
// what it proposes for each active window, the save dialog, OK to a file
// and to the clipboard with the metafile read back and pictured, every
// failure reported with file and clipboard left alone, and the dialog as
// the File menu opens it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "base/string/OsPath.h"
#include "ClassShapesFileText.h"
#include "DgmWindowInput.h"
#include "DiagramFileText.h"
#include "ModelTestSupport.h"
#include "ProjectFileText.h"
#include "ProjectTestSupport.h"
#include "dialogs/DialogPictures.h"
#include "forms/exchange/ufmExportEmf.h"
#include "forms/main/FrmMain.h"
#include "main/ProgramWindows.h"
#include "model/UmlDgmBase.h"
#include "tests/support/EmfRecords.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/ModalScript.h"
#include "tests/vcl/EmfPicture.h"

namespace {

using modeltest::Bytes;
using Texts = std::vector<std::string>;

// The lead-in expected before the text of each failure. Messages are compared whole, so its line
// breaks count too.
const char kGuard[] = "処理中に次のエラーが発生しました。\n\n";
// As the Windows version stored it; "表" ends in the byte of a backslash.
const char kStoredPath[] = "C:\\図面\\表示.emf";

// These ids have to agree with the files the fixture writes: the project name, the data name
// inside the file and the class of the data. Show fails for an id that the opened project does not
// know.
const TUML::CPrjDataID kDrawn("P", "Drawn", "CUmlClassDgm");
const TUML::CPrjDataID kStored("P", "Stored", "CUmlClassDgm");
const TUML::CPrjDataID kEmpty("P", "Empty", "CUmlClassDgm");
const TUML::CPrjDataID kDictionary("P", "Classes", "CUmlClassDictionary");

// The environment variable set for the scope, as it was afterwards.
class CScopedEnv {
 public:
  CScopedEnv(const char* name, const char* value) : m_Name(name) {
    // The old value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid after the variable is changed. An empty optional means the variable was not set, which
    // differs from set but empty.
    if (const char* old = std::getenv(name)) m_Old = old;
    ::setenv(name, value, 1);
  }
  ~CScopedEnv() {
    if (m_Old)
      ::setenv(m_Name, m_Old->c_str(), 1);
    else
      ::unsetenv(m_Name);
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  CScopedEnv(const CScopedEnv&) = delete;
  CScopedEnv& operator=(const CScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; a literal does.
  const char* m_Name;
  std::optional<std::string> m_Old;
};

std::unique_ptr<TMetafile> MetafileOf(const QByteArray& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.constData(), static_cast<int>(bytes.size()));
  // Writing leaves the position at the end of the stream, and loading starts at the current
  // position, so without the rewind there would be nothing to read.
  stream.SetPosition(0);
  auto metafile = std::make_unique<TMetafile>();
  metafile->LoadFromStream(&stream);
  return metafile;
}

// The file at a path of the program's (Shift-JIS) as the system names it.
std::string FileBytes(const std::string& path) {
  std::string os;
  EXPECT_TRUE(zel::ToOsPath(path.c_str(), os)) << path;
  // A file that is missing and one that is empty both give an empty string; callers that need a
  // file have to check for that.
  return std::filesystem::exists(os) ? modeltest::ReadFile(os) : std::string();
}

void WriteFileAt(const std::string& path, const std::string& bytes) {
  std::string os;
  // A failed ASSERT leaves this helper only, not the calling test, which runs on with the failure
  // recorded.
  ASSERT_TRUE(zel::ToOsPath(path.c_str(), os)) << path;
  modeltest::WriteFile(os, bytes);
}

QByteArray ClipboardBytes(const char* type) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // The clipboard may have no data object at all, which counts as empty here.
  return data ? data->data(QString::fromLatin1(type)) : QByteArray();
}

// The smallest rectangle around the rectangle records (the frames of the
// shapes), right and bottom outside as the format keeps them:
// "left,top,right,bottom"; "none" without any.
std::string RectangleRecordsBounds(const TMetafile& metafile) {
  constexpr std::uint32_t kRectangle = 43;
  TRect bounds(0, 0, 0, 0);
  bool any = false;
  for (const testsupport::EmfRecord& r : testsupport::EmfRecords(metafile)) {
    if (r.type != kRectangle) continue;
    const TRect box(r.words[0], r.words[1], r.words[2], r.words[3]);
    // The first box is taken as it is. Joined with the initial 0,0,0,0 it would pull left and top
    // to 0, and a frame at 6,6,571,306 would be reported as 0,0,571,306.
    bounds = any ? TRect(std::min(bounds.Left, box.Left), std::min(bounds.Top, box.Top),
                         std::max(bounds.Right, box.Right), std::max(bounds.Bottom, box.Bottom))
                 : box;
    any = true;
  }
  if (!any) return "none";
  return std::to_string(bounds.Left) + "," + std::to_string(bounds.Top) + "," + std::to_string(bounds.Right) + "," +
         std::to_string(bounds.Bottom);
}

// The real main window as the program wires it, over a project "P" read
// from files: "Drawn" with the class shapes of a package, "Stored" with a
// stored metafile path, "Empty" without objects, and the dictionary
// "Classes".
class ExportEmfDialog : public ::testing::Test {
 protected:
  // The order matters: the application pointer and the tool windows are in place before the main
  // window is created, and the files are written before the project that lists them is opened. The
  // clipboard text "kept" comes last, as the mark by which tests see whether the clipboard was
  // touched.
  ExportEmfDialog() {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&windows);
    Application->CreateForm(frmMain);
    frmMain->Arguments.clear();
    frmMain->SetBounds(0, 0, 1000, 700);
    frmMain->Show();
    QCoreApplication::processEvents();
    dgmtext::TInfo stored;
    stored.emf = kStoredPath;
    files.Write("P/Drawn.kwd", dgmtext::File("ClassDgm", "Drawn", "1.03", dgmtext::TInfo(),
                                             dgmtext::ClassShapeObjects()));
    files.Write("P/Stored.kwd", dgmtext::File("ClassDgm", "Stored", "1.03", stored,
                                              dgmtext::Object("CDrawStart", "開始")));
    files.Write("P/Empty.kwd", dgmtext::File("ClassDgm", "Empty", "1.03", dgmtext::TInfo(), ""));
    files.Write("P/Classes.kcd", prjtext::ClassDictionaryFile("Classes"));
    files.Write("P/P.kwp", prjtext::ProjectFile("P", prjtext::Entry("ClassDgm", "Drawn.kwd") +
                                                         prjtext::Entry("ClassDgm", "Stored.kwd") +
                                                         prjtext::Entry("ClassDgm", "Empty.kwd") +
                                                         prjtext::Entry("ClassDictionary", "Classes.kcd")));
    AnsiString name;
    EXPECT_TRUE(app.OpenProject(files.Path("P/P.kwp").c_str(), name));
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  }
  // Document windows go first, then the frame, and the global pointers are cleared only after
  // both. Deleting a window takes it out of the list, so index 0 is the next one each time. The
  // members, among them the application object, are destroyed after this body and so outlive the
  // windows.
  ~ExportEmfDialog() override {
    while (frmMain->GetMDIChildCount() > 0) delete frmMain->GetMDIChildren(0);
    delete frmMain;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
    QGuiApplication::clipboard()->clear();
  }

  // Brings the document window of that data to the front, which makes it the active one the dialog
  // works on. Windows shown earlier stay open until the fixture ends.
  void Show(const TUML::CPrjDataID& id) {
    ASSERT_TRUE(app.ShowChildWindow(id)) << Bytes(id.GetDataName());
    QCoreApplication::processEvents();
  }

  // Shows a new dialog modally; the user acts on it, answers save dialogs
  // from Choices ("" cancels) and message boxes with OK. The dialog's
  // modal result when the user is done.
  int Run(const std::function<void(TfrmExportEmf&)>& user) {
    // The script fills this by reference while ShowModal runs. It stays mrNone if the user's
    // actions did not close the dialog, and that is how the failure cases recognise a dialog that
    // is still open.
    int result = Controls::mrNone;
    testsupport::TModalScript script([&](Vcl::TModalRequest& request) { return Answer(request, user, result); });
    auto* dialog = new TfrmExportEmf(frmMain);
    dialog->ShowModal();
    dialog->Free();
    return result;
  }

  // Calls can nest: while the form's request is being answered, a click on a button may raise a
  // save dialog or a message box, which comes back here before the first call has returned.
  int Answer(Vcl::TModalRequest& request, const std::function<void(TfrmExportEmf&)>& user, int& result) {
    if (request.Kind == Vcl::TModalRequest::mkForm) {
      auto& dialog = *dynamic_cast<TfrmExportEmf*>(request.Source);
      user(dialog);
      result = dialog.GetModalResult();
      // The modal run needs an answer to end, so a dialog left open is cancelled from here. The
      // result handed to the test keeps mrNone, so the two endings can still be told apart.
      return result == Controls::mrNone ? static_cast<int>(Controls::mrCancel) : result;
    }
    if (request.Kind == Vcl::TModalRequest::mkSaveFile) {
      Started.push_back(Bytes(request.Text));
      Filters.push_back(Bytes(request.Filter));
      // Once the choices are used up, a further save dialog is cancelled, just as for an entry of
      // "". A test can therefore leave Choices empty when it expects no file to be picked.
      const std::string file = Choices.empty() ? std::string() : Choices.front();
      if (!Choices.empty()) Choices.pop_front();
      if (file.empty()) return Controls::mrCancel;
      request.Files = {AnsiString(file.c_str())};
      return Controls::mrOk;
    }
    // Whatever is neither a form nor a save dialog is logged as a message and answered with its
    // first button, or mrOk if it names none. An unexpected box thus shows up as an extra entry in
    // Messages.
    Messages.push_back(Bytes(request.Text));
    return request.Buttons.empty() ? static_cast<int>(Controls::mrOk) : request.Buttons.front();
  }

  // The folder stands before the application because the application is constructed with its path.
  // Members are destroyed in reverse order, so the folder is also the last to go.
  apptest::CAppFolder folder;
  TUML::CUmlApp app{folder.Path().c_str()};
  brwork::CProgramWindows windows;
  modeltest::CFileTree files;
  testsupport::TempFolder out;
  std::deque<std::string> Choices;
  // The file each save dialog started with, and its filter.
  Texts Started;
  Texts Filters;
  Texts Messages;
};

TEST_F(ExportEmfDialog, ProposesTheActiveDiagramsStoredPathAsItIsAndKeepsTheClipboardChosen) {
  const struct {
    const char* name;
    std::optional<TUML::CPrjDataID> active;
    std::string file;
  } cases[] = {
      {"no window", std::nullopt, ""},
      {"a class dictionary", kDictionary, ""},
      {"a diagram without a path", kDrawn, ""},
      {"a diagram read with a path", kStored, kStoredPath},
  };
  // The cases share one main window and build on each other: "no window" has to come first, since
  // the windows opened by later cases are not closed in between.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.active) Show(*c.active);
    Run([&](TfrmExportEmf& dialog) {
      EXPECT_EQ(c.file, Bytes(dialog.edtFile->GetText()));
      EXPECT_TRUE(dialog.chkFit->GetChecked());
      EXPECT_TRUE(dialog.rdbCB->GetChecked());
      EXPECT_FALSE(dialog.rdbFILE->GetChecked());
    });
  }
  // What does not depend on the active window is checked once: caption, size, border icons,
  // default and cancel button, and the setup of the save dialog.
  Run([&](TfrmExportEmf& dialog) {
    EXPECT_EQ("拡張メタファイルの保存", Bytes(dialog.GetCaption()));
    EXPECT_EQ(457, dialog.GetClientWidth());
    EXPECT_EQ(196, dialog.GetClientHeight());
    EXPECT_TRUE(dialog.GetBorderIcons() == TBorderIcons() << biMinimize);
    EXPECT_TRUE(dialog.btnOK->GetDefault());
    EXPECT_TRUE(dialog.btnCancel->GetCancel());
    EXPECT_EQ(Controls::mrCancel, dialog.btnCancel->GetModalResult());
    EXPECT_EQ("emf", Bytes(dialog.sdgFile->GetDefaultExt()));
    EXPECT_FALSE(dialog.sdgFile->GetOptions().Contains(Dialogs::ofOverwritePrompt));
  });
  EXPECT_EQ(Texts{}, Messages);
}

TEST_F(ExportEmfDialog, ChoosingAFileSwitchesToTheFileAndTheSaveDialogKeepsItsOwnLastChoice) {
  Show(kStored);
  const std::string chosen = out / "chosen.emf";
  // One entry for each of the three clicks below: cancelled, a file chosen, cancelled again. A
  // cancelled save dialog must change neither the file name nor the selected output.
  Choices = {"", chosen, ""};
  Run([&](TfrmExportEmf& dialog) {
    dialog.edtFile->SetText("typed.emf");
    EXPECT_TRUE(dialog.rdbCB->GetChecked());
    dialog.btnSelectFile->Click();
    EXPECT_EQ("typed.emf", Bytes(dialog.edtFile->GetText()));
    EXPECT_TRUE(dialog.rdbCB->GetChecked());
    dialog.btnSelectFile->Click();
    EXPECT_EQ(chosen, Bytes(dialog.edtFile->GetText()));
    EXPECT_TRUE(dialog.rdbFILE->GetChecked());
    EXPECT_FALSE(dialog.rdbCB->GetChecked());
    dialog.edtFile->SetText("other.emf");
    dialog.btnSelectFile->Click();
    EXPECT_EQ("other.emf", Bytes(dialog.edtFile->GetText()));
    EXPECT_TRUE(dialog.rdbFILE->GetChecked());
  });
  // The name in the edit field never reaches the save dialog. The first two start empty although
  // "typed.emf" stands in the field, and the third starts with the file chosen before although the
  // field says "other.emf".
  EXPECT_EQ((Texts{"", "", chosen}), Started);
  EXPECT_EQ(Texts(3, "拡張メタファイル (*.emf)|*.emf|All File (*.*)|*.*"), Filters);
  // A new dialog starts again with nothing.
  Choices = {""};
  Run([&](TfrmExportEmf& dialog) { dialog.btnSelectFile->Click(); });
  EXPECT_EQ("", Started.back());
  EXPECT_EQ(Texts{}, Messages);
}

// The package's top left (500, 500), the object's right edge (56999) and the
// package's bottom (30499) bound the shapes: 565 x 300 pixels. The whole
// diagram is 200000 x 150000 and one pixel around it; a diagram without
// objects has nothing to fit to and goes whole.
TEST_F(ExportEmfDialog, OkWritesTheFittedOrWholeDiagramToTheFileOrTheClipboard) {
  // One pixel is 100 units. Fitted: (56999 - 500) / 100 is just under 565 and (30499 - 500) / 100
  // just under 300. Whole: 200000 / 100 + 2 = 2002 and 150000 / 100 + 2 = 1502. There the shapes
  // start at 500 / 100 + 1 = 6 and end at 6 + 565 = 571 and 6 + 300 = 306.
  const struct {
    const char* name;
    TUML::CPrjDataID active;
    bool toFile;
    bool fit;
    int width, height;
    const char* shapes;  // the frames of the shapes in metafile pixels
  } cases[] = {
      {"fitted, clipboard", kDrawn, false, true, 565, 300, "0,0,565,300"},
      {"fitted, file", kDrawn, true, true, 565, 300, "0,0,565,300"},
      {"whole, file", kDrawn, true, false, 2002, 1502, "6,6,571,306"},
      {"whole, clipboard", kDrawn, false, false, 2002, 1502, "6,6,571,306"},
      {"empty, fitted, file", kEmpty, true, true, 2002, 1502, "none"},
  };
  const std::string target = out / "図.emf";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.active);
    // File and clipboard are reset for each case, so that output of the case before cannot pass
    // for output of this one.
    WriteFileAt(target, "old");
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    const int result = Run([&](TfrmExportEmf& dialog) {
      dialog.edtFile->SetText(target.c_str());
      dialog.chkFit->SetChecked(c.fit);
      (c.toFile ? dialog.rdbFILE : dialog.rdbCB)->SetChecked(true);
      dialog.btnOK->Click();
    });
    EXPECT_EQ(Controls::mrOk, result);
    EXPECT_EQ(Texts{}, Messages);
    // Read in both directions: as the result when the file was the target, and as proof that "old"
    // is still there when the clipboard was. The clipboard has no text once the metafile has
    // replaced it.
    const std::string onDisk = FileBytes(target);
    // The other output is left alone.
    EXPECT_EQ(c.toFile ? "kept" : "", QGuiApplication::clipboard()->text().toStdString());
    if (!c.toFile) EXPECT_EQ("old", onDisk);
    const QByteArray bytes = c.toFile ? QByteArray(onDisk.data(), static_cast<int>(onDisk.size()))
                                      : ClipboardBytes("image/emf");
    ASSERT_FALSE(bytes.isEmpty());
    // The size comes from the metafile read back, and the frames from its records, so a right size
    // with shifted shapes would still fail.
    const std::unique_ptr<TMetafile> metafile = MetafileOf(bytes);
    EXPECT_EQ(c.width, metafile->GetWidth());
    EXPECT_EQ(c.height, metafile->GetHeight());
    EXPECT_EQ(c.shapes, RectangleRecordsBounds(*metafile));
    // One picture is enough for looking at, so only the fitted clipboard case keeps it.
    if (c.fit && !c.toFile && c.active == kDrawn)
      testsupport::KeepPicture(PlayMetafile(*metafile), "zelmo-exchange-pictures", "emf-fitted.png");
  }
}

TEST_F(ExportEmfDialog, AMetafileThatCannotBeMadeOrWrittenIsReportedAndFileAndClipboardStayAsTheyWere) {
  const std::string existing = out / "old.emf";
  const std::string folderTarget = out / "folder.emf";
  // A directory under the name of the target: the path is valid and its parent exists, yet no file
  // can be written there.
  std::filesystem::create_directory(folderTarget);
  const std::string missing = out / "none/a.emf";
  // Where a drive path would land if it were taken as a name here.
  std::string storedOsPath;
  ASSERT_TRUE(zel::ToOsPath(kStoredPath, storedOsPath));
  // Each row expects exactly one message. The path appears in it as it was typed, in the program's
  // encoding, not as the system path.
  const struct {
    const char* name;
    TUML::CPrjDataID active;
    bool toFile;
    std::string path;
    bool recordingFails;
    std::string message;
  } cases[] = {
      {"no file name", kDrawn, true, "", false, "保存先ファイル名が指定されていません"},
      {"a folder that is not there", kDrawn, true, missing, false, missing + " に保存失敗"},
      {"a folder in the file's place", kDrawn, true, folderTarget, false, folderTarget + " に保存失敗"},
      {"a Windows drive path", kStored, true, kStoredPath, false, std::string(kStoredPath) + " に保存失敗"},
      {"no recording to the file", kDrawn, true, existing, true, existing + " に保存失敗"},
      {"no recording to the clipboard", kDrawn, false, existing, true, "クリップボードへの出力に失敗"},
      {"no diagram in front", kDictionary, false, "", false, "アクティブなダイアグラムがありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.active);
    // This file is the target in one recording case and the blocked temporary folder in both, so
    // it is put back to "old" before each run.
    modeltest::WriteFile(existing, "old");
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Messages.clear();
    const int result = Run([&](TfrmExportEmf& dialog) {
      dialog.edtFile->SetText(c.path.c_str());
      (c.toFile ? dialog.rdbFILE : dialog.rdbCB)->SetChecked(true);
      {
        // The inner block limits the changed environment to the click on OK. The destructor
        // restores TMPDIR before the dialog is looked at and closed, and in rows without a
        // recording failure nothing is set at all.
        std::optional<CScopedEnv> noTemp;
        // A file where the temporary folder should be: the recording cannot start.
        if (c.recordingFails) noTemp.emplace("TMPDIR", existing.c_str());
        dialog.btnOK->Click();
      }
      // Still open, for another choice.
      EXPECT_EQ(Controls::mrNone, dialog.GetModalResult());
    });
    // The failed OK left the dialog open, so mrNone is what the user saw; the cancel that ended
    // the run came from Answer.
    EXPECT_EQ(Controls::mrNone, result);
    EXPECT_EQ(Texts{std::string(kGuard) + c.message}, Messages);
    EXPECT_EQ("old", modeltest::ReadFile(existing));
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget));
    // A missing folder must not be created on the way to the failure, and the drive path must not
    // have become a file under its converted name.
    EXPECT_FALSE(std::filesystem::exists(out / "none"));
    EXPECT_FALSE(std::filesystem::exists(storedOsPath));
    EXPECT_EQ("kept", QGuiApplication::clipboard()->text().toStdString());
  }
}

TEST_F(ExportEmfDialog, TheFileMenuOpensItOverTheFrameAndOkSavesTheDiagram) {
  Show(kDrawn);
  // Found through the action rather than by position, so the captions checked below prove where in
  // the menus the item sits.
  Menus::TMenuItem* item = dgmtest::MenuItemOfAction(frmMain->mamMain->GetItems(),
                                                    frmMain->FindAction("actSaveDgmGraphicToEMF"));
  ASSERT_NE(nullptr, item);
  EXPECT_EQ("ダイアグラムを拡張メタファイル形式(EMF)に保存(&E)", Bytes(item->GetCaption()));
  EXPECT_EQ("ダイアグラムを画像に変換(&G)", Bytes(item->GetParent()->GetCaption()));
  EXPECT_EQ("ファイル(&F)", Bytes(item->GetParent()->GetParent()->GetCaption()));
  const std::string target = out / "メニュー.emf";
  Choices = {target};
  bool shown = false;
  // This test does not use Run, because here the menu item has to create the dialog itself.
  testsupport::TModalScript script([&](Vcl::TModalRequest& request) {
    if (request.Kind != Vcl::TModalRequest::mkForm) {
      int ignored = 0;
      // Passing no user is fine here: Answer calls it for forms only, and those never get to this
      // line. The result is not written either.
      return Answer(request, nullptr, ignored);
    }
    auto* dialog = dynamic_cast<TfrmExportEmf*>(request.Source);
    if (!dialog) {
      ADD_FAILURE() << "another form";
      return static_cast<int>(Controls::mrCancel);
    }
    shown = true;
    // The dialog opened from the menu must belong to the main window.
    EXPECT_EQ(frmMain, dialog->GetOwner());
    // The chosen file also switches the output to the file, so no radio button has to be set
    // before OK.
    dialog->btnSelectFile->Click();
    // Lets the changed field and buttons settle before the picture is taken.
    QCoreApplication::processEvents();
    dialogtest::KeepDialogPicture(dialog->Widget()->grab().toImage(), "export-emf.png");
    dialog->btnOK->Click();
    return static_cast<int>(dialog->GetModalResult());
  });
  item->Click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Texts{}, Messages);
  const std::string written = FileBytes(target);
  ASSERT_FALSE(written.empty());
  // The fit box was left as the dialog opens, checked, so the width is the fitted 565 and not
  // 2002.
  EXPECT_EQ(565, MetafileOf(QByteArray(written.data(), static_cast<int>(written.size())))->GetWidth());
  // Nothing of the choice is stored in the diagram.
  EXPECT_EQ("", Bytes(app.GetUmlDgm(kDrawn)->GetExportEmfFilePath()));
}

}  // namespace
