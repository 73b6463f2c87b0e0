// The class item: a class model written into and read from the property list
// element its caller holds, compared as whole XML text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ModelTestSupport.h"
#include "PropertyListText.h"
#include "base/string/ZelStr.h"
#include "model/classes/ClassItemValue.h"
#include "model/classes/UmlClassModel.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

using namespace modeltest;
using TUML::CUmlClassModel;

namespace {

// Starts from an empty model, so what it returns holds nothing but defaults and what the text set.
// A failed read is recorded without stopping the test, and later checks then run on whatever the
// model holds.
CUmlClassModel Read(const std::string& text) {
  CUmlClassModel model;
  EXPECT_TRUE(model.FromXML(Parse(text)));
  return model;
}

// The four list keys are written even when the model has no members, in this fixed order. Defined
// before kPoint because namespace-scope objects in one source file are initialised from top to
// bottom.
const std::string kNoMembers = S("MethodList", "") + S("AttrList", "") + S("TemplateArgList", "") + S("TypedefList", "");
// ObjectID is package name, "::" and class name, so an empty package gives "::Point". The empty
// PackageName, Stereotype and comments leave no key at all, while Visibility appears with its
// default "+".
const std::string kPoint = Item(P("ObjectID", "::Point") + P("ObjectType", "CUmlClassModel") + P("ClassName", "Point") +
                                P("Visibility", "+") + kNoMembers);

// Every member kind with every stored field set somewhere.
CUmlClassModel FullModel() {
  // The flags and optional texts are spread over two methods and two attributes with differing
  // values, so a field written under the wrong key changes the expected text. Stereotype and the
  // class's own comment stay unset here; kFullWithStereotype covers them.
  CUmlClassModel model;
  model.SetPackageName("geo");
  model.SetClassName("Shape");
  model.SetVisibility("~");

  TUML::CUmlClassModelMethod area;
  area._name = "Area";
  area._retType = "double";
  // Virtual is set along with pure because the item stores one keyword, "PureVirtual", which reads
  // back as both flags. With pure alone the model would not equal its own round trip.
  area._virtual = area._pureVirtual = area._const = true;
  TUML::CUmlClassModelMethodArg scale;
  scale.SetIOKind("in");
  scale._name = "scale";
  scale._type = "int";
  scale._initValue = "1";
  // The default argument is written as an entry without keys. It still keeps its place, so the
  // list must read back with two arguments.
  area._args = {scale, TUML::CUmlClassModelMethodArg()};
  area._comment._comment = "面積";
  TUML::CUmlClassModelMethod set;
  set._name = "Set";
  set.SetVisibility("#");
  // Virtual without pure gives the keyword "Virtual". Class scope, volatile and explicit are the
  // flags that Area leaves off.
  set._virtual = set._classScope = set._volatile = set._explicit = true;
  set._exception = "std::bad_alloc";
  model._methods = {area, set};

  TUML::CUmlClassModelAttribute x;
  x._name = "m_x";
  x._type = "int";
  x._initValue = "1";
  x.SetVisibility("-");
  x._virtual = x._classScope = x._mutable = true;
  // Index 1 is written as AttrMultiplicityTo and index 0 as AttrMultiplicityFrom. This attribute
  // sets just the first of these and m_y just the second, so swapped ends show up.
  x._multiplicity[1] = "*";
  // XML turns a raw line break inside an attribute value into a space, so CR and LF must be
  // written as numeric references to come back unchanged. The space, the ampersand and the
  // less-than sign are written as references too; the greater-than sign and the full-width tilde
  // stay as they are.
  x._comment._multiComment = "一行目\r\n二行目 ～&<>";
  TUML::CUmlClassModelAttribute y;
  y._name = "m_y";
  y._multiplicity[0] = "0";
  y._volatile = true;
  y._comment._comment = "ｙ";
  model._attributes = {x, y};

  TUML::CUmlClassModelTemplateArg t;
  t._name = "T";
  t._type = "class";
  t._initValue = "int";
  model._templateArgs = {t, TUML::CUmlClassModelTemplateArg()};

  TUML::CUmlClassModelTypedef size;
  size._oldType = "int";
  size._newType = "Size";
  size.SetVisibility("#");
  size._comment._comment = "大きさ";
  size._comment._multiComment = "詳細";
  model._typedefs = {size};
  return model;
}

// The members' part of the expected text, shared by both full items. Empty texts mostly leave no
// key, as with the missing MethodRetType of Set, but MethodException is written even when empty,
// as in Area. Boolean flags are written out as "false", and a method that is not virtual in either
// way is the one flag state not shown here.
std::string FullMembers() {
  return S("MethodList",
           Entry(P("MethodName", "Area") + P("MethodRetType", "double") + P("MethodAccess", "+") +
                 P("MethodVirtual", "PureVirtual") + P("MethodConst", "true") +
                 S("MethodArgList", Entry(P("MethodArgName", "scale") + P("MethodArgType", "int") +
                                          P("MethodArgInit", "1") + P("MethodArgIOKind", "in")) +
                                        Entry("")) +
                 P("MethodClassScope", "false") + P("MethodException", "") + P("MethodVolatile", "false") +
                 P("MethodExplicit", "false") + P("MethodComment", "面積")) +
               Entry(P("MethodName", "Set") + P("MethodAccess", "#") + P("MethodVirtual", "Virtual") +
                     P("MethodConst", "false") + S("MethodArgList", "") + P("MethodClassScope", "true") +
                     P("MethodException", "std::bad_alloc") + P("MethodVolatile", "true") +
                     P("MethodExplicit", "true"))) +
         S("AttrList",
           Entry(P("AttrName", "m_x") + P("AttrType", "int") + P("AttrInit", "1") + P("AttrAccess", "-") +
                 P("AttrVirtual", "Virtual") + P("AttrClassScope", "true") + P("AttrMultiplicityTo", "*") +
                 P("AttrMultiComment", "一行目&#13;&#10;二行目&#32;～&#38;&#60;>") + P("AttrVolatile", "false") +
                 P("AttrMutable", "true")) +
               Entry(P("AttrName", "m_y") + P("AttrAccess", "+") + P("AttrVirtual", "Normal") +
                     P("AttrClassScope", "false") + P("AttrMultiplicityFrom", "0") + P("AttrComment", "ｙ") +
                     P("AttrVolatile", "true") + P("AttrMutable", "false"))) +
         S("TemplateArgList",
           Entry(P("TemplateArgName", "T") + P("TemplateArgType", "class") + P("TemplateArgInit", "int")) + Entry("")) +
         S("TypedefList", Entry(P("TypedefOldType", "int") + P("TypedefNewType", "Size") + P("TypedefAccess", "#") +
                                P("TypedefComment", "大きさ") + P("TypedefMultiComment", "詳細")));
}

// The package name makes the ObjectID "geo::Shape" and adds a PackageName key between ClassName
// and Visibility. No Stereotype or Comment key appears, since FullModel leaves both empty.
const std::string kFull = Item(P("ObjectID", "geo::Shape") + P("ObjectType", "CUmlClassModel") +
                               P("ClassName", "Shape") + P("PackageName", "geo") + P("Visibility", "~") +
                               FullMembers());
// The same with the two class-level fields only reading can set.
const std::string kFullWithStereotype =
    Item(P("ObjectID", "geo::Shape") + P("ObjectType", "CUmlClassModel") + P("ClassName", "Shape") +
         P("PackageName", "geo") + P("Stereotype", "interface") + P("Visibility", "~") + P("Comment", "図形") +
         P("MultiComment", "複数&#10;行") + FullMembers());

// The single-line and the multi-line text are compared apart, so a reader that puts one in the
// place of the other fails.
void ExpectSameComment(const TUML::CUmlClassCommentModel& a, const TUML::CUmlClassCommentModel& b) {
  EXPECT_EQ(Bytes(a._comment), Bytes(b._comment));
  EXPECT_EQ(Bytes(a._multiComment), Bytes(b._multiComment));
}

// Compares what the item stores and nothing more: the class scope flags of the class itself and of
// its typedefs are left out, because reading brings them back cleared. Members are matched by
// position, so a changed order counts as a difference.
void ExpectSameStored(const CUmlClassModel& a, const CUmlClassModel& b) {
  EXPECT_EQ(Bytes(a.GetName()), Bytes(b.GetName()));
  EXPECT_EQ(Bytes(a._className), Bytes(b._className));
  EXPECT_EQ(Bytes(a._packageName), Bytes(b._packageName));
  EXPECT_EQ(Bytes(a.Stereotype()), Bytes(b.Stereotype()));
  EXPECT_EQ(Bytes(a._visibility), Bytes(b._visibility));
  ExpectSameComment(a.Comment(), b.Comment());
  // Equal sizes are asserted before each loop, as the index runs over both vectors. A failed
  // assertion leaves this helper alone: the calling test goes on, but the remaining lists are not
  // compared.
  ASSERT_EQ(a._methods.size(), b._methods.size());
  for (std::size_t i = 0; i < a._methods.size(); ++i) {
    const auto &m = a._methods[i], &n = b._methods[i];
    EXPECT_EQ(Bytes(m._name), Bytes(n._name));
    EXPECT_EQ(Bytes(m._retType), Bytes(n._retType));
    EXPECT_EQ(Bytes(m._visibility), Bytes(n._visibility));
    EXPECT_EQ(m._classScope, n._classScope);
    EXPECT_EQ(m._virtual, n._virtual);
    EXPECT_EQ(m._pureVirtual, n._pureVirtual);
    EXPECT_EQ(m._const, n._const);
    EXPECT_EQ(Bytes(m._exception), Bytes(n._exception));
    EXPECT_EQ(m._volatile, n._volatile);
    EXPECT_EQ(m._explicit, n._explicit);
    ExpectSameComment(m._comment, n._comment);
    ASSERT_EQ(m._args.size(), n._args.size());
    for (std::size_t j = 0; j < m._args.size(); ++j) {
      EXPECT_EQ(Bytes(m._args[j]._name), Bytes(n._args[j]._name));
      EXPECT_EQ(Bytes(m._args[j]._type), Bytes(n._args[j]._type));
      EXPECT_EQ(Bytes(m._args[j]._initValue), Bytes(n._args[j]._initValue));
      EXPECT_EQ(Bytes(m._args[j]._ioKind), Bytes(n._args[j]._ioKind));
    }
  }
  ASSERT_EQ(a._attributes.size(), b._attributes.size());
  for (std::size_t i = 0; i < a._attributes.size(); ++i) {
    const auto &m = a._attributes[i], &n = b._attributes[i];
    EXPECT_EQ(Bytes(m._name), Bytes(n._name));
    EXPECT_EQ(Bytes(m._type), Bytes(n._type));
    EXPECT_EQ(Bytes(m._initValue), Bytes(n._initValue));
    EXPECT_EQ(Bytes(m._visibility), Bytes(n._visibility));
    EXPECT_EQ(m._classScope, n._classScope);
    EXPECT_EQ(Bytes(m._multiplicity[0]), Bytes(n._multiplicity[0]));
    EXPECT_EQ(Bytes(m._multiplicity[1]), Bytes(n._multiplicity[1]));
    EXPECT_EQ(m._virtual, n._virtual);
    EXPECT_EQ(m._volatile, n._volatile);
    EXPECT_EQ(m._mutable, n._mutable);
    ExpectSameComment(m._comment, n._comment);
  }
  ASSERT_EQ(a._templateArgs.size(), b._templateArgs.size());
  for (std::size_t i = 0; i < a._templateArgs.size(); ++i) {
    EXPECT_EQ(Bytes(a._templateArgs[i]._name), Bytes(b._templateArgs[i]._name));
    EXPECT_EQ(Bytes(a._templateArgs[i]._type), Bytes(b._templateArgs[i]._type));
    EXPECT_EQ(Bytes(a._templateArgs[i]._initValue), Bytes(b._templateArgs[i]._initValue));
  }
  ASSERT_EQ(a._typedefs.size(), b._typedefs.size());
  for (std::size_t i = 0; i < a._typedefs.size(); ++i) {
    EXPECT_EQ(Bytes(a._typedefs[i]._oldType), Bytes(b._typedefs[i]._oldType));
    EXPECT_EQ(Bytes(a._typedefs[i]._newType), Bytes(b._typedefs[i]._newType));
    EXPECT_EQ(Bytes(a._typedefs[i]._visibility), Bytes(b._typedefs[i]._visibility));
    ExpectSameComment(a._typedefs[i]._comment, b._typedefs[i]._comment);
  }
}

// A project-like owner whose container holds class models.
class CModelOwner : public CItem {
 public:
  // The base is built before Models, so the owner passed as this already has its CItem part when
  // the container receives it.
  CModelOwner() : CItem("P", "COwner"), Models(this, "CUmlClassModel") {}
  TUML::CUmlObjectContainer Models;
};

}  // namespace

TEST(ClassItemXml, WritesThePointExampleInTheTablesOrder) {
  CUmlClassModel point;
  point.SetClassName("Point");
  EXPECT_EQ(kPoint, Written(point));
}

TEST(ClassItemXml, WritesEveryMemberKindInTheTablesOrder) {
  CUmlClassModel model = FullModel();
  EXPECT_EQ(kFull, Written(model));
}

// Goes round in both directions: model to text to model for FullModel, then text to model to text
// for the item with a stereotype and class comments, which FullModel does not set.
TEST(ClassItemXml, AWrittenModelReadsBackEqualInEveryStoredField) {
  CUmlClassModel model = FullModel();
  const CUmlClassModel back = Read(Written(model));
  ExpectSameStored(model, back);

  CUmlClassModel withStereotype = Read(kFullWithStereotype);
  EXPECT_EQ("interface", Bytes(withStereotype.Stereotype()));
  EXPECT_EQ("図形", Bytes(withStereotype.Comment()._comment));
  // A lone LF reference comes back as a lone LF; no CR is added to it.
  EXPECT_EQ("複数\n行", Bytes(withStereotype.Comment()._multiComment));
  EXPECT_EQ(kFullWithStereotype, Written(withStereotype));
  ExpectSameStored(withStereotype, Read(Written(withStereotype)));
}

TEST(ClassItemXml, FlagsTheItemDoesNotStoreComeBackCleared) {
  CUmlClassModel model = FullModel();
  // No key in kFull carries a class scope for the class or for a typedef, so these two settings
  // are lost in writing. Methods and attributes do have such a key.
  model._classScope = true;
  model._typedefs[0]._classScope = true;
  model._methods[0]._virtual = false;  // pure alone still reads as virtual too
  const CUmlClassModel back = Read(Written(model));
  EXPECT_FALSE(back._classScope);
  EXPECT_FALSE(back._typedefs[0]._classScope);
  EXPECT_TRUE(back._methods[0]._virtual);
  EXPECT_TRUE(back._methods[0]._pureVirtual);
}

// Each case pairs a hand-written item with its own check, mostly for input that the writer does
// not produce: missing keys, unknown words, stray elements.
TEST(ClassItemXml, ReadingTakesDefaultsAndExactValues) {
  using Check = std::function<void(const CUmlClassModel&)>;
  const struct {
    const char* what;
    std::string item;
    Check check;
  } cases[] = {
      {"empty item", Item(""),
       [](const CUmlClassModel& m) {
         // With package and class name both empty, the separator alone remains as the name.
         EXPECT_EQ("::", Bytes(m.GetName()));
         EXPECT_EQ("", Bytes(m._className));
         EXPECT_EQ("+", Bytes(m._visibility));
         EXPECT_EQ("", Bytes(m.Stereotype()));
         EXPECT_TRUE(m._methods.empty() && m._attributes.empty() && m._templateArgs.empty() && m._typedefs.empty());
       }},
      {"object id disagrees", Item(P("ObjectID", "x::Y") + P("ClassName", "Point") + P("Visibility", "#")),
       [](const CUmlClassModel& m) {
         // The name is built from PackageName and ClassName; the stored ObjectID "x::Y" has no say
         // in it.
         EXPECT_EQ("::Point", Bytes(m.GetName()));
         EXPECT_EQ("#", Bytes(m._visibility));
       }},
      {"value without Data", Item("<gpdProperty Name=\"ClassName\"><dpdData/></gpdProperty>" + P("PackageName", "p")),
       [](const CUmlClassModel& m) { EXPECT_EQ("p::", Bytes(m.GetName())); }},
      {"empty entries", Item(S("MethodList", Entry("")) + S("AttrList", Entry("")) + S("TypedefList", Entry(""))),
       [](const CUmlClassModel& m) {
         // An entry without keys still adds a member, which takes the defaults: access "+", no
         // arguments and every virtual or scope flag off.
         ASSERT_EQ(1u, m._methods.size());
         EXPECT_EQ("+", Bytes(m._methods[0]._visibility));
         EXPECT_TRUE(m._methods[0]._args.empty());
         EXPECT_FALSE(m._methods[0]._virtual || m._methods[0]._pureVirtual || m._methods[0]._classScope);
         EXPECT_EQ("+", Bytes(m._attributes.at(0)._visibility));
         EXPECT_EQ("+", Bytes(m._typedefs.at(0)._visibility));
       }},
      {"static and class scope",
       Item(S("MethodList", Entry(P("MethodStatic", "true")) +
                                Entry(P("MethodClassScope", "false") + P("MethodStatic", "true")) +
                                Entry(P("MethodClassScope", "true")) + Entry(P("MethodStatic", "TRUE")))),
       [](const CUmlClassModel& m) {
         // MethodStatic is accepted on reading as a second key for class scope, though the writer
         // uses MethodClassScope. A "true" there holds even after a "false" MethodClassScope.
         // "TRUE" does not count, as the value is compared with its case.
         ASSERT_EQ(4u, m._methods.size());
         EXPECT_TRUE(m._methods[0]._classScope);
         EXPECT_TRUE(m._methods[1]._classScope);
         EXPECT_TRUE(m._methods[2]._classScope);
         EXPECT_FALSE(m._methods[3]._classScope);
       }},
      {"virtual keywords compare exactly",
       Item(S("MethodList", Entry(P("MethodVirtual", "pureVirtual")) + Entry(P("MethodVirtual", "Virtual")) +
                                Entry(P("MethodVirtual", "PureVirtual"))) +
            S("AttrList", Entry(P("AttrVirtual", "virtual")) + Entry(P("AttrVirtual", "Virtual")))),
       [](const CUmlClassModel& m) {
         // A lower-case first letter is enough to miss the keyword, and the member is then not
         // virtual at all. "PureVirtual" sets both flags, "Virtual" just the one.
         ASSERT_EQ(3u, m._methods.size());
         EXPECT_FALSE(m._methods[0]._virtual || m._methods[0]._pureVirtual);
         EXPECT_TRUE(m._methods[1]._virtual && !m._methods[1]._pureVirtual);
         EXPECT_TRUE(m._methods[2]._virtual && m._methods[2]._pureVirtual);
         EXPECT_FALSE(m._attributes.at(0)._virtual);
         EXPECT_TRUE(m._attributes.at(1)._virtual);
       }},
      {"directions",
       Item(S("MethodList", Entry(S("MethodArgList", Entry(P("MethodArgIOKind", "OUT")) +
                                                         Entry(P("MethodArgIOKind", "both")) + Entry(""))))),
       [](const CUmlClassModel& m) {
         // Directions are more lenient than the virtual keywords: "OUT" is recognised and stored
         // in lower case, while the unknown "both" becomes empty.
         ASSERT_EQ(3u, m._methods.at(0)._args.size());
         EXPECT_EQ("out", Bytes(m._methods[0]._args[0]._ioKind));
         EXPECT_EQ("", Bytes(m._methods[0]._args[1]._ioKind));
       }},
      {"access outside the four signs",
       Item(S("MethodList", Entry(P("MethodAccess", "public"))) + S("AttrList", Entry(P("AttrAccess", "*"))) +
            S("TypedefList", Entry(P("TypedefAccess", "")))),
       [](const CUmlClassModel& m) {
         // Access is kept as read, without a check against the known signs. An empty value stays
         // empty as well: the default "+" applies when the key is missing, not when it is blank.
         EXPECT_EQ("public", Bytes(m._methods.at(0)._visibility));
         EXPECT_EQ("*", Bytes(m._attributes.at(0)._visibility));
         EXPECT_EQ("", Bytes(m._typedefs.at(0)._visibility));
       }},
      {"other children between entries", Item(S("TemplateArgList", Entry(P("TemplateArgName", "A")) + "<x/>" +
                                                                       Entry(P("TemplateArgName", "B")))),
       [](const CUmlClassModel& m) {
         // The foreign element between the entries is passed over. It neither ends the list nor
         // adds an empty argument, so B lands at index 1.
         ASSERT_EQ(2u, m._templateArgs.size());
         EXPECT_EQ("B", Bytes(m._templateArgs[1]._name));
       }},
  };
  // The trace names the failing case. An ASSERT inside a check returns from that lambda alone, so
  // the cases after it still run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(Read(c.item));
  }
}

TEST(ClassItemXml, ReadingAppendsToTheListsTheModelHolds) {
  CUmlClassModel model;
  model._methods.resize(2);
  model._methods[0]._name = "old";
  ASSERT_TRUE(model.FromXML(Parse(Item(S("MethodList", Entry(P("MethodName", "a")) + Entry(P("MethodName", "b")) +
                                                         Entry(P("MethodName", "c")))))));
  // Two methods held before plus three read make five, with the old ones in front. A model used
  // for a second read therefore keeps its earlier members unless the caller clears them.
  ASSERT_EQ(5u, model._methods.size());
  EXPECT_EQ("old", Bytes(model._methods[0]._name));
  EXPECT_EQ("c", Bytes(model._methods[4]._name));
}

TEST(ClassItemXml, WritingOverAnOldItemKeepsWhatItDoesNotWrite) {
  CUmlClassModel old = Read(kFullWithStereotype);
  Handle element = Parse(kFullWithStereotype);
  CUmlClassModel point;
  point.SetClassName("Point");
  ASSERT_TRUE(point.ToXML(element));
  const CUmlClassModel mixed = Read(Source(*element.Get()));
  // Point has no package and writes no PackageName, so the old "geo" survives and joins the new
  // class name. The stereotype survives in the same way, whereas Visibility is written and turns
  // "~" into "+".
  EXPECT_EQ("geo::Point", Bytes(mixed.GetName()));
  EXPECT_EQ("interface", Bytes(mixed.Stereotype()));
  EXPECT_EQ("+", Bytes(mixed._visibility));
  // Writing an empty list does not clear the old entries: the two methods of the former item are
  // still there.
  EXPECT_EQ(old._methods.size(), mixed._methods.size());
}

TEST(ClassItemXml, TheCallersElementStaysTheCallersOnEveryPath) {
  LogToTempFile log;
  CModelOwner owner;
  CUmlClassModel other;
  other.SetClassName("B");
  owner.Models.Add(other);
  CUmlClassModel a;
  a.SetClassName("A");
  // The calls go through the model in the container, because a new name is checked against the
  // names held there, and "B" is already taken.
  auto* held = static_cast<CUmlClassModel*>(owner.Models.Add(a));

  zx::CXmlElement modelData(nullptr);
  ASSERT_TRUE(modelData.ParseFromMemory(L"<ModelData><GeneralPropertyData/></ModelData>", nullptr));
  zx::CXmlElement* pItem = modelData.GetFirstChildElement();
  ASSERT_NE(nullptr, pItem);

  // All three calls work on the same element, and their order matters: the write fills the empty
  // element, the read takes the same values back without a clash, and the last call changes the
  // class name in it to B.
  const struct {
    const char* what;
    std::function<bool(Handle)> call;
    bool result;
  } calls[] = {
      {"write", [&](Handle h) { return held->ToXML(h); }, true},
      {"read", [&](Handle h) { return held->FromXML(h); }, true},
      // Renaming to a name the container holds throws inside the guard.
      {"failed read", [&](Handle h) {
         TZelPropertyDataList scratch;
         scratch.GetPropDataElementEx(zelstr::CZelStrW(L"ClassName"), h.Get())->SetAttValue(L"Data", L"B");
         return held->FromXML(h);
       },
       false},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.what);
    Handle lent(pItem);
    EXPECT_EQ(c.result, c.call(lent));
    // The handle must still hold the very pointer it was lent, on the throwing path too. The next
    // two checks show the element still linked to its parent in both directions.
    EXPECT_EQ(pItem, lent.Detach());
    EXPECT_EQ(pItem, modelData.GetFirstChildElement());
    EXPECT_EQ(&modelData, pItem->GetParentElement());
  }
  // The refused rename leaves the old name in place.
  EXPECT_EQ("::A", Bytes(held->GetName()));
  EXPECT_NE(std::string::npos,
            log.Text().find("CUmlClassModel::FromXML: 処理中に次のエラーが発生しました。\n\n既に同名のオブジェクトが存在する\n"))
      << log.Text();
}

TEST(ClassItemXml, ANullElementIsLoggedAndAnsweredFalse) {
  LogToTempFile log;
  CUmlClassModel model = FullModel();
  EXPECT_FALSE(model.ToXML(Handle()));
  EXPECT_FALSE(model.FromXML(Handle()));
  // A refused read leaves the model as it was, name and members alike.
  EXPECT_EQ("geo::Shape", Bytes(model.GetName()));
  EXPECT_EQ(2u, model._methods.size());
  const std::string text = log.Text();
  for (const char* function : {"CUmlClassModel::ToXML: ", "CUmlClassModel::FromXML: "})
    EXPECT_NE(std::string::npos,
              text.find(std::string(function) + "処理中に次のエラーが発生しました。\n\nelement==NULL\n"))
        << text;
}

TEST(ClassItemXml, PropertyListsWithTheClassModelSchema) {
  CUmlClassModel model = FullModel();
  const TUML::CDrawSerializeIF::TPropertyListHandle list = model.SaveInstance();
  // Asserted because the list is dereferenced in the lines that follow.
  ASSERT_NE(nullptr, list.Get());
  EXPECT_NE(nullptr, list->FindSchemaElement("MethodList"));
  const zx::CXmlElement* pName = list->FindPropDataElement("ClassName");
  ASSERT_NE(nullptr, pName);
  EXPECT_EQ("Shape", Bytes(zelstr::CZelStr(pName->GetAttValue(L"Data"))));

  // Restores into a new model, so that whatever equals the saved one must have come from the list.
  CUmlClassModel restored;
  ASSERT_TRUE(restored.RestoreInstance(list.Get()));
  ExpectSameStored(model, restored);
}
