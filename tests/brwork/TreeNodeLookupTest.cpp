#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "ComCtrls.h"
#include "tests/support/TreeNodeText.h"
#include "forms/main/FontNameList.h"
#include "forms/main/TreeNodeLookup.h"

namespace {

using treetest::Text;

// Top-level nodes P and Q. Under P: C1 (whose child G holds a deep "Z"
// and whose second child is a "Z" of its own) and C2 (a "Z" one level
// higher than G's). Every node's text is unique but for "Z", and each "Z"
// carries its place as its image index.
class CLookupTree {
 public:
  CLookupTree() {
    TTreeNodes* nodes = tree.GetItems();
    P = nodes->Add(nullptr, "P");
    Q = nodes->Add(nullptr, "Q");
    C1 = nodes->AddChild(P, "C1");
    C2 = nodes->AddChild(P, "C2");
    G = nodes->AddChild(C1, "G");
    Mark(nodes->AddChild(G, "Z"), 1);
    Mark(nodes->AddChild(C1, "Z"), 2);
    Mark(nodes->AddChild(C2, "Z"), 3);
    nodes->AddChild(Q, "Deep");
  }
  static void Mark(TTreeNode* node, int place) { node->SetImageIndex(place); }

  TTreeView tree{nullptr};
  TTreeNode* P = nullptr;
  TTreeNode* Q = nullptr;
  TTreeNode* C1 = nullptr;
  TTreeNode* C2 = nullptr;
  TTreeNode* G = nullptr;
};

// The found node as "text" or "Z<place>", "null" for none.
std::string Found(const TTreeNode* node) {
  if (!node || node->GetText() != "Z") return Text(node);
  return "Z" + std::to_string(node->GetImageIndex());
}

TEST(TreeNodeLookup, FromTheTopLevelNodesDescendingOnlyWhenAskedAndComparingExactly) {
  CLookupTree t;
  struct Case {
    const char* text;
    bool recursive;
    const char* found;
  } const cases[] = {
      {"Q", false, "Q"},        {"C2", false, "null"}, {"C2", true, "C2"},   {"Deep", true, "Deep"},
      {"q", true, "null"},      {"Q ", true, "null"},  {"", true, "null"},
      // P's subtree before Q's, and there a child's whole subtree before its
      // next sibling's: the deep "Z" under C1 comes before the one under C2.
      {"Z", true, "Z2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.found, Found(FindNodeByText(t.tree.GetItems(), c.text, c.recursive))) << c.text << c.recursive;
  EXPECT_EQ(nullptr, FindNodeByText(nullptr, "P", true));
}

TEST(TreeNodeLookup, BelowANodeEveryChildBeforeAnyGrandchildThenSubtreeBySubtree) {
  CLookupTree t;
  struct Case {
    TTreeNode* parent;
    const char* text;
    bool recursive;
    const char* found;
  } const cases[] = {
      // C1's own "Z" comes before the one under its first child G.
      {t.C1, "Z", false, "Z2"},
      {t.C1, "Z", true, "Z2"},
      {t.G, "Z", false, "Z1"},
      // Not among P's children: C1's subtree, then C2's.
      {t.P, "Z", false, "null"},
      {t.P, "Z", true, "Z2"},
      {t.P, "G", false, "null"},
      {t.P, "G", true, "G"},
      // The parent itself is not a candidate.
      {t.P, "P", true, "null"},
      {t.Q, "C1", true, "null"},
      {nullptr, "P", true, "null"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.found, Found(FindChildNodeByText(c.parent, c.text, c.recursive)))
        << Text(c.parent) << " " << c.text << c.recursive;
}

// The index answers as the search does, searched twice at each state so
// that the second answer comes from its table, through every change that
// could leave a table behind: a duplicate earlier in the order, a node
// removed, renamed, moved, a sort, and another tree.
TEST(TreeNodeLookup, AnIndexAnswersAsTheSearchAfterEveryChangeOfTheTree) {
  CLookupTree t;
  CTreeTextIndex index;
  TTreeNodes* nodes = t.tree.GetItems();
  TTreeNode* z3 = FindChildNodeByText(t.C2, "Z", false);
  const char* const texts[] = {"Z", "G", "Deep", "C2", "Q", "none", ""};
  auto expectSame = [&](TTreeNodes* searched, const char* step) {
    for (int round = 0; round < 2; ++round)
      for (const char* text : texts)
        EXPECT_EQ(FindNodeByText(searched, text, true), index.Find(searched, text))
            << step << " " << text << " round " << round;
  };
  expectSame(nodes, "built");
  CLookupTree::Mark(nodes->AddChildFirst(t.P, "Z"), 4);
  expectSame(nodes, "an earlier duplicate");
  t.P->GetItem(0)->Delete();
  expectSame(nodes, "it removed");
  FindChildNodeByText(t.C1, "Z", false)->Delete();
  expectSame(nodes, "the first removed");
  z3->SetText("G");
  expectSame(nodes, "renamed");
  z3->MoveTo(t.P, naAddChildFirst);
  expectSame(nodes, "moved first");
  t.tree.SetSortType(stText);
  expectSame(nodes, "sorted");
  t.Q->DeleteChildren();
  expectSame(nodes, "children removed");
  CLookupTree other;
  expectSame(other.tree.GetItems(), "another tree");
  nodes->Clear();
  expectSame(nodes, "cleared");
  EXPECT_EQ(nullptr, index.Find(nullptr, "P"));
}

TEST(FontNameList, TheInstalledFamiliesEachOnceWithoutVerticalVariants) {
  std::deque<AnsiString> names{"stale"};
  ASSERT_TRUE(GetFontNameList(names));
  std::set<std::string> seen;
  bool cjk = false;
  for (const AnsiString& name : names) {
    const std::string text(name.c_str(), name.Length());
    EXPECT_TRUE(seen.insert(text).second) << text;
    EXPECT_NE('@', text.at(0)) << text;
    cjk = cjk || text.find("Noto Sans CJK") != std::string::npos;
  }
  EXPECT_EQ(0u, seen.count("stale"));
  // The Japanese font the program needs is among them.
  EXPECT_TRUE(cjk);
}

}  // namespace
