// The class view's tree in the running program: built from the project's
// class dictionaries, kept up by the dictionaries' change notices, standing
// still while the stop-drawing button is down, and following the project
// the user works on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "ClassViewWorld.h"
#include "forms/tools/uClassView.h"
#include "tests/support/MouseInput.h"

namespace classviewtree {

using classviewtest::CClassViewWorld;
using classviewtest::Dic;
using classviewtest::Lines;
using modeltest::Bytes;

const std::vector<classviewtest::TDictionary> kProject = {
    {"クラス①", {"::A", "A::B", "x::y::C1", "x::C2", "::Dup", "::q::Z", "販売::受付::注文"}},
    {"クラス②", {"::Dup", "x::C3"}},
};

// One line per node, indented by level: a class as "text=object name", a
// package or the global node as its text. A node whose images disagree
// with its kind is marked "!".
Lines Shape(CClassViewWorld& world) {
  Lines lines;
  for (Comctrls::TTreeNode* node = world.Tree().GetItems()->GetFirstNode(); node; node = node->GetNext()) {
    const std::string value = Bytes(static_cast<TZelTreeNode*>(node)->GetStrValue());
    const int image = value.empty() ? 1 : 0;
    const bool agrees = node->GetImageIndex() == image && node->GetSelectedIndex() == image &&
                        TUML::IsPackageNode(node) == value.empty();
    lines.push_back(std::string(static_cast<std::size_t>(node->GetLevel()) * 2, ' ') + Bytes(node->GetText()) +
                    (value.empty() ? "" : "=" + value) + (agrees ? "" : "!"));
  }
  return lines;
}

TEST(ClassViewTree, TheWholeTreeHangsEveryClassUnderItsPackagesOnceSortedAndExpanded) {
  CClassViewWorld world;
  world.Open("P", kProject);
  EXPECT_EQ(Shape(world), (Lines{"ｸﾞﾛｰﾊﾞﾙ",
                                 "  ",
                                 "    q",
                                 "      Z=::q::Z",
                                 "  A=::A",
                                 "    B=A::B",
                                 "  Dup=::Dup",
                                 "  x",
                                 "    C2=x::C2",
                                 "    C3=x::C3",
                                 "    y",
                                 "      C1=x::y::C1",
                                 "  販売",
                                 "    受付",
                                 "      注文=販売::受付::注文"}));
  // Every node that received a child shows its children.
  EXPECT_EQ(world.Expanded(), (Lines{"ｸﾞﾛｰﾊﾞﾙ", "ｸﾞﾛｰﾊﾞﾙ/", "ｸﾞﾛｰﾊﾞﾙ//q", "ｸﾞﾛｰﾊﾞﾙ/A", "ｸﾞﾛｰﾊﾞﾙ/x",
                                     "ｸﾞﾛｰﾊﾞﾙ/x/y", "ｸﾞﾛｰﾊﾞﾙ/販売", "ｸﾞﾛｰﾊﾞﾙ/販売/受付"}));
  // The global node's text is seven single bytes.
  EXPECT_EQ(Bytes(world.Tree().GetItems()->GetFirstNode()->GetText()), "\xB8\xDE\xDB\xB0\xCA\xDE\xD9");

  // Dictionaries without classes, or none at all: the global node alone.
  for (const auto& dictionaries : {std::vector<classviewtest::TDictionary>{{"空", {}}, {"空2", {}}},
                                   std::vector<classviewtest::TDictionary>{}}) {
    const std::string name = dictionaries.empty() ? "R" : "Q";
    world.Open(name, dictionaries);
    EXPECT_EQ(Bytes(world.View().ClassView().GetProjectName()), name);
    EXPECT_EQ(Shape(world), Lines{"ｸﾞﾛｰﾊﾞﾙ"});
  }
}

// Each step changes the dictionaries through the application object, whose
// notices reach the tree; the tree after it.
TEST(ClassViewTree, ChangesOfClassesMoveTheirNodesAndPruneEmptyPackages) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A", "A::B", "x::y::C1", "x::C2", "::Dup"}}, {"クラス②", {"::Dup"}}});
  TUML::CUmlApp& app = world.w.app;
  const TUML::CPrjDataNameID first("P", "クラス①"), second("P", "クラス②");
  struct Step {
    const char* what;
    std::function<bool()> change;
    Lines shape;
  };
  const Step steps[] = {
      {"class A goes: its node keeps B as package A",
       [&] { return app.DeleteClassModel(first, "::A"); },
       {"ｸﾞﾛｰﾊﾞﾙ", "  A", "    B=A::B", "  Dup=::Dup", "  x", "    C2=x::C2", "    y", "      C1=x::y::C1"}},
      {"B goes: package A goes with it",
       [&] { return app.DeleteClassModel(first, "A::B"); },
       {"ｸﾞﾛｰﾊﾞﾙ", "  Dup=::Dup", "  x", "    C2=x::C2", "    y", "      C1=x::y::C1"}},
      {"C1 goes: y goes, x keeps C2",
       [&] { return app.DeleteClassModel(first, "x::y::C1"); },
       {"ｸﾞﾛｰﾊﾞﾙ", "  Dup=::Dup", "  x", "    C2=x::C2"}},
      {"C2 moves to package z: x goes, z comes",
       [&] { return app.UpdateClassModel(first, "x::C2", classdictest::Model("z::C2")); },
       {"ｸﾞﾛｰﾊﾞﾙ", "  Dup=::Dup", "  z", "    C2=z::C2"}},
      {"Dup leaves the second dictionary: its node goes although the first holds it",
       [&] { return app.DeleteClassModel(second, "::Dup"); },
       {"ｸﾞﾛｰﾊﾞﾙ", "  z", "    C2=z::C2"}},
      {"a class named as package z shares its node",
       [&] { return app.UpdateClassModel(second, "::z", classdictest::Model("::z")); },
       {"ｸﾞﾛｰﾊﾞﾙ", "  z=::z", "    C2=z::C2"}},
      {"a deletion of a name without a node changes nothing",
       [&] {
         world.View().ClassView().DoChangeModel(Dic("クラス②"), "::nowhere", true);
         return true;
       },
       {"ｸﾞﾛｰﾊﾞﾙ", "  z=::z", "    C2=z::C2"}},
      {"a full build shows what the dictionaries hold",
       [&] {
         world.View().ClassView().Refresh();
         return true;
       },
       {"ｸﾞﾛｰﾊﾞﾙ", "  Dup=::Dup", "  z=::z", "    C2=z::C2"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(step.change());
    EXPECT_EQ(Shape(world), step.shape);
  }
}

TEST(ClassViewTree, NoticesOfOtherDocumentsOrProjectsAreIgnored) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A"}}});
  TUML::CClassView& view = world.View().ClassView();
  const Lines before = Shape(world);
  // A class of that name exists: only the notice's kind and project keep
  // it out.
  view.DoChangeModel(TUML::CPrjDataID("P", "クラス①", "CUmlAssociationDictionary"), "::A", true);
  view.DoChangeModel(TUML::CPrjDataID("p", "クラス①", "CUmlClassDictionary"), "::A", true);
  EXPECT_EQ(Shape(world), before);
  // A dictionary the project lacks names no model: nothing is placed.
  view.DoChangeModel(Dic("ない"), "::A", false);
  view.DoChangeModel(Dic("ない"), "::Ghost", false);
  EXPECT_EQ(Shape(world), before);
}

// The button stands the tree still: changes and project switches are held
// back, and releasing it shows the state of then.
TEST(ClassViewTree, WhileStopDrawingIsDownTheTreeStandsStillAndCatchesUpOnRelease) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A", "x::B"}}});
  TfrmClassView& view = world.View();
  QWidget* stop = view.tlbClassViewStopDrawing->Widget();
  testsupport::Click(stop, stop->rect().center());
  EXPECT_TRUE(view.tlbClassViewStopDrawing->GetDown());
  EXPECT_FALSE(view.ClassView().GetRedraw());
  const Lines still = Shape(world);
  TUML::CUmlApp& app = world.w.app;
  const TUML::CPrjDataNameID dictionary("P", "クラス①");
  ASSERT_TRUE(app.DeleteClassModel(dictionary, "::A"));
  ASSERT_TRUE(app.UpdateClassModel(dictionary, "x::B", classdictest::Model("y::B")));
  ASSERT_TRUE(app.UpdateClassModel(dictionary, "::N", classdictest::Model("::N")));
  view.ClassView().Refresh();
  EXPECT_EQ(Shape(world), still);

  testsupport::Click(stop, stop->rect().center());
  EXPECT_FALSE(view.tlbClassViewStopDrawing->GetDown());
  EXPECT_EQ(Shape(world), (Lines{"ｸﾞﾛｰﾊﾞﾙ", "  N=::N", "  y", "    B=y::B"}));

  // A project opened meanwhile is stored and shown on release.
  testsupport::Click(stop, stop->rect().center());
  world.Open("Q", {{"他", {"::Q1"}}});
  EXPECT_EQ(Bytes(view.ClassView().GetProjectName()), "Q");
  EXPECT_EQ(Shape(world), (Lines{"ｸﾞﾛｰﾊﾞﾙ", "  N=::N", "  y", "    B=y::B"}));
  testsupport::Click(stop, stop->rect().center());
  EXPECT_EQ(Shape(world), (Lines{"ｸﾞﾛｰﾊﾞﾙ", "  Q1=::Q1"}));
}

// The tree shows the project of the document window activated last, none
// once a document window closes, and the active project when it changes.
TEST(ClassViewTree, TheTreeFollowsTheWindowsAndTheActiveProject) {
  CClassViewWorld world;
  world.Open("P", {{"Pクラス", {"::PA"}}});
  world.Open("Q", {{"Qクラス", {"::QA"}}});
  const Lines p{"ｸﾞﾛｰﾊﾞﾙ", "  PA=::PA"}, q{"ｸﾞﾛｰﾊﾞﾙ", "  QA=::QA"};
  EXPECT_EQ(Shape(world), q);
  Forms::TForm* window = world.Show(Dic("Pクラス"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Shape(world), p);
  // Building anew would lose the selection; the same project keeps it.
  world.Tree().SetSelected(world.Tree().GetItems()->GetFirstNode()->getFirstChild());
  world.View().ClassView().SetProjectName("P");
  EXPECT_EQ(world.Selected(), "ｸﾞﾛｰﾊﾞﾙ/PA");
  delete window;
  QCoreApplication::processEvents();
  EXPECT_EQ(Shape(world), Lines{});
  ASSERT_TRUE(world.w.app.SetActiveProject("P"));
  EXPECT_EQ(Shape(world), p);
}

// A class selected before a full build is selected again by its object
// name; a package node or the global node by its place; a class gone
// leaves none.
TEST(ClassViewTree, AFullBuildSelectsAgainWhatWasSelected) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A", "b::B", "c::C"}}});
  TUML::CClassView& view = world.View().ClassView();
  TUML::CUmlApp& app = world.w.app;
  const TUML::CPrjDataNameID dictionary("P", "クラス①");
  const auto select = [&](const char* path) {
    world.Tree().SetSelected(viewtest::NodeAt(world.Tree(), path));
    ASSERT_EQ(world.Selected(), path);
  };
  struct Case {
    const char* selected;
    std::function<void()> meanwhile;
    const char* after;
  };
  const Case cases[] = {
      // ::A goes before c::C's node: the class is found under its new place.
      {"ｸﾞﾛｰﾊﾞﾙ/c/C", [&] { app.DeleteClassModel(dictionary, "::A"); }, "ｸﾞﾛｰﾊﾞﾙ/c/C"},
      // Index 1 was package b and is now class ::A.
      {"ｸﾞﾛｰﾊﾞﾙ/b", [&] { app.UpdateClassModel(dictionary, "::A", classdictest::Model("::A")); }, "ｸﾞﾛｰﾊﾞﾙ/A"},
      {"ｸﾞﾛｰﾊﾞﾙ/b/B", [&] { app.DeleteClassModel(dictionary, "b::B"); }, "none"},
      {"ｸﾞﾛｰﾊﾞﾙ", [] {}, "ｸﾞﾛｰﾊﾞﾙ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    view.SetRedraw(false);
    select(c.selected);
    c.meanwhile();
    view.SetRedraw(true);
    EXPECT_EQ(world.Selected(), c.after);
  }
}

TEST(ClassViewTree, ANullTreeOrAMissingGlobalNodeIsRefusedAndLogged) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A"}}});
  TUML::CClassView& view = world.View().ClassView();
  try {
    view.UpdateAllClassesByPackageHierarchy(nullptr);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "tv==NULL");
  }
  world.Tree().GetItems()->GetFirstNode()->SetText("global");
  try {
    view.DoChangeModel(Dic("クラス①"), "::A", false);
    FAIL() << "placed without the global node";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(Bytes(e.what()), "グローバルノードが存在しない");
  }
  EXPECT_EQ(Shape(world), (Lines{"global", "  A=::A"}));
}

}  // namespace classviewtree
