// The new project dialog as its caller shows it: modally, answered through
// the modal hook, read through its six getters after it closed.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowDouble.h"
#include "ModelTestSupport.h"
#include "StrictProjectData.h"
#include "bridge/QtText.h"
#include "forms/dialogs/FrmNewProject.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/ModalScript.h"
#include "ui/docking/ZelCheckBox.h"

namespace newprojectdialogtest {

using modeltest::Bytes;

// The open projects: one named "Project". Keeps the names asked about.
class CProjectsDouble : public modeltest::CStrictProjectData {
 public:
  bool ExistsProject(AnsiString name) override {
    // Noted before the throw, so Asked holds the name even when the call fails. The comparison
    // below is exact, and the dialog opens with the name Project, so OK on an untouched dialog
    // meets the name of an open project.
    Asked.push_back(Bytes(name));
    if (ThrowVcl) throw Classes::EInvalidOperation("一覧を読めません");
    return name == "Project";
  }
  std::vector<std::string> Asked;
  bool ThrowVcl = false;
};

// What the user saw while the dialog was up.
struct CSeen {
  std::vector<std::string> messages;
  // The focused control's name when each message showed.
  std::vector<std::string> focus;
  // Each request is kept as it came, before an answer fills in Files, so Text is still what the
  // dialog proposed.
  std::vector<Vcl::TModalRequest> saveDialogs;
};

struct NewProjectDialogTest : testing::Test {
  NewProjectDialogTest() { Application->Initialize(); }

  // Shows the dialog modally; user acts on it as the user would and gives
  // the answer of the round (mrNone: leave it to the form). Save dialogs
  // get save's answer, with the file chosen.
  int Show(TfrmNewProject& form, const std::function<int(TfrmNewProject&)>& user, int save = mrCancel,
           const char* chosen = "") {
    // One script answers the dialog and whatever opens on top of it: user runs inside the form's
    // own request, and a message or save dialog it causes comes back into this same lambda before
    // user has returned. The script has to stay alive until ShowModal is done.
    testsupport::TModalScript script([&](Vcl::TModalRequest& request) -> int {
      switch (request.Kind) {
        case Vcl::TModalRequest::mkForm:
          return user(form);
        case Vcl::TModalRequest::mkMessage:
          seen.messages.push_back(Bytes(request.Text));
          // Read while the message is up, so it shows where the focus was by then and not where it
          // went later.
          seen.focus.push_back(form.GetActiveControl() ? Bytes(form.GetActiveControl()->GetName()) : "");
          // Runs before the message is answered, so the hook can still take a picture of the
          // dialog behind it.
          if (onMessage) onMessage(request);
          return static_cast<int>(mrOk);
        case Vcl::TModalRequest::mkSaveFile:
          seen.saveDialogs.push_back(request);
          if (save == mrOk) request.Files = {chosen};
          return save;
        default:
          ADD_FAILURE() << "unexpected request";
          return static_cast<int>(mrCancel);
      }
    });
    return form.ShowModal();
  }

  // No test passes these two to the form, yet it asks projects about names and works with the save
  // dialog of mainWindow. As fixture members they are made before a form opens and outlast it.
  CProjectsDouble projects;
  cmdtest::CMainWindowDouble mainWindow;
  CSeen seen;
  std::function<void(const Vcl::TModalRequest&)> onMessage;
};

std::vector<std::string> Results(const TfrmNewProject& form) {
  return {Bytes(form.ProjectName()),      Bytes(form.ProjectFileName()), Bytes(form.ClassDicName()),
          Bytes(form.ClassDicFileName()), Bytes(form.AssDicName()),      Bytes(form.AssDicFileName())};
}

// A click through the Qt button toggles the box and sets off its handlers as a user's click does;
// the cast relies on the box's widget being a QAbstractButton. A test has to count its clicks,
// since each one turns the state round.
void ClickBox(TZelCheckBox* box) { static_cast<QAbstractButton*>(box->Widget())->click(); }

TEST_F(NewProjectDialogTest, OpensWithItsDefaultsAndTheDictionaryPathsOff) {
  TfrmNewProject form(nullptr);
  EXPECT_EQ("新規プロジェクト作成", Bytes(form.GetCaption()));
  EXPECT_EQ(600, form.GetClientWidth());
  EXPECT_EQ(176, form.GetClientHeight());
  EXPECT_EQ(bsToolWindow, form.GetBorderStyle());
  EXPECT_EQ(poMainFormCenter, form.GetPosition());
  EXPECT_TRUE(form.GetShowHint());
  EXPECT_EQ("プロジェクト名", Bytes(form.ledProjectName->GetEditLabel()->GetCaption()));
  EXPECT_EQ("クラス・ディクショナリ名", Bytes(form.ledClassDic->GetEditLabel()->GetCaption()));
  EXPECT_EQ("関連・ディクショナリ名", Bytes(form.ledAssDic->GetEditLabel()->GetCaption()));
  EXPECT_EQ("ファイル名(フルパス)", Bytes(form.Label1->GetCaption()));
  for (TZelCheckBox* box : {form.chbClassDic, form.chbAssDic}) {
    EXPECT_FALSE(box->GetChecked());
    EXPECT_EQ("プロジェクトと異なるフォルダを使用する場合にONにしてください", Bytes(box->GetHint()));
  }
  EXPECT_TRUE(form.edtProjectDir->GetEnabled());
  EXPECT_TRUE(form.btnProjectDir->GetEnabled());
  for (TControl* control : {static_cast<TControl*>(form.edtClassDicDir), static_cast<TControl*>(form.btnClassDicDir),
                            static_cast<TControl*>(form.edtAssDicDir), static_cast<TControl*>(form.btnAssDicDir)})
    EXPECT_FALSE(control->GetEnabled()) << Bytes(control->GetName());
  EXPECT_EQ(clBtnFace, form.edtClassDicDir->GetColor());
  EXPECT_EQ(clBtnFace, form.edtAssDicDir->GetColor());
  EXPECT_TRUE(form.btnOK->GetDefault());
  // OK carries no modal result of its own, because the checks have to pass before the dialog may
  // close; Cancel closes without them and can carry one.
  EXPECT_EQ(mrNone, form.btnOK->GetModalResult());
  EXPECT_TRUE(form.btnCancel->GetCancel());
  EXPECT_EQ(mrCancel, form.btnCancel->GetModalResult());
  // With no project path there is no folder to put in front, so each dictionary's file is just its
  // name and extension: Class Dictionary gives Class Dictionary.KCD.
  EXPECT_EQ((std::vector<std::string>{"Project", "", "Class Dictionary", "Class Dictionary.KCD",
                                      "Association Dictionary", "Association Dictionary.KAD"}),
            Results(form));
}

TEST_F(NewProjectDialogTest, ABoxEnablesItsPathWhichCountsOnlyWhileItIsOn) {
  TfrmNewProject form(nullptr);
  std::vector<std::string> states;
  auto state = [&] {
    states.push_back(std::string(form.edtClassDicDir->GetEnabled() ? "on" : "off") +
                     (form.btnClassDicDir->GetEnabled() ? " on" : " off") +
                     (form.edtClassDicDir->GetColor() == clWindow ? " window " : " face ") +
                     Bytes(form.ClassDicFileName()));
  };
  // While the box is on, ../dic/x.KCD is resolved against the project's folder /work/prj and gives
  // /work/dic/x.KCD. Off, the file falls back to the dictionary's name in the project's folder.
  // The third state equals the first, so the typed text survives being switched off.
  Show(form, [&](TfrmNewProject& f) {
    f.edtProjectDir->SetText("/work/prj/p.KWP");
    ClickBox(f.chbClassDic);
    f.edtClassDicDir->SetText("../dic/x.KCD");
    state();
    ClickBox(f.chbClassDic);
    state();
    ClickBox(f.chbClassDic);
    state();
    return static_cast<int>(mrCancel);
  });
  EXPECT_EQ((std::vector<std::string>{"on on window /work/dic/x.KCD", "off off face /work/prj/Class Dictionary.KCD",
                                      "on on window /work/dic/x.KCD"}),
            states);
  // The association dictionary's box is its own.
  EXPECT_FALSE(form.edtAssDicDir->GetEnabled());
}

TEST_F(NewProjectDialogTest, OkClosesWithTheResultsReadableAfterwards) {
  auto* form = new TfrmNewProject(nullptr);
  // The project name is trimmed before it is asked about and returned. Backslashes count as
  // separators too: from /work/new, ..\shared\A.KAD becomes /work/shared/A.KAD. The class
  // dictionary's box stays off, so its file lands beside the project. Answering mrNone leaves the
  // closing to the OK button.
  const int result = Show(*form, [](TfrmNewProject& f) {
    f.ledProjectName->SetText(" New ");
    f.edtProjectDir->SetText("/work/new/New.KWP");
    ClickBox(f.chbAssDic);
    f.edtAssDicDir->SetText("..\\shared\\A.KAD");
    f.btnOK->Click();
    return static_cast<int>(mrNone);
  });
  EXPECT_EQ(mrOk, result);
  EXPECT_FALSE(form->GetVisible());
  EXPECT_TRUE(seen.messages.empty());
  EXPECT_EQ(std::vector<std::string>{"New"}, projects.Asked);
  EXPECT_EQ((std::vector<std::string>{"New", "/work/new/New.KWP", "Class Dictionary", "/work/new/Class Dictionary.KCD",
                                      "Association Dictionary", "/work/shared/A.KAD"}),
            Results(*form));
  form->Free();
}

TEST_F(NewProjectDialogTest, CancelAndEscCloseWithoutAnyCheck) {
  for (bool esc : {false, true}) {
    TfrmNewProject form(nullptr);
    const int result = Show(form, [esc](TfrmNewProject& f) {
      // OK would refuse an empty name, so the absence of a message and of a question to projects
      // shows that neither way out runs the checks. Answering the round with mrCancel stands in
      // for Esc.
      f.ledProjectName->SetText("");
      if (esc) return static_cast<int>(mrCancel);
      f.btnCancel->Click();
      return static_cast<int>(mrNone);
    });
    EXPECT_EQ(mrCancel, result);
  }
  EXPECT_TRUE(seen.messages.empty());
  EXPECT_TRUE(projects.Asked.empty());
}

TEST_F(NewProjectDialogTest, ARefusalFocusesItsEntryAndKeepsTheDialogOpen) {
  struct {
    const char* name;
    std::function<void(TfrmNewProject&)> fill;
    const char* focus;
    const char* message;
  } const cases[] = {
      {"the open project's name",
       [](TfrmNewProject& f) {
         f.edtProjectDir->SetText("/p/p.KWP");
         f.edtProjectDir->SetFocus();
       },
       "ledProjectName", "「プロジェクト名」 でエラーが発生しました。\n\n原因：既に同名のプロジェクトが存在します"},
      {"no project file",
       [](TfrmNewProject& f) {
         f.ledProjectName->SetText("P2");
         f.ledClassDic->SetFocus();
       },
       "edtProjectDir", "「プロジェクト名のファイル名」 でエラーが発生しました。\n\n原因：未入力です"},
      {"a relative own path",
       [](TfrmNewProject& f) {
         f.ledProjectName->SetText("P2");
         f.edtProjectDir->SetText("/p/p.KWP");
         ClickBox(f.chbClassDic);
         f.edtClassDicDir->SetText("C:\\x.KCD");
       },
       "edtClassDicDir",
       "「クラス・ディクショナリのファイル名」 でエラーが発生しました。\n\n原因：絶対パス(フルパス)ではありません"},
      {"a name that cannot become a file name",
       [](TfrmNewProject& f) {
         f.ledProjectName->SetText("P2");
         f.edtProjectDir->SetText("/p/p.KWP");
         f.ledAssDic->SetText("a|b");
       },
       "ledAssDic",
       "「関連・ディクショナリ名」 でエラーが発生しました。\n\n原因：ファイル名として使用できない文字(\\/:,;*?\"<>|)を"
       "関連・ディクショナリ名に使用している場合は、ファイル名は省略できません。"},
  };
  // The checks stop at the first refusal, so each row fills in valid values for what comes before
  // its own fault: the rows after the first change the name to P2 to get past the open project.
  // The first two rows also put the focus elsewhere, so that its move can be seen. In the last row
  // the box is off, so a|b would have to become a file name and cannot.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    seen = CSeen();
    TfrmNewProject form(nullptr);
    const int result = Show(form, [&](TfrmNewProject& f) {
      c.fill(f);
      // Pressed twice: the checks start again from the first.
      f.btnOK->Click();
      f.btnOK->Click();
      return static_cast<int>(mrCancel);
    });
    EXPECT_EQ(mrCancel, result);
    EXPECT_EQ((std::vector<std::string>{c.message, c.message}), seen.messages);
    EXPECT_EQ((std::vector<std::string>{c.focus, c.focus}), seen.focus);
  }
}

// Only standard exceptions are refusals; a VCL exception is the guard's.
TEST_F(NewProjectDialogTest, AVclExceptionDuringTheChecksGoesToTheGuard) {
  projects.ThrowVcl = true;
  TfrmNewProject form(nullptr);
  const int result = Show(form, [](TfrmNewProject& f) {
    f.btnOK->Click();
    return static_cast<int>(mrNone);
  });
  // OK was pressed, yet the dialog does not end with mrOk, and the message has the guard's wording
  // without the name of an entry.
  EXPECT_EQ(mrCancel, result);
  EXPECT_EQ(std::vector<std::string>{"処理中に次のエラーが発生しました。\n\n一覧を読めません"}, seen.messages);
}

TEST_F(NewProjectDialogTest, EachPickerProposesItsTextAndTakesTheChosenFile) {
  struct {
    const char* name;
    std::function<void(TfrmNewProject&)> prepare;
    std::function<TButton*(TfrmNewProject&)> button;
    std::function<TEdit*(TfrmNewProject&)> edit;
    const char* proposed;
    const char* extension;
    int filter;
  } const cases[] = {
      {"project, its edit empty: the name as typed", [](TfrmNewProject& f) { f.ledProjectName->SetText(" Mine "); },
       [](TfrmNewProject& f) { return f.btnProjectDir; }, [](TfrmNewProject& f) { return f.edtProjectDir; }, " Mine ",
       "KWP", 1},
      {"project, the path as typed", [](TfrmNewProject& f) { f.edtProjectDir->SetText(" /a/b.KWP"); },
       [](TfrmNewProject& f) { return f.btnProjectDir; }, [](TfrmNewProject& f) { return f.edtProjectDir; },
       " /a/b.KWP", "KWP", 1},
      {"class dictionary, empty", [](TfrmNewProject& f) { ClickBox(f.chbClassDic); },
       [](TfrmNewProject& f) { return f.btnClassDicDir; }, [](TfrmNewProject& f) { return f.edtClassDicDir; }, "",
       "KCD", 4},
      {"association dictionary",
       [](TfrmNewProject& f) {
         ClickBox(f.chbAssDic);
         f.edtAssDicDir->SetText("x.KAD ");
       },
       [](TfrmNewProject& f) { return f.btnAssDicDir; }, [](TfrmNewProject& f) { return f.edtAssDicDir; }, "x.KAD ",
       "KAD", 5},
  };
  for (const auto& c : cases) {
    for (int answer : {static_cast<int>(mrOk), static_cast<int>(mrCancel)}) {
      SCOPED_TRACE(std::string(c.name) + (answer == mrOk ? " chosen" : " cancelled"));
      seen = CSeen();
      // No row expects KWD or 2, so the values read back at the end must come from the picker. It
      // works on the main window's one dialog, where the settings of an earlier use would
      // otherwise still stand.
      mainWindow.Dialog.SetDefaultExt("KWD");
      mainWindow.Dialog.SetFilterIndex(2);
      TfrmNewProject form(nullptr);
      std::string before;
      std::string after;
      Show(
          form,
          [&](TfrmNewProject& f) {
            // For the dictionaries prepare has to switch the box on first, as their buttons are
            // disabled until then. The text is read after prepare, because that is what a
            // cancelled picker must leave in place.
            c.prepare(f);
            before = Bytes(c.edit(f)->GetText());
            c.button(f)->Click();
            after = Bytes(c.edit(f)->GetText());
            return static_cast<int>(mrCancel);
          },
          answer, "/chosen/ファイル.X");
      ASSERT_EQ(1u, seen.saveDialogs.size());
      // The proposal is the text with its blanks, untrimmed. With an empty path the project's
      // picker falls back to the project name, while the class dictionary's picker proposes an
      // empty text.
      EXPECT_EQ(c.proposed, Bytes(seen.saveDialogs[0].Text));
      // The chosen file goes in as given: its ending .X is not replaced by the default extension.
      EXPECT_EQ(answer == mrOk ? std::string("/chosen/ファイル.X") : before, after);
      // The main window's dialog keeps what the picker set.
      EXPECT_EQ(c.extension, Bytes(mainWindow.Dialog.GetDefaultExt()));
      EXPECT_EQ(c.filter, mainWindow.Dialog.GetFilterIndex());
    }
  }
}

// A row each for the ways the dialog can end, its handlers bound to it.
TEST_F(NewProjectDialogTest, EndsWholeWhicheverWayItGoes) {
  struct {
    const char* name;
    std::function<void()> run;
  } const cases[] = {
      {"by its owner",
       [] {
         auto* owner = new TComponent(nullptr);
         new TfrmNewProject(owner);
         delete owner;
       }},
      {"by delete", [] { delete new TfrmNewProject(nullptr); }},
      {"released",
       [] {
         (new TfrmNewProject(nullptr))->Release();
         // Release puts the deletion off until events are processed, unlike delete, and this gives
         // it its turn.
         QCoreApplication::processEvents();
       }},
      {"released while its refusal shows",
       [] {
         auto* form = new TfrmNewProject(nullptr);
         testsupport::TModalScript script([form](Vcl::TModalRequest& request) -> int {
           if (request.Kind == Vcl::TModalRequest::mkForm) {
             form->ledProjectName->SetText("");
             form->btnOK->Click();
             return static_cast<int>(mrNone);
           }
           // At this point the OK click and ShowModal are both still running on the form. Release
           // lets them unwind before the form goes, where a delete would pull it away beneath
           // them. The pointer must not be used once the events after ShowModal have been
           // processed.
           form->Release();
           return static_cast<int>(mrOk);
         });
         form->ShowModal();
         QCoreApplication::processEvents();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // There is nothing to compare: a row passes by running to its end without a crash.
    c.run();
  }
}

// Pictures to look at: the dialog as it opens, and a refusal with the
// message the user reads below it.
TEST_F(NewProjectDialogTest, Pictures) {
  auto keep = [](const QImage& picture, const char* name) {
    testsupport::KeepPicture(picture, "zelmo-dialogs-pictures", name);
    if (const char* shots = std::getenv("ZEL_SHOT_DIR")) {
      QDir().mkpath(QString::fromLocal8Bit(shots));
      picture.save(QString::fromLocal8Bit(shots) + QStringLiteral("/") + QString::fromLatin1(name));
    }
  };
  TfrmNewProject form(nullptr);
  onMessage = [&](const Vcl::TModalRequest& request) {
    const QImage dialog = form.Widget()->grab().toImage();
    const QStringList lines = Vcl::ToQString(request.Text).split(QLatin1Char('\n'));
    // Each message line gets 20 pixels, with 8 to spare at the foot. A refusal has three lines,
    // counting the blank one, so below the 176 pixels of the dialog the picture grows by 68 to
    // 244, with baselines at 196, 216 and 236.
    QImage picture(dialog.width(), dialog.height() + 20 * static_cast<int>(lines.size()) + 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, dialog);
    painter.setFont(form.Widget()->font());
    for (int i = 0; i < lines.size(); ++i) painter.drawText(8, dialog.height() + 20 * (i + 1), lines[i]);
    painter.end();
    keep(picture, "frmNewProject-refusal.png");
  };
  Show(form, [&](TfrmNewProject& f) {
    const QImage opened = f.Widget()->grab().toImage();
    EXPECT_EQ(QSize(600, 176), opened.size());
    keep(opened, "frmNewProject.png");
    f.ledProjectName->SetText("Sample");
    f.edtProjectDir->SetText("/work/prj/p.KWP");
    ClickBox(f.chbClassDic);
    // The path ends in a separator and so names no file, which gets the class dictionary's path
    // refused and the focus put there.
    f.edtClassDicDir->SetText("sub\\");
    f.btnOK->Click();
    return static_cast<int>(mrCancel);
  });
  ASSERT_EQ(1u, seen.messages.size());
  EXPECT_EQ("edtClassDicDir", seen.focus[0]);
}

// Cases from a file (ZEL_NEWPROJECT_CASES, UTF-8, tab-separated: id,
// project name, project path, class dictionary name, its box 0/1, its
// path, association dictionary name, box, path; "#" lines skipped), each
// in a new dialog with "Project" open and OK pressed. Written to the path
// plus ".out": id, "OK" and the six results; or id, "NG", the focused
// control's name and the message, its line ends as "\n".
TEST_F(NewProjectDialogTest, CasesFromZelNewProjectCases) {
  const char* path = std::getenv("ZEL_NEWPROJECT_CASES");
  if (!path || !*path) GTEST_SKIP() << "ZEL_NEWPROJECT_CASES is not set";
  QFile in(QString::fromLocal8Bit(path));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path;
  const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
  QStringList out;
  // Each line is a copy, so cutting the CR leaves the list alone. The empty piece after the last
  // line end is dropped with the other empty lines.
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    // split keeps empty columns, so a blank field does not shift the ones after it. Short rows are
    // padded to nine to make fields[8] readable, and further columns are ignored.
    QStringList fields = line.split(QLatin1Char('\t'));
    while (fields.size() < 9) fields.append(QString());
    auto text = [&](int i) { return Vcl::ToAnsiString(fields[i]); };
    seen = CSeen();
    TfrmNewProject form(nullptr);
    const int result = Show(form, [&](TfrmNewProject& f) {
      f.ledProjectName->SetText(text(1));
      f.edtProjectDir->SetText(text(2));
      f.ledClassDic->SetText(text(3));
      // SetChecked gives the state outright, where ClickBox would toggle it. Whatever is not
      // exactly 1 counts as off. The path below is set in either case, although it takes effect
      // just while the box is on.
      f.chbClassDic->SetChecked(fields[4] == QLatin1String("1"));
      f.edtClassDicDir->SetText(text(5));
      f.ledAssDic->SetText(text(6));
      f.chbAssDic->SetChecked(fields[7] == QLatin1String("1"));
      f.edtAssDicDir->SetText(text(8));
      f.btnOK->Click();
      return static_cast<int>(mrNone);
    });
    QStringList row{fields[0]};
    if (result == mrOk) {
      row << QStringLiteral("OK");
      for (const zelstr::CZelStr& value : {form.ProjectName(), form.ProjectFileName(), form.ClassDicName(),
                                           form.ClassDicFileName(), form.AssDicName(), form.AssDicFileName()})
        row << Vcl::ToQString(AnsiString(value));
    } else {
      // The first message is taken, together with the focus noted for it. Both stay empty if the
      // dialog ended without a message, and the row is still written.
      QString message = seen.messages.empty() ? QString() : Vcl::ToQString(seen.messages[0].c_str());
      message.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
      row << QStringLiteral("NG") << Vcl::ToQString(seen.focus.empty() ? "" : seen.focus[0].c_str()) << message;
    }
    out << row.join(QLatin1Char('\t'));
  }
  // The rows are written out and not compared with expected ones here. Truncate drops what an
  // earlier run left in the file.
  QFile result(QString::fromLocal8Bit(path) + QStringLiteral(".out"));
  ASSERT_TRUE(result.open(QIODevice::WriteOnly | QIODevice::Truncate));
  result.write((out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace newprojectdialogtest
