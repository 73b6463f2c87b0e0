// The association model: its object name, template-argument values, the
// orderings and the association item.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "PropertyListText.h"
#include "base/string/ZelStr.h"
#include "model/classes/UmlAssociation.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

using namespace modeltest;
using TUML::CUmlAssociation;

namespace {

// Builds the entry of one end with its four keys in a fixed order. The whole-text comparisons
// below rely on that order, and an unset value is still passed as "" so that its key appears in
// the text.
std::string AssociationEnd(const std::string& name, const std::string& from, const std::string& to,
                           const std::string& role) {
  return Entry(P("ObjectName", name) + P("MultiplicityFrom", from) + P("MultiplicityTo", to) + P("Role", role));
}

// Fills every field that ExpectSameStored compares, with a different value per end so that swapped
// ends or swapped bounds would show. Some slots stay unset on purpose: the first end has a lower
// bound but no upper bound and no role, and these must come back empty.
CUmlAssociation Owning() {
  CUmlAssociation association;
  association._rerationshipKind = 4;
  association._objectName[0] = "::Point";
  association._objectName[1] = "geo::Shape";
  // The kind and both end names are assigned straight to the fields, so the object name is rebuilt
  // here, after all three. It becomes "::Point.4.geo::Shape", the ObjectID that kOwning expects.
  // Called earlier, it would join values that are not set yet.
  association.UpdateObjectName();
  association._multiplicity[0][0] = "1";
  association._multiplicity[1][0] = "0";
  association._multiplicity[1][1] = "*";
  association._role[1] = "部品";
  association.SetAssociationName("所有");
  association._stereotype = "use";
  // The line end must survive as CR LF. In the stored text it appears as the references
  // &#13;&#10;, because an XML parser turns raw line ends, and those inside attributes, into other
  // blanks.
  association._comment = "一行目\r\n二行目";
  association.SetVisibility("#");
  // The trailing empty value checks that an empty argument is stored as an entry of its own rather
  // than dropped, which would shorten the list from three to two.
  association._templateArgs = {"int", "T", ""};
  return association;
}

// The exact text expected for Owning(), used in both directions: as the result of writing and as
// the input of reading. Ends are numbered from 1 in the text but from 0 in the arrays, so
// ObjectInfo_1 holds _objectName[0] and ObjectInfo_2 holds _objectName[1].
const std::string kOwning =
    Item(P("ObjectID", "::Point.4.geo::Shape") + P("ObjectType", "CUmlAssociation") + P("RerationshipKind", "4") +
         P("AssociationName", "所有") + P("Stereotype", "use") + P("Visibility", "#") +
         P("Comment", "一行目&#13;&#10;二行目") + S("ObjectInfo_1", AssociationEnd("::Point", "1", "", "")) +
         S("ObjectInfo_2", AssociationEnd("geo::Shape", "0", "*", "部品")) +
         S("TemplateArgValList",
           Entry(P("TemplateArgVal", "int")) + Entry(P("TemplateArgVal", "T")) + Entry(P("TemplateArgVal", ""))));

// Compares two associations field by field, the derived object name included, so a reader that
// restores the fields but forgets to rebuild the name also fails. A field newly added to the
// stored item needs a line here, or its loss in a round trip goes unnoticed.
void ExpectSameStored(const CUmlAssociation& a, const CUmlAssociation& b) {
  EXPECT_EQ(Bytes(a.GetName()), Bytes(b.GetName()));
  EXPECT_EQ(a._rerationshipKind, b._rerationshipKind);
  EXPECT_EQ(Bytes(a.GetAssociationName()), Bytes(b.GetAssociationName()));
  EXPECT_EQ(Bytes(a._stereotype), Bytes(b._stereotype));
  EXPECT_EQ(Bytes(a._comment), Bytes(b._comment));
  EXPECT_EQ(Bytes(a._visibility), Bytes(b._visibility));
  for (int end = 0; end < 2; ++end) {
    EXPECT_EQ(Bytes(a._objectName[end]), Bytes(b._objectName[end]));
    EXPECT_EQ(Bytes(a._multiplicity[end][0]), Bytes(b._multiplicity[end][0]));
    EXPECT_EQ(Bytes(a._multiplicity[end][1]), Bytes(b._multiplicity[end][1]));
    EXPECT_EQ(Bytes(a._role[end]), Bytes(b._role[end]));
  }
  // The sizes are asserted, not just expected, because the loop indexes both lists by the length
  // of the first. A failed assertion leaves this helper alone; the calling test goes on.
  ASSERT_EQ(a._templateArgs.size(), b._templateArgs.size());
  for (std::size_t i = 0; i < a._templateArgs.size(); ++i)
    EXPECT_EQ(Bytes(a._templateArgs[i]), Bytes(b._templateArgs[i]));
}

}  // namespace

// The name is the start, the kind in decimal and the end, joined by dots. Nothing is refused or
// left out at this level: empty ends with kind 0 give ".0.", and -1 is printed as it is, although
// reading an item refuses that kind.
TEST(UmlAssociation, ModelNamesJoinStartKindAndEnd) {
  EXPECT_EQ("pkg::A.3.pkg::B", Bytes(CUmlAssociation::MakeModelName("pkg::A", 3, "pkg::B")));
  EXPECT_EQ(".0.", Bytes(CUmlAssociation::MakeModelName("", 0, "")));
  EXPECT_EQ("a.-1.b", Bytes(CUmlAssociation::MakeModelName("a", -1, "b")));
  const CUmlAssociation fresh;
  EXPECT_EQ("CUmlAssociation", Bytes(fresh.GetClassName()));
  EXPECT_EQ("+", Bytes(fresh._visibility));
  EXPECT_EQ(0, fresh._rerationshipKind);
}

// An index below the size replaces, an index equal to the size appends, and others throw. Here 0
// and 1 append "a" and "b", then 0 turns "a" into "c".
TEST(UmlAssociation, SetTemplateArgReplacesAppendsOrRefuses) {
  LogToTempFile log;
  CUmlAssociation association;
  association.SetTemplateArg(0, "a");
  association.SetTemplateArg(1, "b");
  association.SetTemplateArg(0, "c");
  // With two entries stored, 2 would still append, so 3 is the first index too large. The line end
  // in the searched text keeps "i=3" from matching a longer number such as "i=30".
  for (int i : {3, -1}) {
    EXPECT_THROW(association.SetTemplateArg(i, "x"), std::invalid_argument);
    EXPECT_NE(std::string::npos, log.Text().find("CUmlAssociation::SetTemplateArg: i=" + std::to_string(i) + "\n"));
  }
  // Neither refused call may have changed the list or grown it.
  EXPECT_EQ((std::deque<AnsiString>{"c", "b"}), association._templateArgs);
}

// Sorts by the secondary key first and the primary key last. The input ay, ax, bx becomes ax, bx,
// ay by end name, and then ax, ay, bx by start name.
TEST(UmlAssociation, StableSortsByEndThenStartOrderByStartThenEnd) {
  // The objects live on the heap and are owned here, so the plain pointers in the second vector
  // stay valid while this one grows and while the sorts shuffle the pointers.
  std::vector<std::unique_ptr<CUmlAssociation>> owned;
  std::vector<CUmlAssociation*> sorted;
  for (const auto& pair : std::vector<std::pair<const char*, const char*>>{{"a", "y"}, {"a", "x"}, {"b", "x"}}) {
    owned.push_back(std::make_unique<CUmlAssociation>());
    owned.back()->_objectName[0] = pair.first;
    owned.back()->_objectName[1] = pair.second;
    sorted.push_back(owned.back().get());
  }
  std::stable_sort(sorted.begin(), sorted.end(), CUmlAssociation::CEndNameAsc());
  // This pass has to be stable and each comparison has to look at its own name alone. Otherwise
  // "ax" and "ay", equal by start name, could lose the order the first pass gave them.
  std::stable_sort(sorted.begin(), sorted.end(), CUmlAssociation::CStartNameAsc());
  std::vector<std::string> order;
  for (const CUmlAssociation* p : sorted) order.push_back(Bytes(p->_objectName[0] + p->_objectName[1]));
  EXPECT_EQ((std::vector<std::string>{"ax", "ay", "bx"}), order);
  // The comparison is case-sensitive: "B" (0x42) sorts before "a" (0x61), whereas an order that
  // ignores case would put "a" first.
  CUmlAssociation upper, lower;
  upper._objectName[0] = "B";
  lower._objectName[0] = "a";
  EXPECT_TRUE(CUmlAssociation::CStartNameAsc()(&upper, &lower));
}

TEST(UmlAssociation, TheItemAsWholeTextAndBack) {
  CUmlAssociation association = Owning();
  EXPECT_EQ(kOwning, Written(association));
  CUmlAssociation back;
  ASSERT_TRUE(back.FromXML(Parse(kOwning)));
  ExpectSameStored(association, back);

  // An untouched association still writes all its keys and sections, with empty values and an
  // empty TemplateArgValList. Its ObjectID is "" and not ".0.", since the name is not built until
  // something asks for it to be rebuilt.
  CUmlAssociation plain;
  EXPECT_EQ(Item(P("ObjectID", "") + P("ObjectType", "CUmlAssociation") + P("RerationshipKind", "0") +
                 P("AssociationName", "") + P("Stereotype", "") + P("Visibility", "+") + P("Comment", "") +
                 S("ObjectInfo_1", AssociationEnd("", "", "", "")) + S("ObjectInfo_2", AssociationEnd("", "", "", "")) +
                 S("TemplateArgValList", "")),
            Written(plain));
}

// Runs each item through FromXML on a fresh association. The kind is the one key that must be
// present, and 8 is accepted while 9, 300 and -1 are refused. A stored ObjectID does not decide
// the name: with "x.1.y" stored, kind 3 and start "::A", the name becomes "::A.3.".
TEST(UmlAssociation, ReadingKindsEndsAndValues) {
  LogToTempFile log;
  const std::string kKindOnly = P("RerationshipKind", "3");
  const struct {
    const char* what;
    std::string item;
    bool result;
    std::function<void(const CUmlAssociation&)> check;
  } cases[] = {
      {"kind alone", Item(kKindOnly), true,
       [](const CUmlAssociation& a) {
         // Reading rebuilds the name even when no end is given, so kind 3 alone gives ".3.". Keys
         // that are absent leave the defaults in place, here the visibility "+".
         EXPECT_EQ(".3.", Bytes(a.GetName()));
         EXPECT_EQ("+", Bytes(a._visibility));
         EXPECT_TRUE(a._templateArgs.empty());
       }},
      {"object id disagrees",
       Item(P("ObjectID", "x.1.y") + kKindOnly + S("ObjectInfo_1", AssociationEnd("::A", "", "", ""))), true,
       [](const CUmlAssociation& a) { EXPECT_EQ("::A.3.", Bytes(a.GetName())); }},
      {"kind 8", Item(P("RerationshipKind", "8")), true,
       [](const CUmlAssociation& a) { EXPECT_EQ(8, a._rerationshipKind); }},
      {"partial ends",
       Item(kKindOnly + S("ObjectInfo_1", Entry(P("ObjectName", "::A"))) +
            S("ObjectInfo_2", Entry(P("Role", "r") + P("MultiplicityTo", "*")))),
       true,
       [](const CUmlAssociation& a) {
         // The second entry lists Role before MultiplicityTo, so keys are found by name and not by
         // position. It has no ObjectName, which leaves the part after the last dot empty.
         EXPECT_EQ("::A.3.", Bytes(a.GetName()));
         EXPECT_EQ("", Bytes(a._multiplicity[0][0]));
         EXPECT_EQ("r", Bytes(a._role[1]));
         EXPECT_EQ("*", Bytes(a._multiplicity[1][1]));
         EXPECT_EQ("", Bytes(a._objectName[1]));
       }},
      {"end entry with other keys", Item(kKindOnly + S("ObjectInfo_1", Entry(P("x", "y")))), true,
       [](const CUmlAssociation& a) { EXPECT_EQ(".3.", Bytes(a.GetName())); }},
      {"value entries without a value",
       Item(kKindOnly + S("TemplateArgValList", Entry("") + Entry(P("TemplateArgVal", "int")))), true,
       [](const CUmlAssociation& a) { EXPECT_EQ((std::deque<AnsiString>{"", "int"}), a._templateArgs); }},
      {"no kind", Item(P("AssociationName", "n")), false,
       [](const CUmlAssociation& a) { EXPECT_EQ("", Bytes(a.GetAssociationName())); }},
      {"kind 9", Item(P("RerationshipKind", "9") + P("AssociationName", "n")), false,
       [](const CUmlAssociation& a) { EXPECT_EQ("", Bytes(a.GetAssociationName())); }},
      {"kind 300", Item(P("RerationshipKind", "300")), false,
       [](const CUmlAssociation& a) { EXPECT_EQ(0, a._rerationshipKind); }},
      {"kind -1", Item(P("RerationshipKind", "-1")), false,
       [](const CUmlAssociation& a) { EXPECT_EQ("", Bytes(a.GetName())); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CUmlAssociation association;
    EXPECT_EQ(c.result, association.FromXML(Parse(c.item)));
    // The check runs after refusals too. An item with a bad or missing kind must leave the
    // association as it was, so the name "n" that accompanies kind 9 must not have been taken
    // over.
    c.check(association);
  }
}

TEST(UmlAssociation, RefusalsAreLoggedAndTheElementStaysTheCallers) {
  LogToTempFile log;
  zx::CXmlElement modelData(nullptr);
  ASSERT_TRUE(modelData.ParseFromMemory(L"<ModelData><GeneralPropertyData/></ModelData>", nullptr));
  zx::CXmlElement* pItem = modelData.GetFirstChildElement();
  CUmlAssociation association;
  // Reading comes first while the element is still empty and so fails for want of a kind; writing
  // then succeeds on the same element. In the opposite order the read would find the kind just
  // written.
  for (bool write : {false, true}) {
    Handle lent(pItem);
    EXPECT_EQ(write, write ? association.ToXML(lent) : association.FromXML(lent));
    // After either call the handle must still hold the same element, and that element must still
    // hang under its parent: the callee borrows it and neither keeps nor moves it.
    EXPECT_EQ(pItem, lent.Detach());
    EXPECT_EQ(&modelData, pItem->GetParentElement());
  }
  EXPECT_FALSE(association.ToXML(Handle()));
  EXPECT_FALSE(association.FromXML(Parse(Item(P("RerationshipKind", "300")))));
  // The log is read once, after all refusals, so the three searches below cover the missing kind
  // from the loop, the empty handle and the kind 300.
  const std::string text = log.Text();
  EXPECT_NE(std::string::npos,
            text.find("CUmlAssociation::FromXML: 処理中に次のエラーが発生しました。\n\nXML内に必須項目が存在しません。\n"));
  EXPECT_NE(std::string::npos, text.find("CUmlAssociation::ToXML: error is \"element==NULL\"\n")) << text;
  EXPECT_NE(std::string::npos, text.find("関連の種類が範囲外です(300)")) << text;
}

TEST(UmlAssociation, PropertyListsAndCopies) {
  CUmlAssociation association = Owning();
  const TUML::CDrawSerializeIF::TPropertyListHandle list = association.SaveInstance();
  ASSERT_NE(nullptr, list.Get());
  EXPECT_NE(nullptr, list->FindSchemaElement("RerationshipKind"));
  CUmlAssociation restored;
  // RestoreInstance gets a bare pointer, so the handle in list has to stay alive across the call.
  ASSERT_TRUE(restored.RestoreInstance(list.Get()));
  ExpectSameStored(association, restored);

  std::unique_ptr<TUML::CUmlObject> clone(association.Clone());
  // Clone returns the base type. The checked cast proves that the copy is a full association and
  // not just its base part.
  auto* copy = dynamic_cast<CUmlAssociation*>(clone.get());
  ASSERT_NE(nullptr, copy);
  // Changing the copy's first argument must leave "int" in the source, so the two cannot share one
  // list.
  copy->_templateArgs[0] = "changed";
  EXPECT_EQ("int", Bytes(association._templateArgs[0]));
}
