// The template file list of the environment options dialog: line i is
// value i of the dialog's copy after every edit; only OK hands the list to
// the program and its file, and the file gives back every entry the dialog
// could add.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppSettingDialogSupport.h"
#include "Buttons.h"
#include "tests/support/TempFolder.h"

namespace appsettingtest {
namespace {

const char* const kForward = "フォワードエンジニアリング";
const char* const kTemplates = "テンプレートファイル";
const char* const kGuard = "処理中に次のエラーが発生しました。\n\n";

Texts Lines(TfrmAppSetting& d) {
  Texts lines;
  for (int i = 0; i < d.lbxTemplateFiles->GetItems()->GetCount(); ++i)
    lines.push_back(Bytes(d.lbxTemplateFiles->GetItems()->GetStrings(i)));
  return lines;
}
Texts CopyValues(TfrmAppSetting& d) {
  Texts values;
  for (int i = 0; i < d.Setting().ValueCount(kForward, kTemplates); ++i)
    values.push_back(Bytes(d.Setting().ValueStr(kForward, kTemplates, i)));
  return values;
}
void Add(TfrmAppSetting& d, const std::string& text) {
  d.edtTemplateFile->SetText(text.c_str());
  d.bbtAddToTemplateList->Click();
}
void Select(TfrmAppSetting& d, std::initializer_list<int> lines) {
  for (int i = 0; i < d.lbxTemplateFiles->GetItems()->GetCount(); ++i) d.lbxTemplateFiles->SetSelected(i, false);
  for (int line : lines) d.lbxTemplateFiles->SetSelected(line, true);
}

TEST(AppSettingTemplates, AddAndDeleteKeepLinesAndValuesAlike) {
  struct Case {
    const char* name;
    std::initializer_list<int> selected;
    Texts left;
  };
  const Case cases[] = {
      {"B and C", {1, 2}, {"A", "D"}},
      {"all", {0, 1, 2, 3}, {}},
      {"none", {}, {"A", "B", "C", "D"}},
      {"last", {3}, {"A", "B", "C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAppSettingWorld w;
    w.Show([&](TfrmAppSetting& d) {
      for (const char* text : {"A", "B", "C", "D"}) Add(d, text);
      Select(d, c.selected);
      d.bbtDeleteFromTemplateList->Click();
      EXPECT_EQ(c.left, Lines(d));
      EXPECT_EQ(c.left, CopyValues(d));
      // Appended after the last one left.
      Add(d, "E");
      Texts expected = c.left;
      expected.push_back("E");
      EXPECT_EQ(expected, Lines(d));
      EXPECT_EQ(expected, CopyValues(d));
      return CAppSettingWorld::PressOk(d);
    });
    Texts expected = c.left;
    expected.push_back("E");
    EXPECT_EQ(expected, w.Values(kForward, kTemplates));
    EXPECT_EQ(Texts{}, w.MessageTexts());
  }
}

// Blanks, repeats and relative paths are taken as typed; only an empty
// edit is refused.
TEST(AppSettingTemplates, TextIsTakenAsTypedAndAnEmptyOneIsRefused) {
  CAppSettingWorld w;
  w.Show([&](TfrmAppSetting& d) {
    Add(d, "  ");
    Add(d, "rel/t.xml");
    Add(d, "rel/t.xml");
    Add(d, "");
    EXPECT_EQ("", Bytes(d.edtTemplateFile->GetText()));
    EXPECT_EQ((Texts{"  ", "rel/t.xml", "rel/t.xml"}), Lines(d));
    return CAppSettingWorld::PressOk(d);
  });
  EXPECT_EQ((Texts{"  ", "rel/t.xml", "rel/t.xml"}), w.Values(kForward, kTemplates));
  EXPECT_EQ((Texts{std::string(kGuard) + "ファイル名を入力してください。"}), w.MessageTexts());
}

// The store takes entries up to index 100; the 102nd is refused with its
// message; the 101 written come back at the next start.
TEST(AppSettingTemplates, HundredAndOneEntriesAreKeptOverARestart) {
  testsupport::TempFolder kept;
  const std::string written = kept / "application.xml";
  {
    CAppSettingWorld w;
    w.Show([&](TfrmAppSetting& d) {
      for (int i = 0; i < 102; ++i) Add(d, "t" + std::to_string(i) + ".xml");
      EXPECT_EQ(101u, Lines(d).size());
      EXPECT_EQ(101u, CopyValues(d).size());
      return CAppSettingWorld::PressOk(d);
    });
    EXPECT_EQ((Texts{std::string(kGuard) + "インデックスが不正"}), w.MessageTexts());
    ASSERT_EQ(101u, w.Values(kForward, kTemplates).size());
    std::filesystem::copy_file(w.SettingFile(), written);
  }
  CAppSettingWorld restarted(written);
  const Texts values = restarted.Values(kForward, kTemplates);
  ASSERT_EQ(101u, values.size());
  EXPECT_EQ("t100.xml", values.back());
}

// A click copies the first selected line; a chosen file reaches only the
// edit; Cancel drops every edit and the next dialog shows the old list.
TEST(AppSettingTemplates, ClickChooseAndCancel) {
  CAppSettingWorld w;
  g_AppSetting->InsertValueStr("old.xml", kForward, kTemplates, 0);
  w.Files = {"/chosen/t.xml", ""};
  w.Show([&](TfrmAppSetting& d) {
    EXPECT_EQ(Texts{"old.xml"}, Lines(d));
    for (const char* text : {"A", "B", "C"}) Add(d, text);
    Select(d, {0, 3});
    d.edtTemplateFile->SetText("typed");
    d.lbxTemplateFiles->OnClick(d.lbxTemplateFiles);
    EXPECT_EQ("old.xml", Bytes(d.edtTemplateFile->GetText()));
    Select(d, {});
    d.edtTemplateFile->SetText("typed");
    d.lbxTemplateFiles->OnClick(d.lbxTemplateFiles);
    EXPECT_EQ("typed", Bytes(d.edtTemplateFile->GetText()));
    d.BitBtn1->Click();
    EXPECT_EQ("/chosen/t.xml", Bytes(d.edtTemplateFile->GetText()));
    d.BitBtn1->Click();  // cancelled
    EXPECT_EQ("/chosen/t.xml", Bytes(d.edtTemplateFile->GetText()));
    EXPECT_EQ(4u, Lines(d).size());
    d.bbtDeleteFromTemplateList->Click();
    return static_cast<int>(Controls::mrCancel);
  });
  EXPECT_EQ(Texts{"old.xml"}, w.Values(kForward, kTemplates));
  w.Show([&](TfrmAppSetting& d) {
    EXPECT_EQ(Texts{"old.xml"}, Lines(d));
    return static_cast<int>(Controls::mrCancel);
  });
}

}  // namespace
}  // namespace appsettingtest
