// The environment options dialog: what OK stores, trims, applies and
// writes; where a refused value is reported and that nothing is applied
// then; the JPEG quality shown within its range; Doxygen looked for on
// PATH; and the tool-window fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AppSettingDialogSupport.h"
#include "AppSettingTestSupport.h"
#include "Buttons.h"
#include "SysUtils.h"
#include "tests/support/TempFolder.h"

namespace appsettingtest {
namespace {

const char* const kRecent = "最近使用したファイル";
const char* const kUndo = "アンドゥ・リドゥ";
const char* const kPicture = "画像出力情報";
const char* const kReverse = "リバースエンジニアリング";
const char* const kFonts = "フォント";

std::string Item(const char* item, const std::string& reason) {
  return std::string("「") + item + "」で以下のエラー発生\n\n「" + reason + "」";
}

// The user's recent files, newest first: c, b, a.
void ThreeRecentFiles(CAppSettingWorld& w) {
  for (const char* file : {"/p/a.kwp", "/p/b.kwp", "/p/c.kwp"}) w.app.AddRecentFile(file);
}

TEST(AppSettingDialog, RecentFilesAreTrimmedFromTheEndOnOkAndKeptOnCancel) {
  struct Case {
    const char* maximum;
    bool clear;
    bool ok;
    Texts files;
  };
  const Case cases[] = {
      {"2", false, true, {"/p/c.kwp", "/p/b.kwp"}},
      {"0", false, true, {}},
      {"5", false, true, {"/p/c.kwp", "/p/b.kwp", "/p/a.kwp"}},
      {"10", true, false, {"/p/c.kwp", "/p/b.kwp", "/p/a.kwp"}},
      {"10", true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maximum) + (c.clear ? " cleared" : "") + (c.ok ? " OK" : " Cancel"));
    CAppSettingWorld w;
    ThreeRecentFiles(w);
    Texts shown;
    const int result = w.Show([&](TfrmAppSetting& d) {
      EXPECT_EQ(d.tbsMRUFile, d.pgcMain->GetActivePage());
      EXPECT_EQ("10", Bytes(d.edtMRUFileCount->GetText()));
      d.edtMRUFileCount->SetText(c.maximum);
      if (c.clear) {
        d.btnMRUFileListClear->Click();
        for (int i = 0; i < d.lbxMRUFileList->GetItems()->GetCount(); ++i)
          shown.push_back(Bytes(d.lbxMRUFileList->GetItems()->GetStrings(i)));
      }
      return c.ok ? CAppSettingWorld::PressOk(d) : static_cast<int>(Controls::mrCancel);
    });
    EXPECT_EQ(c.ok ? Controls::mrOk : Controls::mrCancel, result);
    EXPECT_EQ(Texts{}, shown);
    EXPECT_EQ(c.files, w.Values(kRecent, "ファイル"));
    EXPECT_EQ(c.ok, std::filesystem::exists(w.SettingFile()));
    EXPECT_EQ(Texts{}, w.MessageTexts());
  }
}

// OK writes what it applied: the file read back holds the same values.
TEST(AppSettingDialog, OkAppliesEveryPageAndWritesTheSettingsFile) {
  CAppSettingWorld w;
  const int result = w.Show([&](TfrmAppSetting& d) {
    d.edtMRUFileCount->SetText("7");
    d.tbrJPEGQuality->SetPosition(80);
    EXPECT_EQ("80", Bytes(d.edtJPEGQuality->GetText()));
    d.edtUndoRedoMax->SetText("33");
    d.edtDoxygenExeFilePath->SetText(" relative/doxygen ");
    d.cmbFontSize[2]->SetItemIndex(d.cmbFontSize[2]->GetItems()->IndexOf("14"));
    return CAppSettingWorld::PressOk(d);
  });
  ASSERT_EQ(Controls::mrOk, result);
  EXPECT_EQ("7", w.Value(kRecent, "最大個数"));
  EXPECT_EQ("80", w.Value(kPicture, "JPEG画質"));
  EXPECT_EQ("33", w.Value(kUndo, "最大回数"));
  EXPECT_EQ(" relative/doxygen ", w.Value(kReverse, "Doxygen実行ファイルパス"));
  EXPECT_EQ(33, apptest::UndoSize(w.app));
  // Only the property editor changed; every window got its stored font again.
  EXPECT_EQ((Texts{"Noto Sans CJK JP 9", "Noto Sans CJK JP 9", "Noto Sans CJK JP 14", "Noto Sans CJK JP 9",
                   "Noto Sans CJK JP 9"}),
            w.tools.Fonts());
  TUML::CAppSetting written;
  ASSERT_TRUE(written.LoadFromFile(w.SettingFile().c_str()));
  EXPECT_EQ("33", Bytes(written.ValueStr(kUndo, "最大回数", -1)));
  EXPECT_EQ("14", Bytes(written.ValueStr(kFonts, "プロパティエディタフォントサイズ", -1)));
}

// A refused value names its item with the store's reason, brings its page
// up with its control focused, and leaves the program's settings and the
// file alone.
TEST(AppSettingDialog, RefusedValuesAreReportedWhereTheyStandAndNothingIsApplied) {
  struct Case {
    const char* name;
    std::function<void(TfrmAppSetting&)> enter;
    const char* item;
    const char* reason;  // "" for the store's own text
    const char* page;
    const char* focus;
  };
  const Case cases[] = {
      {"recent 31", [](TfrmAppSetting& d) { d.edtMRUFileCount->SetText("31"); }, "最大保持数", "", "tbsMRUFile",
       "edtMRUFileCount"},
      {"undo letters", [](TfrmAppSetting& d) { d.edtUndoRedoMax->SetText("x"); }, "最大回数", "", "tbsUndoRedo",
       "edtUndoRedoMax"},
      {"no font name", [](TfrmAppSetting& d) { d.cmbFontName[0]->SetItemIndex(-1); }, "オブジェクトビューのフォント名",
       "未選択です", "tbsFonts", "cmbFontName1"},
      {"no font size", [](TfrmAppSetting& d) { d.cmbFontSize[4]->SetItemIndex(-1); },
       "プロジェクトビューのフォントサイズ", "未選択です", "tbsFonts", "cmbFontSize5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAppSettingWorld w;
    const int result = w.Show([&](TfrmAppSetting& d) {
      d.edtUndoRedoMax->SetText("5");  // page 3, before any refusal but the undo one
      c.enter(d);
      d.btnOK->Click();
      EXPECT_EQ(Controls::mrNone, d.GetModalResult());
      return static_cast<int>(Controls::mrCancel);
    });
    EXPECT_EQ(Controls::mrCancel, result);
    ASSERT_EQ(1u, w.Messages.size());
    const std::string text = w.Messages[0].text;
    if (*c.reason) {
      EXPECT_EQ(Item(c.item, c.reason), text);
    } else {
      // The store's own reason follows the item.
      std::string prefix = Item(c.item, "");
      prefix.resize(prefix.size() - std::string("」").size());
      EXPECT_EQ(0u, text.find(prefix)) << text;
      EXPECT_GT(text.size(), prefix.size() + std::string("」").size()) << text;
    }
    EXPECT_EQ(c.page, w.Messages[0].page);
    EXPECT_EQ(c.focus, w.Messages[0].focus);
    EXPECT_EQ("20", w.Value(kUndo, "最大回数"));
    EXPECT_EQ(20, apptest::UndoSize(w.app));
    EXPECT_FALSE(std::filesystem::exists(w.SettingFile()));
  }
}

// A stored size that is no item, or a font not installed, shows no
// selection, so OK asks for one.
TEST(AppSettingDialog, StoredFontsThatAreNoItemShowNoSelection) {
  CAppSettingWorld w;
  g_AppSetting->SetValueStrNoCheck("13", kFonts, "クラスビューフォントサイズ", -1);
  g_AppSetting->SetValueStrNoCheck("No Such Font", kFonts, "プロパティエディタフォント名", -1);
  g_AppSetting->SetValueStrNoCheck("noto sans cjk jp", kFonts, "プロジェクトビューフォント名", -1);
  w.Show([&](TfrmAppSetting& d) {
    EXPECT_EQ(-1, d.cmbFontSize[1]->GetItemIndex());
    EXPECT_EQ(-1, d.cmbFontName[2]->GetItemIndex());
    EXPECT_EQ("Noto Sans CJK JP", Bytes(d.cmbFontName[4]->GetText()));
    EXPECT_EQ("プロジェクトビュー", Bytes(d.edtFontPlace[4]->GetText()));
    d.btnOK->Click();
    return static_cast<int>(Controls::mrCancel);
  });
  EXPECT_EQ((Texts{Item("クラスビューのフォントサイズ", "未選択です")}), w.MessageTexts());
}

TEST(AppSettingDialog, JpegQualityIsShownWithinItsRangeAndStoredAsShown) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& c : {Case{"0", "1"}, Case{"150", "100"}, Case{"1", "1"}, Case{"55", "55"}}) {
    SCOPED_TRACE(c.stored);
    CAppSettingWorld w;
    g_AppSetting->SetValueStrNoCheck(c.stored, kPicture, "JPEG画質", -1);
    const int result = w.Show([&](TfrmAppSetting& d) {
      EXPECT_EQ(c.shown, Bytes(d.edtJPEGQuality->GetText()));
      return CAppSettingWorld::PressOk(d);
    });
    EXPECT_EQ(Controls::mrOk, result);
    EXPECT_EQ(c.shown, w.Value(kPicture, "JPEG画質"));
  }
}

// Sets PATH for its lifetime.
class CPath {
 public:
  explicit CPath(const std::string& path) {
    if (const char* old = std::getenv("PATH")) m_Old = old;
    setenv("PATH", path.c_str(), 1);
  }
  ~CPath() { setenv("PATH", m_Old.c_str(), 1); }

 private:
  std::string m_Old;
};

TEST(AppSettingDialog, DoxygenIsLookedForOnThePathAndNotFoundLeavesThePath) {
  testsupport::TempFolder bin;
  const std::string doxygen = bin / "doxygen";
  std::ofstream(doxygen) << "#!/bin/sh\n";
  std::filesystem::permissions(doxygen, std::filesystem::perms::owner_all);
  testsupport::TempFolder empty;
  struct Case {
    std::string path;
    std::string shown;
    Texts messages;
  };
  const Case cases[] = {
      {empty.Path() + ":" + bin.Path(), doxygen, {}},
      {empty.Path(), "/typed/doxygen", {"取得できませんでした。手動で設定してください。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    CAppSettingWorld w;
    CPath path(c.path);
    std::string shown;
    w.Show([&](TfrmAppSetting& d) {
      d.edtDoxygenExeFilePath->SetText("/typed/doxygen");
      d.btnGetAutoDoxygenPath->Click();
      shown = Bytes(d.edtDoxygenExeFilePath->GetText());
      return static_cast<int>(Controls::mrCancel);
    });
    EXPECT_EQ(c.shown, shown);
    EXPECT_EQ(c.messages, w.MessageTexts());
  }
}

// After the program's settings took the copy, a file that cannot be
// written is reported under the dialog's own name; the settings stay
// applied and the dialog open.
TEST(AppSettingDialog, UnwritableSettingsFileIsReportedAfterApplying) {
  CAppSettingWorld w;
  std::filesystem::create_directories(w.SettingFile());  // no file can replace a folder
  const int result = w.Show([&](TfrmAppSetting& d) {
    d.edtUndoRedoMax->SetText("9");
    d.btnOK->Click();
    EXPECT_EQ(Controls::mrNone, d.GetModalResult());
    return static_cast<int>(Controls::mrCancel);
  });
  EXPECT_EQ(Controls::mrCancel, result);
  ASSERT_EQ(1u, w.Messages.size());
  EXPECT_EQ(Item("環境オプション", "設定の保存に失敗しました"), w.Messages[0].text);
  EXPECT_EQ("9", w.Value(kUndo, "最大回数"));
  EXPECT_EQ(9, apptest::UndoSize(w.app));
}

TEST(ToolWindowFonts, StoredFontsReachTheFiveControlsInTheirOrder) {
  CAppSettingWorld w;
  g_AppSetting->SetValueStrNoCheck("9", kFonts, "オブジェクトビューフォントサイズ", -1);
  g_AppSetting->SetValueStrNoCheck("14", kFonts, "プロジェクトビューフォントサイズ", -1);
  g_AppSetting->SetValueStrNoCheck("Not Installed Sans", kFonts, "クラスビューフォント名", -1);
  const Texts expected = {"Noto Sans CJK JP 9", "Not Installed Sans 9", "Noto Sans CJK JP 9", "Noto Sans CJK JP 9",
                          "Noto Sans CJK JP 14"};
  w.tools.SetFontToWindow();
  EXPECT_EQ(expected, w.tools.Fonts());
  w.tools.SetFontToWindow();
  EXPECT_EQ(expected, w.tools.Fonts());
}

// Letters as the size of place 3: places 0 to 2 have their fonts, place 3
// its new name with its old size, place 4 is untouched, and the caller
// gets the error.
TEST(ToolWindowFonts, LettersAsASizeStopAtTheirPlace) {
  CAppSettingWorld w;
  for (Controls::TControl* control : w.tools.Controls()) {
    control->GetFont()->SetName("Old");
    control->GetFont()->SetSize(20);
  }
  g_AppSetting->SetValueStrNoCheck("12", kFonts, "クラスビューフォントサイズ", -1);
  g_AppSetting->SetValueStrNoCheck("Neu", kFonts, "クラス情報（メイン画面用）フォント名", -1);
  g_AppSetting->SetValueStrNoCheck("abc", kFonts, "クラス情報（メイン画面用）フォントサイズ", -1);
  EXPECT_THROW(w.tools.SetFontToWindow(), Sysutils::EConvertError);
  EXPECT_EQ((Texts{"Noto Sans CJK JP 9", "Noto Sans CJK JP 12", "Noto Sans CJK JP 9", "Neu 20", "Old 20"}),
            w.tools.Fonts());
}

}  // namespace
}  // namespace appsettingtest
