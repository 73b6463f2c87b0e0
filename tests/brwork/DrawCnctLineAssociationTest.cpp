// A connection line between two class boxes names the association model it
// stands for, finds it in the project's association dictionaries and
// follows its changes.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClassShapeTestSupport.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/shapes/DrawActor.h"
#include "drawing/shapes/DrawClass.h"
#include "ui/canvas/DrawCnctInfo.h"

using classtest::CClassScreen;
using classtest::CProjectDouble;
using modeltest::Bytes;
using TUML::CDrawClass;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLine;
using TUML::CUmlAssociation;

namespace {

// The box comes back as a bare pointer from new, so the caller has to hand it on; the boxes made
// here go straight to the screen's Add.
CDrawClass* Box(const char* id, const char* package, const char* name, int left) {
  auto* box = new CDrawClass;
  box->SetID(id);
  box->m_sPackageName = package;
  box->m_sClassName = name;
  box->SetLeft(left);
  box->SetWidth(8000);
  box->SetHeight(6000);
  return box;
}

// Only the name is set, which is enough for a test to tell which dictionary entry it was given.
CUmlAssociation Association(const char* name) {
  CUmlAssociation model;
  model.SetAssociationName(name);
  return model;
}

// Class boxes "A" (geo::Shape) and "B" (Point, no package), an actor "X" and
// the line "L" of kind 3 from A to B, on a screen of project "P".
struct CBoundLine {
  // The ends refer to their figures by ID, so A and B are put on the screen before the line is
  // connected. B goes in second, and the case that calls RemoveDrawObject(1) relies on that place.
  CBoundLine() {
    s.Add(Box("A", "geo", "Shape", 0));
    s.Add(Box("B", "", "Point", 20000));
    auto* actor = s.Add(new TUML::CDrawActor);
    actor->SetID("X");
    actor->SetLeft(40000);
    line = s.Add(new CDrawCnctLine);
    line->SetID("L");
    line->SetRerationshipKind(3);
    line->ChangeCnctPnt(0, CDrawCnctInfo("A", 4));
    line->ChangeCnctPnt(1, CDrawCnctInfo("B", 15));
  }
  // Declared before the screen, so the project data is built first and outlives the screen and its
  // figures.
  CProjectDouble data;
  CClassScreen s;
  // Points to the line handed to the screen; a test that removes figures must leave this one
  // there.
  CDrawCnctLine* line;
};

// Start class, kind and end class joined by dots. B has no package, but its part keeps the
// separator: "geo::Shape" + ".3." + "::Point".
const char kModelName[] = "geo::Shape.3.::Point";

}  // namespace

TEST(DrawCnctLineAssociationTest, ALineBetweenTwoClassBoxesNamesItsModel) {
  CBoundLine b;
  AnsiString name, start, end;
  ASSERT_TRUE(b.line->MakeAssociationModelName(name, &start, &end));
  EXPECT_EQ(kModelName, Bytes(name));
  EXPECT_EQ("geo::Shape", Bytes(start));
  EXPECT_EQ("::Point", Bytes(end));
  // The kind is part of the name.
  b.line->SetRerationshipKind(0);
  // The two class names are optional outputs and are left out here.
  ASSERT_TRUE(b.line->MakeAssociationModelName(name));
  EXPECT_EQ("geo::Shape.0.::Point", Bytes(name));
}

// Each case takes away one condition of a freshly bound line, so a failure points to that
// condition alone.
TEST(DrawCnctLineAssociationTest, WithoutTwoClassBoxesOnAScreenThereIsNoName) {
  const struct {
    const char* what;
    std::function<void(CBoundLine&)> change;
  } cases[] = {
      {"an end on an actor", [](CBoundLine& b) { b.line->ChangeCnctPnt(1, CDrawCnctInfo("X", 0)); }},
      {"an open end", [](CBoundLine& b) { b.line->DeleteCnctPnt(0); }},
      {"an end whose figure is gone", [](CBoundLine& b) { b.s.screen.RemoveDrawObject(1); }},
      {"no project", [](CBoundLine& b) { b.s.screen.ProjectName = ""; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CBoundLine b;
    c.change(b);
    // Marker texts that show a failed call leaves its outputs as they were.
    AnsiString name = "unchanged", start = "unchanged";
    EXPECT_FALSE(b.line->MakeAssociationModelName(name, &start));
    EXPECT_EQ("unchanged", Bytes(name));
    EXPECT_EQ("unchanged", Bytes(start));
    CUmlAssociation model;
    // Without a name there is nothing to look up, and the call answers false instead of throwing.
    EXPECT_FALSE(b.line->AssociationModel(&model));
  }
  // A line on no screen.
  CDrawCnctLine loose;
  AnsiString name;
  EXPECT_FALSE(loose.MakeAssociationModelName(name));
}

TEST(DrawCnctLineAssociationTest, TheModelIsFoundOnceInItsDictionaryAndThenAskedThereDirectly) {
  CBoundLine b;
  // An empty dictionary ahead of the right one, so the search has to go past it.
  b.data.dictionaries.push_back({"P", "first", {}, {}});
  b.data.dictionaries.push_back({"P", "assoc", {}, {{kModelName, Association("has")}}});
  CUmlAssociation model;
  ASSERT_TRUE(b.line->AssociationModel(&model));
  EXPECT_EQ("has", Bytes(model.GetAssociationName()));
  // The entry is replaced in place. Reading "owns" next shows that the line remembers the
  // dictionary and not a copy of the model.
  b.data.dictionaries[1].associations[kModelName] = Association("owns");
  ASSERT_TRUE(b.line->AssociationModel(&model));
  EXPECT_EQ("owns", Bytes(model.GetAssociationName()));
  // One recorded lookup for each call, both in "assoc"; passing over "first" left no entry.
  EXPECT_EQ((std::vector<std::string>{std::string("P/assoc/") + kModelName, std::string("P/assoc/") + kModelName}),
            b.data.associationLookups);

  // Gone from its dictionary: not found, and no other dictionary is searched.
  b.data.dictionaries[1].associations.clear();
  b.data.dictionaries[0].associations[kModelName] = Association("moved");
  EXPECT_FALSE(b.line->AssociationModel(&model));
  // The failed lookup did not touch the model passed in.
  EXPECT_EQ("owns", Bytes(model.GetAssociationName()));

  EXPECT_THROW(b.line->AssociationModel(nullptr), std::invalid_argument);
}

TEST(DrawCnctLineAssociationTest, AChangeNoticeRedrawsTheLineOfThatModelAndMayForgetItsDictionary) {
  const struct {
    const char* what;
    const char* project;
    const char* dictionary;
    const char* name;
    bool deleted;
    int repaints;
    const char* nextLookup;  // the dictionary asked by the next lookup
  } cases[] = {
      {"its model changed", "P", "assoc", kModelName, false, 1, "assoc"},
      {"its model deleted", "P", "assoc", kModelName, true, 1, "other"},
      {"that name in another dictionary", "P", "other", kModelName, false, 1, "other"},
      {"another model", "P", "assoc", "geo::Shape.0.::Point", false, 0, "assoc"},
      {"another project", "Q", "assoc", kModelName, false, 0, "assoc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CBoundLine b;
    // "assoc" is the only dictionary during the first lookup, so it is the one the line remembers.
    // "other" is put in front of it later: a line that forgot its dictionary searches again and
    // meets "other" first, while one that remembers still asks "assoc".
    b.data.dictionaries.push_back({"P", "assoc", {}, {{kModelName, Association("has")}}});
    CUmlAssociation model;
    ASSERT_TRUE(b.line->AssociationModel(&model));
    // The dictionaries as they stand after the change.
    b.data.dictionaries.insert(b.data.dictionaries.begin(), {"P", "other", {}, {{kModelName, Association("x")}}});
    // Setting up may already have repainted the view, so counting starts here.
    b.s.view.repaints = 0;
    const TUML::CPrjDataID id(c.project, c.dictionary, "CUmlAssociationDictionary");
    b.line->OnChangeModel(&id, c.name, c.deleted);
    EXPECT_EQ(c.repaints, b.s.view.repaints);
    b.data.associationLookups.clear();
    // The answer does not matter here, only which dictionary was asked.
    b.line->AssociationModel(&model);
    ASSERT_EQ(1u, b.data.associationLookups.size());
    EXPECT_EQ(std::string("P/") + c.nextLookup + "/" + kModelName, b.data.associationLookups[0]);
  }
}

TEST(DrawCnctLineAssociationTest, ANoticeForALineWithoutAModelDoesNothing) {
  CBoundLine b;
  b.s.view.repaints = 0;
  const TUML::CPrjDataID id("P", "assoc", "CUmlAssociationDictionary");
  // No dictionary exists yet, so the notice finds no model and must not repaint.
  b.line->OnChangeModel(&id, kModelName, false);
  EXPECT_EQ(0, b.s.view.repaints);
  // Once the model is there, the same notice finds it by itself.
  b.data.dictionaries.push_back({"P", "assoc", {}, {{kModelName, Association("has")}}});
  // AssociationModel was not called before this; the notice itself has to look the model up.
  b.line->OnChangeModel(&id, kModelName, false);
  EXPECT_EQ(1, b.s.view.repaints);
}
