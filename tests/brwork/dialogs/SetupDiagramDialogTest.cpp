// The diagram setup dialog opened by the main window's option action on a
// class diagram: what it shows, what OK stores or refuses and where, the
// one step of history, and what a failing command leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SetupDialogsWorld.h"
#include "forms/dialogs/ufmSetupDiagram.h"
#include "model/UmlDgmBase.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"

namespace setupdiagramtest {

using setuptest::Bytes;
using setuptest::CSetupUser;
using setuptest::CSetupWorld;
using setuptest::Doc;
using setuptest::Texts;

TUML::CPrjDataID Diagram(const char* name) { return Doc(name, "CUmlClassDgm"); }

// A diagram's values as the test compares them.
struct TStored {
  std::string name;
  int height, width;
  std::string package;
  int dpi;
  bool operator==(const TStored& o) const {
    return name == o.name && height == o.height && width == o.width && package == o.package && dpi == o.dpi;
  }
};

std::ostream& operator<<(std::ostream& out, const TStored& s) {
  return out << s.name << " " << s.height << "x" << s.width << " [" << s.package << "] " << s.dpi;
}

TStored Stored(CSetupWorld& world, const char* name) {
  const TUML::CUmlDgmBase* diagram = world.app.GetUmlDgm(Diagram(name));
  if (!diagram) return {"(none)", 0, 0, "", 0};
  return {Bytes(diagram->GetName()), diagram->GetDiagramHeight(), diagram->GetDiagramWidth(),
          Bytes(diagram->GetPackageName()), diagram->GetDPI()};
}

// The fields as the user leaves them; a null one is left as shown.
struct TTyped {
  const char* name = nullptr;
  const char* height = nullptr;
  const char* width = nullptr;
  const char* package = nullptr;
  const char* dpi = nullptr;
};

// What the user saw: the fields as shown, the package list, the outcome of
// OK, the page in front and the focused control after it.
struct TSeen {
  std::vector<std::string> shown;
  std::vector<std::string> packages;
  bool closed = false;
  std::string page;
  std::string focused;
};

void TypeAndOk(CSetupUser& user, const TTyped& typed, TSeen& seen) {
  user.Work = [&seen, typed](Forms::TForm& form) {
    auto& dialog = dynamic_cast<TfrmSetupDiagram&>(form);
    seen.shown = {Bytes(dialog.edtDiagramName->GetText()), Bytes(dialog.edtDiagramHeight->GetText()),
                  Bytes(dialog.edtDiagramWidth->GetText()), Bytes(dialog.cmbDiagramPackageName->GetText()),
                  Bytes(dialog.cmbDPI->GetText())};
    seen.packages.clear();
    for (int i = 0; i < dialog.cmbDiagramPackageName->GetItems()->GetCount(); ++i)
      seen.packages.push_back(Bytes(dialog.cmbDiagramPackageName->GetItems()->GetStrings(i)));
    // The user looks at the second page first.
    dialog.pgcMain->SetActivePage(dialog.tbsDetail);
    if (typed.name) dialog.edtDiagramName->SetText(typed.name);
    if (typed.height) dialog.edtDiagramHeight->SetText(typed.height);
    if (typed.width) dialog.edtDiagramWidth->SetText(typed.width);
    if (typed.package) dialog.cmbDiagramPackageName->SetText(typed.package);
    if (typed.dpi) dialog.cmbDPI->SetText(typed.dpi);
    dialog.btnOK->Click();
    seen.closed = dialog.GetModalResult() == Controls::mrOk;
    seen.page = Bytes(dialog.pgcMain->GetActivePage()->GetName());
    seen.focused = dialog.GetActiveControl() ? Bytes(dialog.GetActiveControl()->GetName()) : "";
  };
}

std::string Refusal(const std::string& caption, const std::string& reason) {
  return "「" + caption + "」で以下のエラー発生\n\n「" + reason + "」";
}

// "Other" is 250 drawing units high (shown as 2) and 2000 hundreds wide.
TEST(SetupDiagram, OkStoresTheFieldsOrRefusesOneAtItsPage) {
  struct TCase {
    const char* title;
    TTyped typed;
    // The diagram after OK; none when the dialog stayed open.
    TStored stored;
    // For a refusal: the message's beginning, the page and the control.
    std::string refusal = "", page = "", focused = "";
  };
  const TStored kept{"Other", 250, 200000, "", 96};
  const TCase cases[] = {
      {"unchanged: the truncated height is kept", {}, kept},
      {"sizes read as decimal", {nullptr, "0800", "012"}, {"Other", 80000, 1200, "", 96}},
      {"a DPI with blanks", {nullptr, nullptr, nullptr, nullptr, " 120 "}, {"Other", 250, 200000, "", 120}},
      {"a package not listed", {nullptr, nullptr, nullptr, "どこにもない"}, {"Other", 250, 200000, "どこにもない", 96}},
      {"trimmed name", {" 新しい図\t"}, {"新しい図", 250, 200000, "", 96}},
      {"letter case only", {"other"}, {"other", 250, 200000, "", 96}},
      {"a use case diagram's name", {"Use"}, {"Use", 250, 200000, "", 96}},
      {"another class diagram's name",
       {"Class"},
       {},
       Refusal("ダイアグラム名", "既に同名のダイアグラムが存在します"),
       "tbsGeneral",
       "edtDiagramName"},
      {"empty name",
       {""},
       {},
       Refusal("ダイアグラム名", "必須項目です。空文字列は入力できません。"),
       "tbsGeneral",
       "edtDiagramName"},
      {"empty height",
       {nullptr, ""},
       {},
       "「ダイアグラムのサイズ（縦）」で以下のエラー発生",
       "tbsGeneral",
       "edtDiagramHeight"},
      {"width not a number",
       {nullptr, nullptr, "広い"},
       {},
       "「ダイアグラムのサイズ（横）」で以下のエラー発生",
       "tbsGeneral",
       "edtDiagramWidth"},
      {"only the first refusal shows",
       {"Class", nullptr, nullptr, nullptr, "abc"},
       {},
       Refusal("ダイアグラム名", "既に同名のダイアグラムが存在します"),
       "tbsGeneral",
       "edtDiagramName"},
      {"DPI not a number",
       {nullptr, nullptr, nullptr, nullptr, "abc"},
       {},
       "「フォントサイズ(DPI)」で以下のエラー発生",
       "tbsDetail",
       "cmbDPI"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.title);
    CSetupWorld world;
    world.OpenProject();
    world.Show(Diagram("Other"));
    CSetupUser user;
    TSeen seen;
    TypeAndOk(user, c.typed, seen);
    ASSERT_TRUE(world.Execute("actEditDialogOption"));
    EXPECT_EQ((std::vector<std::string>{"Other", "2", "2000", "", "96"}), seen.shown);
    EXPECT_EQ(c.refusal.empty(), seen.closed);
    if (c.refusal.empty()) {
      EXPECT_TRUE(user.Messages.empty()) << user.Messages.front();
      EXPECT_EQ(c.stored, Stored(world, c.stored.name.c_str()));
      EXPECT_EQ(1, world.History().GetStepCount());
      continue;
    }
    ASSERT_EQ(1u, user.Messages.size());
    EXPECT_EQ(0u, user.Messages[0].rfind(c.refusal, 0)) << user.Messages[0];
    EXPECT_EQ(c.page, seen.page);
    EXPECT_EQ(c.focused, seen.focused);
    EXPECT_EQ(kept, Stored(world, "Other"));
    EXPECT_EQ(0, world.History().GetStepCount());
  }
}

// The list offers each package of the project's class dictionaries once,
// sorted; the diagram's own package shows although it is none of them.
TEST(SetupDiagram, ThePackageListHoldsEveryDictionarysPackagesSorted) {
  CSetupWorld world;
  world.OpenProject();
  const std::vector<std::pair<const char*, std::vector<const char*>>> models = {{"Classes", {"b", "a", ""}},
                                                                                {"Classes2", {"a", "c"}}};
  for (const auto& [dictionary, packages] : models) {
    int n = 0;
    for (const char* package : packages) {
      TUML::CUmlClassModel model;
      model.SetPackageName(package);
      model.SetClassName(("C" + std::to_string(n++)).c_str());
      world.app.GetClassDictionaryByID(TUML::CPrjDataNameID("P", dictionary))->_items.Add(model);
    }
  }
  world.app.GetUmlDgm(Diagram("Class"))->SetPackageName("自前");
  world.Show(Diagram("Class"));
  CSetupUser user;
  TSeen seen;
  TypeAndOk(user, {}, seen);
  ASSERT_TRUE(world.Execute("actEditDialogOption"));
  EXPECT_EQ((std::vector<std::string>{"", "a", "b", "c"}), seen.packages);
  EXPECT_EQ("自前", seen.shown.at(3));
  EXPECT_TRUE(seen.closed);
  EXPECT_EQ("自前", Stored(world, "Class").package);
}

// One undo gives back every value the diagram had; redo the new ones. A
// failing step runs the reverse: the rename and the size are put back.
TEST(SetupDiagram, TheStepUndoesAndRedoesAFailedCommandIsPutBack) {
  CSetupWorld world;
  world.OpenProject();
  world.Show(Diagram("Other"));
  CSetupUser user;
  TSeen seen;
  TypeAndOk(user, {"改", "30", "40", "pkg", "120"}, seen);
  ASSERT_TRUE(world.Execute("actEditDialogOption"));
  ASSERT_TRUE(seen.closed);
  const TStored changed{"改", 3000, 4000, "pkg", 120};
  EXPECT_EQ(changed, Stored(world, "改"));
  ASSERT_TRUE(world.History().Undo());
  EXPECT_EQ((TStored{"Other", 250, 200000, "", 96}), Stored(world, "Other"));
  ASSERT_TRUE(world.History().Redo());
  EXPECT_EQ(changed, Stored(world, "改"));

  world.app.Failing = "SetDiagramDPI";
  world.Show(Diagram("改"));
  TypeAndOk(user, {"再", "50", nullptr, "other", "96"}, seen);
  ASSERT_TRUE(world.Execute("actEditDialogOption"));
  EXPECT_FALSE(seen.closed);
  EXPECT_EQ((Texts{"DPIの変更に失敗した", "DPIの変更に失敗した"}), user.Messages);
  EXPECT_EQ(changed, Stored(world, "改"));
  EXPECT_EQ(1, world.History().GetStepCount());
}

TEST(SetupDiagram, ADiagramNotFoundIsToldAtOpeningAndAtOk) {
  CSetupWorld world;
  world.OpenProject();
  CSetupUser user;
  TSeen seen;
  TypeAndOk(user, {"名前", "10", "10"}, seen);
  TfrmSetupDiagram missing(nullptr, Diagram("無い"));
  EXPECT_EQ(Controls::mrCancel, missing.ShowModal());
  EXPECT_EQ((std::vector<std::string>{"", "", "", "", "96"}), seen.shown);
  EXPECT_EQ((Texts{"アクティブダイアグラムの取得に失敗", "プロジェクトデータの取得に失敗"}), user.Messages);

  // A type list is no diagram.
  user.Messages.clear();
  TfrmSetupDiagram typeList(nullptr, Doc("Types", "CUmlAttTypeList"));
  typeList.ShowModal();
  EXPECT_EQ((Texts{"アクティブダイアグラムの取得に失敗", "プロジェクトデータの取得に失敗"}), user.Messages);
  EXPECT_EQ(0, world.History().GetStepCount());
}

}  // namespace setupdiagramtest
