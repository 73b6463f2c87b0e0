#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Forms.h"

namespace {

using Log = std::vector<std::string>;

std::string Text(const TTreeNode* node) { return node ? node->GetText().c_str() : "null"; }

// The tree as "a(b c) d": every node in order, children in brackets.
std::string Shape(const TTreeNode* first) {
  std::string out;
  for (const TTreeNode* n = first; n; n = n->getNextSibling()) {
    if (!out.empty()) out += ' ';
    out += Text(n);
    if (n->GetHasChildren()) out += "(" + Shape(n->getFirstChild()) + ")";
  }
  return out;
}

class TreeView : public ::testing::Test {
 public:
  void SetUp() override {
    tree = new TTreeView(&form);
    tree->SetParent(&form);
    nodes = tree->GetItems();
    a = nodes->Add(nullptr, "a");
    b = nodes->AddChild(a, "b");
    c = nodes->Add(b, "c");
    d = nodes->Add(nullptr, "d");
    e = nodes->AddChildFirst(d, "e");
    f = nodes->Insert(d, "f");
  }
  TForm form{nullptr};
  TTreeView* tree = nullptr;
  TTreeNodes* nodes = nullptr;
  TTreeNode *a, *b, *c, *d, *e, *f;
};

TEST_F(TreeView, NodesKnowTheirPlace) {
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "a(b c) f d(e)");
  EXPECT_EQ(nodes->GetCount(), 6);
  EXPECT_EQ(c->GetParent(), a);
  EXPECT_EQ(d->GetParent(), nullptr);
  EXPECT_EQ(c->GetIndex(), 1);
  EXPECT_EQ(d->GetIndex(), 2);
  EXPECT_EQ(e->GetLevel(), 1);
  EXPECT_EQ(a->GetCount(), 2);
  EXPECT_EQ(a->GetItem(1), c);
  EXPECT_THROW(a->GetItem(2), EListError);
  EXPECT_EQ(e->GetAbsoluteIndex(), 5);
  EXPECT_EQ(nodes->GetItem(3), f);
  EXPECT_TRUE(e->HasAsParent(d));
  // Depth first, both ways.
  std::string forward, backward;
  for (TTreeNode* n = nodes->GetFirstNode(); n; n = n->GetNext()) forward += Text(n);
  for (TTreeNode* n = e; n; n = n->GetPrev()) backward += Text(n);
  EXPECT_EQ(forward, "abcfde");
  EXPECT_EQ(backward, "edfcba");
  EXPECT_EQ(Text(b->getNextSibling()), "c");
  EXPECT_EQ(Text(b->getPrevSibling()), "null");
  EXPECT_EQ(Text(d->getPrevSibling()), "f");
}

TEST_F(TreeView, MoveToEveryAttachMode) {
  struct TCase {
    TTreeNode* TreeView::*node;
    TTreeNode* TreeView::*destination;
    TNodeAttachMode mode;
    const char* shape;
  };
  const TCase cases[] = {
      {&TreeView::b, &TreeView::d, naAdd, "a(c) f d(e) b"},
      {&TreeView::b, &TreeView::e, naAddFirst, "a(c) f d(b e)"},
      {&TreeView::f, &TreeView::a, naAddChild, "a(b c f) d(e)"},
      {&TreeView::d, &TreeView::a, naAddChildFirst, "a(d(e) b c) f"},
      {&TreeView::d, &TreeView::b, naInsert, "a(d(e) b c) f"},
      {&TreeView::c, nullptr, naAddChild, "a(b) f d(e) c"},
      {&TreeView::a, &TreeView::d, naInsert, "f a(b c) d(e)"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.shape);
    nodes->Clear();
    SetUp();
    (this->*test.node)->MoveTo(test.destination ? this->*test.destination : nullptr, test.mode);
    EXPECT_EQ(Shape(nodes->GetFirstNode()), test.shape);
  }
  // The moved node keeps its children, its data, its expansion and selection.
  nodes->Clear();
  SetUp();
  int data = 0;
  d->SetData(&data);
  d->Expand(false);
  tree->SetSelected(d);
  d->MoveTo(a, naAddChild);
  EXPECT_EQ(d->GetData(), &data);
  EXPECT_TRUE(d->GetExpanded());
  EXPECT_EQ(tree->GetSelected(), d);
  EXPECT_EQ(d->GetItem(0), e);
  EXPECT_THROW(a->MoveTo(e, naAddChild), EInvalidOperation);
}

TEST_F(TreeView, DeletionTellsOfEveryNodeAndSelectionChangesCanBeRefused) {
  Log log;
  tree->OnDeletion = [&](TObject*, TTreeNode* node) { log.push_back("delete " + Text(node)); };
  tree->OnChanging = [&](TObject*, TTreeNode* node, bool& allow) {
    log.push_back("changing " + Text(node));
    allow = node != f;
  };
  tree->OnChange = [&](TObject*, TTreeNode* node) { log.push_back("change " + Text(node)); };
  c->SetSelected(true);
  f->SetSelected(true);
  EXPECT_EQ(tree->GetSelected(), c);
  a->Delete();
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "f d(e)");
  // The selection leaves the deleted branch once; refused, it goes nowhere.
  EXPECT_EQ(log, (Log{"changing c", "change c", "changing f", "changing f", "delete c", "delete b",
                      "delete a"}));
  EXPECT_EQ(tree->GetSelected(), nullptr);
  log.clear();
  tree->OnChanging = nullptr;
  tree->OnChange = nullptr;
  nodes->Clear();
  EXPECT_EQ(nodes->GetCount(), 0);
  EXPECT_EQ(log, (Log{"delete e", "delete d", "delete f"}));
}

}  // namespace
