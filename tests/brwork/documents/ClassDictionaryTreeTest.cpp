// The class dictionary window's tree: every shape of package names, a node
// both class and package, letter case, built at opening and class by class
// through the change notifications alike, and taken down again to the
// global node; what a removal, a rename and a reload select; and what the
// other views learn of the selection.
#include <gtest/gtest.h>

#include "ClassDictionaryWorld.h"
#include "app/core/ScreenUpdaterCollection.h"

namespace classdictest {
namespace {

struct TreeCase {
  const char* name;
  std::vector<TUML::CUmlClassModel> models;
  Lines tree;
};

const char* const G = "0|ｸﾞﾛｰﾊﾞﾙ||2|-";

std::vector<TreeCase> TreeCases() {
  return {
      {"empty dictionary", {}, {G}},
      {"no package", {Model("::A", "説明")}, {G, "1|A|説明|1|::A"}},
      {"nested packages", {Model("a::b::C")}, {G, "1|a||2|-", "2|b||2|-", "3|C||1|a::b::C"}},
      {"package starting with ::", {Model("::x::C")}, {G, "1|||2|-", "2|x||2|-", "3|C||1|::x::C"}},
      {"class and package, class first",
       {Model("P::X", "x"), Model("P::X::Y")},
       {G, "1|P||2|-", "2|X|x|1|P::X", "3|Y||1|P::X::Y"}},
      {"class and package, package first",
       {Model("P::X::Y"), Model("P::X", "x")},
       {G, "1|P||2|-", "2|X|x|1|P::X", "3|Y||1|P::X::Y"}},
      {"letter case", {Model("p::A"), Model("P::A"), Model("::a")},
       {G, "1|a||1|::a", "1|p||2|-", "2|A||1|p::A", "1|P||2|-", "2|A||1|P::A"}},
      // "a" and "a::" split alike: one package, one class node, named by
      // the model that made it.
      {"packages splitting alike", {Model("a::C"), Model("a::::C")}, {G, "1|a||2|-", "2|C||1|a::C"}},
  };
}

TEST(ClassDictionaryTree, OpeningAndNotificationsBuildTheSameTreeAndRemovalsPruneIt) {
  for (const TreeCase& c : TreeCases()) {
    SCOPED_TRACE(c.name);
    {
      CClassDicWorld w(c.models);
      TfrmChildClassDictionary* window = w.Show();
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(TreeLines(*window), c.tree);
      EXPECT_EQ(Selected(*window), "none");
    }
    CClassDicWorld w;
    TfrmChildClassDictionary* window = w.Show();
    for (const TUML::CUmlClassModel& model : c.models)
      ASSERT_TRUE(w.app.UpdateClassModel(w.NameId(), model.GetName(), model));
    EXPECT_EQ(TreeLines(*window), c.tree);
    for (const TUML::CUmlClassModel& model : c.models) w.app.DeleteClassModel(w.NameId(), model.GetName());
    EXPECT_EQ(TreeLines(*window), Lines{G});
  }
}

TEST(ClassDictionaryTree, RemovingTurnsAClassWithChildrenBackIntoAPackage) {
  CClassDicWorld w({Model("P::X"), Model("P::X::Y"), Model("P::Z")});
  TfrmChildClassDictionary* window = w.Show();
  ASSERT_TRUE(w.app.DeleteClassModel(w.NameId(), "P::X"));
  EXPECT_EQ(TreeLines(*window), (Lines{G, "1|P||2|-", "2|X||2|-", "3|Y||1|P::X::Y", "2|Z||1|P::Z"}));
  // The node now at the removed node's place is selected.
  EXPECT_EQ(Selected(*window), "X");
  ASSERT_TRUE(w.app.DeleteClassModel(w.NameId(), "P::X::Y"));
  EXPECT_EQ(TreeLines(*window), (Lines{G, "1|P||2|-", "2|Z||1|P::Z"}));
  EXPECT_EQ(Selected(*window), "Z");
  // Past the end: the last node.
  ASSERT_TRUE(w.app.DeleteClassModel(w.NameId(), "P::Z"));
  EXPECT_EQ(TreeLines(*window), Lines{G});
  EXPECT_EQ(Selected(*window), "ｸﾞﾛｰﾊﾞﾙ");
  // Another dictionary's notice changes nothing, nor one of a model the
  // dictionary does not hold.
  ASSERT_TRUE(w.app.UpdateClassModel(w.NameId("Other"), "::Q", Model("::Q")));
  w.app.GetUpdaters()->OnAddDicData(w.Id(), "::Ghost");
  w.app.GetUpdaters()->OnDeleteDicData(w.Id(), "::Ghost");
  EXPECT_EQ(TreeLines(*window), Lines{G});
}

// A rename arrives as the old name's removal and the new name's addition:
// the removal selects the node at the old place, the addition selects the
// renamed class in the active window only, or where it was selected.
struct RenameCase {
  const char* name;
  bool active;
  const char* selectedBefore;
  const char* selectedAfter;
};

TEST(ClassDictionaryTree, RenameSelectsAsTheWindowIsActiveAndTheClassWasSelected) {
  const RenameCase cases[] = {
      {"selected, active", true, "B", "Z"},
      {"selected, inactive", false, "B", "C"},
      {"other selected, active", true, "A", "Z"},
      {"other selected, inactive", false, "A", "C"},
  };
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.name);
    CClassDicWorld w({Model("::A"), Model("::B"), Model("::C")});
    TfrmChildClassDictionary* window = w.Show();
    for (int i = 0; i < window->tlvMain->GetItems()->GetCount(); ++i)
      if (Bytes(NodeAt(*window, i)->GetText()) == c.selectedBefore) window->tlvMain->SetSelected(NodeAt(*window, i));
    if (!c.active) w.Show("Other");
    ASSERT_EQ(w.frame->ActiveMDIChild() == window, c.active);
    ASSERT_TRUE(w.app.UpdateClassModel(w.NameId(), "::B", Model("::Z")));
    EXPECT_EQ(TreeLines(*window), (Lines{G, "1|A||1|::A", "1|C||1|::C", "1|Z||1|::Z"}));
    EXPECT_EQ(Selected(*window), c.selectedAfter);
  }
}

TEST(ClassDictionaryTree, AChangeKeepingTheNameKeepsNodeAndSelection) {
  CClassDicWorld w({Model("::A"), Model("::B")});
  TfrmChildClassDictionary* window = w.Show();
  window->tlvMain->SetSelected(NodeAt(*window, 1));
  ASSERT_TRUE(w.app.UpdateClassModel(w.NameId(), "::A", Model("::A", "新しい説明")));
  EXPECT_EQ(TreeLines(*window), (Lines{G, "1|A|新しい説明|1|::A", "1|B||1|::B"}));
  EXPECT_EQ(Selected(*window), "A");
}

TEST(ClassDictionaryTree, AReloadKeepsTheSelectedClassByNameAndAPackageByPlace) {
  CClassDicWorld w({Model("q::B"), Model("::C")});
  TfrmChildClassDictionary* window = w.Show();
  const auto select = [&](const char* caption) {
    for (int i = 0; i < window->tlvMain->GetItems()->GetCount(); ++i)
      if (Bytes(NodeAt(*window, i)->GetText()) == caption) window->tlvMain->SetSelected(NodeAt(*window, i));
    ASSERT_EQ(Selected(*window), caption);
  };
  // Models put in behind the window's back move B down the tree.
  select("B");
  w.Dic()._items.Add(Model("a::A"));
  window->LoadData(false);
  EXPECT_EQ(TreeLines(*window), (Lines{G, "1|a||2|-", "2|A||1|a::A", "1|C||1|::C", "1|q||2|-", "2|B||1|q::B"}));
  EXPECT_EQ(Selected(*window), "B");
  // A package by its place.
  select("a");
  window->LoadData(false);
  EXPECT_EQ(Selected(*window), "a");
  // A class gone: nothing.
  select("B");
  w.Dic()._items.Delete("q::B");
  window->LoadData(false);
  EXPECT_EQ(Selected(*window), "none");
  // A package whose place is past the end: nothing.
  select("a");
  w.Dic()._items.Delete("a::A");
  w.Dic()._items.Delete("::C");
  window->LoadData(false);
  EXPECT_EQ(TreeLines(*window), Lines{G});
  EXPECT_EQ(Selected(*window), "none");
}

TEST(ClassDictionaryTree, TheSelectionIsPublishedAndReadByClassOnly) {
  CClassDicWorld w({Model("geo::Shape", "形")});
  TfrmChildClassDictionary* window = w.Show();
  const std::string prefix = "OnSelectedDicData P/CUmlClassDictionary/Classes";
  for (int i : {2, 1, 0}) {
    TTreeNode* node = NodeAt(*window, i);
    SCOPED_TRACE(Bytes(node->GetText()));
    w.recorder.Lines.clear();
    ClickNode(*window, node);
    const bool isClass = i == 2;
    EXPECT_EQ(w.recorder.Lines, Lines{prefix + (isClass ? " Shape" : " ")});
    TUML::CUmlClassModel model;
    EXPECT_EQ(window->GetSelectedClassModel(model), isClass);
    EXPECT_EQ(Bytes(model.GetName()), isClass ? "geo::Shape" : "");
    TZelPropertyDataList list;
    EXPECT_EQ(window->GetSelectedPropertyList(list), isClass);
    // The frame's copy follows the selected class while the tree has the focus.
    window->tlvMain->TV->SetFocus();
    Actnlist::TAction* copy = w.frame->FindAction("actEditCopy");
    copy->Update();
    EXPECT_EQ(copy->GetEnabled(), isClass);
  }
}

}  // namespace
}  // namespace classdictest
