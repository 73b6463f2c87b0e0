/*
 * Builds the text of one saved property list for each case, reads it in and checks that writing it
 * again gives the same bytes. Small string builders put the properties together, Cases combines
 * them into whole bodies, and the test wraps each body in the declaration and root element. That
 * one string is both the input file and the expected output. On the way the list is restored with
 * the schema loaded for its data, ExpectDescribed walks data and schema side by side, and a copy
 * of the list is written as well as the list itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ModelTestSupport.h"
#include "PropertyListText.h"
#include "drawing/DrawSerializeIF.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"

using namespace modeltest;
using Handle = zel::CZelRefCnt<zx::CXmlElement*>;

// Property lists as the diagram and dictionary files of the Windows version
// hold them, every key its kind writes, in its order. Restored with the
// kind's schema, copied and written, each must come back byte for byte: a
// schema that adds a default to a complete list would change the file.
namespace {

// The comparison covers the whole file, so the declaration, its encoding name and the two line
// ends after it must be written exactly like this.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n\r\n";

// Texts with code page 932 characters, blanks and line ends as the writer
// stores them.
const std::string kName = "髙橋①～Ⅲ";
// Line ends, blanks, the ampersand and the less-than sign stand as decimal references, while the
// greater-than sign stays plain. Another spelling, such as a named entity for the ampersand, would
// mean the same to an XML parser but fail the byte comparison.
const std::string kLines = "一行目&#13;&#10;二行目&#32;～&#32;&#38;&#60;>";

// The properties shared by the drawn shapes, in stored order; a kind's own properties are appended
// after them. The kind goes into ObjectType and is all that differs from one call to the next.
std::string Base(const std::string& kind) {
  // The line ends between these properties are part of the compared bytes. The builders for sizes,
  // fonts and alignment put none between theirs, so both layouts occur in one file.
  return P("ObjectID", kName + "&#32;1") + "\r\n" + P("ObjectType", kind) + "\r\n" + P("x", "1200") + "\r\n" +
         P("y", "-340") + "\r\n" + P("Selected", "false") + "\r\n" + P("Locked", "true") + "\r\n" +
         P("CnnPntDrawFlag", "false") + "\r\n" + P("Comment", kLines) + "\r\n" + P("HierarchyParentID", "") + "\r\n" +
         P("InnerColorRGB", "0x00FFFFFF") + "\r\n" + P("OuterColorRGB", "0x000000FF") + "\r\n";
}

std::string Size() { return P("Width", "9000") + P("Height", "4000"); }

// Font is a group: one entry that holds the members. With attrs the entry gets a further group,
// FontAttr, after FontColor, so the test reaches a third level of nesting. The memo and the free
// text ask for it. The text box does not use this builder, because its font entry has the keys
// Name and Size instead.
std::string FontGroup(bool attrs = false) {
  std::string members = P("FontName", "ＭＳ&#32;Ｐゴシック") + P("FontSize", "9") + P("FontColor", "0x00000000");
  if (attrs)
    members += S("FontAttr", Entry(P("FontAttrBold", "true") + P("FontAttrItalic", "false") +
                                   P("FontAttrUnderline", "false") + P("FontAttrStrikeOut", "false")));
  return S("Font", Entry(members));
}

std::string Align() { return P("AlignHolizon", "1") + P("AlignVertical", "0"); }

// One end of a connecting line. The caller passes the finished property that says where the end
// sits, because it has two forms and belongs between ObjectName and the multiplicity. In the
// "about line" case end 0 passes ConnectPointNumber 2, and end 1 passes an AboutTerminalPos group
// with 50 and 70.
std::string LineEnd(const std::string& id, const std::string& object, const std::string& place) {
  return Entry(P("CnctID", id) + P("ObjectName", object) + place + P("MultiplicityFrom", "0") +
               P("MultiplicityTo", "*") + P("Role", kName));
}

// One entry of a point list; callers join several, and their order is compared too. The same form
// serves the MiddlePoint of lines and the Point list of polygons.
std::string Point(const std::string& x, const std::string& y) { return Entry(P("x", x) + P("y", y)); }

// The group for one end of a free line. Both ends get the position 100, 200, so just the group's
// name and Type tell them apart.
std::string Arrow(const std::string& name, const std::string& type) {
  return S(name, Entry(P("x", "100") + P("y", "200") + P("Type", type)));
}

// The body holds the properties alone; the test adds the declaration and the root element. The
// other member names the case in failure messages.
struct TCase {
  const char* what;
  std::string body;
};

// A key left out of a body tests as much as one put in, since restoring must not add it. "plain
// class model" has no PackageName or Comment where "class model" has both, and the second method
// there has no MethodRetType. The connecting line comes in three forms: without middle points,
// with three of them and a free end position, and with one. A new case needs an ObjectType
// property at its top level, because the test looks that up to find where the data begins.
std::vector<TCase> Cases() {
  return {
      {"actor", Base("CDrawActor") + Size() + P("ActorName", kName) + FontGroup()},
      {"system boundary", Base("CDrawActorBox") + P("ActorBoxName", kLines) + Size() + Align() + FontGroup()},
      {"use case", Base("CDrawService") + Size() + P("ServiceName", kLines) + FontGroup()},
      {"memo", Base("CDrawMemo") + Size() + P("MemoContent", kLines) + Align() + FontGroup(true)},
      {"shortest line",
       Base("CDrawCnctLine") + P("RerationshipKind", "0") + P("LineKind", "0") + P("AssociationName", "") +
           P("Stereotype", "") + P("Visibility", "+") + S("ObjectInfo", "") + FontGroup() + S("LabelInfo", "") +
           S("TemplateArgValList", "")},
      {"about line",
       Base("CDrawCnctLine") + P("RerationshipKind", "3") + P("LineKind", "3") + P("AssociationName", kName) +
           P("Stereotype", "interface") + P("Visibility", "#") +
           S("ObjectInfo",
             LineEnd("0", "Class&#32;1", P("ConnectPointNumber", "2")) +
                 LineEnd("1", "Class&#32;2",
                         S("AboutTerminalPos", Entry(P("AboutTerminalX", "50") + P("AboutTerminalY", "70"))))) +
           S("MiddlePoint", Point("300", "400") + Point("500", "400") + Point("500", "900")) + FontGroup() +
           S("LabelInfo", Entry(P("LabelID", "0") + P("LabelString", kName) + P("LabelRevisionX", "-10") +
                                P("LabelRevisionY", "20"))) +
           S("TemplateArgValList", Entry(P("TemplateArgVal", "int")) + Entry(P("TemplateArgVal", kName)))},
      {"break line",
       Base("CDrawCnctLine") + P("RerationshipKind", "8") + P("LineKind", "2") + P("AssociationName", "") +
           P("Stereotype", "") + P("Visibility", "+") + S("ObjectInfo", "") +
           S("MiddlePoint", Point("10", "20")) + FontGroup() + S("LabelInfo", "") + S("TemplateArgValList", "")},
      {"text box",
       Base("CDrawBoxStr") + P("FillBG", "true") + Size() + P("String", kLines) +
           S("Font", Entry(P("Name", "ＭＳ&#32;ゴシック") + P("Size", "10.5"))) + P("AlignH", "2") + P("AlignV", "1")},
      {"ellipse", Base("CDrawEllipse") + Size()},
      {"empty polygon", Base("CDrawPolygon") + S("Point", "")},
      {"polygon", Base("CDrawPolygon") + S("Point", Point("0", "0") + Point("100", "0") + Point("50", "80"))},
      {"rounded rectangle", Base("CDrawRoundRect") + Size() + P("CornerW", "300") + P("CornerH", "200")},
      {"class",
       Base("CDrawClass") + P("ClassName", kName) + P("PackageName", "") + Size() + P("Stereotype", "") +
           S("ViewFlags", Entry(P("ViewPackage", "true") + P("ViewAttr", "true") + P("ViewAttrType", "false") +
                                P("ViewOper", "true") + P("ViewOperArg", "false") + P("ViewOperRet", "true"))) +
           FontGroup()},
      {"package",
       Base("CDrawPackage") + P("PackageName", kName) + Size() + S("ViewFlags", Entry(P("ViewPackagePos", "false"))) +
           FontGroup()},
      {"action state", Base("CDrawActivity") + P("ActivityName", kLines) + Size() + FontGroup()},
      {"decision", Base("CDrawDecision")},
      {"receive signal", Base("CDrawRecvSig") + P("SignalName", kName) + Size() + FontGroup()},
      {"send signal", Base("CDrawSendSig") + P("SignalName", "") + Size() + FontGroup()},
      {"horizontal bar", Base("CDrawSyncBarH") + P("Width", "4000")},
      {"vertical bar", Base("CDrawSyncBarV") + P("Height", "4000")},
      {"initial node", Base("CDrawStart")},
      {"final node", Base("CDrawEnd")},
      {"object",
       Base("CDrawClassObject") + P("ClassName", kName) + P("ObjectName", "obj") + P("StateName", "") + Size() +
           FontGroup()},
      {"plain class model",
       P("ObjectID", "::Point") + P("ObjectType", "CUmlClassModel") + P("ClassName", "Point") + P("Visibility", "+") +
           S("MethodList", "") + S("AttrList", "") + S("TemplateArgList", "") + S("TypedefList", "")},
      {"class model",
       P("ObjectID", "pkg::" + kName) + P("ObjectType", "CUmlClassModel") + P("ClassName", kName) +
           P("PackageName", "pkg") + P("Stereotype", "entity") + P("Visibility", "-") + P("Comment", kName) +
           P("MultiComment", kLines) +
           S("MethodList",
             Entry(P("MethodName", "Get") + P("MethodRetType", "int") + P("MethodAccess", "+") +
                   P("MethodVirtual", "PureVirtual") + P("MethodConst", "true") +
                   S("MethodArgList", Entry(P("MethodArgName", "a") + P("MethodArgType", "const&#32;char*") +
                                            P("MethodArgInit", "0") + P("MethodArgIOKind", "in")) +
                                          Entry("")) +
                   P("MethodClassScope", "false") + P("MethodException", "") + P("MethodVolatile", "false") +
                   P("MethodExplicit", "false") + P("MethodComment", kName) + P("MethodMultiComment", kLines)) +
                 Entry(P("MethodName", "Set") + P("MethodAccess", "#") + P("MethodVirtual", "Normal") +
                       P("MethodConst", "false") + S("MethodArgList", "") + P("MethodClassScope", "true") +
                       P("MethodException", "std::bad_alloc") + P("MethodVolatile", "false") +
                       P("MethodExplicit", "true"))) +
           S("AttrList", Entry(P("AttrName", "m_x") + P("AttrType", "int") + P("AttrInit", "1") + P("AttrAccess", "-") +
                               P("AttrVirtual", "Normal") + P("AttrClassScope", "false") +
                               P("AttrMultiplicityFrom", "0") + P("AttrMultiplicityTo", "*") +
                               P("AttrComment", kName) + P("AttrMultiComment", kLines) + P("AttrVolatile", "false") +
                               P("AttrMutable", "true")) +
                             Entry(P("AttrName", "m_y") + P("AttrAccess", "+") + P("AttrVirtual", "Virtual") +
                                   P("AttrClassScope", "true") + P("AttrVolatile", "true") + P("AttrMutable", "false"))) +
           S("TemplateArgList", Entry(P("TemplateArgName", "T") + P("TemplateArgType", "class") +
                                      P("TemplateArgInit", "int")) +
                                    Entry("")) +
           S("TypedefList", Entry(P("TypedefOldType", "int") + P("TypedefNewType", "Int") + P("TypedefAccess", "+") +
                                  P("TypedefComment", kName) + P("TypedefMultiComment", kLines)))},
      {"association",
       P("ObjectID", "::A.4.::B") + P("ObjectType", "CUmlAssociation") + P("RerationshipKind", "4") +
           P("AssociationName", kName) + P("Stereotype", "") + P("Visibility", "+") + P("Comment", kLines) +
           S("ObjectInfo_1", Entry(P("ObjectName", "::A") + P("MultiplicityFrom", "1") + P("MultiplicityTo", "") +
                                   P("Role", kName))) +
           S("ObjectInfo_2", Entry(P("ObjectName", "::B") + P("MultiplicityFrom", "") + P("MultiplicityTo", "") +
                                   P("Role", ""))) +
           S("TemplateArgValList", "")},
      {"free text", Base("CDrawTextArea") + Size() + P("Text", kLines) + Align() + FontGroup(true)},
      {"swimlane", Base("CDrawSwimlane") + P("SwimlaneName", kName) + Size() + Align() + FontGroup()},
      {"free line",
       Base("CDrawLine") + P("LineType", "1") + Arrow("StartArrow", "0") + Arrow("EndArrow", "4") +
           P("LineWidth", "2")},
  };
}

// Every key of the data has a definition at its level.
void ExpectDescribed(const TZelPropertyDataList& list, const zx::CXmlElement* pData, const zx::CXmlElement* pDefs,
                     const std::string& path) {
  // Each property is looked up among the definitions of its own level. The first call passes null
  // for pDefs, which stands for the top level; deeper calls pass the definition of the enclosing
  // property.
  for (const zx::CXmlElement* pProp = pData->GetFirstChildElement(L"gpdProperty"); pProp;
       pProp = pProp->GetNextElement(L"gpdProperty")) {
    const AnsiString name = zelstr::CZelStr(pProp->GetAttValue(L"Name"));
    // The path serves the failure message: a key CnctID inside ObjectInfo is reported as
    // "ObjectInfo/CnctID".
    const std::string where = path + Bytes(name);
    const zx::CXmlElement* pDef = list.FindSchemaElement(name, pDefs);
    if (!pDef) {
      // Middle points and free end positions are not always written, so
      // the schema must not make them up: they stay undescribed.
      EXPECT_TRUE(name == "MiddlePoint" || name == "AboutTerminalPos") << "no definition of " << where;
      // The members of an undescribed group are not checked. Going on with the null definition
      // would look up the x and y of a middle point at the top level, where the shape's own x and
      // y are defined.
      continue;
    }
    // The entries of a list share one definition, so each is checked against pDef. A plain value
    // has no properties below it, and the walk ends there without a special case.
    for (const zx::CXmlElement* pValue = pProp->GetFirstChildElement(L"dpdData"); pValue;
         pValue = pValue->GetNextElement(L"dpdData"))
      ExpectDescribed(list, pValue, pDef, where + "/");
  }
}

}  // namespace

// The cases share one folder and overwrite the same three files, so each step must read its file
// before the next case writes it. A failed ASSERT leaves the whole test and the later cases do not
// run, while a byte difference is reported and the loop goes on.
TEST(SchemaRoundTrip, StoredListsComeBackByteForByte) {
  TempFolder dir;
  for (const TCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::string file = kDecl + "<GeneralPropertyData>" + c.body + "</GeneralPropertyData>";
    WriteFile(dir / "in.xml", file);
    std::unique_ptr<zx::CXmlDocument> pDoc(zx::CParse::ParseForFile((dir / "in.xml").c_str()));
    // A document can come back with errors in its list, so a non-null pointer alone does not show
    // that the text was read properly.
    ASSERT_TRUE(pDoc && pDoc->GetErrList().GetCount() == 0);
    // The handle gets an element of its own made from the root, because pDoc still owns the
    // document and destroys it at the end of the pass.
    Handle data(new zx::CXmlElement(pDoc->m_root));
    Handle schema;
    // The schema is picked from the data alone; the case does not name a schema file.
    ASSERT_TRUE(TUML::LoadDrawObjectSchema(data.Get(), schema));

    TZelPropertyDataList restored;
    ASSERT_TRUE(restored.RestoreInstance(data, schema));
    // ObjectType lies at the top level in each case, so its parent is the element that holds all
    // top-level properties. The walk starts from what the list holds after restoring, not from the
    // parsed document, so a property that the schema brought in would be visited too.
    ExpectDescribed(restored, restored.FindPropElement("ObjectType")->GetParentElement(), nullptr, "");
    // The copy is made before anything is saved, so it shows what copying alone keeps. Comparing
    // both files with the input, not with each other, also catches a loss that the two lists
    // share.
    const TZelPropertyDataList copied(restored);
    ASSERT_TRUE(copied.SaveToFile((dir / "copied.xml").c_str()));
    EXPECT_EQ(file, ReadFile(dir / "copied.xml"));
    ASSERT_TRUE(restored.SaveToFile((dir / "restored.xml").c_str()));
    EXPECT_EQ(file, ReadFile(dir / "restored.xml"));
  }
}
