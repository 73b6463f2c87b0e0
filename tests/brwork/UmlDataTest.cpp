/*
 * Checks that a datum's name and the ObjectID entry of its property list stay equal, and how a
 * list gets into a datum. RestoreInstance binds a given XML tree, while ExchangeInstance swaps a
 * whole list in and hands the former one back; both refuse the same broken lists and then leave
 * the datum as it was. Tree identity is checked by comparing root addresses, content by comparing
 * serialized text. The remaining tests cover cloning, the refused document operations and the
 * building of drawing objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DiagramTestSupport.h"
#include "drawing/DrawUMLBase.h"
#include "drawing/shapes/DrawStart.h"
#include "model/UmlClassDgm.h"

using namespace modeltest;
using dgmtest::Data;
using dgmtest::Element;

namespace {

// Reads the entry from the property list instead of asking GetName, so a test can see the two
// drift apart. A missing entry gives "(none)", which differs from an entry that is present but
// empty.
std::string ObjectID(const TUML::CUmlData& data) {
  const zx::CXmlElement* pID = data.GetPropertyDataList().FindPropDataElement("ObjectID");
  return pID ? Bytes(zelstr::CZelStr(pID->GetAttValue(L"Data"))) : "(none)";
}

struct RefusedDataList {
  const char* what;
  std::string element;
};

// Each list misses one thing a datum needs: the first has both entries but names a kind that has
// no schema, the second has no name, the third has no kind.
std::vector<RefusedDataList> RefusedDataLists() {
  return {
      {"kind without schema", "<GeneralPropertyData>" + dgmtext::P("ObjectID", "X") +
                                  dgmtext::P("ObjectType", "CDrawNothing") + "</GeneralPropertyData>"},
      {"no ObjectID", "<GeneralPropertyData>" + dgmtext::P("ObjectType", "CDrawStart") + "</GeneralPropertyData>"},
      {"no ObjectType", "<GeneralPropertyData>" + dgmtext::P("ObjectID", "X") + "</GeneralPropertyData>"},
  };
}

// Serializes the tree so that two trees can be compared by content even when they are different
// objects.
std::string ListSourceText(const zx::CXmlElement& element) {
  zx::TXmlStrBuf buffer;
  element.GetSource(buffer);
  return Bytes(zelstr::CZelStr(buffer.ToString()));
}

}  // namespace

TEST(UmlData, NameAndObjectIDGoTogether) {
  TUML::CUmlClassDgm diagram;
  diagram.GetUmlObjList().Add(Data("開始①"));
  auto* pData = static_cast<TUML::CUmlData*>(diagram.GetUmlObjList().Find("開始①"));
  ASSERT_TRUE(pData);
  EXPECT_EQ("開始①", ObjectID(*pData));

  pData->SetName("Start 2");
  EXPECT_EQ("Start 2", ObjectID(*pData));
  EXPECT_EQ(pData, diagram.GetUmlObjList().Find("Start 2"));

  // The entry is written even when the name stays.
  pData->GetPropertyDataList().SetData("ObjectID", zx::CXmlAttribute().FromString("stale"));
  // The name is already "Start 2", so a SetName that returned early on an equal name would leave
  // "stale" in the list.
  pData->SetName("Start 2");
  EXPECT_EQ("Start 2", ObjectID(*pData));
}

TEST(UmlData, AFailedRestoreKeepsTheOldList) {
  for (const RefusedDataList& c : RefusedDataLists()) {
    SCOPED_TRACE(c.what);
    TUML::CUmlData data = Data("Old");
    // The datum starts with a valid name and list, so a restore that took over parts before
    // failing would show in one of the two checks below.
    EXPECT_FALSE(data.RestoreInstance(Element(c.element)));
    EXPECT_EQ("Old", Bytes(data.GetName()));
    EXPECT_EQ("Old", ObjectID(data));
  }
}

// A command restores its list at every run: the list goes over and comes
// back as the same tree, never a copy.
TEST(UmlData, AnExchangeTakesABoundListAsItIsAndGivesItBackUnchanged) {
  TZelPropertyDataList list = Data("開始①").GetPropertyDataList();
  // The address is kept because equal text would not tell a moved tree from a copied one.
  const zx::CXmlElement* root = &list.GetDataRoot();
  const std::string before = ListSourceText(*root);
  TUML::CUmlData data;
  ASSERT_TRUE(data.ExchangeInstance(list));
  EXPECT_EQ("開始①", Bytes(data.GetName()));
  EXPECT_EQ(root, &data.GetPropertyDataList().GetDataRoot());
  EXPECT_NE(nullptr, data.CreateDrawObject());
  // After the exchange the local list holds what the datum had before; swapping again brings the
  // original tree back, unchanged even though a drawing object was built from it meanwhile.
  data.GetPropertyDataList().Swap(list);
  EXPECT_EQ(root, &list.GetDataRoot());
  EXPECT_EQ(before, ListSourceText(list.GetDataRoot()));
}

// Bound elsewhere (here to no schema), the list is bound and filled as a
// restore of its tree would do it, and stays so.
TEST(UmlData, AnExchangeBindsAListOfAnotherSchemaAsARestoreWould) {
  const std::string object = dgmtext::Object("CDrawRoundRect", "R");
  TUML::CUmlData restored;
  ASSERT_TRUE(restored.RestoreInstance(Element(object)));
  TZelPropertyDataList list;
  // Reset with the tree alone leaves the list without a schema, which is the case where the
  // exchange has to do the binding itself.
  list.Reset(Element(object));
  TUML::CUmlData data;
  ASSERT_TRUE(data.ExchangeInstance(list));
  EXPECT_EQ("R", Bytes(data.GetName()));
  // CornerW can be looked up here once the schema of CDrawRoundRect is bound, so this shows that
  // the exchange did bind it.
  ASSERT_TRUE(data.GetPropertyDataList().FindSchemaElement("CornerW"));
  EXPECT_EQ(ListSourceText(restored.GetPropertyDataList().GetDataRoot()), ListSourceText(data.GetPropertyDataList().GetDataRoot()));
}

TEST(UmlData, AnExchangeFailsWhereARestoreWouldWithNothingExchanged) {
  for (const RefusedDataList& c : RefusedDataLists()) {
    SCOPED_TRACE(c.what);
    TZelPropertyDataList list;
    list.Reset(Element(c.element));
    // Both address and text are recorded: a failed exchange must neither swap the caller's tree
    // away nor fill it with entries while trying.
    const zx::CXmlElement* root = &list.GetDataRoot();
    const std::string before = ListSourceText(*root);
    TUML::CUmlData data = Data("Old");
    EXPECT_FALSE(data.ExchangeInstance(list));
    EXPECT_EQ("Old", Bytes(data.GetName()));
    EXPECT_EQ("Old", ObjectID(data));
    EXPECT_EQ(root, &list.GetDataRoot());
    EXPECT_EQ(before, ListSourceText(list.GetDataRoot()));
  }
}

TEST(UmlData, ARestoreKeepsTheGivenTreeAndBindsItsKindsSchema) {
  // The reference is held for the whole test, so the root's address can still be compared after
  // the restore.
  const zel::CZelRefCnt<zx::CXmlElement*> element = Element(dgmtext::Object("CDrawRoundRect", "R"));
  TUML::CUmlData data = Data("Old");
  ASSERT_TRUE(data.RestoreInstance(element));
  const TZelPropertyDataList& list = data.GetPropertyDataList();
  EXPECT_EQ(element.Get(), &list.GetDataRoot());
  ASSERT_TRUE(list.FindSchemaElement("CornerW"));
  EXPECT_EQ("R", Bytes(data.GetName()));
}

TEST(UmlData, CloneCopiesTheListDeeply) {
  const TUML::CUmlData source = Data("A");
  std::unique_ptr<TUML::CUmlObject> pClone(source.Clone());
  EXPECT_EQ("CUmlData", Bytes(pClone->GetClassName()));
  // SetName also writes ObjectID into the list. With a shared list the source would now report "B"
  // as well.
  pClone->SetName("B");
  EXPECT_EQ("A", ObjectID(source));
  EXPECT_EQ("B", ObjectID(static_cast<TUML::CUmlData&>(*pClone)));
}

TEST(UmlData, IsNoDocument) {
  TUML::CUmlData data = Data("A");
  // The marker shows that the refused calls leave the error text alone, so a caller gets false
  // without a message.
  AnsiString error = "untouched";
  zelstr::CZelStrW xml;
  EXPECT_FALSE(data.SaveToFile("/tmp/never.xml", error, false));
  EXPECT_FALSE(data.LoadFromFile("/tmp/never.xml", error));
  EXPECT_FALSE(data.SaveToXML(xml, error));
  EXPECT_EQ("untouched", Bytes(error));
  EXPECT_EQ("A", ObjectID(data));
}

// A datum builds the figure its list describes; a kind the factory does not
// know builds none.
TEST(UmlData, BuildsTheDrawingObjectOfItsKind) {
  const TUML::CUmlData start = Data("開始①");
  std::unique_ptr<TUML::CDrawUMLBase> figure = start.CreateDrawObject();
  ASSERT_TRUE(figure);
  EXPECT_NE(nullptr, dynamic_cast<TUML::CDrawStart*>(figure.get()));
  EXPECT_EQ("開始①", Bytes(figure->ID()));
  TUML::CUmlData unknown = Data("何か");
  // Only the kind is changed; the name stays valid, so the null result comes from the unknown
  // kind.
  unknown.GetPropertyDataList().SetData("ObjectType", zx::CXmlAttribute().FromString("CDrawNothing"));
  EXPECT_EQ(nullptr, unknown.CreateDrawObject());
}
