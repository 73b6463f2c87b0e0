// The property editor's combo lists and its edits turned into undo steps,
// on the undo world's project "U" with a real property editor.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "DiagramTestSupport.h"
#include "ModelTestSupport.h"
#include "app/core/UmlApp.h"
#include "classes/TStringList.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawSerializeIF.h"
#include "drawing/PropertyValue.h"
#include "forms/main/FontNameList.h"
#include "model/PrjDataID.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlProject.h"
#include "model/classes/UmlAssociation.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyDataList.h"
#include "ui/property/ZelPropertyEdit.h"
#include "undo/UndoWorld.h"
#include "xml/dom/CXmlElement.h"

namespace petest {
namespace {

using modeltest::Bytes;
using TUML::CPrjDataID;
using Texts = std::vector<std::string>;

// An id is made of project, document name and data type. The CPrjDataNameID used further down has
// the project and the name without the type.
const CPrjDataID kClassDgm("U", "クラス①", "CUmlClassDgm");
const CPrjDataID kActivity("U", "受注の流れ①", "CUmlActivityDgm");
const CPrjDataID kClassDictionary("U", "図形", "CUmlClassDictionary");

// Gives the world's main form a real editor and plays the editor's part by calling two application
// callbacks by hand: OnQueryComboBoxItemList for the combo lists and OnChangeCellText for an edit.
// Results are read from the world's state and undo history, from the messages the user double
// collects and from the log.
class PropertyEditorCallbacksTest : public ::testing::Test {
 protected:
  PropertyEditorCallbacksTest() { world.Main().Editor = &editor; }
  // Runs before the members are destroyed. The editor is declared last and therefore dies first,
  // so the main form must let go of it while the world still exists.
  ~PropertyEditorCallbacksTest() override { world.Main().Editor = nullptr; }

  // The editor's row of the property; -1 when it shows none.
  int Row(const char* property) {
    // Row 0 is left out of the search, and the first row with the name is taken. A missing name is
    // a non-fatal failure, so the callers still pass the -1 on to the callback.
    for (int row = 1; row < editor.m_pGrid->GetRowCount(); ++row)
      if (Bytes(editor.PropertyName(row)) == property) return row;
    ADD_FAILURE() << "no row " << property;
    return -1;
  }
  // The combo list of the row, filled by the schema with "schema" first.
  Texts Combo(const char* property, int fill = 1) {
    Classes::TStringList items;
    // The seeded entry tells three outcomes apart: a result of just "schema" means the callback
    // left the list alone, an empty one that it cleared it, and anything else that it put its own
    // entries in place.
    items.Add("schema");
    world.App().OnQueryComboBoxItemList(&editor, TZelPropertyEdit::colValue, Row(property), &items, fill);
    Texts out;
    for (int i = 0; i < items.GetCount(); ++i) out.push_back(Bytes(items.Get(i)));
    return out;
  }
  // An object's list as the editor shows it, the switches set on the
  // property's definition.
  TZelPropertyDataList ObjectList(const CPrjDataID& diagram, const AnsiString& id) {
    auto* object = dynamic_cast<TUML::CDrawSerializeIF*>(world.Screen(diagram)->FindDrawObject(id));
    EXPECT_NE(nullptr, object);
    // The list is copied out before the temporary handle returned by SaveInstance goes away, so
    // the caller gets a value of its own to change.
    return *object->SaveInstance().Get();
  }
  static void Switch(TZelPropertyDataList& list, const char* property, const wchar_t* attribute) {
    // The callbacks decide by such attributes on a property's definition what a value means.
    // Setting one here lets a test try a switch on a property of an existing object.
    list.FindSchemaElement(property)->SetAttValue(attribute, L"true");
  }
  // The edit as the grid leaves it: the editor bound to the item's list,
  // then showing it with the property changed.
  void Edit(const CPrjDataID& document, TZelPropertyDataList list, const char* property, const AnsiString& value) {
    // The order matters: the application is handed the list before the new value is set, and the
    // editor after it. The callback itself is told just the column and the row, so the new text
    // has to be in the editor by then.
    world.App().SetPropertyEditorData(document, list);
    TUML::PropertyValue::SetText(&list, property, value);
    editor.SetPropertyDataList(list);
    world.App().OnChangeCellText(&editor, TZelPropertyEdit::colValue, Row(property));
  }
  Texts Shown() {
    Texts out;
    for (const Vcl::TModalRequest& request : user.Requests) out.push_back(Bytes(request.Text));
    return out;
  }
  // The first line on the diagram with that routing kind.
  AnsiString LineOfKind(const CPrjDataID& diagram, int kind) {
    // Goes through the objects in screen order, and the cast skips whatever is not a connector
    // line. Without a match the test is marked as failed and an empty ID is returned.
    TZelUmlScreen* screen = world.Screen(diagram);
    for (int i = 0; i < screen->GetDrawObjectCount(); ++i)
      if (auto* line = dynamic_cast<TUML::CDrawCnctLine*>(screen->GetDrawObject(i)))
        if (line->LineKind() == kind) return line->ID();
    ADD_FAILURE() << "no line of kind " << kind;
    return AnsiString();
  }
  // Undo and redo of the last step give back the states before and after.
  void ExpectUndoable(const undotest::TState& before) {
    // Must follow the edit directly, because the present state is taken as the one after it. The
    // step is left redone, so a test that wants to look at the undone state has to call Undo once
    // more.
    const undotest::TState after = world.State();
    ASSERT_TRUE(world.History().Undo());
    EXPECT_EQ("", undotest::Difference(before, world.State()));
    ASSERT_TRUE(world.History().Redo());
    EXPECT_EQ("", undotest::Difference(after, world.State()));
  }

  undotest::CUndoWorld world;
  modeltest::LogToTempFile log;
  modeltest::CUserDouble user{1};
  TZelPropertyEdit editor{nullptr};
};

// --- Combo lists ---

std::string Def(const char* name, const char* switches = "") {
  // The switches are pasted in as attribute text, so a test controls the exact spelling that the
  // callback reads.
  return std::string("<gpsDataType Name=\"") + name + "\" Type=\"string\" " + switches + "/>";
}
std::string Value(const char* name, const char* data) {
  return std::string("<gpdProperty Name=\"") + name + "\"><dpdData Data=\"" + data + "\"/></gpdProperty>";
}
TZelPropertyDataList List(const std::string& schema, const std::string& data) {
  TZelPropertyDataList list;
  // The data and the schema are parsed from separate elements; the rows used by the tests need an
  // entry in both or, like the switch rows of the combo schema, at least a definition.
  EXPECT_TRUE(list.RestoreInstance(dgmtest::Element("<GeneralPropertyData>" + data + "</GeneralPropertyData>"),
                                   dgmtest::Element("<GeneralPropertySchema>" + schema + "</GeneralPropertySchema>")));
  return list;
}

// One property for each switch, one with two switches and one with a misspelt value, so that a
// single editor can ask for every kind of list.
const std::string kComboSchema = Def("ObjectID", "ext_ObjID=\"true\"") + Def("Type", "ext_AttType=\"true\"") +
                                 Def("Both", "ext_AttType=\"true\" ext_Class=\"true\"") +
                                 Def("Model", "ext_ClassModel=\"true\"") + Def("Package", "ext_PackageModel=\"true\"") +
                                 Def("Font", "ext_Font=\"true\"") + Def("Off", "ext_AttType=\"TRUE\"");

TEST_F(PropertyEditorCallbacksTest, ComboListsOfTheActiveWindowsProject) {
  // Last is there so that PackageName is not the final row, which the package filter does not
  // read. With geo as the filter, the Model list shrinks to Shape.
  editor.SetPropertyDataList(List(kComboSchema + Def("PackageName") + Def("Last"),
                                  Value("ObjectID", "x") + Value("PackageName", "geo") + Value("Last", "")));
  // Types sorted; the class names of the class diagrams' boxes, sorted.
  EXPECT_EQ((Texts{"double", "int", "文字列"}), Combo("Type"));
  // Both carries the attribute type switch and the class switch, and gets class names: ext_Class
  // takes precedence over ext_AttType.
  EXPECT_EQ((Texts{"Point", "Shape", "Shape①"}), Combo("Both"));
  // The package filter of the "PackageName" row.
  EXPECT_EQ((Texts{"Shape"}), Combo("Model"));
  // The empty package is an entry of its own beside geo.
  EXPECT_EQ((Texts{"", "geo"}), Combo("Package"));
  // A switch that is not exactly "true" is off: the schema's list stays.
  EXPECT_EQ((Texts{"schema"}), Combo("Off"));
  // Fill flag 0: emptied, nothing added.
  EXPECT_EQ((Texts{}), Combo("Type", 0));
  EXPECT_EQ((Texts{}), Combo("Model", 0));
  EXPECT_EQ((Texts{}), Combo("Font", 0));

  std::deque<AnsiString> fonts;
  // The installed fonts differ between machines, so the expected list is read from the function
  // itself and compared entry by entry, order included.
  ASSERT_TRUE(GetFontNameList(fonts));
  ASSERT_FALSE(fonts.empty());
  Texts fontTexts;
  for (const AnsiString& font : fonts) fontTexts.push_back(Bytes(font));
  // In the platform's order, not sorted.
  EXPECT_EQ(fontTexts, Combo("Font"));

  // Without a document window only the fonts are listed; the others keep
  // the schema's list.
  world.Main().Active = nullptr;
  EXPECT_EQ((Texts{"schema"}), Combo("Type"));
  EXPECT_EQ((Texts{"schema"}), Combo("Model"));
  EXPECT_EQ(fontTexts, Combo("Font"));
  EXPECT_NE(std::string::npos, log.Text().find("##### 子ウィンドウが取得できなかった #####"));
}

TEST_F(PropertyEditorCallbacksTest, ThePackageFilterIsTheLastPackageNameRowAboveTheLastRow) {
  // Point has the empty package and Shape the package geo. An empty filter value therefore still
  // filters and leaves Point, while no filter at all lists both. In the third case PackageName is
  // itself the final row, so its geo has no effect and both are listed again.
  struct {
    const char* what;
    std::string schema;
    std::string data;
    Texts models;
  } cases[] = {
      {"the empty package", Def("PackageName") + Def("Last"), Value("PackageName", "") + Value("Last", ""),
       {"Point"}},
      {"no row", Def("Last"), Value("Last", ""), {"Point", "Shape"}},
      {"the last row is not read", Def("PackageName"), Value("PackageName", "geo"), {"Point", "Shape"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    editor.SetPropertyDataList(List(kComboSchema + c.schema, Value("ObjectID", "x") + c.data));
    EXPECT_EQ(c.models, Combo("Model"));
  }
}

// --- Edits ---

TEST_F(PropertyEditorCallbacksTest, LineKindChangesToOrFromAboutAreRefused) {
  // Kind 3 is the about connector. A change is refused when exactly one of the two kinds is 3: 2
  // to 3 and 3 to 0 fail, 1 to 2 and 3 to 3 pass. Even 3 to 3, which changes nothing about the
  // kind, has to leave a step that can be undone.
  struct {
    const char* what;
    CPrjDataID diagram;
    int from;
    const char* to;
    bool accepted;
  } cases[] = {
      {"smart to break", kClassDgm, 1, "2", true},
      {"break to about", kClassDgm, 2, "3", false},
      {"about to shortest", kActivity, 3, "0", false},
      {"about to about", kActivity, 3, "3", true},
  };
  // The cases share one world and run in order, so the line turned from 1 to 2 by the first case
  // is still of kind 2 in the second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    user.Requests.clear();
    const AnsiString id = LineOfKind(c.diagram, c.from);
    TZelPropertyDataList list = ObjectList(c.diagram, id);
    Switch(list, "LineKind", L"ext_AssociationLineKind");
    const undotest::TState before = world.State();
    // Accepted cases leave steps in the history, so a refused one is compared with what was there
    // before it and not with an empty history.
    const bool couldUndo = world.History().CanUndo();
    Edit(c.diagram, list, "LineKind", c.to);
    // Looked up again by ID, so the check reads the object that is on the screen after the edit.
    auto* line = dynamic_cast<TUML::CDrawCnctLine*>(world.Screen(c.diagram)->FindDrawObject(id));
    ASSERT_NE(nullptr, line);
    if (c.accepted) {
      EXPECT_EQ(Texts{}, Shown());
      EXPECT_EQ(std::atoi(c.to), line->LineKind());
      ExpectUndoable(before);
    } else {
      EXPECT_EQ(Texts{"アバウトコネクタへの変更またはその逆は出来ません"}, Shown());
      EXPECT_EQ(c.from, line->LineKind());
      EXPECT_EQ("", undotest::Difference(before, world.State()));
      EXPECT_EQ(couldUndo, world.History().CanUndo());
    }
  }
}

TEST_F(PropertyEditorCallbacksTest, ALinesAssociationModelChangesWithIt) {
  const TUML::CPrjDataNameID anyDictionary("U", "");
  // The key joins the names of the two class models, ::Point and geo::Shape, with a number between
  // them. The association's own name is no part of it, so the same key finds the model after the
  // edit.
  const AnsiString modelName = "::Point.4.geo::Shape";
  ASSERT_NE(nullptr, world.App().GetAssociationModel(anyDictionary, modelName));
  // The aggregation the dictionary keeps is the smart line.
  const AnsiString id = LineOfKind(kClassDgm, 1);
  TZelPropertyDataList list = ObjectList(kClassDgm, id);
  Switch(list, "AssociationName", L"ext_AssociationModelValue");
  const undotest::TState before = world.State();
  Edit(kClassDgm, list, "AssociationName", "部品");
  EXPECT_EQ(Texts{}, Shown());
  EXPECT_EQ("部品", Bytes(world.App().GetAssociationModel(anyDictionary, modelName)->GetAssociationName()));
  ExpectUndoable(before);
  // ExpectUndoable ends with a redo, hence another undo before the old name is checked. One step
  // takes back both the line and its model.
  ASSERT_TRUE(world.History().Undo());
  EXPECT_NE("部品", Bytes(world.App().GetAssociationModel(anyDictionary, modelName)->GetAssociationName()));
}

TEST_F(PropertyEditorCallbacksTest, AnObjectIDEditIsUndoneUnderTheNewID) {
  const undotest::TState before = world.State();
  // The application is bound to the list that still says Shape①, and the editor shows Shape②. Undo
  // then has to find the object by its new ID to give it back the old one.
  Edit(kClassDgm, ObjectList(kClassDgm, "Shape①"), "ObjectID", "Shape②");
  EXPECT_EQ(Texts{}, Shown());
  TZelUmlScreen* screen = world.Screen(kClassDgm);
  EXPECT_EQ(nullptr, screen->FindDrawObject("Shape①"));
  EXPECT_NE(nullptr, screen->FindDrawObject("Shape②"));
  ExpectUndoable(before);
}

TEST_F(PropertyEditorCallbacksTest, ANewAttributeTypeGoesToTheFirstTypeListAndLeavesWithTheUndo) {
  const CPrjDataID types("U", "型①", "CUmlAttTypeList");
  TZelPropertyDataList list = ObjectList(kClassDgm, "Shape①");
  // Stereotype is made to count as an attribute type here, which brings the project's type list
  // into the edit.
  Switch(list, "Stereotype", L"ext_AttType");

  // A known type adds none, but marks the list modified all the same.
  world.App().SetProjectDataModified(types, false);
  Edit(kClassDgm, list, "Stereotype", "int");
  EXPECT_TRUE(world.App().ProjectData(types)->IsModified());
  EXPECT_TRUE(world.App().ExistsAttTypeName("U", "int"));
  // Still double, int and 文字列; a second int would make it four.
  EXPECT_EQ(3, world.App().AttTypeCount("U"));

  // Taken after the first edit, so the undo below is measured against the state with int in place.
  const undotest::TState before = world.State();
  // Read anew from the diagram, since the earlier list dates from before the edit to int.
  list = ObjectList(kClassDgm, "Shape①");
  Switch(list, "Stereotype", L"ext_AttType");
  Edit(kClassDgm, list, "Stereotype", "座標型");
  EXPECT_EQ(Texts{}, Shown());
  EXPECT_NE(nullptr, world.App().AttType(types, "座標型"));
  ExpectUndoable(before);
  ASSERT_TRUE(world.History().Undo());
  // The single undo above took back the property and the added type together, so both belong to
  // one step.
  EXPECT_EQ(nullptr, world.App().AttType(types, "座標型"));
}

TEST_F(PropertyEditorCallbacksTest, ADictionaryModelEditIsOneUndoStep) {
  const TUML::CPrjDataNameID dictionary("U", "図形");
  const undotest::TState before = world.State();
  TZelPropertyDataList list = *world.App().GetClassModel(dictionary, "::Point")->SaveInstance().Get();
  // A class model is found by package and class name joined with "::". Point has no package, so
  // the rename moves it from ::Point to ::Pt, and the old key must find nothing.
  Edit(kClassDictionary, list, "ClassName", "Pt");
  EXPECT_EQ(Texts{}, Shown());
  EXPECT_EQ(nullptr, world.App().GetClassModel(dictionary, "::Point"));
  EXPECT_NE(nullptr, world.App().GetClassModel(dictionary, "::Pt"));
  ExpectUndoable(before);
}

TEST_F(PropertyEditorCallbacksTest, AFailedEditLeavesNoUndoStep) {
  const TUML::CPrjDataNameID dictionary("U", "図形");
  TZelPropertyDataList list = *world.App().GetClassModel(dictionary, "::Point")->SaveInstance().Get();
  TZelPropertyDataList other = *world.App().GetClassModel(dictionary, "geo::Shape")->SaveInstance().Get();
  const undotest::TState before = world.State();
  const bool couldUndo = world.History().CanUndo();
  // Renamed onto a model the dictionary holds: the update fails.
  TUML::PropertyValue::SetText(&list, "PackageName", "geo");
  Edit(kClassDictionary, list, "ClassName", "Shape");
  ASSERT_FALSE(Shown().empty());
  // Other messages may come before it, so just the last one is compared.
  EXPECT_EQ("コマンドの実行に失敗しました", Shown().back());
  EXPECT_EQ("", undotest::Difference(before, world.State()));
  EXPECT_EQ(couldUndo, world.History().CanUndo());
}

TEST_F(PropertyEditorCallbacksTest, EditsThatCannotBeMadeAreShownAndBuildNoCommand) {
  const TUML::CPrjDataNameID dictionary("U", "図形");
  TZelPropertyDataList model = *world.App().GetClassModel(dictionary, "::Point")->SaveInstance().Get();
  // The list comes from a real model, but its ObjectID now names one the dictionary does not have.
  TUML::PropertyValue::SetText(&model, "ObjectID", "::Gone");
  TZelPropertyDataList memo = ObjectList(kClassDgm, "obj①");
  // A box has no routing kind, so the line kind switch on its definition is an error in the schema
  // and not in the value entered.
  Switch(memo, "Comment", L"ext_AssociationLineKind");
  TZelPropertyDataList gone = ObjectList(kClassDgm, "obj①");
  TUML::PropertyValue::SetText(&gone, "ObjectID", "消えた");
  // Each case fails for a different reason, and each has to show exactly one message. In the last
  // one the document is a type list, which is neither a diagram nor a dictionary.
  struct {
    const char* what;
    CPrjDataID document;
    TZelPropertyDataList list;
    const char* property;
    const char* shown;
  } cases[] = {
      {"a model the dictionary lacks", kClassDictionary, model, "Visibility",
       "処理中に次のエラーが発生しました。\n\nクラス・モデルの取得に失敗"},
      {"the line kind switch on a box", kClassDgm, memo, "Comment",
       "コネクタでないオブジェクトのスキーマに対してext_AssociationLineKindが設定されている"},
      {"an object the diagram lacks", kClassDgm, gone, "Comment", "Zオーダの取得失敗"},
      {"a document of another kind", CPrjDataID("U", "型①", "CUmlAttTypeList"), gone, "Comment",
       "論理エラー：未知のDgmTypeです"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    user.Requests.clear();
    const undotest::TState before = world.State();
    const bool couldUndo = world.History().CanUndo();
    // The value x is the same for all cases, since none of them gets as far as storing it.
    Edit(c.document, c.list, c.property, "x");
    EXPECT_EQ(Texts{c.shown}, Shown());
    EXPECT_EQ("", undotest::Difference(before, world.State()));
    // The answer must be the same as before the edit: a failed edit neither adds a first step nor
    // clears the history.
    EXPECT_EQ(couldUndo, world.History().CanUndo());
  }
}

}  // namespace
}  // namespace petest
