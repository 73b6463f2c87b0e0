// The settings keys the option dialogs read and write, as the shipped
// defaults and their schema declare them, and how copies of the settings
// behave.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "ModelTestSupport.h"
#include "app/core/AppSetting.h"

namespace settingkeystest {

using modeltest::Bytes;
using modeltest::ExpectThrow;

// Each test gets its own settings object, loaded from init_application.xml by the SettingKeys
// fixture, so nothing set in one test reaches another. Values are addressed by group, key and
// index, with -1 passed for keys that hold a single value. The schema loaded along with them
// supplies the key order, the limits and the refusals checked first; the last tests copy or assign
// the loaded object and compare values and schema pointers between the two sides.
const char* const kFonts = "フォント";
const char* const kRecentFiles = "最近使用したファイル";
const char* const kForward = "フォワードエンジニアリング";

struct SettingKeys : testing::Test {
  // folder is declared above setting and so is built first, which the path used here relies on. A
  // constructor cannot hold a fatal assertion: a failed load is recorded, but the test body still
  // runs.
  SettingKeys() { EXPECT_TRUE(setting.LoadFromFile((folder.SettingFolder() + "init_application.xml").c_str())); }
  apptest::CAppFolder folder;
  TUML::CAppSetting setting;
};

TEST_F(SettingKeys, TheFontSectionDeclaresTheFiveWindowsInTheirOrder) {
  std::vector<std::string> expected;
  for (const char* window : {"オブジェクトビュー", "クラスビュー", "プロパティエディタ", "クラス情報（メイン画面用）",
                             "プロジェクトビュー"}) {
    // Two keys for each window, the font name before the font size, ten in all; the comparison
    // below depends on this order.
    expected.push_back(std::string(window) + "フォント名");
    expected.push_back(std::string(window) + "フォントサイズ");
  }
  // The parent of the first key's definition is the section itself. Walking its children, instead
  // of looking up each expected key, also catches an extra or reordered declaration.
  const zx::CXmlElement* fonts = setting.Schema(kFonts, expected[0].c_str())->GetParentElement();
  std::vector<std::string> declared;
  for (const zx::CXmlElement* key = fonts->GetFirstChildElement(L"gpsDataType"); key;
       key = key->GetNextElement(L"gpsDataType"))
    declared.push_back(Bytes(zelstr::CZelStr(key->GetAttValue(L"Name"))));
  EXPECT_EQ(expected, declared);
  for (const std::string& key : expected) EXPECT_EQ(1, setting.ValueCount(kFonts, key.c_str())) << key;
}

TEST_F(SettingKeys, AFontKeyOfAnUndeclaredWindowIsRefusedOnReadAndWrite) {
  const TUML::CAppSetting before(setting);
  ExpectThrow<std::invalid_argument>([&] { setting.ValueStr(kFonts, "ツールバーフォント名", -1); },
                                     "指定のキーが見つらなかった");
  ExpectThrow<std::invalid_argument>(
      [&] { setting.SetValueStr("Noto Sans CJK JP", kFonts, "ツールバーフォント名", -1); },
      "指定のキーが見つらなかった");
  // Counting an unknown key gives 0 and does not throw, unlike reading or writing it.
  EXPECT_EQ(0, setting.ValueCount(kFonts, "ツールバーフォント名"));
  EXPECT_EQ(Bytes(before.ValueStr(kFonts, "クラスビューフォント名", -1)),
            Bytes(setting.ValueStr(kFonts, "クラスビューフォント名", -1)));
}

// The two lists are arrays whose schema bounds them: an index beyond the
// maximum is refused and the list stays. (The store's bound is inclusive:
// index MaxCount itself still passes its check.)
TEST_F(SettingKeys, TheListsAreArraysWithAMaximumCount) {
  struct {
    const char* group;
    const char* key;
    int maxCount;
  } const lists[] = {{kForward, "テンプレートファイル", 100}, {kRecentFiles, "ファイル", 30}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.key);
    const zx::CXmlElement* definition = setting.Schema(list.group, list.key);
    ASSERT_TRUE(definition->IsExistAtt(L"MaxCount"));
    EXPECT_EQ(list.maxCount, TZelPropertyDataList::GetArrayMax(definition));
    // Fills indices 0 to MaxCount - 1, so the lists end at 100 and 30 entries.
    for (int i = 0; i < list.maxCount; ++i)
      setting.InsertValueStr(("/t/" + std::to_string(i)).c_str(), list.group, list.key, i);
    ExpectThrow<std::out_of_range>([&] { setting.InsertValueStr("/t/over", list.group, list.key, list.maxCount + 1); },
                                   "インデックスが不正");
    EXPECT_EQ(list.maxCount, setting.ValueCount(list.group, list.key));
    // The last entries are still "/t/99" and "/t/29": the refused insert neither added an entry
    // nor replaced one.
    EXPECT_EQ("/t/" + std::to_string(list.maxCount - 1),
              Bytes(setting.ValueStr(list.group, list.key, list.maxCount - 1)));
  }
}

TEST_F(SettingKeys, CopiesChangeApartAndShareTheSchema) {
  TUML::CAppSetting copy(setting);
  TUML::CAppSetting assigned;
  assigned = setting;
  // The copy changes a single value and the assigned object a list, so a change leaking into
  // another object shows up in a different check for each.
  copy.SetValueStr("5", kRecentFiles, "最大個数", -1);
  assigned.InsertValueStr("/p/a.KWP", kRecentFiles, "ファイル", 0);
  EXPECT_EQ(10, setting.ValueInt(kRecentFiles, "最大個数", -1));
  EXPECT_EQ(0, setting.ValueCount(kRecentFiles, "ファイル"));
  EXPECT_EQ(5, copy.ValueInt(kRecentFiles, "最大個数", -1));
  EXPECT_EQ(0, copy.ValueCount(kRecentFiles, "ファイル"));
  EXPECT_EQ(10, assigned.ValueInt(kRecentFiles, "最大個数", -1));
  // These compare addresses, not contents: all three objects must return the very same schema
  // element.
  for (const TUML::CAppSetting* other : {&copy, &assigned})
    EXPECT_EQ(setting.Schema(kRecentFiles, "最大個数"), other->Schema(kRecentFiles, "最大個数"));
  // Refused by the shared schema alike.
  ExpectThrow<std::runtime_error>([&] { copy.SetValueStr("31", kRecentFiles, "最大個数", -1); },
                                  "0 から 30 の間の値でなければなりません");
}

TEST_F(SettingKeys, AssigningTheSettingsToThemselvesChangesNothing) {
  setting.InsertValueStr("/p/a.KWP", kRecentFiles, "ファイル", 0);
  setting.SetValueStr("7", "アンドゥ・リドゥ", "最大回数", -1);
  // The entry and the schema pointer are taken before the assignment, because one that cleared its
  // target before reading the source would lose both here.
  const std::string before = Bytes(setting.ValueStr(kRecentFiles, "ファイル", 0));
  const zx::CXmlElement* schema = setting.Schema(kRecentFiles, "ファイル");
  // The reference makes this a self-assignment without writing setting = setting, which some
  // compilers warn about.
  TUML::CAppSetting& same = setting;
  setting = same;
  EXPECT_EQ(1, setting.ValueCount(kRecentFiles, "ファイル"));
  EXPECT_EQ(before, Bytes(setting.ValueStr(kRecentFiles, "ファイル", 0)));
  EXPECT_EQ(7, setting.ValueInt("アンドゥ・リドゥ", "最大回数", -1));
  EXPECT_EQ(schema, setting.Schema(kRecentFiles, "ファイル"));
}

}  // namespace settingkeystest
