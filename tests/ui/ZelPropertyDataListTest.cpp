/*
 * Runs TZelPropertyDataList against small property trees parsed from literals and compares the
 * outcome as serialized XML, as Data texts or as element pointers. Pointer comparisons show
 * whether a tree was shared or copied; XML comparisons show whether a call added or changed
 * anything. The fixture tests start from one sample tree bound to an empty schema, while the
 * others bind trees of their own. The later tests follow ownership through copy, move, release and
 * reset, and the last one replays the same writes with and without a CWriting scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "PropertyTestSupport.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace proptest;

namespace {

// Holds no definitions, so binding to it fills in no defaults and a tree keeps just what its
// literal says.
const wchar_t kNoSchema[] = L"<GeneralPropertySchema/>";

// Two properties named "a" (the second never found), an array "arr" and a
// structure "s" with two values whose members are "m".
const wchar_t kSample[] =
    L"<GeneralPropertyData SchemaFile='x.xml'>"
    L"<gpdProperty Name='a'><dpdData Data='1'/></gpdProperty>"
    L"<gpdProperty Name='a'><dpdData Data='2'/></gpdProperty>"
    L"<gpdProperty Name='arr'><dpdData Data='x0'/><other/><dpdData Data='x1'/></gpdProperty>"
    L"<gpdProperty Name='s'>"
    L"<dpdData><gpdProperty Name='m'><dpdData Data='m0'/></gpdProperty></dpdData>"
    L"<dpdData><gpdProperty Name='m'><dpdData Data='m1'/></gpdProperty></dpdData>"
    L"</gpdProperty>"
    L"</GeneralPropertyData>";

// Turns a failed lookup into the text "(null)", so that a null result shows up as an ordinary
// mismatch and can stand in a table of expected values, distinct from an empty Data.
std::wstring ValueData(const zx::CXmlElement* pValue) {
  return pValue ? std::wstring(pValue->GetAttValue(L"Data").c_str()) : L"(null)";
}

// googletest builds a new fixture object for each test, so a test may change the sample without
// affecting the others.
class ZelPropertyDataListTest : public ::testing::Test {
 protected:
  // Member initializers have run by now, so m_data already holds the parsed sample when it is
  // bound.
  void SetUp() override { Bind(m_list, m_data, kNoSchema); }

  TZelPropertyDataList m_list;
  // Keeps a handle on the tree that m_list works on; binding shares the tree and does not clone
  // it.
  Handle m_data = Tree(kSample);
};

}  // namespace

TEST(ZelPropertyDataListNew, StartsWithTwoEmptyRoots) {
  TZelPropertyDataList list;
  // Both elements start without content and take over name and children of the list's roots when
  // SaveInstance fills them.
  zx::CXmlElement data(nullptr), schema(nullptr);
  EXPECT_TRUE(list.SaveInstance(&data, &schema));
  EXPECT_EQ(L"<GeneralPropertyData/>", Xml(&data));
  EXPECT_EQ(L"<GeneralPropertySchema/>", Xml(&schema));
  EXPECT_EQ("", Bytes(list.SchemaFile()));
  EXPECT_EQ(nullptr, list.FindPropElement("a"));
  EXPECT_EQ(nullptr, list.FindPropDataElement("a"));
  EXPECT_EQ(nullptr, list.FindSchemaElement("a"));
  EXPECT_EQ(0, list.ArrayCount("a"));
  // Either output may be null, and with both null the call still reports success.
  EXPECT_TRUE(list.SaveInstance(nullptr, nullptr));
}

TEST_F(ZelPropertyDataListTest, LookupsTakeTheFirstOfANameAndCountOnlyValues) {
  EXPECT_EQ(L"1", ValueData(m_list.FindPropDataElement("a")));
  EXPECT_EQ(L"1", ValueData(m_list.FindPropDataElement(0, "a")));
  // The index counts values inside the first "a" only. That property has one value, so index 1
  // gives null and does not run on into the second "a", whose value is 2.
  EXPECT_EQ(nullptr, m_list.FindPropDataElement(1, "a"));
  // The element "other" sits between x0 and x1 but takes no index: the count is 2, not 3, and
  // index 1 is x1.
  EXPECT_EQ(2, m_list.ArrayCount("arr"));
  EXPECT_EQ(L"x1", ValueData(m_list.FindPropDataElement(1, "arr")));
  EXPECT_EQ(nullptr, m_list.FindPropDataElement(2, "arr"));
  // A negative index is answered with null like one past the end, not with an exception.
  EXPECT_EQ(nullptr, m_list.FindPropDataElement(-1, "arr"));
  // Names are compared with regard to case.
  EXPECT_EQ(nullptr, m_list.FindPropElement("A"));
  EXPECT_EQ(0, m_list.ArrayCount("missing"));
}

TEST_F(ZelPropertyDataListTest, MembersAreFoundOnlyBelowTheirStructureValue) {
  // A search without a parent looks at the top level and does not descend into structures,
  // although "m" exists twice below "s".
  EXPECT_EQ(nullptr, m_list.FindPropElement("m"));
  zx::CXmlElement* pSecond = m_list.FindPropDataElement(1, "s");
  // The parent to pass is the structure's value element, not its property element; the second
  // value leads to m1.
  EXPECT_EQ(L"m1", ValueData(m_list.FindPropDataElement("m", pSecond)));

  const TZelPropertyDataList& constList = m_list;
  // Without an index the first value is taken, hence m0 below. The const overloads have to agree
  // with the others.
  const zx::CXmlElement* pFirst = constList.FindPropDataElement("s");
  EXPECT_EQ(L"m0", ValueData(constList.FindPropDataElement("m", pFirst)));
}

TEST_F(ZelPropertyDataListTest, FindOrCreateAppendsOnceAndSetDataWritesTheFirstValue) {
  zx::CXmlElement* pNew = m_list.GetPropDataElementEx("n");
  // The same pointer on the second call proves that the property was found again and not appended
  // twice.
  EXPECT_EQ(pNew, m_list.GetPropDataElementEx("n"));
  EXPECT_EQ(L"<gpdProperty Name=\"n\"><dpdData/></gpdProperty>", Xml(m_list.FindPropElement("n")));

  zx::CXmlAttribute att;
  att.FromString("9");
  // Without an attribute name SetData writes "Data". Two properties are called "a", and the write
  // must reach the one that lookups return.
  m_list.SetData("a", att);
  EXPECT_EQ(L"9", ValueData(m_list.FindPropDataElement("a")));
  // The sibling behind the first "a" is the second one, which has to keep its 2.
  EXPECT_EQ(L"<gpdProperty Name=\"a\"><dpdData Data=\"2\"/></gpdProperty>",
            Xml(m_list.FindPropElement("a")->GetNextElement(L"gpdProperty")));

  // Naming an attribute adds it beside "Data"; the 9 written before stays.
  m_list.SetData("a", L"Extra", att);
  EXPECT_EQ(L"<dpdData Data=\"9\" Extra=\"9\"/>", Xml(m_list.FindPropDataElement("a")));
}

// Only "gpdProperty" elements count; one without "Name" answers to the
// empty name; names given wide find what the narrow ones find.
TEST(ZelPropertyDataListLookup, OnlyPropertiesAnswerToTheirName) {
  TZelPropertyDataList list;
  // The "other" element carries Name='p' and stands before the real property, so a search that
  // looked at names without checking the element kind would return the wrong element.
  const Handle data = Tree(
      L"<GeneralPropertyData>text<other Name='p'/><gpdProperty><dpdData Data='unnamed'/></gpdProperty>"
      L"<gpdProperty Name='p'><dpdData Data='p'/></gpdProperty></GeneralPropertyData>");
  Bind(list, data, kNoSchema);
  const struct {
    const char* name;
    // "other" is an element name here and not a property name, and "P" differs from "p" in case,
    // so both must miss.
    const wchar_t* data;
  } cases[] = {{"p", L"p"}, {"", L"unnamed"}, {"other", L"(null)"}, {"P", L"(null)"}};
  for (const auto& c : cases) {
    // All cases fail on the same source line, so the trace tells which name was being looked up.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.data, ValueData(list.FindPropDataElement(c.name)));
  }
  zx::CXmlElement* pFound = list.FindPropElement("p");
  EXPECT_EQ(pFound, list.FindPropElementEx(zelstr::CZelStrW(L"p")));
  // The Ex call creates what it cannot find. Here the property and its value exist, so it has to
  // return those very elements.
  EXPECT_EQ(list.FindPropDataElement("p"), list.GetPropDataElementEx(zelstr::CZelStrW(L"p")));
  EXPECT_EQ(list.FindPropElement(""), list.FindPropElementEx(zelstr::CZelStrW()));
  // The whole tree is compared last to show that none of the calls above appended anything.
  EXPECT_EQ(L"<GeneralPropertyData>text<other Name=\"p\"/><gpdProperty><dpdData Data=\"unnamed\"/></gpdProperty>"
            L"<gpdProperty Name=\"p\"><dpdData Data=\"p\"/></gpdProperty></GeneralPropertyData>",
            Xml(data.Get()));
}

TEST_F(ZelPropertyDataListTest, StructuresAreBuiltStepByStep) {
  // Makes the property without a value, which is why the text shows an empty gpdProperty.
  zx::CXmlElement* pProp = m_list.CreateStructOnly("t");
  EXPECT_EQ(L"<gpdProperty Name=\"t\"/>", Xml(pProp));
  // Finds the "t" made above, adds a value below it and returns that value, ready to be the parent
  // of members.
  zx::CXmlElement* pValue = m_list.CreateStruct("t");
  m_list.GetPropDataElementEx("m", pValue);
  // Takes the property element and appends one empty value behind those present, so "t" ends up
  // with two.
  m_list.CreateStructArray(pProp);
  EXPECT_EQ(L"<gpdProperty Name=\"t\"><dpdData><gpdProperty Name=\"m\"><dpdData/></gpdProperty></dpdData>"
            L"<dpdData/></gpdProperty>",
            Xml(pProp));

  zx::CXmlElement* pArr = m_list.FindPropElement("arr");
  // Works on a property with plain values too: "arr" grows from 2 to 3 values, and the new one is
  // found at index 2.
  m_list.CreateStructArray(pArr);
  EXPECT_EQ(3, m_list.ArrayCount("arr"));
  EXPECT_EQ(L"<dpdData/>", Xml(m_list.FindPropDataElement(2, "arr")));
}

TEST_F(ZelPropertyDataListTest, ParentWalksStepFromAMemberValueToItsStructure) {
  zx::CXmlElement* pStructValue = m_list.FindPropDataElement(1, "s");
  zx::CXmlElement* pMemberValue = m_list.FindPropDataElement("m", pStructValue);
  // From a member value the way up is the member property, then the structure value, so this walk
  // rises two levels. FindPropParentElement goes one further, to the property "s".
  EXPECT_EQ(pStructValue, m_list.FindPropDataParentElement(pMemberValue));
  EXPECT_EQ(m_list.FindPropElement("s"), m_list.FindPropParentElement(pMemberValue));

  zx::CXmlElement* pTopValue = m_list.FindPropDataElement("a");
  // Two levels above a top-level value is the data root, which is no structure value, so both
  // walks give null.
  EXPECT_EQ(nullptr, m_list.FindPropDataParentElement(pTopValue));
  EXPECT_EQ(nullptr, m_list.FindPropParentElement(pTopValue));
  // The walks expect a value element. Given the property "m" itself, the result is null although
  // its direct parent is the structure value.
  EXPECT_EQ(nullptr, m_list.FindPropDataParentElement(m_list.FindPropElement("m", pStructValue)));
}

TEST_F(ZelPropertyDataListTest, ArgumentErrors) {
  struct {
    const char* text;
    // std::function with no result lets calls of different return types stand in one table; what
    // they return is dropped.
    std::function<void()> call;
  } cases[] = {
      {"TZelPropertyDataList::CreateStructArray : parent==NULL", [&] { m_list.CreateStructArray(nullptr); }},
      {"pEle is NULL", [&] { m_list.FindPropDataParentElement(static_cast<zx::CXmlElement*>(nullptr)); }},
      {"pEle is NULL", [&] { m_list.FindPropParentElement(static_cast<zx::CXmlElement*>(nullptr)); }},
      {"TZelPropertyDataList::GetArrayMin", [&] { TZelPropertyDataList::GetArrayMin(nullptr); }},
      {"TZelPropertyDataList::GetArrayMax", [&] { TZelPropertyDataList::GetArrayMax(nullptr); }},
  };
  for (const auto& c : cases) {
    // Caught by hand because the message is checked as well as the type. An exception of another
    // type leaves the loop and fails the test.
    try {
      c.call();
      ADD_FAILURE() << "no exception for " << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(c.text, e.what());
    }
  }
}

TEST(ZelPropertyDataListSchema, DefinitionsAndArrayBounds) {
  TZelPropertyDataList list;
  Bind(list, Tree(L"<GeneralPropertyData/>"),
       L"<GeneralPropertySchema>"
       L"<gpsDataType Name='s' Type='struct' MinCount='0' MaxCount='0x10'><gpsDataType Name='m' Type='int'/>"
       L"</gpsDataType><gpsDataType Name='p' Type='int'/></GeneralPropertySchema>");
  const zx::CXmlElement* pStruct = list.FindSchemaElement("s");
  ASSERT_NE(nullptr, pStruct);
  EXPECT_EQ(0, TZelPropertyDataList::GetArrayMin(pStruct));
  // The bound is written as 0x10 in the schema and is read as hexadecimal, giving 16.
  EXPECT_EQ(16, TZelPropertyDataList::GetArrayMax(pStruct));
  const zx::CXmlElement* pPlain = list.FindSchemaElement("p");
  // A definition without MinCount and MaxCount stands for exactly one value.
  EXPECT_EQ(1, TZelPropertyDataList::GetArrayMin(pPlain));
  EXPECT_EQ(1, TZelPropertyDataList::GetArrayMax(pPlain));
  // As with the data, nested definitions are found only when the enclosing definition is passed as
  // parent.
  EXPECT_EQ(nullptr, list.FindSchemaElement("m"));
  EXPECT_NE(nullptr, list.FindSchemaElement("m", pStruct));
}

TEST(ZelPropertyDataListSchema, SchemaFileNeedsTheDataRootName) {
  TZelPropertyDataList list;
  list.SchemaFile("schema.xml");
  EXPECT_EQ("schema.xml", Bytes(list.SchemaFile()));

  // Reset accepts a root of another name; the name is checked when the schema file is read or
  // written.
  list.Reset(Tree(L"<Other SchemaFile='s.xml'/>"));
  EXPECT_THROW(list.SchemaFile(), std::runtime_error);
  try {
    list.SchemaFile("x");
    FAIL();
  } catch (const std::runtime_error& e) {
    // The text is compared byte by byte, so this literal and the one thrown must be compiled to
    // the same encoding.
    EXPECT_EQ(std::string("エレメント名が不正"), e.what());
  }
}

TEST(ZelPropertyDataListCopy, CopiesOwnTheirDataAndShareTheSchema) {
  TZelPropertyDataList list;
  Handle schema = Tree(L"<GeneralPropertySchema><gpsDataType Name='p' Type='int'/></GeneralPropertySchema>");
  // The property exists but has no value, and its definition has no InitData, so binding leaves
  // the count at 0 and a value created later in one list is easy to tell apart.
  ASSERT_TRUE(list.RestoreInstance(Tree(L"<GeneralPropertyData><gpdProperty Name='p'/></GeneralPropertyData>"),
                                   schema));
  TZelPropertyDataList copy(list);
  copy.GetPropDataElementEx("p");
  EXPECT_EQ(0, list.ArrayCount("p"));
  EXPECT_EQ(1, copy.ArrayCount("p"));

  TZelPropertyDataList assigned;
  assigned = list;
  // Self-assignment must not drop the tree before it is copied.
  assigned = assigned;
  EXPECT_EQ(0, assigned.ArrayCount("p"));
  EXPECT_NE(nullptr, assigned.FindPropElement("p"));

  // The schema element itself is shared: a change through one is seen by all.
  schema->SetName(L"Changed");
  zx::CXmlElement seen(nullptr);
  // The first argument is null as only the schema is of interest; the same output element is
  // overwritten by the next call.
  copy.SaveInstance(nullptr, &seen);
  EXPECT_EQ(L"Changed", std::wstring(seen.GetName().c_str()));
  assigned.SaveInstance(nullptr, &seen);
  EXPECT_EQ(L"Changed", std::wstring(seen.GetName().c_str()));
}

TEST(ZelPropertyDataListCopy, AMoveTakesTheTreesLeavesEmptyRootsAndFillsAsACopyDoes) {
  TZelPropertyDataList list;
  Handle data = Tree(L"<GeneralPropertyData><gpdProperty Name='q'><dpdData Data='7'/></gpdProperty>"
                     L"</GeneralPropertyData>");
  Handle schema = Tree(L"<GeneralPropertySchema><gpsDataType Name='q' Type='int'/></GeneralPropertySchema>");
  ASSERT_TRUE(list.RestoreInstance(data, schema));
  // A default the list lacks, as a list changed after binding may.
  zx::CXmlElement def(nullptr);
  // Added after binding, so the data of "list" has no "p" yet, while copying or moving fills it
  // in.
  def.SetName(L"gpsDataType");
  def.SetAttValue(L"Name", L"p");
  def.SetAttValue(L"InitData", L"4");
  schema->m_childList.PushBack(def);
  // Has to be taken before the move, since afterwards "list" has only empty roots to copy from.
  TZelPropertyDataList copied(list);

  TZelPropertyDataList moved;
  moved = std::move(list);
  // Equal pointers show that the trees changed hands without being cloned.
  EXPECT_EQ(data.Get(), moved.DataRoot());
  EXPECT_EQ(schema.Get(), moved.SchemaRoot());
  // The moved tree now holds "p" with the default 4 behind "q", just as the copy does.
  EXPECT_EQ(Xml(copied.DataRoot()), Xml(moved.DataRoot()));
  EXPECT_EQ(1, moved.ArrayCount("p"));
  EXPECT_EQ(L"<GeneralPropertyData/>", Xml(list.DataRoot()));
  EXPECT_EQ(L"<GeneralPropertySchema/>", Xml(list.SchemaRoot()));

  // Moving into itself must keep the trees; taking them and then emptying the source would lose
  // them here.
  moved = std::move(moved);
  EXPECT_EQ(data.Get(), moved.DataRoot());
}

TEST(ZelPropertyDataListCopy, RestoredTreesStayShared) {
  TZelPropertyDataList list;
  Handle data = Tree(L"<GeneralPropertyData/>");
  Bind(list, data, kNoSchema);
  // The write goes through the list, yet it is read back through the caller's handle below.
  list.GetPropDataElementEx("p");
  EXPECT_EQ(L"<GeneralPropertyData><gpdProperty Name=\"p\"><dpdData/></gpdProperty></GeneralPropertyData>",
            Xml(data));
}

TEST(ZelPropertyDataListRelease, HandsTheDataOverAndKeepsTheSchema) {
  TZelPropertyDataList list;
  Handle schema = Tree(L"<GeneralPropertySchema><gpsDataType Name='p' Type='int' InitData='0'/>"
                       L"</GeneralPropertySchema>");
  // Binding adds "p" with its default 0, so the released tree contains more than the literal did.
  ASSERT_TRUE(list.RestoreInstance(Tree(L"<GeneralPropertyData SchemaFile='s.xml'/>"), schema));
  Handle released = list.Release();
  EXPECT_EQ(L"<GeneralPropertyData SchemaFile=\"s.xml\"><gpdProperty Name=\"p\"><dpdData Data=\"0\"/>"
            L"</gpdProperty></GeneralPropertyData>",
            Xml(released));

  zx::CXmlElement data(nullptr), kept(nullptr);
  list.SaveInstance(&data, &kept);
  // The list goes on with a new root that has neither the SchemaFile attribute nor the default for
  // "p", although the schema is still there.
  EXPECT_EQ(L"<GeneralPropertyData/>", Xml(&data));
  EXPECT_NE(nullptr, list.FindSchemaElement("p"));
}

TEST(ZelPropertyDataListRelease, ResetSharesTheDataAndEmptiesTheSchema) {
  TZelPropertyDataList list;
  Bind(list, Tree(L"<GeneralPropertyData/>"),
       L"<GeneralPropertySchema><gpsDataType Name='p' Type='int' InitData='0'/></GeneralPropertySchema>");
  Handle data = Tree(L"<GeneralPropertyData/>");
  list.Reset(data);
  EXPECT_EQ(nullptr, list.FindSchemaElement("p"));
  // The definition of "p" went with the old schema, so there is nothing to fill and the new data
  // stays empty.
  list.MakeDefaultValueForAllSchema();
  EXPECT_EQ(L"<GeneralPropertyData/>", Xml(data));
  // Shows that the caller's tree is in use and not a copy of it: "q" is counted through the
  // caller's handle.
  list.GetPropDataElementEx("q");
  EXPECT_EQ(1, data->GetElementCount(L"gpdProperty"));

  // A handle without a tree leaves a usable empty list.
  list.Reset(Handle());
  // "q" was written to the previous tree, so null here means that a new root has taken its place.
  EXPECT_EQ(nullptr, list.FindPropElement("q"));
  EXPECT_FALSE(list.RestoreInstance(Handle(), Handle()));
}

// What a writer stores is the same with and without the index a writing
// scope keeps of the top-level properties, also when the list is rebound,
// filled or given other data while the scope lives.
TEST(ZelPropertyDataListWriting, WritesAsTheWalksDo) {
  using TStep = void (*)(TZelPropertyDataList&);
  // The steps must depend on nothing but the list they receive, because they run twice on each of
  // two lists whose trees are then compared.
  const struct {
    const char* what;
    const wchar_t* data;
    TStep steps;
  } cases[] = {
      {"new properties, one written again, a member below a structure", L"<GeneralPropertyData/>",
       [](TZelPropertyDataList& list) {
         // "p" is written a second time and must be found as the property just appended, ending
         // with 2. The members go below a structure value and so bypass the top-level index.
         zx::CXmlAttribute one, two;
         one.FromString("1");
         two.FromString("2");
         list.SetData("p", one);
         list.SetData("q", one);
         list.SetData("p", two);
         list.SetData("m", one, list.CreateStruct("s"));
         list.SetData("m", two, list.CreateStruct("s"));
       }},
      {"of two properties of one name the first is written", kSample,
       [](TZelPropertyDataList& list) {
         // "a" exists twice and "new" not at all, so the index has to prefer the first of a name
         // and also take in a property appended during the scope.
         zx::CXmlAttribute att;
         att.FromString("9");
         list.SetData("a", att);
         list.SetData("arr", att);
         list.SetData("new", att);
       }},
      {"a release and a swap hand over roots the index did not see", kSample,
       [](TZelPropertyDataList& list) {
         zx::CXmlAttribute att;
         att.FromString("7");
         list.SetData("a", att);
         // The data root leaves the list here. An index still pointing into it would write the
         // next "a" to the released tree.
         list.Release();
         list.SetData("a", att);
         TZelPropertyDataList other;
         // In a lambda the fatal assertion ends only these steps, not the test.
         ASSERT_TRUE(other.RestoreInstance(Tree(kSample), Tree(kNoSchema)));
         list.Swap(other);
         list.SetData("a", att);
         list.SetData("b", att);
       }},
      {"properties the defaults add are found afterwards", L"<GeneralPropertyData/>",
       [](TZelPropertyDataList& list) {
         zx::CXmlAttribute att;
         att.FromString("1");
         list.SetData("q", att);
         const Handle def = Tree(L"<gpsDataType Name='p' Type='int' InitData='0'/>");
         // Adds "p" under the root without SetData, so the write below must find that element and
         // not append a second "p".
         list.MakeDefaultValueForOneSchema(def.Get(), list.DataRoot());
         list.SetData("p", att);
         const Handle schema =
             Tree(L"<GeneralPropertySchema><gpsDataType Name='r' Type='int' InitData='0'/></GeneralPropertySchema>");
         ASSERT_TRUE(list.RestoreSchema(schema));
         list.SetData("r", att);
       }},
  };
  for (const auto& c : cases) {
    TZelPropertyDataList walked, indexed;
    // The literal is parsed once per list, so the two lists share no elements and can drift apart
    // if the writes differ.
    Bind(walked, Tree(c.data), kNoSchema);
    Bind(indexed, Tree(c.data), kNoSchema);
    c.steps(walked);
    {
      // Needs a name: an unnamed object would be destroyed at once. The block ends its life before
      // the steps run again.
      const TZelPropertyDataList::CWriting writing(indexed);
      c.steps(indexed);
    }
    EXPECT_EQ(Xml(walked.DataRoot()), Xml(indexed.DataRoot())) << c.what;
    // And after the scope, on the walks again.
    c.steps(walked);
    // This round starts from what the first one left, so properties appended during the scope must
    // now be found by walking.
    c.steps(indexed);
    EXPECT_EQ(Xml(walked.DataRoot()), Xml(indexed.DataRoot())) << c.what;
  }
}
