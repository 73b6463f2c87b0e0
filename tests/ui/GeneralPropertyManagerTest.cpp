/*
 * Exercises a store of property values addressed by group, key and index, with a schema that
 * limits what the checked writers accept. Before each test the fixture writes a small schema and a
 * data file into a temporary folder and loads the store from them. The tests then read, set,
 * insert and erase entries, and compare the saved file before and after refused calls to show that
 * nothing changed. Addressing errors, indices outside the schema's limits and refused values
 * arrive as different exception types. Copying, logging and saving with reloading are covered at
 * the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PropertyTestSupport.h"
#include "base/log/FileLogger.h"
#include "ui/property/GeneralPropertyManager.h"

using namespace proptest;

namespace {

const char kDeclLine[] = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";

// The keys are chosen for their differences from the data: dbl is missing there but has an initial
// value, schemaOnly is missing and has none, and the whole group NoData exists only here. str and
// num set no MaxCount, while list allows three.
const char kSchema[] =
    "<GeneralPropertySchema>"
    "<gpsDataType Name=\"G\" Type=\"struct\">"
    "<gpsDataType Name=\"str\" Type=\"string\" MaxLen=\"8\"/>"
    "<gpsDataType Name=\"num\" Type=\"int\" MinData=\"0\" MaxData=\"255\"/>"
    "<gpsDataType Name=\"dbl\" Type=\"double\" InitData=\"0\"/>"
    "<gpsDataType Name=\"list\" Type=\"string\" MinCount=\"0\" MaxCount=\"3\"/>"
    "<gpsDataType Name=\"st\" Type=\"struct\"/>"
    "<gpsDataType Name=\"schemaOnly\" Type=\"string\"/>"
    "</gpsDataType>"
    "<gpsDataType Name=\"NoData\" Type=\"struct\" MinCount=\"0\"><gpsDataType Name=\"k\" Type=\"string\"/>"
    "</gpsDataType>"
    "</GeneralPropertySchema>";

// Counterpart to the schema: the group DataOnly and the keys noData and noEntries are unknown to
// it. noData has an entry without a Data attribute, whereas noEntries has no entry at all. The key
// noData in G is unrelated to the schema's group NoData.
const char kData[] =
    "<GeneralPropertyData SchemaFile=\"schema.xml\">"
    "<gpdProperty Name=\"G\"><dpdData>"
    "<gpdProperty Name=\"str\"><dpdData Data=\"text\"/></gpdProperty>"
    "<gpdProperty Name=\"num\"><dpdData Data=\"0x1F\"/></gpdProperty>"
    "<gpdProperty Name=\"list\"><dpdData Data=\"A\"/><dpdData Data=\"B\"/></gpdProperty>"
    "<gpdProperty Name=\"noData\"><dpdData/></gpdProperty>"
    "<gpdProperty Name=\"noEntries\"/>"
    "</dpdData></gpdProperty>"
    "<gpdProperty Name=\"DataOnly\"><dpdData><gpdProperty Name=\"k\"><dpdData Data=\"v\"/></gpdProperty>"
    "</dpdData></gpdProperty>"
    "</GeneralPropertyData>";

class GeneralPropertyManagerTest : public ::testing::Test {
 protected:
  // Both files go into the same folder because the data names its schema without a path, and both
  // must exist before loading. A failed assertion here keeps the test body from running.
  void SetUp() override {
    WriteFile(m_dir / "schema.xml", std::string(kDeclLine) + kSchema);
    WriteFile(m_dir / "data.xml", std::string(kDeclLine) + kData);
    ASSERT_TRUE(m_store.LoadFromFile((m_dir / "data.xml").c_str()));
  }

  // Reads the current entries of the list key in order, so a test can compare the whole sequence
  // after a change.
  std::vector<std::string> List() const {
    std::vector<std::string> values;
    for (int i = 0; i < m_store.ValueCount("G", "list"); ++i) values.push_back(Bytes(m_store.ValueStr("G", "list", i)));
    return values;
  }

  // Everything the store holds, to see that a failed call changed nothing.
  std::string Saved() {
    // The same file is overwritten by each call, so callers keep the returned text and compare
    // that.
    EXPECT_TRUE(m_store.SaveToFile((m_dir / "saved.xml").c_str()));
    return ReadFile(m_dir / "saved.xml");
  }

  TempFolder m_dir;
  CGeneralPropertyManager m_store;
};

using Values = std::vector<std::string>;

// Passes only if the call throws E, or a type derived from it, with exactly the given text.
// std::invalid_argument and std::out_of_range are siblings, so asking for one does not accept the
// other. Failures are not fatal, and what tells which table row they belong to.
template <class E>
void ExpectThrow(const std::function<void()>& call, const char* text, const char* what) {
  try {
    call();
    ADD_FAILURE() << what << ": no exception";
  } catch (const E& e) {
    EXPECT_EQ(std::string(text), e.what()) << what;
  } catch (...) {
    ADD_FAILURE() << what << ": another exception";
  }
}

const char kGroup[] = "指定のグループが見つらなかった";
const char kKey[] = "指定のキーが見つらなかった";
// Two exception types carry this text, so the type has to be checked along with it.
const char kIndex[] = "インデックスが不正";

}  // namespace

TEST_F(GeneralPropertyManagerTest, ReadsByGroupKeyAndIndex) {
  // Index -1 reads the first entry, so for list it gives the same value as index 0.
  EXPECT_EQ("text", Bytes(m_store.ValueStr("G", "str", -1)));
  EXPECT_EQ("A", Bytes(m_store.ValueStr("G", "list", -1)));
  EXPECT_EQ("A", Bytes(m_store.ValueStr("G", "list", 0)));
  EXPECT_EQ("B", Bytes(m_store.ValueStr("G", "list", 1)));
  EXPECT_EQ(31, m_store.ValueInt("G", "num", -1));
  EXPECT_EQ("0", Bytes(m_store.ValueStr("G", "dbl", -1)));  // filled from the schema on load
  EXPECT_EQ("v", Bytes(m_store.ValueStr("DataOnly", "k", -1)));

  // An entry without a Data attribute reads as an empty string or zero instead of throwing, and
  // Att returns an attribute named Data with no value.
  EXPECT_EQ("", Bytes(m_store.ValueStr("G", "noData", -1)));
  EXPECT_EQ(0, m_store.ValueInt("G", "noData", -1));
  EXPECT_EQ(0.0, m_store.ValueDbl("G", "noData", -1));
  const zx::CXmlAttribute att = m_store.Att("G", "noData", -1);
  EXPECT_EQ(L"Data", std::wstring(att.GetName().c_str()));
  EXPECT_EQ(L"", std::wstring(att.GetValue().c_str()));

  EXPECT_EQ(2, m_store.ValueCount("G", "list"));
  // A key without entries and an unknown key both count as 0; only an unknown group makes
  // ValueCount throw.
  EXPECT_EQ(0, m_store.ValueCount("G", "noEntries"));
  EXPECT_EQ(0, m_store.ValueCount("G", "missing"));
}

TEST_F(GeneralPropertyManagerTest, NumbersAreReadAsStrtolAndAtof) {
  // Integers are read with the base taken from the prefix, so "017" is octal 15 while the same
  // text as a double is 17. Reading stops at the first character that doesn't fit: "12abc" gives
  // 12 and "2.5e1" gives 2 as an integer but 25 as a double.
  const struct {
    const char* text;
    int number;
    double real;
  } cases[] = {{"017", 15, 17}, {"12abc", 12, 12}, {"abc", 0, 0}, {"", 0, 0},
               {"-5", -5, -5},  {" 7", 7, 7},    {"2.5e1", 2, 25}};
  for (const auto& c : cases) {
    m_store.SetValueStrNoCheck(c.text, "G", "str", -1);
    EXPECT_EQ(c.number, m_store.ValueInt("G", "str", -1)) << c.text;
    EXPECT_EQ(c.real, m_store.ValueDbl("G", "str", -1)) << c.text;
  }
  // Hexadecimal text is checked only as an integer, since C libraries differ on whether atof
  // accepts it.
  m_store.SetValueStrNoCheck("0x1F", "G", "str", -1);
  EXPECT_EQ(31, m_store.ValueInt("G", "str", -1));
}

TEST_F(GeneralPropertyManagerTest, TypedSettersWriteDecimalAndShortG) {
  m_store.SetValueInt(-42, "G", "str", -1);
  EXPECT_EQ("-42", Bytes(m_store.ValueStr("G", "str", -1)));
  m_store.SetValueInt(255, "G", "num", -1);
  EXPECT_EQ(255, m_store.ValueInt("G", "num", -1));
  // Doubles are written with six significant digits and an upper-case exponent, as %G does, so
  // digits beyond that are lost.
  const struct {
    double value;
    const char* text;
  } cases[] = {{1234567.0, "1.23457E+06"}, {0.1, "0.1"}, {0.00001, "1E-05"}, {0.5, "0.5"}, {-3.0, "-3"}};
  for (const auto& c : cases) {
    m_store.SetValueDbl(c.value, "G", "dbl", -1);
    EXPECT_EQ(c.text, Bytes(m_store.ValueStr("G", "dbl", -1)));
  }
  // Index 0 writes the same entry that -1 reads. 1234567 is stored as 1.23457E+06 and comes back
  // as 1234570.
  m_store.SetValueDbl(1234567.0, "G", "dbl", 0);
  EXPECT_EQ(1234570.0, m_store.ValueDbl("G", "dbl", -1));
  m_store.InsertValueInt(7, "G", "list", 0);
  // After the first insertion the list has three entries, so index 3 is the end and the value is
  // appended. The schema check still accepts an index equal to MaxCount.
  m_store.InsertValueDbl(0.25, "G", "list", 3);
  EXPECT_EQ((Values{"7", "A", "B", "0.25"}), List());
}

TEST_F(GeneralPropertyManagerTest, SettingAtTheCountAppends) {
  // The list holds A and B, so index 2 equals the count and adds an entry, while index 1 below
  // replaces one.
  m_store.SetValueStr("C", "G", "list", 2);
  EXPECT_EQ((Values{"A", "B", "C"}), List());
  m_store.SetValueStr("b", "G", "list", 1);
  EXPECT_EQ((Values{"A", "b", "C"}), List());
  m_store.SetValueStrNoCheck("D", "G", "list", 3);  // beyond the schema's maximum, unchecked
  EXPECT_EQ((Values{"A", "b", "C", "D"}), List());
}

TEST_F(GeneralPropertyManagerTest, InsertingPlacesBeforeTheIndex) {
  m_store.InsertValueStr("x", "G", "list", 0);
  EXPECT_EQ((Values{"x", "A", "B"}), List());
  // Index 3 is now the count, so there is no entry to insert before and the value goes to the end.
  m_store.InsertValueStr("y", "G", "list", 3);
  EXPECT_EQ((Values{"x", "A", "B", "y"}), List());
  m_store.InsertValueStrNoCheck("z", "G", "list", 2);
  EXPECT_EQ((Values{"x", "A", "z", "B", "y"}), List());
}

TEST_F(GeneralPropertyManagerTest, ErasingMayLeaveAKeyEmpty) {
  m_store.EraseValue("G", "list", 0);
  EXPECT_EQ((Values{"B"}), List());
  m_store.EraseValue("G", "list", 0);
  EXPECT_EQ(0, m_store.ValueCount("G", "list"));
  // Reading at -1 from an emptied key reports the key as missing, not the index as wrong.
  ExpectThrow<std::invalid_argument>([&] { m_store.ValueStr("G", "list", -1); }, kKey, "read after erase");
  // The emptied key still exists in the data, so a checked set at 0 can add to it. For a key known
  // only to the schema the same call is refused.
  m_store.SetValueStr("again", "G", "list", 0);
  EXPECT_EQ((Values{"again"}), List());
}

TEST_F(GeneralPropertyManagerTest, AddressingErrorsChangeNothing) {
  const std::string before = Saved();
  // Reading a missing key at -1 reports the key, while an explicit index reports the index.
  // Checked writers need the group and key in both schema and data. Their schema check lets index
  // 3 of list through, since MaxCount is 3, but the list has only two entries, so addressing
  // refuses it with std::invalid_argument.
  const struct {
    const char* what;
    std::function<void()> call;
    const char* text;
  } invalid[] = {
      {"read from a missing group", [&] { m_store.ValueStr("X", "str", -1); }, kGroup},
      {"read a missing key", [&] { m_store.ValueStr("G", "missing", -1); }, kKey},
      {"read a key without entries", [&] { m_store.ValueInt("G", "noEntries", -1); }, kKey},
      {"read at the count", [&] { m_store.ValueStr("G", "list", 2); }, kIndex},
      {"read below -1", [&] { m_store.ValueDbl("G", "list", -2); }, kIndex},
      {"read a missing key by index", [&] { m_store.Att("G", "missing", 0); }, kIndex},
      {"count in a missing group", [&] { m_store.ValueCount("X", "list"); }, kGroup},
      {"schema of a missing group", [&] { m_store.Schema("DataOnly", "k"); }, kGroup},
      {"schema of a missing key", [&] { m_store.Schema("G", "noData"); }, kKey},
      {"checked set, group only in the data", [&] { m_store.SetValueStr("v", "DataOnly", "k", -1); }, kGroup},
      {"checked set, group only in the schema", [&] { m_store.SetValueStr("v", "NoData", "k", -1); }, kGroup},
      {"checked set, key only in the data", [&] { m_store.SetValueStr("v", "G", "noData", -1); }, kKey},
      {"checked set, key only in the schema", [&] { m_store.SetValueStr("v", "G", "schemaOnly", -1); }, kKey},
      {"checked set, appending to a key only in the schema",
       [&] { m_store.SetValueStr("v", "G", "schemaOnly", 0); }, kKey},
      {"checked set past the count", [&] { m_store.SetValueStr("v", "G", "list", 3); }, kIndex},
      {"checked insert at -1", [&] { m_store.InsertValueStr("v", "G", "list", -1); }, kIndex},
      {"insert into a key only in the schema", [&] { m_store.InsertValueStr("v", "G", "schemaOnly", 0); }, kKey},
      {"unchecked set in a missing group", [&] { m_store.SetValueStrNoCheck("v", "X", "str", -1); }, kGroup},
      {"unchecked set below -1", [&] { m_store.SetValueStrNoCheck("v", "G", "list", -2); }, kIndex},
      {"unchecked insert past the count", [&] { m_store.InsertValueStrNoCheck("v", "G", "list", 3); }, kIndex},
      {"erase at the count", [&] { m_store.EraseValue("G", "list", 2); }, kIndex},
      {"erase at -1", [&] { m_store.EraseValue("G", "list", -1); }, kIndex},
      {"erase in a missing group", [&] { m_store.EraseValue("X", "list", 0); }, kGroup},
  };
  for (const auto& c : invalid) ExpectThrow<std::invalid_argument>(c.call, c.text, c.what);

  // These indices fail the schema check itself, hence the other exception type. For list 4 is
  // above MaxCount 3; for str 2 is above the default of 1; below -1 nothing is accepted.
  const struct {
    const char* what;
    std::function<void()> call;
  } outOfRange[] = {
      {"above MaxCount", [&] { m_store.SetValueStr("v", "G", "list", 4); }},
      {"above the default maximum 1", [&] { m_store.InsertValueStr("v", "G", "str", 2); }},
      {"below -1", [&] { m_store.Validate("v", "G", "str", -2); }},
  };
  for (const auto& c : outOfRange) ExpectThrow<std::out_of_range>(c.call, kIndex, c.what);

  // One comparison at the end covers the calls of both tables, as any change would have stayed in
  // the store.
  EXPECT_EQ(before, Saved());
}

TEST_F(GeneralPropertyManagerTest, RefusedValuesChangeNothing) {
  const std::string before = Saved();
  // Values that break the schema raise std::runtime_error with a text naming the limit or the
  // value. Typed writers format first and check afterwards, so inserting 1.5 into num is refused
  // as the text "1.5".
  const struct {
    const char* what;
    std::function<void()> call;
    const char* text;
  } cases[] = {
      {"int out of bounds", [&] { m_store.SetValueInt(300, "G", "num", -1); },
       "0 から 255 の間の値でなければなりません"},
      {"not an int", [&] { m_store.SetValueStr("x", "G", "num", -1); }, "x は整数ではありません"},
      {"too long", [&] { m_store.SetValueStr("123456789", "G", "str", -1); }, "8 バイト以内でなければなりません"},
      {"inserted too long", [&] { m_store.InsertValueStr("1234567890", "G", "str", 0); },
       "8 バイト以内でなければなりません"},
      {"a structure", [&] { m_store.SetValueStr("1", "G", "st", -1); }, "struct 型を検査しようとしました"},
      {"an inserted double into an int", [&] { m_store.InsertValueDbl(1.5, "G", "num", 0); },
       "1.5 は整数ではありません"},
  };
  for (const auto& c : cases) ExpectThrow<std::runtime_error>(c.call, c.text, c.what);
  // Taken before the unchecked write further down, which does change the store.
  EXPECT_EQ(before, Saved());

  // A key without MaxCount takes the indices 0 and 1 in the check.
  EXPECT_NO_THROW(m_store.Validate("v", "G", "str", 0));
  EXPECT_NO_THROW(m_store.Validate("v", "G", "str", 1));
  EXPECT_EQ(L"str", std::wstring(m_store.Schema("G", "str")->GetAttValue(L"Name").c_str()));

  // The unchecked writer does not look at the schema.
  m_store.SetValueStrNoCheck("raw", "G", "st", -1);
  EXPECT_EQ("raw", Bytes(m_store.ValueStr("G", "st", -1)));
}

TEST_F(GeneralPropertyManagerTest, TypedSettersLogWhatPassesThroughThem) {
  TempFolder logDir;
  const std::string logFile = logDir / "main.log";
  // The log name is set through a free function and isn't tied to the store, so it is set to null
  // again before the log is read and logDir goes out of scope.
  FileLogger_SetLogFileName(logFile.c_str());
  // The exception has to reach the caller as well as the log: the setter records it and lets it
  // continue.
  EXPECT_THROW(m_store.SetValueInt(300, "G", "num", -1), std::runtime_error);
  FileLogger_SetLogFileName(nullptr);
  const std::string log = ReadFile(logFile);
  // Only the method name and the exception text are looked for, so whatever else the log holds
  // around them doesn't matter.
  EXPECT_NE(std::string::npos, log.find("CGeneralPropertyManager::SetValueInt: 例外発生(0 から 255 の間の値でなければなりません)"))
      << log;
}

TEST_F(GeneralPropertyManagerTest, CopiesHaveTheirOwnValues) {
  CGeneralPropertyManager copy(m_store);
  // Changing the copy must leave the original's value alone, so the two cannot share their
  // entries.
  copy.SetValueStr("copy", "G", "str", -1);
  EXPECT_EQ("text", Bytes(m_store.ValueStr("G", "str", -1)));
  EXPECT_EQ("copy", Bytes(copy.ValueStr("G", "str", -1)));
  EXPECT_THROW(copy.SetValueInt(256, "G", "num", -1), std::runtime_error);  // the schema came along

  CGeneralPropertyManager assigned;
  assigned = copy;
  // Assigning a store to itself must keep its contents.
  assigned = assigned;
  EXPECT_EQ("copy", Bytes(assigned.ValueStr("G", "str", -1)));
}

TEST_F(GeneralPropertyManagerTest, SavedStoresLoadBack) {
  // The three characters take six bytes in Shift_JIS, the encoding the files declare, and so fit
  // the limit of eight for str.
  m_store.SetValueStr("日本語", "G", "str", -1);
  m_store.InsertValueStr("前", "G", "list", 0);
  ASSERT_TRUE(m_store.SaveToFile((m_dir / "copy.xml").c_str()));
  CGeneralPropertyManager loaded;
  ASSERT_TRUE(loaded.LoadFromFile((m_dir / "copy.xml").c_str()));
  EXPECT_EQ("日本語", Bytes(loaded.ValueStr("G", "str", -1)));
  EXPECT_EQ("前", Bytes(loaded.ValueStr("G", "list", 0)));
  EXPECT_EQ(3, loaded.ValueCount("G", "list"));
  // A failed load returns false and keeps what was loaded before, so the count is still the two
  // original entries plus the inserted one.
  EXPECT_FALSE(loaded.LoadFromFile((m_dir / "missing.xml").c_str()));
  EXPECT_EQ(3, loaded.ValueCount("G", "list"));
}
