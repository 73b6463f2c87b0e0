/*
 * Checks how the application object takes its settings from a folder, applies a changed copy of
 * them and keeps the list of recent files. A test that needs its own application.xml writes it
 * before it constructs CUmlApp, because the constructor loads and applies the settings. The
 * outcome is then read from three places: the store behind g_AppSetting, the values the
 * application object holds for itself, and the log or the messages shown to the user. The log and
 * user doubles must stand before the call they watch. The first test leaves the application object
 * out and checks the default file against its schema.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "AppSettingTestSupport.h"
#include "app/core/AppSetting.h"
#include "dialogs/MessageBoxFlags.h"

using apptest::CAppFolder;
using apptest::Defaults;
using apptest::kUndoEntry;
using apptest::Replaced;
using apptest::UndoSize;
using TUML::CUmlApp;
using cmdtest::LogEntries;
using modeltest::Bytes;

namespace {

// Group names exactly as the settings files spell them. The lookups and the expected log texts go
// by these characters, so they can't be translated or reworded here alone.
const char* const kRecent = "最近使用したファイル";
const char* const kUndo = "アンドゥ・リドゥ";
const char* const kDebug = "デバッグ";

// Matched as plain text in the default file, so the line break and the eight spaces must agree
// with it. The tests swap the quoted "10" for "4" to get a value that differs from the default.
const std::string kRecentMaxEntry = "<gpdProperty Name=\"最大個数\">\r\n        <dpdData Data=\"10\"/>";

// Gives the list in stored order, where index 0 is the file used last. A key without values gives
// an empty vector.
std::vector<std::string> Recent(const TUML::CAppSetting& setting) {
  std::vector<std::string> out;
  for (int i = 0; i < setting.ValueCount(kRecent, "ファイル"); ++i)
    out.push_back(Bytes(setting.ValueStr(kRecent, "ファイル", i)));
  return out;
}

}  // namespace

// Every section and key the program uses, with its default.
TEST(UmlAppSetting, TheShippedDefaultsHoldEveryKeyWithItsInitialValue) {
  CAppFolder folder;
  TUML::CAppSetting setting;
  ASSERT_TRUE(setting.LoadFromFile((folder.SettingFolder() + "init_application.xml").c_str()));
  const std::vector<std::string> windows = {"オブジェクトビュー", "クラスビュー", "プロパティエディタ",
                                            "クラス情報（メイン画面用）", "プロジェクトビュー"};
  // Keys that must hold exactly one value. Index -1 addresses such a value, while list entries are
  // addressed from 0.
  std::vector<std::pair<std::string, std::string>> singles = {
      {kRecent, "最大個数"},
      {"画像出力情報", "JPEG画質"},
      {kUndo, "最大回数"},
      {"リバースエンジニアリング", "Doxygen実行ファイルパス"},
      {kDebug, "フラグ"},
      {kDebug, "コンソール表示"}};
  // Each window adds two keys to the font group, for example "クラスビューフォント名" and "クラスビューフォントサイズ".
  for (const std::string& window : windows) {
    singles.emplace_back("フォント", window + "フォント名");
    singles.emplace_back("フォント", window + "フォントサイズ");
  }
  for (const char* key : {"フローティングウィンドウ.シリアライズデータ", "プロパティ.property幅", "プロパティ.value幅",
                          "プロパティ.＋幅", "プロパティ.×幅", "プロパティ.↑幅", "プロパティ.↓幅",
                          "ツールバー.自動レイアウトVisible", "ツールバー.クラス表示制御Visible",
                          "ツールバー.MDI管理タブ表示形式", "ツールバー.MDI管理タブVisible"})
    singles.emplace_back("デスクトップ管理", std::string("Default.") + key);
  for (const auto& [group, key] : singles) {
    SCOPED_TRACE(group + " / " + key);
    ASSERT_EQ(1, setting.ValueCount(group.c_str(), key.c_str()));
    // The schema carries a default of its own in InitData. Comparing it with the value in the
    // default file keeps the two files from drifting apart.
    const zx::CXmlElement* pDef = setting.Schema(group.c_str(), key.c_str());
    ASSERT_NE(nullptr, pDef);
    EXPECT_EQ(Bytes(setting.ValueStr(group.c_str(), key.c_str(), -1)),
              Bytes(zelstr::CZelStr(pDef->GetAttValue(L"InitData"))));
    EXPECT_NO_THROW(setting.Validate(setting.ValueStr(group.c_str(), key.c_str(), -1), group.c_str(), key.c_str(), -1));
  }
  // The list keys start without a value, so the schema must allow a minimum of 0 entries;
  // otherwise the empty list would break its own rule.
  for (const auto& [group, key] : {std::pair<const char*, const char*>{kRecent, "ファイル"},
                                   {"フォワードエンジニアリング", "テンプレートファイル"}}) {
    EXPECT_EQ(0, setting.ValueCount(group, key)) << key;
    EXPECT_EQ(0, TZelPropertyDataList::GetArrayMin(setting.Schema(group, key))) << key;
  }
  EXPECT_EQ("false", Bytes(setting.ValueStr(kDebug, "フラグ", -1)));
  EXPECT_EQ("false", Bytes(setting.ValueStr(kDebug, "コンソール表示", -1)));

  // The limits the options dialog shows.
  struct {
    const char* group;
    const char* key;
    const char* value;
    bool taken;
  } const limits[] = {{kUndo, "最大回数", "0", true},        {kUndo, "最大回数", "100", true},
                      {kUndo, "最大回数", "-1", false},      {kUndo, "最大回数", "101", false},
                      {kRecent, "最大個数", "0", true},      {kRecent, "最大個数", "30", true},
                      {kRecent, "最大個数", "31", false},    {"画像出力情報", "JPEG画質", "1", true},
                      {"画像出力情報", "JPEG画質", "100", true}, {"画像出力情報", "JPEG画質", "0", false},
                      {"画像出力情報", "JPEG画質", "101", false}};
  // The table takes values on the limits and just outside them: an undo size of 0 or 100 passes,
  // -1 and 101 do not. Validate reports a refusal by throwing, which the loop turns into a flag to
  // compare.
  for (const auto& l : limits) {
    bool taken = true;
    try {
      setting.Validate(l.value, l.group, l.key, -1);
    } catch (const std::exception&) {
      taken = false;
    }
    EXPECT_EQ(l.taken, taken) << l.key << " " << l.value;
  }
}

// One bad or absent key costs only that key: it falls back to 20, while the user's valid 4 for
// another key survives. The fallback is logged but not shown to the user.
TEST(UmlAppSetting, AKeyTheUsersFileLacksOrTheSchemaRefusesTakesItsDefault) {
  struct {
    const char* name;
    std::string undoEntry;  // what stands for the undo size's entry
  } const cases[] = {
      {"missing", ""},
      {"-1", Replaced(kUndoEntry, "\"20\"", "\"-1\"")},
      {"101", Replaced(kUndoEntry, "\"20\"", "\"101\"")},
      {"abc", Replaced(kUndoEntry, "\"20\"", "\"abc\"")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CAppFolder folder;
    // The user's own value of another key stays.
    std::string text = Replaced(Defaults(folder), kUndoEntry, c.undoEntry);
    // The inner call builds the entry with "4" in place of "10", the outer one puts that entry
    // into the file's text.
    text = Replaced(text, kRecentMaxEntry, Replaced(kRecentMaxEntry, "\"10\"", "\"4\""));
    logtest::WriteFile(folder.SettingFolder() + "application.xml", text);
    // The log has to be redirected before the application object exists, since LoadSetting writes
    // its entry during construction.
    modeltest::LogToTempFile log;
    modeltest::CUserDouble user(IDOK);
    CUmlApp app(folder.Path().c_str());
    EXPECT_TRUE(app.Initialized());
    EXPECT_TRUE(cmdtest::Shown(user).empty());
    // The size in force and the value in the store are checked separately, because the default has
    // to reach both.
    EXPECT_EQ(20, UndoSize(app));
    EXPECT_EQ(20, g_AppSetting->ValueInt(kUndo, "最大回数", -1));
    EXPECT_EQ(4, g_AppSetting->ValueInt(kRecent, "最大個数", -1));
    const std::string why = std::string(c.name) == "missing" ? "設定がないため既定値を使用" : "設定が不正なため既定値を使用";
    // Comparing the whole list also proves that the valid value 4 caused no entry.
    EXPECT_EQ((std::vector<std::string>{"UmlAppSettingLoad.cpp: CUmlApp::LoadSetting: " + why +
                                        " : アンドゥ・リドゥ / 最大回数"}),
              LogEntries(log.Text()));
  }
}

// A key the defaults lack (a newer program's) stays with its value and in
// its place, and is written back with the rest; a refused key takes its
// default where it stands.
TEST(UmlAppSetting, AKeyTheDefaultsLackStaysWhereTheUsersFileHasIt) {
  CAppFolder folder;
  const std::string flag = "<gpdProperty Name=\"フラグ\">";
  // The new key goes directly before the flag's entry, so its place can be checked after saving.
  std::string text = Replaced(Defaults(folder), flag,
                              "<gpdProperty Name=\"新しいキー\">\r\n        <dpdData Data=\"残る\"/>\r\n      </gpdProperty>\r\n"
                              "      " + flag);
  text = Replaced(text, kUndoEntry, Replaced(kUndoEntry, "\"20\"", "\"abc\""));
  logtest::WriteFile(folder.SettingFolder() + "application.xml", text);
  modeltest::LogToTempFile log;
  CUmlApp app(folder.Path().c_str());
  ASSERT_TRUE(app.Initialized());
  EXPECT_EQ("残る", Bytes(g_AppSetting->ValueStr(kDebug, "新しいキー", -1)));
  EXPECT_EQ(20, g_AppSetting->ValueInt(kUndo, "最大回数", -1));
  // Only the refused undo size is logged; the unknown key is kept without an entry.
  EXPECT_EQ((std::vector<std::string>{
                "UmlAppSettingLoad.cpp: CUmlApp::LoadSetting: 設定が不正なため既定値を使用 : アンドゥ・リドゥ / 最大回数"}),
            LogEntries(log.Text()));
  const std::string saved = folder.SettingFolder() + "saved.xml";
  ASSERT_TRUE(g_AppSetting->SaveToFile(saved.c_str()));
  const std::string written = logtest::ReadFile(saved);
  ASSERT_NE(std::string::npos, written.find("新しいキー"));
  // The positions are offsets in the written text: the added key must still come before the flag
  // it was put in front of.
  EXPECT_LT(written.find("新しいキー"), written.find("フラグ"));
  EXPECT_LT(written.find("最近使用したファイル"), written.find("最大回数"));
}

// For a list the default is no entries at all. The key must still exist afterwards, since
// AddRecentFile inserts into it.
TEST(UmlAppSetting, AMissingListKeyComesBackEmptyAndUsable) {
  CAppFolder folder;
  logtest::WriteFile(folder.SettingFolder() + "application.xml",
                     Replaced(Defaults(folder), "<gpdProperty Name=\"ファイル\"/>", ""));
  modeltest::LogToTempFile log;
  CUmlApp app(folder.Path().c_str());
  ASSERT_TRUE(app.Initialized());
  app.AddRecentFile("/p/a.bpj");
  EXPECT_EQ(std::vector<std::string>{"/p/a.bpj"}, Recent(*g_AppSetting));
  EXPECT_EQ((std::vector<std::string>{
                "UmlAppSettingLoad.cpp: CUmlApp::LoadSetting: 設定がないため既定値を使用 : 最近使用したファイル / ファイル"}),
            LogEntries(log.Text()));
}

// Unlike a single bad key, a file that can't be loaded loses all its values: the user's 4 gives
// way to the default 10. One log entry names the file, and there is none for the separate keys.
TEST(UmlAppSetting, AFileTheStoreRefusesGivesWayToTheDefaultsAsAWhole) {
  struct {
    const char* name;
    std::string from, to;
  } const cases[] = {
      {"wrong root", "GeneralPropertyData", "Settings"},
      {"no schema", " SchemaFile=\"application_schema.xml\"", ""},
      {"a schema that is not there", "application_schema.xml", "other_schema.xml"},
      {"not XML", "<?xml", "<<?xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CAppFolder folder;
    std::string text = Replaced(Defaults(folder), kRecentMaxEntry, Replaced(kRecentMaxEntry, "\"10\"", "\"4\""));
    text = Replaced(text, c.from, c.to);
    const std::string path = folder.SettingFolder() + "application.xml";
    logtest::WriteFile(path, text);
    modeltest::LogToTempFile log;
    modeltest::CUserDouble user(IDOK);
    CUmlApp app(folder.Path().c_str());
    EXPECT_TRUE(app.Initialized());
    EXPECT_TRUE(cmdtest::Shown(user).empty());
    EXPECT_EQ(10, g_AppSetting->ValueInt(kRecent, "最大個数", -1));
    EXPECT_EQ((std::vector<std::string>{"UmlAppSettingLoad.cpp: CUmlApp::LoadSetting: 環境設定ファイルの読み込み失敗 : " +
                                        path}),
              LogEntries(log.Text()));
  }
}

// With no usable defaults there is nothing to fall back on, so the object stays uninitialised and
// the user gets a message with the path of the default file.
TEST(UmlAppSetting, TheDefaultsWithoutTheirSchemaAreNoSettings) {
  CAppFolder folder;
  std::filesystem::remove(folder.SettingFolder() + "application_schema.xml");
  modeltest::CUserDouble user(IDOK);
  CUmlApp app(folder.Path().c_str());
  EXPECT_FALSE(app.Initialized());
  EXPECT_EQ((std::vector<std::string>{"デフォルトの環境設定の読み込み失敗\n\n" + folder.Path() +
                                      "Setting/init_application.xml"}),
            cmdtest::Shown(user));
}

// Here the default file loads, and the failure comes only when its undo size of -3 is applied,
// hence a different message. The undo size keeps the 20 it had before any setting was applied.
TEST(UmlAppSetting, DefaultsThatCannotBeAppliedLeaveTheObjectUninitialised) {
  CAppFolder folder;
  logtest::WriteFile(folder.SettingFolder() + "init_application.xml",
                     Replaced(Defaults(folder), kUndoEntry, Replaced(kUndoEntry, "\"20\"", "\"-3\"")));
  modeltest::CUserDouble user(IDOK);
  CUmlApp app(folder.Path().c_str());
  EXPECT_FALSE(app.Initialized());
  EXPECT_EQ(std::vector<std::string>{"環境設定情報の適用に失敗"}, cmdtest::Shown(user));
  EXPECT_EQ(20, UndoSize(app));
}

TEST(UmlAppSetting, ApplySettingChecksTheUndoSizeOfTheCopyBeforeAnyChange) {
  CAppFolder folder;
  CUmlApp app(folder.Path().c_str());
  ASSERT_TRUE(app.Initialized());
  modeltest::LogToTempFile log;
  for (const char* bad : {"-1", "101", "abc", ""}) {
    SCOPED_TRACE(bad);
    TUML::CAppSetting copy(*g_AppSetting);
    // The unchecked setter is needed to get a bad value into the copy, so that ApplySetting itself
    // has to find it.
    copy.SetValueStrNoCheck(bad, kUndo, "最大回数", -1);
    // Two valid changes travel with the bad one. Neither may show afterwards, which proves that
    // the check comes before the first change.
    copy.SetValueStr("true", kDebug, "フラグ", -1);
    copy.SetValueInt(3, kRecent, "最大個数", -1);
    EXPECT_FALSE(app.ApplySetting(copy));
    EXPECT_EQ(10, g_AppSetting->ValueInt(kRecent, "最大個数", -1));
    EXPECT_FALSE(app.IsDebug());
  }
  TUML::CAppSetting lacking(*g_AppSetting);
  // A copy without the key is refused as well, with a log text of its own.
  lacking.EraseValue(kUndo, "最大回数", 0);
  EXPECT_FALSE(app.ApplySetting(lacking));
  EXPECT_EQ(20, UndoSize(app));
  const std::string head = "UmlAppSetting.cpp: CUmlApp::ApplySetting: アンドゥ・リドゥ/最大回数 : ";
  // The entries follow the order of the calls: -1, 101, abc, the empty text, then the erased key.
  // For the empty text nothing stands before " は整数ではありません".
  EXPECT_EQ((std::vector<std::string>{head + "0 から 100 の間の値でなければなりません",
                                      head + "0 から 100 の間の値でなければなりません", head + "abc は整数ではありません",
                                      head + " は整数ではありません", head + "指定のキーが見つらなかった"}),
            LogEntries(log.Text()));

  TUML::CAppSetting copy(*g_AppSetting);
  copy.SetValueInt(3, kUndo, "最大回数", -1);
  copy.SetValueStr("true", kDebug, "フラグ", -1);
  EXPECT_TRUE(app.ApplySetting(copy));
  EXPECT_EQ(3, g_AppSetting->ValueInt(kUndo, "最大回数", -1));
  EXPECT_EQ(3, UndoSize(app));
  EXPECT_TRUE(app.IsDebug());
  // The reverse-engineering worker asks from its own thread.
  bool fromWorker = false;
  // The join comes before fromWorker is read, so the two threads never touch it at the same time.
  std::thread([&] { fromWorker = app.IsDebug(); }).join();
  EXPECT_TRUE(fromWorker);
  // Changing the store itself is not applying it.
  g_AppSetting->SetValueStr("false", kDebug, "フラグ", -1);
  // IsDebug answers from what ApplySetting last took over, not from the store, so the direct
  // change above has no effect on it.
  EXPECT_TRUE(app.IsDebug());

  // 0 is the lower limit and a valid size, not a sign for "use the default".
  copy.SetValueInt(0, kUndo, "最大回数", -1);
  EXPECT_TRUE(app.ApplySetting(copy));
  EXPECT_EQ(0, UndoSize(app));
}

// Other spellings such as "True" or "1" are no error: ApplySetting accepts them, and both switches
// are simply off.
TEST(UmlAppSetting, OnlyTheExactTextTrueSwitchesDebuggingOrTheConsoleOn) {
  CAppFolder folder;
  CUmlApp app(folder.Path().c_str());
  for (const char* value : {"true", "True", "1", "TRUE", "false", ""}) {
    SCOPED_TRACE(value);
    TUML::CAppSetting copy(*g_AppSetting);
    copy.SetValueStrNoCheck(value, kDebug, "フラグ", -1);
    copy.SetValueStrNoCheck(value, kDebug, "コンソール表示", -1);
    ASSERT_TRUE(app.ApplySetting(copy));
    EXPECT_EQ(std::string(value) == "true", app.IsDebug());
    EXPECT_EQ(std::string(value) == "true", app.IsShowConsole());
  }
}

TEST(UmlAppSetting, AddRecentFilePutsTheFileFirstWithinTheLimit) {
  using List = std::vector<std::string>;
  // A call removes at most one older copy and at most one entry over the limit. Adding /a to /a,
  // /b, /a takes out the first /a and puts the new one in front, so the last /a stays. With a
  // limit of 2, adding /e to four files makes five and drops only /d, leaving four.
  struct {
    const char* name;
    List before;
    int max;
    const char* file;
    List after;
  } const cases[] = {
      {"new file", {"/a", "/b"}, 10, "/c", {"/c", "/a", "/b"}},
      {"listed already", {"/a", "/b", "/c"}, 10, "/b", {"/b", "/a", "/c"}},
      {"first already", {"/a", "/b"}, 10, "/a", {"/a", "/b"}},
      {"other case is another file", {"/p/A.bpj"}, 10, "/p/a.bpj", {"/p/a.bpj", "/p/A.bpj"}},
      {"full list drops the oldest", {"/a", "/b", "/c"}, 3, "/d", {"/d", "/a", "/b"}},
      {"limit 0", {}, 0, "/a", {}},
      {"two older copies", {"/a", "/b", "/a"}, 10, "/a", {"/a", "/b", "/a"}},
      {"only one over the limit goes", {"/a", "/b", "/c", "/d"}, 2, "/e", {"/e", "/a", "/b", "/c"}},
  };
  CAppFolder folder;
  CUmlApp app(folder.Path().c_str());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    while (g_AppSetting->ValueCount(kRecent, "ファイル") > 0) g_AppSetting->EraseValue(kRecent, "ファイル", 0);
    // The cases share one application object, so each starts from an emptied list. Inserting at
    // index i keeps the order of the table.
    for (std::size_t i = 0; i < c.before.size(); ++i)
      g_AppSetting->InsertValueStr(c.before[i].c_str(), kRecent, "ファイル", static_cast<int>(i));
    g_AppSetting->SetValueInt(c.max, kRecent, "最大個数", -1);
    app.AddRecentFile(c.file);
    EXPECT_EQ(c.after, Recent(*g_AppSetting));
  }
}

// Users' settings files from the folder ZEL_SETTINGS_DIR names: each is put
// beside the shipped files, read by a new application object and written
// back as the shut-down writes it, to the file's path plus ".out".
TEST(UmlAppSetting, UsersSettingsFilesFromZelSettingsDir) {
  const char* dir = std::getenv("ZEL_SETTINGS_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "ZEL_SETTINGS_DIR is not set";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // The extension is compared exactly, so ".XML" is passed over, and so are the ".out" files
    // left by an earlier run.
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    ++files;
    SCOPED_TRACE(entry.path().string());
    CAppFolder folder;
    // copy_file fails if the target exists, so the folder must not hold an application.xml yet.
    // The copy also has to be there before the application object is constructed.
    std::filesystem::copy_file(entry.path(), folder.SettingFolder() + "application.xml");
    modeltest::CUserDouble user(IDOK);
    CUmlApp app(folder.Path().c_str());
    EXPECT_TRUE(app.Initialized());
    EXPECT_TRUE(cmdtest::Shown(user).empty());
    const std::string out = entry.path().string() + ".out";
    EXPECT_TRUE(g_AppSetting->SaveToFile(out.c_str()));
  }
  // A folder without a matching file fails the test, so a wrong path can't pass as a success.
  EXPECT_GT(files, 0) << "no .xml file in " << dir;
}
