/*
 * Checks what a schema adds to property data and what its value lists deliver to a grid cell. The
 * first tests bind a data tree to definitions and compare the tree afterwards, since binding fills
 * defaults into the caller's own tree. They also cover repeated filling, filling on copy, and
 * building a single value from a definition. The rest read one schema of fixed, semi, colour and
 * check box lists, by cell type and name, and convert between an item's index, Data and Display.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Classes.h"
#include "PropertyTestSupport.h"
#include "ui/property/SchemaDefaults.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace proptest;

namespace {

// Supplies the root element, so that a test case states only its definitions.
std::wstring Schema(const wchar_t* definitions) {
  return std::wstring(L"<GeneralPropertySchema>") + definitions + L"</GeneralPropertySchema>";
}

// The data tree after binding it to the schema (which fills the defaults),
// the same whether the schema's defaults are read at the binding or before.
std::wstring Filled(const wchar_t* data, const wchar_t* definitions) {
  // First way: the list reads the defaults from the schema itself while binding.
  TZelPropertyDataList list;
  Handle tree = Tree(data);
  list.RestoreInstance(tree, Tree(Schema(definitions).c_str()));
  TZelPropertyDataList bound;
  // Parsed anew because the first binding has already changed "tree"; reusing it would hide a
  // difference between the two ways.
  Handle again = Tree(data);
  Handle schema = Tree(Schema(definitions).c_str());
  // Second way: the defaults are read from the same schema element up front and passed in.
  bound.RestoreInstance(again, schema, zel::proptree::CSchemaDefaults(*schema.Get()));
  // A non-fatal check, so the filled tree is still returned and compared with the table.
  EXPECT_EQ(Xml(tree), Xml(again)) << "defaults read before the binding";
  return Xml(tree);
}

}  // namespace

TEST(ZelPropertyDefaults, FillingTable) {
  // Filling counts the values present and appends up to MinCount, which is 1 when absent. With the
  // value 7 and MinCount 3, two values of InitData follow the 7. A plain definition without
  // InitData adds nothing.
  const struct {
    // States the rule in words and is printed when the case fails.
    const char* what;
    // The tree before binding. Existing values, unknown properties and foreign elements in it must
    // survive with their order unchanged.
    const wchar_t* data;
    // Zero means different things by kind: a plain value with MinCount 0 gets no property, a
    // structure gets its property without values. Two definitions of one name work on one
    // property: the first makes 0, the second wants 2 values, finds 1 and adds a single 9.
    const wchar_t* definitions;
    // Missing properties go behind the existing ones in definition order. In the case of many
    // definitions p1, p3 and p5 stay in front, then come p2, p6, p8, p9 and q1 to q3; p4 has no
    // InitData and p7 has MinCount 0, so neither appears.
    const wchar_t* expected;
  } cases[] = {
      {"a value with InitData is created once",
       L"<GeneralPropertyData/>", L"<gpsDataType Name='p' Type='int' InitData='0'/>",
       L"<GeneralPropertyData><gpdProperty Name=\"p\"><dpdData Data=\"0\"/></gpdProperty></GeneralPropertyData>"},
      {"an empty InitData still counts",
       L"<GeneralPropertyData/>", L"<gpsDataType Name='p' Type='string' InitData=''/>",
       L"<GeneralPropertyData><gpdProperty Name=\"p\"><dpdData Data=\"\"/></gpdProperty></GeneralPropertyData>"},
      {"MinCount tops up behind the existing value",
       L"<GeneralPropertyData><gpdProperty Name='p'><dpdData Data='7'/></gpdProperty></GeneralPropertyData>",
       L"<gpsDataType Name='p' Type='int' InitData='0' MinCount='3'/>",
       L"<GeneralPropertyData><gpdProperty Name=\"p\"><dpdData Data=\"7\"/><dpdData Data=\"0\"/>"
       L"<dpdData Data=\"0\"/></gpdProperty></GeneralPropertyData>"},
      {"no InitData, no default",
       L"<GeneralPropertyData/>", L"<gpsDataType Name='p' Type='string' MinCount='2'/>",
       L"<GeneralPropertyData/>"},
      {"MinCount 0 makes a plain value optional",
       L"<GeneralPropertyData/>", L"<gpsDataType Name='p' Type='int' InitData='0' MinCount='0'/>",
       L"<GeneralPropertyData/>"},
      {"a negative MinCount creates the property without values",
       L"<GeneralPropertyData/>", L"<gpsDataType Name='p' Type='int' InitData='0' MinCount='-1'/>",
       L"<GeneralPropertyData><gpdProperty Name=\"p\"/></GeneralPropertyData>"},
      {"a non-numeric MinCount reads as 0",
       L"<GeneralPropertyData/>", L"<gpsDataType Name='p' Type='int' InitData='0' MinCount='many'/>",
       L"<GeneralPropertyData/>"},
      {"a structure with MinCount 0 gets its property only",
       L"<GeneralPropertyData/>",
       L"<gpsDataType Name='s' Type='struct' MinCount='0'><gpsDataType Name='m' Type='int' InitData='1'/>"
       L"</gpsDataType>",
       L"<GeneralPropertyData><gpdProperty Name=\"s\"/></GeneralPropertyData>"},
      {"missing members are added to the value that lacks them",
       L"<GeneralPropertyData><gpdProperty Name='s'>"
       L"<dpdData><gpdProperty Name='m'><dpdData Data='5'/></gpdProperty></dpdData><dpdData/>"
       L"</gpdProperty></GeneralPropertyData>",
       L"<gpsDataType Name='s' Type='struct'><gpsDataType Name='m' Type='int' InitData='1'/>"
       L"<gpsDataType Name='n' Type='string'/></gpsDataType>",
       L"<GeneralPropertyData><gpdProperty Name=\"s\">"
       L"<dpdData><gpdProperty Name=\"m\"><dpdData Data=\"5\"/></gpdProperty></dpdData>"
       L"<dpdData><gpdProperty Name=\"m\"><dpdData Data=\"1\"/></gpdProperty></dpdData>"
       L"</gpdProperty></GeneralPropertyData>"},
      {"nested structures reach down to their leaves",
       L"<GeneralPropertyData/>",
       L"<gpsDataType Name='s' Type='struct'><gpsDataType Name='t' Type='struct'>"
       L"<gpsDataType Name='leaf' Type='int' InitData='3'/></gpsDataType></gpsDataType>",
       L"<GeneralPropertyData><gpdProperty Name=\"s\"><dpdData><gpdProperty Name=\"t\"><dpdData>"
       L"<gpdProperty Name=\"leaf\"><dpdData Data=\"3\"/></gpdProperty>"
       L"</dpdData></gpdProperty></dpdData></gpdProperty></GeneralPropertyData>"},
      {"of two properties of one name, the first is filled",
       L"<GeneralPropertyData><gpdProperty Name='s'><dpdData/></gpdProperty>"
       L"<gpdProperty Name='s'><dpdData/></gpdProperty></GeneralPropertyData>",
       L"<gpsDataType Name='s' Type='struct'><gpsDataType Name='m' Type='int' InitData='1'/></gpsDataType>",
       L"<GeneralPropertyData><gpdProperty Name=\"s\"><dpdData><gpdProperty Name=\"m\"><dpdData Data=\"1\"/>"
       L"</gpdProperty></dpdData></gpdProperty><gpdProperty Name=\"s\"><dpdData/></gpdProperty>"
       L"</GeneralPropertyData>"},
      {"a second definition of one name finds the property the first made",
       L"<GeneralPropertyData/>",
       L"<gpsDataType Name='p' Type='int' InitData='0'/><gpsDataType Name='p' Type='int' InitData='9' MinCount='2'/>",
       L"<GeneralPropertyData><gpdProperty Name=\"p\"><dpdData Data=\"0\"/><dpdData Data=\"9\"/>"
       L"</gpdProperty></GeneralPropertyData>"},
      {"among many definitions each tops up its own property, the missing ones go behind",
       L"<GeneralPropertyData><gpdProperty Name='p1'><dpdData Data='a'/></gpdProperty>"
       L"<gpdProperty Name='p3'><dpdData Data='b'/><dpdData Data='c'/></gpdProperty>"
       L"<gpdProperty Name='p5'/></GeneralPropertyData>",
       L"<gpsDataType Name='p1' Type='int' InitData='1' MinCount='2'/>"
       L"<gpsDataType Name='p2' Type='int' InitData='2'/><gpsDataType Name='p3' Type='int' InitData='3' MinCount='2'/>"
       L"<gpsDataType Name='p4' Type='string'/><gpsDataType Name='p5' Type='int' InitData='5'/>"
       L"<gpsDataType Name='p6' Type='struct' MinCount='0'><gpsDataType Name='m' Type='int' InitData='6'/>"
       L"</gpsDataType><gpsDataType Name='p7' Type='int' InitData='7' MinCount='0'/>"
       L"<gpsDataType Name='p8' Type='struct' MinCount='0'/><gpsDataType Name='p9' Type='struct' MinCount='0'/>"
       L"<gpsDataType Name='q1' Type='struct' MinCount='0'/><gpsDataType Name='q2' Type='struct' MinCount='0'/>"
       L"<gpsDataType Name='q3' Type='int' InitData='8'/>",
       L"<GeneralPropertyData><gpdProperty Name=\"p1\"><dpdData Data=\"a\"/><dpdData Data=\"1\"/></gpdProperty>"
       L"<gpdProperty Name=\"p3\"><dpdData Data=\"b\"/><dpdData Data=\"c\"/></gpdProperty>"
       L"<gpdProperty Name=\"p5\"><dpdData Data=\"5\"/></gpdProperty>"
       L"<gpdProperty Name=\"p2\"><dpdData Data=\"2\"/></gpdProperty><gpdProperty Name=\"p6\"/>"
       L"<gpdProperty Name=\"p8\"/><gpdProperty Name=\"p9\"/><gpdProperty Name=\"q1\"/><gpdProperty Name=\"q2\"/>"
       L"<gpdProperty Name=\"q3\"><dpdData Data=\"8\"/></gpdProperty></GeneralPropertyData>"},
      {"a structure value with many members gets the ones it lacks",
       L"<GeneralPropertyData><gpdProperty Name='s'><dpdData>"
       L"<gpdProperty Name='m2'><dpdData Data='x'/></gpdProperty></dpdData></gpdProperty></GeneralPropertyData>",
       L"<gpsDataType Name='s' Type='struct'><gpsDataType Name='m1' Type='int' InitData='1'/>"
       L"<gpsDataType Name='m2' Type='int' InitData='2'/><gpsDataType Name='m3' Type='int' InitData='3'/>"
       L"<gpsDataType Name='m4' Type='int' InitData='4'/><gpsDataType Name='m5' Type='int' InitData='5'/>"
       L"</gpsDataType>",
       L"<GeneralPropertyData><gpdProperty Name=\"s\"><dpdData>"
       L"<gpdProperty Name=\"m2\"><dpdData Data=\"x\"/></gpdProperty>"
       L"<gpdProperty Name=\"m1\"><dpdData Data=\"1\"/></gpdProperty>"
       L"<gpdProperty Name=\"m3\"><dpdData Data=\"3\"/></gpdProperty>"
       L"<gpdProperty Name=\"m4\"><dpdData Data=\"4\"/></gpdProperty>"
       L"<gpdProperty Name=\"m5\"><dpdData Data=\"5\"/></gpdProperty>"
       L"</dpdData></gpdProperty></GeneralPropertyData>"},
      {"properties the schema lacks and foreign elements are kept",
       L"<GeneralPropertyData><x/><gpdProperty Name='old' Any='1'><dpdData Data='o'/></gpdProperty>"
       L"</GeneralPropertyData>",
       L"<gpsDataType Name='p' Type='int' InitData='0'/>",
       L"<GeneralPropertyData><x/><gpdProperty Name=\"old\" Any=\"1\"><dpdData Data=\"o\"/></gpdProperty>"
       L"<gpdProperty Name=\"p\"><dpdData Data=\"0\"/></gpdProperty></GeneralPropertyData>"},
  };
  // The expected text is compared by content, as the other side is a std::wstring.
  for (const auto& c : cases) EXPECT_EQ(c.expected, Filled(c.data, c.definitions)) << c.what;
}

TEST(ZelPropertyDefaults, RunningAgainAddsNothing) {
  TZelPropertyDataList list;
  Handle tree = Tree(L"<GeneralPropertyData/>");
  // The binding is the first filling: it creates two values for "p" and one value of "s" with its
  // member.
  Bind(list, tree,
       Schema(L"<gpsDataType Name='p' Type='int' InitData='0' MinCount='2'/>"
              L"<gpsDataType Name='s' Type='struct'><gpsDataType Name='m' Type='int' InitData='1'/></gpsDataType>")
           .c_str());
  const std::wstring once = Xml(tree);
  // Now "p" has 2 of 2 values and "s" has its member, so the same definitions find nothing to add.
  list.MakeDefaultValueForAllSchema();
  // Copying fills defaults too, so it is a further run over data that is already complete.
  TZelPropertyDataList copy(list);
  EXPECT_EQ(once, Xml(tree));
  zx::CXmlElement copied(nullptr);
  copy.SaveInstance(&copied, nullptr);
  EXPECT_EQ(once, Xml(&copied));
}

TEST(ZelPropertyDefaults, CopiesFillTheirOwnData) {
  TZelPropertyDataList source;
  Handle schema = Tree(L"<GeneralPropertySchema/>");
  // The schema has no definitions at this point, so the source's data stays empty.
  ASSERT_TRUE(source.RestoreInstance(Tree(L"<GeneralPropertyData/>"), schema));
  zx::CXmlElement def(nullptr);
  def.SetName(L"gpsDataType");
  def.SetAttValue(L"Name", L"p");
  def.SetAttValue(L"Type", L"int");
  def.SetAttValue(L"InitData", L"4");
  // The source shares this schema and sees the new definition, but its data is not filled again
  // just because the schema grew.
  schema->m_childList.PushBack(def);

  // The constructor clones the data and then fills the clone: the copy gets "p" while the source
  // keeps a count of 0.
  TZelPropertyDataList copy(source);
  EXPECT_EQ(0, source.ArrayCount("p"));
  EXPECT_EQ(1, copy.ArrayCount("p"));
}

TEST(ZelPropertyDefaults, InitDataBuildsOneCompleteValue) {
  TZelPropertyDataList list;
  // Building a value follows other rules than filling. Plain members get exactly one value
  // whatever MinCount says, so "a" with 0 and "b" with 3 each have one, and without InitData its
  // Data is empty. Structure members do follow MinCount: "none" gets no value, "two" gets two, and
  // "one", which names no count, gets one.
  Handle def = Tree(
      L"<gpsDataType Name='s' Type='struct'>"
      L"<gpsDataType Name='a' Type='int' InitData='1' MinCount='0'/>"
      L"<gpsDataType Name='b' Type='string' MinCount='3'/>"
      L"<gpsDataType Name='none' Type='struct' MinCount='0'><gpsDataType Name='x' Type='int'/></gpsDataType>"
      L"<gpsDataType Name='two' Type='struct' MinCount='2'><gpsDataType Name='y' Type='int' InitData='9'/>"
      L"</gpsDataType>"
      L"<gpsDataType Name='one' Type='struct'><gpsDataType Name='z' Type='int'/></gpsDataType>"
      L"</gpsDataType>");
  zx::CXmlElement out(nullptr);
  // Name, attribute and text are set beforehand to show that the output is replaced as a whole and
  // not merely added to.
  out.SetName(L"junk");
  out.SetAttValue(L"Data", L"old");
  out.SetText(L"text");
  list.MakeInitData(def.Get(), out);
  EXPECT_EQ(L"<dpdData>"
            L"<gpdProperty Name=\"a\"><dpdData Data=\"1\"/></gpdProperty>"
            L"<gpdProperty Name=\"b\"><dpdData Data=\"\"/></gpdProperty>"
            L"<gpdProperty Name=\"none\"/>"
            L"<gpdProperty Name=\"two\"><dpdData><gpdProperty Name=\"y\"><dpdData Data=\"9\"/></gpdProperty>"
            L"</dpdData><dpdData><gpdProperty Name=\"y\"><dpdData Data=\"9\"/></gpdProperty></dpdData>"
            L"</gpdProperty>"
            L"<gpdProperty Name=\"one\"><dpdData><gpdProperty Name=\"z\"><dpdData Data=\"\"/></gpdProperty>"
            L"</dpdData></gpdProperty>"
            L"</dpdData>",
            Xml(&out));

  Handle plain = Tree(L"<gpsDataType Name='p' Type='int' InitData='5'/>");
  // Uses the output of the structure again, so the members built above must disappear from the
  // plain value.
  list.MakeInitData(plain.Get(), out);
  EXPECT_EQ(L"<dpdData Data=\"5\"/>", Xml(&out));
  // A definition is required; null is refused with an exception.
  EXPECT_THROW(list.MakeInitData(nullptr, out), std::invalid_argument);
}

namespace {

// Built for collisions. "f" names a fixed list, a semi list and a data type. Within the fixed list
// the second item has no Display, the third has an empty one, and the first and fourth share the
// Data "r". The check boxes contain a status in the wrong case and a status given twice.
const wchar_t kLists[] =
    L"<GeneralPropertySchema>"
    L"<gpsFixedList Name='f'><gpsFixedListItem Display='赤' Data='r'/><gpsFixedListItem Data='g'/>"
    L"<gpsFixedListItem Display='' Data=''/><gpsFixedListItem Display='青' Data='r'/></gpsFixedList>"
    L"<gpsSemiList Name='f'><gpsSemiListItem Data='s1'/><gpsSemiListItem Display='二' Data='s2'/></gpsSemiList>"
    L"<gpsColorList Name='c'><gpsColorListItem Display='白' Data='0x00FFFFFF'/></gpsColorList>"
    L"<gpsCheckBox2State Name='two'><gpsCheckBoxItem Status='unchecked' Data='no'/>"
    L"<gpsCheckBoxItem Status='checked' Data='yes'/><gpsCheckBoxItem Status='Checked' Data='skip'/>"
    L"</gpsCheckBox2State>"
    L"<gpsCheckBox3State Name='three'><gpsCheckBoxItem Status='grayed' Data='g1'/>"
    L"<gpsCheckBoxItem Status='grayed' Data='g2'/></gpsCheckBox3State>"
    L"<gpsDataType Name='f'/>"
    L"</GeneralPropertySchema>";

class ZelPropertyValueListTest : public ::testing::Test {
 protected:
  // The data root is empty and stays so, because the one data type in the schema has no InitData;
  // these tests depend on the schema alone.
  void SetUp() override { Bind(m_list, Tree(L"<GeneralPropertyData/>"), kLists); }

  // Fetches the items for one cell type and returns them as byte strings, which compare directly
  // with a braced list.
  std::vector<std::string> Items(TZelGridTypes::ECellType type, const char* name, int mode) {
    TStringList items;
    // Must be gone from each result, which shows that GetListItems clears the target before
    // filling it, also when no list is found.
    items.Add("stale");
    m_list.GetListItems(type, name, mode, &items);
    std::vector<std::string> out;
    for (int i = 0; i < items.GetCount(); ++i) out.push_back(Bytes(items.GetStrings(i)));
    return out;
  }

  TZelPropertyDataList m_list;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(ZelPropertyValueListTest, ItemsByKindAndMode) {
  // Mode 0 asks for the display texts. The second item has no Display and shows its Data "g",
  // whereas the third has an empty Display and stays empty.
  EXPECT_EQ((Texts{"赤", "g", "", "青"}), Items(TZelGridTypes::ctComboBox, "f", 0));
  // Mode 1 gives the Data texts; the duplicate "r" is kept, so positions match those of mode 0.
  EXPECT_EQ((Texts{"r", "g", "", "r"}), Items(TZelGridTypes::ctComboBox, "f", 1));
  // A semi list has no such fallback: its first item lacks a Display and yields an empty text, not
  // "s1".
  EXPECT_EQ((Texts{"", "二"}), Items(TZelGridTypes::ctComboBoxInput, "f", 0));
  EXPECT_EQ((Texts{"s1", "s2"}), Items(TZelGridTypes::ctComboBoxInput, "f", 2));
  EXPECT_EQ((Texts{"白"}), Items(TZelGridTypes::ctColorComboBox, "c", 0));
  // The order is fixed as checked, unchecked, grayed, whatever the order in the schema. A state
  // without an item gets its own position as text, here "2" for grayed, and the status "Checked"
  // is ignored because of its capital letter.
  EXPECT_EQ((Texts{"yes", "no", "2"}), Items(TZelGridTypes::ctCheckBox, "two", 0));
  // Only grayed is defined, so the first two are the positions 0 and 1. Of the two grayed items
  // the last one wins, unlike in the fixed list lookups.
  EXPECT_EQ((Texts{"0", "1", "g2"}), Items(TZelGridTypes::ctCheckBox3State, "three", 1));
  EXPECT_EQ((Texts{}), Items(TZelGridTypes::ctComboBox, "missing", 0));
  // "three" exists, but as a three-state list, and the two-state cell type does not look there.
  EXPECT_EQ((Texts{}), Items(TZelGridTypes::ctCheckBox, "three", 0));
}

TEST_F(ZelPropertyValueListTest, ListsAreFoundByKindAndName) {
  // The same name leads to different elements, since the cell type selects the kind of list before
  // the name is compared.
  EXPECT_EQ(L"gpsFixedList", std::wstring(m_list.FindListElement(TZelGridTypes::ctComboBox, "f")->GetName().c_str()));
  EXPECT_EQ(L"gpsSemiList",
            std::wstring(m_list.FindListElement(TZelGridTypes::ctComboBoxInput, "f")->GetName().c_str()));
  // "f" exists in other kinds, but there is no colour list of that name.
  EXPECT_EQ(nullptr, m_list.FindListElement(TZelGridTypes::ctColorComboBox, "f"));
  EXPECT_EQ(nullptr, m_list.FindListElement(TZelGridTypes::ctComboBox, "F"));
}

TEST_F(ZelPropertyValueListTest, CellTypesWithoutListsAreRefused) {
  // Text, memo and icon cells have no value list, and a number converted to the type is to be
  // refused in the same way.
  const TZelGridTypes::ECellType refused[] = {TZelGridTypes::ctText, TZelGridTypes::ctMemo, TZelGridTypes::ctIcon,
                                              static_cast<TZelGridTypes::ECellType>(8)};
  for (TZelGridTypes::ECellType type : refused) {
    try {
      m_list.FindListElement(type, "f");
      ADD_FAILURE() << "FindListElement accepted " << int(type);
    } catch (const std::invalid_argument& e) {
      // Each method reports under its own name, so the two messages differ and are checked
      // separately.
      EXPECT_EQ(std::string("TZelPropertyDataList::FindListElement 引数異常"), e.what());
    }
    TStringList items;
    // A refused type must be noticed before the target is cleared, so this entry has to survive
    // the call.
    items.Add("kept");
    try {
      m_list.GetListItems(type, "f", 0, &items);
      ADD_FAILURE() << "GetListItems accepted " << int(type);
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string("TZelPropertyDataList::GetListItems 引数異常"), e.what());
    }
    EXPECT_EQ(1, items.GetCount());
  }
}

TEST_F(ZelPropertyValueListTest, FixedListConversions) {
  EXPECT_EQ(0, m_list.GetFixedListItemIndexByData("f", "r"));  // the first of two wins
  EXPECT_EQ(1, m_list.GetFixedListItemIndexByData("f", "g"));
  // An empty text is a proper Data value and finds the third item; it does not count as nothing to
  // search for.
  EXPECT_EQ(2, m_list.GetFixedListItemIndexByData("f", ""));
  EXPECT_EQ(-1, m_list.GetFixedListItemIndexByData("f", "R"));
  // An unknown list gives the same -1 as an unknown item, without an exception.
  EXPECT_EQ(-1, m_list.GetFixedListItemIndexByData("missing", "r"));

  // Items 0 and 3 share the Data "r", but their display texts differ, so this search can reach the
  // last one.
  EXPECT_EQ(3, m_list.GetFixedListItemIndexByDisplay("f", "青"));
  // The item without a Display is found by its Data, matching the text shown for it in the list.
  EXPECT_EQ(1, m_list.GetFixedListItemIndexByDisplay("f", "g"));
  // This text is a Display of the semi list "f", which the fixed list lookups do not consult.
  EXPECT_EQ(-1, m_list.GetFixedListItemIndexByDisplay("f", "二"));

  // Stops before index 3: that item's Data is "r", which leads back to index 0, so the round trip
  // does not hold for it.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(i, m_list.GetFixedListItemIndexByData("f", m_list.GetFixedListItemDataByIndex("f", i)));
  }
  EXPECT_EQ("r", Bytes(m_list.GetFixedListItemDataByIndex("f", 3)));
  // The list has four items, so 4 is the first index past the end. The empty result looks the same
  // as the genuine empty Data of item 2, so callers cannot tell the two apart by the text.
  EXPECT_EQ("", Bytes(m_list.GetFixedListItemDataByIndex("f", 4)));
  EXPECT_EQ("", Bytes(m_list.GetFixedListItemDataByIndex("f", -1)));
  EXPECT_EQ("", Bytes(m_list.GetFixedListItemDataByIndex("missing", 0)));
}
