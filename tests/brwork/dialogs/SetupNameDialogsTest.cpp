// The setup dialogs that rename a document or the project, opened by the
// main window's option actions: what OK takes and refuses, where a refusal
// shows, the one step of history it records, and what a failing rename
// leaves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../AppWindowsTestSupport.h"
#include "SetupDialogsWorld.h"
#include "forms/dialogs/ufmSetupAssociationDictionary.h"
#include "forms/dialogs/ufmSetupAttTypeList.h"
#include "forms/dialogs/ufmSetupProject.h"

namespace setupnametest {

using setuptest::Bytes;
using setuptest::CSetupUser;
using setuptest::CSetupWorld;
using setuptest::Doc;
using setuptest::Texts;

// The two twins as the tests tell them apart.
struct TNamedKind {
  const char* action;
  const char* type;
  const char* own;
  const char* other;
  const char* caption;
  const char* edit;
  // Where a taken name is refused: at the field, or plainly after the check.
  bool refusedAtField;
  const char* taken;
};

const TNamedKind kNamedKinds[] = {
    {"actEditAssociationDictionaryOption", "CUmlAssociationDictionary", "Relations", "Relations2",
     "関連・ディクショナリ名", "edtDicName", true, "既に同名のディクショナリが存在します"},
    {"actEditAttTypeListOption", "CUmlAttTypeList", "Types", "Types2", "属性タイプリスト名", "edtAttTypeListName",
     false, "既に同名の属性タイプリストが存在します"},
};

std::string Refusal(const std::string& caption, const std::string& reason) {
  return "「" + caption + "」で以下のエラー発生\n\n「" + reason + "」";
}

TEdit* NameEdit(Forms::TForm& form) {
  if (auto* dictionary = dynamic_cast<TfrmSetupAssociationDictionary*>(&form)) return dictionary->edtDicName;
  if (auto* list = dynamic_cast<TfrmSetupAttTypeList*>(&form)) return list->edtAttTypeListName;
  return dynamic_cast<TfrmSetupProject&>(form).edtProjectName;
}

// What the user saw of one dialog: the name it showed, whether OK closed
// it, and the control with the focus after OK.
struct TOkResult {
  std::string shown;
  bool closed = false;
  std::string focused;
};

// The user types the name and presses OK, once per dialog shown; before
// runs between the two.
void TypeAndOk(CSetupUser& user, const std::string& typed, TOkResult& result, std::function<void()> before = nullptr) {
  user.Work = [&result, typed, before](Forms::TForm& form) {
    TEdit* edit = NameEdit(form);
    result.shown = Bytes(edit->GetText());
    edit->SetText(typed.c_str());
    if (before) before();
    dynamic_cast<TButton*>(form.FindComponent("btnOK"))->Click();
    result.closed = form.GetModalResult() == Controls::mrOk;
    result.focused = form.GetActiveControl() ? Bytes(form.GetActiveControl()->GetName()) : "";
  };
}

TEST(SetupNamedDocument, OkRenamesOrRefusesAsEachTwinDoes) {
  struct TCase {
    const char* title;
    std::string typed;
    // The document's name after OK; empty when the dialog stayed open.
    std::string renamed;
  };
  for (const TNamedKind& kind : kNamedKinds) {
    const std::string lower = std::string(kind.own) == "Relations" ? "relations" : "types";
    const TCase cases[] = {
        {"unchanged", kind.own, kind.own},       {"trimmed", std::string(" \t") + "新しい名前 ", "新しい名前"},
        {"letter case only", lower, lower},      {"a class dictionary's name", "Classes", "Classes"},
        {"another of the kind", kind.other, ""}, {"blank", "   ", ""},
    };
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(kind.type) + ": " + c.title);
      CSetupWorld world;
      world.OpenProject();
      world.Show(Doc(kind.own, kind.type));
      CSetupUser user;
      TOkResult ok;
      TypeAndOk(user, c.typed, ok);
      ASSERT_TRUE(world.Execute(kind.action));
      EXPECT_EQ(kind.own, ok.shown);
      EXPECT_EQ(!c.renamed.empty(), ok.closed);
      if (!c.renamed.empty()) {
        EXPECT_TRUE(user.Messages.empty()) << user.Messages.front();
        EXPECT_NE(nullptr, world.app.ProjectData(Doc(c.renamed.c_str(), kind.type)));
        EXPECT_EQ(1, world.History().GetStepCount());
        continue;
      }
      EXPECT_EQ(0, world.History().GetStepCount());
      EXPECT_NE(nullptr, world.app.ProjectData(Doc(kind.own, kind.type)));
      if (c.typed == kind.other && !kind.refusedAtField) {
        EXPECT_EQ(Texts{kind.taken}, user.Messages);
        continue;
      }
      const std::string reason = c.typed == kind.other ? kind.taken : "必須項目です。空文字列は入力できません。";
      EXPECT_EQ(Texts{Refusal(kind.caption, reason)}, user.Messages);
      EXPECT_EQ(kind.edit, ok.focused);
    }
  }
}

// Undo gives the old name back, redo the new one; a rename that fails
// runs the reverse, records nothing and leaves the dialog open.
TEST(SetupNamedDocument, TheStepUndoesAndRedoesAFailedRenameRecordsNothing) {
  for (const TNamedKind& kind : kNamedKinds) {
    SCOPED_TRACE(kind.type);
    CSetupWorld world;
    world.OpenProject();
    world.Show(Doc(kind.own, kind.type));
    CSetupUser user;
    TOkResult ok;
    TypeAndOk(user, "改名", ok);
    ASSERT_TRUE(world.Execute(kind.action));
    ASSERT_TRUE(ok.closed);
    ASSERT_TRUE(world.History().Undo());
    EXPECT_NE(nullptr, world.app.ProjectData(Doc(kind.own, kind.type)));
    EXPECT_EQ(nullptr, world.app.ProjectData(Doc("改名", kind.type)));
    ASSERT_TRUE(world.History().Redo());
    EXPECT_NE(nullptr, world.app.ProjectData(Doc("改名", kind.type)));

    world.Show(Doc("改名", kind.type));
    world.app.Failing = "ChangeProjectDataName";
    TypeAndOk(user, "再改名", ok);
    ASSERT_TRUE(world.Execute(kind.action));
    EXPECT_FALSE(ok.closed);
    // The reverse finds no document of the new name and changes nothing.
    EXPECT_EQ(Texts{"ダイアグラム名の変更に失敗した"}, user.Messages);
    EXPECT_NE(nullptr, world.app.ProjectData(Doc("改名", kind.type)));
    EXPECT_EQ(1, world.History().GetStepCount());
  }
}

// A document that is gone when the dialog opens, or by the time of OK,
// is told; only Cancel closes the dialog.
TEST(SetupNamedDocument, ADocumentNotFoundIsToldAtOpeningAndAtOk) {
  const char* const failures[] = {"関連・ディクショナリの取得に失敗", "属性タイプリストの取得に失敗"};
  for (int i = 0; i < 2; ++i) {
    const TNamedKind& kind = kNamedKinds[i];
    SCOPED_TRACE(kind.type);
    CSetupWorld world;
    world.OpenProject();
    CSetupUser user;
    TOkResult ok;
    TypeAndOk(user, "新", ok);
    std::unique_ptr<Forms::TForm> missing(
        i == 0 ? static_cast<Forms::TForm*>(new TfrmSetupAssociationDictionary(nullptr, Doc("無い", kind.type)))
               : new TfrmSetupAttTypeList(nullptr, Doc("無い", kind.type)));
    EXPECT_EQ(Controls::mrCancel, missing->ShowModal());
    EXPECT_EQ("", ok.shown);
    EXPECT_EQ((Texts{failures[i], failures[i]}), user.Messages);

    user.Messages.clear();
    world.Show(Doc(kind.own, kind.type));
    TypeAndOk(user, "新", ok, [&] { world.app.ChangeProjectDataName(Doc(kind.own, kind.type), "他"); });
    ASSERT_TRUE(world.Execute(kind.action));
    EXPECT_FALSE(ok.closed);
    EXPECT_EQ(Texts{failures[i]}, user.Messages);
    EXPECT_EQ(0, world.History().GetStepCount());
  }
}

TEST(SetupProject, OkRenamesTheActiveProjectOrRefuses) {
  struct TCase {
    const char* title;
    std::string typed;
    // The project's name after OK, or the message that refused it.
    std::string renamed;
    std::string refusal;
  };
  const TCase cases[] = {
      {"unchanged", "P", "P", ""},
      {"trimmed", "\t 新プロジェクト ", "新プロジェクト", ""},
      {"letter case only", "p", "p", ""},
      {"empty", "  ", "", "プロジェクト名が未入力です"},
      {"another open project's", "R", "", "既に同名のプロジェクトが存在します"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.title);
    CSetupWorld world;
    ASSERT_TRUE(world.app.AddProject("R", apptest::MakeProject("R", {}), 0));
    world.OpenProject();
    CSetupUser user;
    TOkResult ok;
    TypeAndOk(user, c.typed, ok);
    ASSERT_TRUE(world.Execute("actEditProjectOption"));
    EXPECT_EQ("P", ok.shown);
    EXPECT_EQ(c.refusal.empty(), ok.closed);
    if (!c.refusal.empty()) {
      EXPECT_EQ(Texts{c.refusal}, user.Messages);
      EXPECT_TRUE(world.app.Project("P"));
      EXPECT_EQ(0, world.History().GetStepCount());
      continue;
    }
    EXPECT_TRUE(user.Messages.empty()) << user.Messages.front();
    EXPECT_EQ(c.renamed, Bytes(world.app.ActiveProjectName()));
    ASSERT_EQ(1, world.History().GetStepCount());
    ASSERT_TRUE(world.History().Undo());
    EXPECT_EQ("P", Bytes(world.app.ActiveProjectName()));
    ASSERT_TRUE(world.History().Redo());
    EXPECT_EQ(c.renamed, Bytes(world.app.ActiveProjectName()));
  }
}

TEST(SetupProject, NoActiveProjectAndAFailedRenameLeaveTheDialogOpen) {
  CSetupWorld world;
  CSetupUser user;
  TOkResult ok;
  TypeAndOk(user, "新", ok);
  TfrmSetupProject dialog(nullptr);
  EXPECT_EQ(Controls::mrCancel, dialog.ShowModal());
  EXPECT_EQ("", ok.shown);
  ASSERT_FALSE(user.Messages.empty());
  EXPECT_EQ("アクティブプロジェクトの取得に失敗", user.Messages.front());
  EXPECT_EQ(0, world.History().GetStepCount());

  world.OpenProject();
  user.Messages.clear();
  world.app.Failing = "SetProjectName";
  ASSERT_TRUE(world.Execute("actEditProjectOption"));
  EXPECT_FALSE(ok.closed);
  EXPECT_EQ((Texts{"プロジェクト名の変更に失敗した", "プロジェクト名の変更に失敗した"}), user.Messages);
  EXPECT_EQ("P", Bytes(world.app.ActiveProjectName()));
  EXPECT_EQ(0, world.History().GetStepCount());
}

}  // namespace setupnametest
