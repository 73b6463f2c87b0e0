// The stored lists of the class box, the object box and the package: keys in
// order, round trips, refusals, older lists without the "ViewFlags" group
// and the order in which a class box restores its height.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FigureTestSupport.h"
#include "ModelTestSupport.h"
#include "ShapeKinds.h"
#include "StoredListText.h"
#include "drawing/shapes/DrawingObjectsClass.h"

using shapetest::Configure;
using shapetest::Join;
using shapetest::kBase;
using shapetest::kFont;
using shapetest::Saved;
using namespace storedlist;
using TUML::CDrawClass;
using TUML::CDrawClassObject;
using TUML::CDrawPackage;

namespace {

// The refusal test compares FontSize with that of a blank shape, which tells something only while
// the size set here differs from the default.
void ConfigureFont(TUML::CDrawTextObjectImpl& font) {
  font.Font()->SetName("Noto Serif CJK JP");
  font.Font()->SetSize(14);
  font.Font()->SetColor(TColor(0x000000FF));
}

// Two of the six switches are turned off and the rest keep their default, so a saved list holds
// both values. The sizes lie above the minimums, so saving and restoring does not change them.
std::unique_ptr<TUML::CDrawUMLBase> ConfiguredClass() {
  auto box = std::make_unique<CDrawClass>();
  Configure(*box, "クラス①");
  box->m_sClassName = "図形";
  box->m_sPackageName = "geo::shapes";
  box->m_sStereotype = "entity";
  box->SetWidth(12000);
  box->SetHeight(9000);
  box->m_bViewAttrType = false;
  box->m_bViewOperArg = false;
  ConfigureFont(box->TextFont());
  return box;
}

std::unique_ptr<TUML::CDrawUMLBase> ConfiguredObject() {
  auto object = std::make_unique<CDrawClassObject>();
  Configure(*object, "obj");
  object->m_sObjectName = "a";
  object->m_sClassName = "B";
  object->m_sStateName = "待機中";
  object->SetWidth(8000);
  object->SetHeight(5000);
  ConfigureFont(object->TextFont());
  return object;
}

std::unique_ptr<TUML::CDrawUMLBase> ConfiguredPackage() {
  auto package = std::make_unique<CDrawPackage>();
  Configure(*package, "pkg");
  package->m_sPackageName = "geo";
  package->m_bViewPackagePos = false;
  package->SetWidth(20000);
  package->SetHeight(15000);
  ConfigureFont(package->TextFont());
  return package;
}

// Describes one kind of shape for the tests that run over all of them. Both functions make a new
// shape on each call, so no test sees what another restored. The order lists every key expected in
// a saved list, group names included; required lists only the keys without which a restore is
// refused.
struct TKind {
  std::string type;
  std::function<std::unique_ptr<TUML::CDrawUMLBase>()> configured;
  std::function<std::unique_ptr<TUML::CDrawUMLBase>()> blank;
  std::vector<std::string> order;
  std::vector<std::string> required;
};

// Built once and kept for the whole run, so the returned reference stays valid. A group's name
// comes right before its switches in the order. Stereotype and ViewFlags are missing from the
// required keys because lists without them are still accepted.
const std::vector<TKind>& Kinds() {
  static const std::vector<TKind> kinds = {
      {"CDrawClass", ConfiguredClass, shapetest::Blank<CDrawClass>,
       Join({kBase,
             {"ClassName", "PackageName", "Width", "Height", "Stereotype", "ViewFlags", "ViewPackage", "ViewAttr",
              "ViewAttrType", "ViewOper", "ViewOperArg", "ViewOperRet"},
             kFont}),
       {"ClassName", "PackageName", "Width", "Height"}},
      {"CDrawClassObject", ConfiguredObject, shapetest::Blank<CDrawClassObject>,
       Join({kBase, {"ClassName", "ObjectName", "StateName", "Width", "Height"}, kFont}),
       {"ClassName", "ObjectName", "StateName", "Width", "Height"}},
      {"CDrawPackage", ConfiguredPackage, shapetest::Blank<CDrawPackage>,
       Join({kBase, {"PackageName", "Width", "Height", "ViewFlags", "ViewPackagePos"}, kFont}),
       {"PackageName", "Width", "Height"}},
  };
  return kinds;
}

}  // namespace

TEST(ClassShapesFileTest, EachKindWritesItsKeysInOrderAndComesBackTheSame) {
  for (const TKind& k : Kinds()) {
    SCOPED_TRACE(k.type);
    const std::string saved = Saved(*k.configured());
    EXPECT_EQ(k.order, Names(saved));
    EXPECT_EQ(k.type, Value(saved, "ObjectType"));
    // The saved text goes into a blank shape and is saved again; comparing the two texts covers
    // all stored fields without naming them.
    const auto back = k.blank();
    const TZelPropertyDataList list = figuretest::List(saved);
    ASSERT_TRUE(back->RestoreInstance(&list));
    EXPECT_EQ(saved, Saved(*back));
  }
  // The round trip alone would also pass if a value were written wrongly but the same way both
  // times, so a few values are checked against what was configured.
  const std::string box = Saved(*ConfiguredClass());
  EXPECT_EQ("geo::shapes", Value(box, "PackageName"));
  EXPECT_EQ("false", Value(box, "ViewAttrType"));
  EXPECT_EQ("true", Value(box, "ViewOper"));
  EXPECT_EQ("待機中", Value(Saved(*ConfiguredObject()), "StateName"));
  EXPECT_EQ("false", Value(Saved(*ConfiguredPackage()), "ViewPackagePos"));
  // Empty texts are written as empty values.
  EXPECT_EQ("", Value(Saved(*shapetest::Blank<CDrawClass>()), "PackageName"));
  EXPECT_EQ("", Value(Saved(*shapetest::Blank<CDrawClassObject>()), "StateName"));
}

// Removes one required key at a time and restores into a new blank shape, so each key has to cause
// the refusal by itself.
TEST(ClassShapesFileTest, AListWithoutARequiredKeyIsRefusedAndTheShapeKeepsItsOwnData) {
  for (const TKind& k : Kinds()) {
    const std::string saved = Saved(*k.configured());
    for (const std::string& key : k.required) {
      SCOPED_TRACE(k.type + " without " + key);
      const auto shape = k.blank();
      // Taken before the restore as the measure for what must not change.
      const std::string blank = Saved(*shape);
      const TZelPropertyDataList list = figuretest::List(Without(saved, key));
      EXPECT_FALSE(shape->RestoreInstance(&list));
      const std::string after = Saved(*shape);
      // What the base read stays; nothing of the shape's own is read.
      EXPECT_EQ(Value(saved, "ObjectID"), Value(after, "ObjectID"));
      // The list covers the keys of all three kinds. The font belongs to it as well, so a refusal
      // must come before the font is read.
      for (const char* own : {"ClassName", "PackageName", "ObjectName", "StateName", "Width", "Height",
                              "Stereotype", "ViewAttrType", "ViewPackagePos", "FontSize"})
        EXPECT_EQ(Value(blank, own), Value(after, own)) << own;
    }
  }
}

TEST(ClassShapesFileTest, SwitchesOfOlderListsAndMissingSwitches) {
  const std::string saved = Saved(*ConfiguredClass());
  // Lists written before the group: the switches at the top level, where
  // the group stands now.
  const std::string flat = Without(saved, "ViewFlags")
                               .insert(saved.find("<gpdProperty Name=\"ViewFlags\">"),
                                       figuretest::P("ViewAttrType", "false") + figuretest::P("ViewOperArg", "false"));
  // A missing switch becomes true, whether the whole group is absent or just that switch. In the
  // last row ViewAttrType is gone and turns true, while ViewOper and ViewOperArg keep the stored
  // false.
  const struct {
    const char* what;
    std::string list;
    bool viewAttrType, viewOperArg, viewOper;
  } cases[] = {
      {"in the group", saved, false, false, true},
      {"at the top level", flat, false, false, true},
      {"no switches at all", Without(saved, "ViewFlags"), true, true, true},
      {"one switch missing from the group", Without(WithValue(saved, "ViewOper", "false"), "ViewAttrType"), true,
       false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDrawClass box;
    // Starts from the opposite of the expected value, so a restore that left the switch untouched
    // would fail.
    box.m_bViewAttrType = !c.viewAttrType;
    const TZelPropertyDataList list = figuretest::List(c.list);
    ASSERT_TRUE(box.RestoreInstance(&list));
    EXPECT_EQ(c.viewAttrType, box.m_bViewAttrType);
    EXPECT_EQ(c.viewOperArg, box.m_bViewOperArg);
    EXPECT_EQ(c.viewOper, box.m_bViewOper);
    // These three switches are never stored as false here and have to be true in every row.
    EXPECT_TRUE(box.m_bViewPackage && box.m_bViewAttr && box.m_bViewOperRet);
  }
  // The package's one switch, the same way.
  const std::string package = Saved(*ConfiguredPackage());
  // The stored false survives, while the list without the group gives true.
  for (const auto& [list, expected] : {std::make_pair(package, false),
                                       std::make_pair(Without(package, "ViewFlags"), true)}) {
    CDrawPackage back;
    const TZelPropertyDataList l = figuretest::List(list);
    ASSERT_TRUE(back.RestoreInstance(&l));
    EXPECT_EQ(expected, back.m_bViewPackagePos);
  }
}

// The minimum height of a class box depends on whether it has a stereotype, and the height is read
// before the stereotype. The check therefore uses the stereotype the box had before the restore: a
// stored height of 5000 stays 5000 if that was empty but is raised to 6000 if it was "old", though
// both boxes end with "entity". Reading the keys in another order would change the restored sizes.
TEST(ClassShapesFileTest, SizesAreRaisedAndTheBoxsHeightUsesTheStereotypeItHeldBefore) {
  const std::string saved = Saved(*ConfiguredClass());
  const struct {
    const char* what;
    // Only whether this text is empty matters for the height; afterwards the stored stereotype
    // replaces it, or an empty one if none is stored.
    const char* before;  // the box's stereotype before the restore
    std::string list;
    int width, height;
    const char* stereotype;
  } cases[] = {
      // The stored stereotype is read after the height.
      {"stereotype read after the height", "", WithValue(saved, "Height", "5000"), 12000, 5000, "entity"},
      {"the old stereotype's minimum", "old", WithValue(saved, "Height", "5000"), 12000, 6000, "entity"},
      {"no stereotype stored", "old", Without(WithValue(saved, "Height", "100"), "Stereotype"), 12000, 6000, ""},
      {"width raised", "", WithValue(saved, "Width", "-5"), 7000, 9000, "entity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDrawClass box;
    // Set on the field directly, before the restore, because the height check reads it from there.
    box.m_sStereotype = c.before;
    const TZelPropertyDataList list = figuretest::List(c.list);
    ASSERT_TRUE(box.RestoreInstance(&list));
    EXPECT_EQ(c.width, box.Width());
    // The width has its own lower limit: a stored -5 becomes 7000, while the height of 9000 in the
    // same list is large enough to stay.
    EXPECT_EQ(c.height, box.Height());
    EXPECT_EQ(c.stereotype, modeltest::Bytes(box.m_sStereotype));
  }
  // The object and the package also raise a height that is too small: a stored 10 becomes 4000 for
  // the object and 5000 for the package.
  const struct {
    std::function<std::unique_ptr<TUML::CDrawUMLBase>()> configured, blank;
    int height;
  } others[] = {{ConfiguredObject, shapetest::Blank<CDrawClassObject>, 4000},
                {ConfiguredPackage, shapetest::Blank<CDrawPackage>, 5000}};
  for (const auto& o : others) {
    const TZelPropertyDataList list = figuretest::List(WithValue(Saved(*o.configured()), "Height", "10"));
    const auto back = o.blank();
    ASSERT_TRUE(back->RestoreInstance(&list));
    EXPECT_EQ(o.height, back->Height());
  }
}
