// The setup dialogs' input check without a dialog: definitions read anew on
// every run, the first refusal named with its field, and each definition
// the program ships with values it takes and refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "base/file/ZelPath.h"
#include "forms/dialogs/InputCheck.h"
#include "ui/property/GeneralPropertyManager.h"

namespace inputchecktest {

using modeltest::Bytes;
using modeltest::TempFolder;
using modeltest::WriteFile;
using TUML::CInputCheckDefinition;
using TUML::CInputCheckField;
using TUML::CInputCheckResult;
using TUML::RunInputCheck;

// The path is relative to the folder handed to RunInputCheck; group and keys have to match the
// names in the schema that WriteProbe writes.
const CInputCheckDefinition kProbe{"InputCheck/Probe.xml", "グループ", {"名前", "数"}};

// A definition in Shift-JIS (the literals are), its schema beside it.
void WriteProbe(const TempFolder& folder, const std::string& schemaBody) {
  // create_directories accepts a folder that is already there, so a test can write a second schema
  // into the same folder between two runs.
  std::filesystem::create_directories(folder / "InputCheck");
  WriteFile(folder / "InputCheck/Probe.xml",
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
            "<GeneralPropertyData SchemaFile=\"Probe_schema.xml\"/>\r\n");
  // The body goes in as it is, without escaping or checking, which lets a test pass an unfinished
  // tag to get a schema that is not well-formed.
  WriteFile(folder / "InputCheck/Probe_schema.xml",
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<GeneralPropertySchema>" + schemaBody +
                "</GeneralPropertySchema>\r\n");
}

const std::string kProbeSchema =
    "<gpsDataType Name=\"グループ\" Type=\"struct\" MinCount=\"1\">"
    "<gpsDataType Name=\"名前\" Type=\"string\" NotNull=\"true\" InitData=\"\"/>"
    "<gpsDataType Name=\"数\" Type=\"int\" MinData=\"1\" InitData=\"1\"/></gpsDataType>";

// Each own check notes its key in checked, so the vector tells which own checks ran and in what
// order. It must outlive the run, since the lambdas hold the pointer; null switches the noting
// off. The key is held as a pointer too, which works because the keys passed below are string
// literals.
std::vector<CInputCheckField> ProbeFields(const char* name, const char* number, std::vector<std::string>* checked) {
  auto own = [checked](const char* key) {
    return [checked, key] {
      if (checked) checked->push_back(key);
    };
  };
  return {{"名前の欄", "名前", name, own("名前")}, {"数の欄", "数", number, own("数")}};
}

// The slash is needed because the run appends the definition's relative path directly, as the
// expected values of result.Path show.
AnsiString Folder(const TempFolder& folder) { return (folder.Path() + "/").c_str(); }

TEST(InputCheck, PassesWhenEveryFieldPassesAndLeavesTheValuesInTheStore) {
  TempFolder folder;
  WriteProbe(folder, kProbeSchema);
  std::vector<std::string> checked;
  CGeneralPropertyManager store;
  const CInputCheckResult result = RunInputCheck(store, Folder(folder), kProbe, ProbeFields("名", "5", &checked));
  EXPECT_EQ(CInputCheckResult::Passed, result.Outcome);
  EXPECT_EQ(Bytes(Folder(folder)) + "InputCheck/Probe.xml", Bytes(result.Path));
  EXPECT_EQ((std::vector<std::string>{"名前", "数"}), checked);
  // Read back through the same store the run filled, with the text 5 now available as the integer
  // 5, so a caller can use the checked values without parsing them again.
  EXPECT_EQ("名", Bytes(store.ValueStr("グループ", "名前", -1)));
  EXPECT_EQ(5, store.ValueInt("グループ", "数", -1));
}

TEST(InputCheck, OnlyTheFirstRefusalIsReportedAndLaterFieldsAreNotChecked) {
  struct {
    const char* name;
    std::string schema;
    const char* nameValue;
    int field;
    const char* item;
    const char* reason;
  } const cases[] = {
      // A blank name, trimmed by the dialog, reaches the store empty.
      {"empty name", kProbeSchema, "", 0, "名前の欄", "必須項目です。空文字列は入力できません。"},
      {"the schema lacks the group", "<gpsDataType Name=\"他\" Type=\"struct\"/>", "名", 0, "名前の欄",
       "指定のグループが見つらなかった"},
      {"the schema lacks the key",
       "<gpsDataType Name=\"グループ\" Type=\"struct\" MinCount=\"1\">"
       "<gpsDataType Name=\"名前\" Type=\"string\" InitData=\"\"/></gpsDataType>",
       "名", 1, "数の欄", "指定のキーが見つらなかった"},
  };
  // The number is 0 in each row, below the minimum in kProbeSchema, yet the first row reports just
  // the name: the run stops at the first refusal. In the last row the name passes and the number
  // is refused because its key is not in the schema, not because of its value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteProbe(folder, c.schema);
    std::vector<std::string> checked;
    CGeneralPropertyManager store;
    const CInputCheckResult result =
        RunInputCheck(store, Folder(folder), kProbe, ProbeFields(c.nameValue, "0", &checked));
    EXPECT_EQ(CInputCheckResult::Refused, result.Outcome);
    EXPECT_EQ(c.field, result.Refusal.Field);
    EXPECT_EQ(c.item, Bytes(result.Refusal.Item));
    EXPECT_EQ(c.reason, Bytes(result.Refusal.Reason));
    // A field's own check runs after the store has accepted its value. A refusal at index 1
    // therefore leaves one noted key, that of the field before, and a refusal at index 0 leaves
    // none.
    EXPECT_EQ(static_cast<std::size_t>(c.field), checked.size());
  }
}

TEST(InputCheck, ACheckOfTheDialogsOwnRefusesUnderItsField) {
  TempFolder folder;
  WriteProbe(folder, kProbeSchema);
  std::vector<CInputCheckField> fields = ProbeFields("名", "5", nullptr);
  // The store takes the name, so the refusal comes from the own check: the text of the
  // std::runtime_error becomes the reason, under the item name of the field that carried the
  // check.
  fields[0].OwnCheck = [] { throw std::runtime_error("既に同名のダイアグラムが存在します"); };
  fields[1].OwnCheck = [] { ADD_FAILURE() << "checked after a refusal"; };
  CGeneralPropertyManager store;
  const CInputCheckResult result = RunInputCheck(store, Folder(folder), kProbe, fields);
  EXPECT_EQ(CInputCheckResult::Refused, result.Outcome);
  EXPECT_EQ(0, result.Refusal.Field);
  EXPECT_EQ("「名前の欄」で以下のエラー発生\n\n「既に同名のダイアグラムが存在します」",
            Bytes(TUML::InputCheckMessage(result.Refusal)));
}

TEST(InputCheck, DefinitionsThatDoNotLoadFailBeforeAnyField) {
  TempFolder noFolder;
  TempFolder brokenSchema;
  WriteProbe(brokenSchema, "<gpsDataType");
  TempFolder otherRoot;
  WriteProbe(otherRoot, kProbeSchema);
  // Replaces the data file and leaves its schema as it was, so the root element's name is what the
  // load objects to.
  WriteFile(otherRoot / "InputCheck/Probe.xml", "<?xml version=\"1.0\"?><Other SchemaFile=\"Probe_schema.xml\"/>");
  struct {
    const char* name;
    const TempFolder& folder;
    CInputCheckResult::TOutcome outcome;
    const char* reason;
  } const cases[] = {
      {"no folder InputCheck", noFolder, CInputCheckResult::LoadFailed, ""},
      {"a schema that is not well-formed", brokenSchema, CInputCheckResult::LoadFailed, ""},
      // Thrown while loading, before the first field: no caption.
      {"a root of another name", otherRoot, CInputCheckResult::Refused, "エレメント名が不正"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> checked;
    CGeneralPropertyManager store;
    const CInputCheckResult result = RunInputCheck(store, Folder(c.folder), kProbe, ProbeFields("名", "5", &checked));
    EXPECT_EQ(c.outcome, result.Outcome);
    EXPECT_EQ(Bytes(Folder(c.folder)) + "InputCheck/Probe.xml", Bytes(result.Path));
    // -1 stands for no field, so Field can serve as an index only after it has been tested. It
    // comes with both outcomes in this table, LoadFailed and Refused.
    EXPECT_EQ(-1, result.Refusal.Field);
    EXPECT_EQ("", Bytes(result.Refusal.Item));
    EXPECT_EQ(c.reason, Bytes(result.Refusal.Reason));
    EXPECT_TRUE(checked.empty());
  }
  CGeneralPropertyManager store;
  const CInputCheckResult refused = RunInputCheck(store, Folder(otherRoot), kProbe, ProbeFields("名", "5", nullptr));
  EXPECT_EQ("「」で以下のエラー発生\n\n「エレメント名が不正」", Bytes(TUML::InputCheckMessage(refused.Refusal)));
}

TEST(InputCheck, TheDefinitionIsReadAnewOnEveryRun) {
  TempFolder folder;
  WriteProbe(folder, kProbeSchema);
  // Each run gets a new store, so a definition carried over from one run to the next would have to
  // be held somewhere outside it.
  const auto run = [&] {
    CGeneralPropertyManager store;
    return RunInputCheck(store, Folder(folder), kProbe, ProbeFields("名", "5", nullptr)).Outcome;
  };
  EXPECT_EQ(CInputCheckResult::Passed, run());
  WriteProbe(folder,
             "<gpsDataType Name=\"グループ\" Type=\"struct\" MinCount=\"1\">"
             "<gpsDataType Name=\"名前\" Type=\"string\" InitData=\"\"/>"
             "<gpsDataType Name=\"数\" Type=\"int\" MinData=\"10\" InitData=\"10\"/></gpsDataType>");
  // The value is still 5: it passed against a minimum of 1 and now fails against 10, which shows
  // that the changed schema was read.
  EXPECT_EQ(CInputCheckResult::Refused, run());
  std::filesystem::remove_all(folder / "InputCheck");
  EXPECT_EQ(CInputCheckResult::LoadFailed, run());
}

// The definitions beside the program: every group and key the dialogs
// check, with values that pass and values that are refused (with why).
TEST(InputCheck, TheShippedDefinitionsTakeAndRefuseTheirValues) {
  // The InputCheck folder has to lie beside the test executable; without it the rows end as
  // LoadFailed instead of their expected outcome.
  const AnsiString program = zel::ExtractFilePath(zel::GetAppPath());
  const std::string bytes256(256, 'a');
  std::string doubleBytes128;
  // The limit counts bytes, not characters. With the literals in Shift-JIS this character takes
  // two bytes, so 128 of them make exactly 256 and are taken, while one x more makes 257 and is
  // refused. In an encoding with three bytes for it the same text would already be 384 bytes, so
  // the encoding of the literals matters to this test.
  for (int i = 0; i < 128; ++i) doubleBytes128 += "名";
  const std::string multiLine = "複数行の入力はできません";
  const std::string notNull = "必須項目です。空文字列は入力できません。";
  const std::string tooLong = "256 バイト以内でなければなりません";
  // Many values sit at the edges of the rules: 256 bytes against 257, a line end as CR, LF or
  // both. Most sizes end in two zeros, as a dialog that appends them would send: 00 is then an
  // empty entry, and 5000100 the first such value above 5000000. The integer refusal quotes the
  // value in front, which is why the reason for an empty DPI starts with a space.
  struct {
    const CInputCheckDefinition& definition;
    const char* key;
    std::string value;
    std::string reason;  // empty: taken
  } const cases[] = {
      {TUML::kSetupAssociationDictionaryCheck, "関連・ディクショナリ名", "Association Dictionary", ""},
      {TUML::kSetupAssociationDictionaryCheck, "関連・ディクショナリ名", doubleBytes128, ""},
      {TUML::kSetupAssociationDictionaryCheck, "関連・ディクショナリ名", "", notNull},
      {TUML::kSetupAssociationDictionaryCheck, "関連・ディクショナリ名", "a\r\nb", multiLine},
      {TUML::kSetupAssociationDictionaryCheck, "関連・ディクショナリ名", bytes256 + "a", tooLong},
      {TUML::kSetupAttTypeListCheck, "属性タイプリスト名", "型一覧", ""},
      {TUML::kSetupAttTypeListCheck, "属性タイプリスト名", bytes256, ""},
      {TUML::kSetupAttTypeListCheck, "属性タイプリスト名", "", notNull},
      {TUML::kSetupAttTypeListCheck, "属性タイプリスト名", "a\nb", multiLine},
      {TUML::kSetupClassDictionaryCheck, "ディクショナリ名", "クラス辞書", ""},
      {TUML::kSetupClassDictionaryCheck, "ディクショナリ名", "", notNull},
      {TUML::kSetupClassDictionaryCheck, "ディクショナリ名", doubleBytes128 + "x", tooLong},
      {TUML::kSetupClassDictionaryCheck, "言語", "", ""},
      {TUML::kSetupClassDictionaryCheck, "言語", "未設定", ""},
      {TUML::kSetupClassDictionaryCheck, "言語", "C++", ""},
      {TUML::kSetupClassDictionaryCheck, "言語", "C", ""},
      {TUML::kSetupClassDictionaryCheck, "言語", "Java", ""},
      {TUML::kSetupClassDictionaryCheck, "言語", "IDL", ""},
      {TUML::kSetupClassDictionaryCheck, "言語", "C#", ""},
      {TUML::kSetupClassDictionaryCheck, "言語", "PHP", ""},
      {TUML::kSetupClassDictionaryCheck, "言語", "C\r\n", multiLine},
      {TUML::kSetupClassDictionaryCheck, "備考", "", ""},
      {TUML::kSetupClassDictionaryCheck, "備考", "一行目\r\n二行目", ""},
      {TUML::kSetupClassDictionaryCheck, "備考", std::string(100000, 'x'), ""},
      {TUML::kSetupDiagramCheck, "ダイアグラム名", "クラス図", ""},
      {TUML::kSetupDiagramCheck, "ダイアグラム名", "", notNull},
      {TUML::kSetupDiagramCheck, "ダイアグラム名", "a\rb", multiLine},
      {TUML::kSetupDiagramCheck, "ダイアグラム縦", "150000", ""},
      {TUML::kSetupDiagramCheck, "ダイアグラム縦", "200000", ""},
      {TUML::kSetupDiagramCheck, "ダイアグラム縦", "100", ""},
      {TUML::kSetupDiagramCheck, "ダイアグラム縦", "00", "1 から 5000000 の間の値でなければなりません"},
      {TUML::kSetupDiagramCheck, "ダイアグラム縦", "-100", "1 から 5000000 の間の値でなければなりません"},
      {TUML::kSetupDiagramCheck, "ダイアグラム縦", "5000100", "1 から 5000000 の間の値でなければなりません"},
      {TUML::kSetupDiagramCheck, "ダイアグラム横", "200000", ""},
      {TUML::kSetupDiagramCheck, "ダイアグラム横", "00", "1 から 5000000 の間の値でなければなりません"},
      {TUML::kSetupDiagramCheck, "ダイアグラム横", "1.500", "1.500 は整数ではありません"},
      {TUML::kSetupDiagramCheck, "DPI", "96", ""},
      {TUML::kSetupDiagramCheck, "DPI", "120", ""},
      {TUML::kSetupDiagramCheck, "DPI", "0", "1 から 1200 の間の値でなければなりません"},
      {TUML::kSetupDiagramCheck, "DPI", "", " は整数ではありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.definition.File) + " " + c.key + " [" + c.value.substr(0, 20) + "]");
    CGeneralPropertyManager store;
    // One key is checked per run, so a row about the remarks key passes although the required
    // dictionary name has not been given.
    const CInputCheckResult result =
        RunInputCheck(store, program, c.definition, {{"欄", c.key, AnsiString(c.value.c_str()), nullptr}});
    EXPECT_EQ(c.reason.empty() ? CInputCheckResult::Passed : CInputCheckResult::Refused, result.Outcome);
    EXPECT_EQ(c.reason, Bytes(result.Refusal.Reason));
  }
}

// The dialogs check their fields in the definitions' order; each key is
// there, and a value the schema's defaults hold passes.
TEST(InputCheck, EveryShippedDefinitionHoldsItsGroupAndKeys) {
  const AnsiString program = zel::ExtractFilePath(zel::GetAppPath());
  for (const CInputCheckDefinition* definition :
       {&TUML::kSetupAssociationDictionaryCheck, &TUML::kSetupAttTypeListCheck, &TUML::kSetupClassDictionaryCheck,
        &TUML::kSetupDiagramCheck}) {
    SCOPED_TRACE(definition->File);
    CGeneralPropertyManager store;
    // ASSERT leaves the whole test at the first definition that does not load, as the lookups
    // below would have nothing to look in.
    ASSERT_TRUE(store.LoadFromFile(program + definition->File));
    for (const char* key : definition->Keys) {
      SCOPED_TRACE(key);
      // No value has been set at this point, so the one value per key comes from loading alone. A
      // key spelled differently in the definition's list and its schema would show up here.
      EXPECT_EQ(1, store.ValueCount(definition->Group, key));
      EXPECT_NE(nullptr, store.Schema(definition->Group, key));
    }
  }
}

}  // namespace inputchecktest
