// The class dictionary setup dialog opened by the main window's option
// action: what it shows, the lists the user builds with the file and
// folder choosers, what OK stores or refuses, the one step of history, and
// what a failing command leaves.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "SetupDialogsWorld.h"
#include "SysUtils.h"
#include "forms/dialogs/ufmSetupClassDictionary.h"
#include "model/classes/UmlClassDictionary.h"

namespace setupclassdictest {

using setuptest::Bytes;
using setuptest::CSetupUser;
using setuptest::CSetupWorld;
using setuptest::Doc;
using setuptest::Texts;

// These tests work the dialog's controls as a user would and then compare what the dictionary
// holds. RunDialog shows a dictionary, leaves the test's lambda with the user object as its work
// and triggers the option action; the lambda edits the controls and usually ends with Ok.
// SetStored and Stored bypass the dialog, writing and reading the dictionary directly, so a whole
// TStored can be compared before and after. Refusals and errors arrive as texts in user.Messages,
// and the history's step count tells whether OK stored anything.
TUML::CPrjDataID Dictionary(const char* name) { return Doc(name, "CUmlClassDictionary"); }

// Copies the entries into plain strings, which a test can still compare after the dialog and its
// list boxes are gone.
std::vector<std::string> Items(const Classes::TStrings* items) {
  std::vector<std::string> texts;
  for (int i = 0; i < items->GetCount(); ++i) texts.push_back(Bytes(items->GetStrings(i)));
  return texts;
}

std::vector<std::string> Strings(const std::deque<AnsiString>& list) {
  std::vector<std::string> texts;
  for (const AnsiString& entry : list) texts.push_back(Bytes(entry));
  return texts;
}

// A dictionary's values as the test compares them.
struct TStored {
  std::string name, language, note;
  std::vector<std::string> inputs, includes;
  // The lists are compared entry by entry in order, so a reordered path counts as a difference.
  bool operator==(const TStored& o) const {
    return name == o.name && language == o.language && note == o.note && inputs == o.inputs && includes == o.includes;
  }
};

// gtest finds this operator by argument-dependent lookup and prints both sides of a failed
// comparison with it, not their raw bytes.
std::ostream& operator<<(std::ostream& out, const TStored& s) {
  out << s.name << " [" << s.language << "] [" << s.note << "]";
  for (const std::string& entry : s.inputs) out << " in:" << entry;
  for (const std::string& entry : s.includes) out << " inc:" << entry;
  return out;
}

TStored Stored(CSetupWorld& world, const char* name) {
  const TUML::CUmlClassDictionary* d = world.app.GetClassDictionaryByID(TUML::CPrjDataNameID("P", name));
  // A missing dictionary becomes a value named "(none)", so a comparison fails with readable text
  // and no null pointer is followed.
  if (!d) return {"(none)", "", "", {}, {}};
  return {Bytes(d->GetName()), Bytes(d->_language), Bytes(d->_note), Strings(d->_inputList), Strings(d->_includeList)};
}

// The dictionary must already exist in project P under the given name. s.name is not written,
// since a rename goes another way, and writing the fields directly adds no step to the history.
void SetStored(CSetupWorld& world, const char* name, const TStored& s) {
  TUML::CUmlClassDictionary* d = world.app.GetClassDictionaryByID(TUML::CPrjDataNameID("P", name));
  d->_language = s.language.c_str();
  d->_note = s.note.c_str();
  d->_inputList.clear();
  for (const std::string& entry : s.inputs) d->_inputList.push_back(entry.c_str());
  d->_includeList.clear();
  for (const std::string& entry : s.includes) d->_includeList.push_back(entry.c_str());
}

// Runs the option action on the dictionary with work as the user's.
void RunDialog(CSetupWorld& world, CSetupUser& user, const char* name,
               std::function<void(TfrmSetupClassDictionary& dialog)> work) {
  // The option action is given no document, so the dictionary has to be shown before it runs.
  world.Show(Dictionary(name));
  // work is captured by value and stays valid for as long as the user object keeps it. The cast to
  // a reference throws std::bad_cast if a different form opens.
  user.Work = [work](Forms::TForm& form) { work(dynamic_cast<TfrmSetupClassDictionary&>(form)); };
  // A fatal assertion here leaves only RunDialog; the calling test goes on with its own checks.
  ASSERT_TRUE(world.Execute("actEditClassDictionaryOption"));
}

// A refused OK leaves the dialog open without the mrOk result, so false means that nothing was
// accepted.
bool Ok(TfrmSetupClassDictionary& dialog) {
  dialog.btnOK->Click();
  return dialog.GetModalResult() == Controls::mrOk;
}

const TStored kShown{"Classes", "java", "一行目\r\n二行目", {"/src/a.cpp", "/src/b"}, {"/inc"}};

// The dialog opens on its general page with the dictionary's values; an
// unedited OK stores them back unchanged, the note's line ends included,
// and the language as the list names it.
TEST(SetupClassDictionary, OpensOnTheGeneralPageAndAnUneditedOkKeepsTheValues) {
  struct TCase {
    const char* stored;
    int index;
    const char* kept;
  };
  // The stored "java" is matched without regard to case, selects entry 3 and comes back as "Java".
  // An empty language and the unlisted "Cobol" both show entry 0, and OK then stores that entry's
  // text, 未設定.
  const TCase cases[] = {{"java", 3, "Java"}, {"C#", 5, "C#"}, {"", 0, "未設定"}, {"Cobol", 0, "未設定"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.stored);
    CSetupWorld world;
    world.OpenProject();
    TStored shown = kShown;
    shown.language = c.stored;
    SetStored(world, "Classes", shown);
    CSetupUser user;
    std::vector<std::string> seen;
    bool closed = false;
    RunDialog(world, user, "Classes", [&](TfrmSetupClassDictionary& dialog) {
      // The controls are read before OK is pressed, so seen holds what the dialog showed at
      // opening.
      seen = {Bytes(dialog.pgcClassDictionary->GetActivePage()->GetName()), Bytes(dialog.edtDictionaryName->GetText()),
              std::to_string(dialog.cmbLanguage->GetItemIndex()), Bytes(dialog.memNote->GetText())};
      for (const std::string& entry : Items(dialog.lbxInputList->GetItems())) seen.push_back("in:" + entry);
      for (const std::string& entry : Items(dialog.lbxIncludeList->GetItems())) seen.push_back("inc:" + entry);
      closed = Ok(dialog);
    });
    EXPECT_EQ((std::vector<std::string>{"tbsGeneral", "Classes", std::to_string(c.index), "一行目\r\n二行目",
                                        "in:/src/a.cpp", "in:/src/b", "inc:/inc"}),
              seen);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(user.Messages.empty()) << user.Messages.front();
    // Only the language may differ from what was stored before; the name, note and both lists must
    // come back exactly.
    shown.language = c.kept;
    EXPECT_EQ(shown, Stored(world, "Classes"));
    // Even an OK without edits adds one step.
    EXPECT_EQ(1, world.History().GetStepCount());
  }
}

TEST(SetupClassDictionary, TheNameIsTrimmedAndRefusedOnTheGeneralPageWhenAnotherDictionaryBearsIt) {
  struct TCase {
    const char* typed;
    // The name after OK; empty when refused.
    const char* renamed;
  };
  // " Classes\t" trims to the dictionary's own name and "classes" differs from it only in case, so
  // neither collides with itself. "Class" is accepted although a class diagram has that name;
  // "Classes2" belongs to another class dictionary and is refused, and the blanks trim to an empty
  // name.
  const TCase cases[] = {
      {" Classes\t", "Classes"},  {"classes", "classes"}, {"Class", "Class"},
      {"Relations", "Relations"}, {"Classes2", ""},       {"  ", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    CSetupWorld world;
    world.OpenProject();
    CSetupUser user;
    bool closed = false;
    std::string page, focused;
    RunDialog(world, user, "Classes", [&](TfrmSetupClassDictionary& dialog) {
      // Another page is brought to the front first, so finding tbsGeneral there after a refusal
      // shows that the dialog switched back to it.
      dialog.pgcClassDictionary->SetActivePage(dialog.tbsReverseEngineering);
      dialog.edtDictionaryName->SetText(c.typed);
      closed = Ok(dialog);
      page = Bytes(dialog.pgcClassDictionary->GetActivePage()->GetName());
      focused = dialog.GetActiveControl() ? Bytes(dialog.GetActiveControl()->GetName()) : "";
    });
    EXPECT_EQ(*c.renamed != 0, closed);
    if (*c.renamed) {
      EXPECT_EQ(c.renamed, Stored(world, c.renamed).name);
      continue;
    }
    // The reason depends on the trimmed text: "  " leaves nothing and gets the required-field
    // message, while "Classes2" gets the duplicate-name one.
    const std::string reason = *Sysutils::Trim(c.typed).c_str() ? "既に同名のディクショナリが存在します"
                                                                : "必須項目です。空文字列は入力できません。";
    EXPECT_EQ(Texts{"「ディクショナリ名」で以下のエラー発生\n\n「" + reason + "」"}, user.Messages);
    EXPECT_EQ("tbsGeneral", page);
    EXPECT_EQ("edtDictionaryName", focused);
    EXPECT_EQ("Classes", Stored(world, "Classes").name);
    EXPECT_EQ(0, world.History().GetStepCount());
  }
}

// The file chooser appends its files in order; both folder buttons open
// on the last folder chosen; a path holding a control character is refused
// whole; delete takes every selected entry or tells that none is.
TEST(SetupClassDictionary, TheListsTakeChosenFilesAndFoldersAndLoseSelectedEntries) {
  CSetupWorld world;
  world.OpenProject();
  CSetupUser user;
  // One answer for each chooser, used up in the order of the clicks below: three for files, one
  // for the source folder and two for include folders. An empty answer stands for Cancel.
  std::vector<std::vector<std::string>> answers = {
      {"/src/x.cpp", "/src/y.h"}, {"/src/z\r\n.cpp", "/src/w.cpp"}, {}, {"/src/root"}, {}, {"/usr/inc"}};
  Texts asked;
  user.Answer = [&](Vcl::TModalRequest& request) {
    // Messages come through the same handler as the choosers. They are recorded and answered
    // before the list is touched, otherwise a message would use up the next chooser's answer.
    if (request.Kind == Vcl::TModalRequest::mkMessage) {
      user.Messages.push_back(Bytes(request.Text));
      return static_cast<int>(Controls::mrOk);
    }
    // request.Text is noted before the answer is filled in, so asked records the path each chooser
    // opened on.
    asked.push_back((request.Kind == Vcl::TModalRequest::mkFolder ? "folder " : "file ") + Bytes(request.Caption) +
                    " [" + Bytes(request.Text) + "]");
    // This has to be a copy, since the erase on the next line destroys the element.
    const std::vector<std::string> answer = answers.front();
    answers.erase(answers.begin());
    request.Files.clear();
    for (const std::string& file : answer) request.Files.push_back(file.c_str());
    return static_cast<int>(answer.empty() ? Controls::mrCancel : Controls::mrOk);
  };
  std::vector<std::string> inputs, includes;
  Texts deleteMessages;
  RunDialog(world, user, "Classes", [&](TfrmSetupClassDictionary& dialog) {
    dialog.bbtAddFileToInputList->Click();
    // The second answer holds one path with a line break, and its good neighbour /src/w.cpp is
    // dropped with it. The third click is cancelled, so after the folder is added the list holds
    // x.cpp, y.h and root, at indices 0 to 2.
    dialog.bbtAddFileToInputList->Click();
    dialog.bbtAddFileToInputList->Click();
    dialog.bbtAddFolderToInputList->Click();
    dialog.bbtAddToIncludeList->Click();
    dialog.bbtAddToIncludeList->Click();
    // x.cpp and root selected.
    dialog.lbxInputList->SetSelected(0, true);
    dialog.lbxInputList->SetSelected(2, true);
    dialog.bbtDeleteFromInputList->Click();
    // Nothing is selected in the include list, so this click only produces the message and
    // /usr/inc stays.
    dialog.bbtDeleteFromIncludeList->Click();
    // The messages are copied now because the direct call below adds another one.
    deleteMessages = user.Messages;
    // Calls the handler with a sender that is not a delete button: it finds no list box for it,
    // reports that and leaves the lists as they are.
    dialog.bbtDeleteFromInputListClick(dialog.btnOK);
    inputs = Items(dialog.lbxInputList->GetItems());
    includes = Items(dialog.lbxIncludeList->GetItems());
    Ok(dialog);
  });
  // The file chooser opens on the last file chosen, refused or not.
  EXPECT_EQ((Texts{"file  []", "file  [/src/x.cpp]", "file  [/src/z\r\n.cpp]",
                   "folder ソースファイルのあるルートフォルダの選択 []", "folder インクルードパスの選択 [/src/root]",
                   "folder インクルードパスの選択 [/src/root]"}),
            asked);
  EXPECT_EQ((Texts{"パスに制御文字が含まれています(/src/z\r\n.cpp)",
                   "削除エラー：削除したい項目を選択してから削除ボタンを押して下さい。"}),
            deleteMessages);
  EXPECT_EQ("リストボックスのポインタの取得失敗", user.Messages.back());
  EXPECT_EQ((std::vector<std::string>{"/src/y.h"}), inputs);
  EXPECT_EQ((std::vector<std::string>{"/usr/inc"}), includes);
  EXPECT_EQ((TStored{"Classes", "未設定", "", {"/src/y.h"}, {"/usr/inc"}}), Stored(world, "Classes"));
}

// One undo gives back every value together, one redo the new ones; a
// failing step runs the reverse, which gives the old name back first.
TEST(SetupClassDictionary, TheStepUndoesAndRedoesAFailedCommandIsPutBack) {
  CSetupWorld world;
  world.OpenProject();
  SetStored(world, "Classes", kShown);
  CSetupUser user;
  // Builds the work for one dialog run, so both runs make the same kind of edit with different
  // values. Besides the three fields, each run deletes the first source entry and appends "/more"
  // to the include paths.
  const auto edit = [](const char* name, int language, const char* note) {
    return [=](TfrmSetupClassDictionary& dialog) {
      dialog.edtDictionaryName->SetText(name);
      dialog.cmbLanguage->SetItemIndex(language);
      dialog.memNote->SetText(note);
      dialog.lbxInputList->SetSelected(0, true);
      dialog.bbtDeleteFromInputList->Click();
      dialog.lbxIncludeList->GetItems()->Add("/more");
      Ok(dialog);
    };
  };
  RunDialog(world, user, "Classes", edit("新辞書", 1, "備考"));
  // Starting from kShown, deleting entry 0 leaves "/src/b", "/more" follows "/inc", and language
  // entry 1 is "C++".
  const TStored changed{"新辞書", "C++", "備考", {"/src/b"}, {"/inc", "/more"}};
  EXPECT_EQ(changed, Stored(world, "新辞書"));
  ASSERT_EQ(1, world.History().GetStepCount());
  ASSERT_TRUE(world.History().Undo());
  // Found under its old name again, and with the language as "java": undo restores the stored
  // text, not the list's spelling "Java".
  EXPECT_EQ(kShown, Stored(world, "Classes"));
  ASSERT_TRUE(world.History().Redo());
  EXPECT_EQ(changed, Stored(world, "新辞書"));

  // Makes the include path command fail. It stays set while the reverse runs, which is why the
  // same message is expected twice.
  world.app.Failing = "SetDicIncludeList";
  RunDialog(world, user, "新辞書", edit("再", 2, "別"));
  EXPECT_EQ((Texts{"ディクショナリのインクルードパスの変更に失敗しました",
                   "ディクショナリのインクルードパスの変更に失敗しました"}),
            user.Messages);
  // The dictionary is still found as 新辞書 with all its earlier values, so the new name, language,
  // note and source list did not survive the failure.
  EXPECT_EQ(changed, Stored(world, "新辞書"));
  // The one step is that of the first run; the failed one added none.
  EXPECT_EQ(1, world.History().GetStepCount());
}

TEST(SetupClassDictionary, ADictionaryNotFoundIsToldAtOpeningAndAtOk) {
  CSetupWorld world;
  world.OpenProject();
  CSetupUser user;
  user.Work = [](Forms::TForm& form) { Ok(dynamic_cast<TfrmSetupClassDictionary&>(form)); };
  // Built directly, without the option action, because no document with this name exists to be
  // shown. The first message comes from opening and the second from pressing OK, and the dialog
  // still ends as cancelled.
  TfrmSetupClassDictionary missing(nullptr, Dictionary("無い"));
  EXPECT_EQ(Controls::mrCancel, missing.ShowModal());
  EXPECT_EQ((Texts{"アクティブなクラス・ディクショナリの取得に失敗", "クラス・ディクショナリの取得に失敗"}),
            user.Messages);

  user.Messages.clear();
  RunDialog(world, user, "Classes", [&](TfrmSetupClassDictionary& dialog) {
    // Renames the dictionary while its dialog is open, so the ID the dialog was opened with no
    // longer finds it when OK looks it up. The rename goes straight to the application and leaves
    // no step, so the count of 0 below is about OK alone.
    world.app.ChangeProjectDataName(Dictionary("Classes"), "他");
    EXPECT_FALSE(Ok(dialog));
  });
  EXPECT_EQ(Texts{"クラス・ディクショナリの取得に失敗"}, user.Messages);
  EXPECT_EQ(0, world.History().GetStepCount());
}

}  // namespace setupclassdictest
