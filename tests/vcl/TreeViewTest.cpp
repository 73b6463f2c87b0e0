/*
 * Exercises a tree view's nodes: where they stand, how they are added, moved, sorted, copied and
 * deleted, and which events that raises. Expected trees are written as short strings: Shape walks
 * the view's nodes, Items walks Qt's items, and NodeOf ties an item back to its node, so a test
 * can compare both sides. Tests that run through a table call SetUp again for a fresh tree on the
 * same form, and the older trees stay on that form. Handlers that refer to a test's locals are
 * therefore unhooked, or their tree is emptied, before those locals go.
 */
#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtWidgets/QTreeWidget>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Forms.h"
#include "SysUtils.h"
#include "tests/support/TreeNodeText.h"

namespace {

using Log = std::vector<std::string>;

using treetest::Text;

// The tree as "a(b c) d": every node in order, children in brackets.
std::string Shape(const TTreeNode* first) {
  // Walks forward only, so siblings before the given node are left out; callers pass the first
  // one. A null node gives an empty string, which is how a cleared tree reads.
  std::string out;
  for (const TTreeNode* n = first; n; n = n->getNextSibling()) {
    if (!out.empty()) out += ' ';
    out += Text(n);
    if (n->GetHasChildren()) out += "(" + Shape(n->getFirstChild()) + ")";
  }
  return out;
}

// The fixture's tree is owned by its form, which outlives the test body. Calling SetUp again adds
// another tree to that form and points the members at it, so pointers kept from before the call
// belong to the older tree.
class TreeView : public ::testing::Test {
 public:
  // Builds "a(b c) f d(e)". Add(b, "c") names a sibling, so c lands beside b under a, while
  // Insert(d, "f") puts f in front of d although it is added last.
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

// Invalidating the tree repaints its rows, which Qt draws on a widget of
// their own.
TEST_F(TreeView, InvalidateRepaintsTheRows) {
  // Counts the paint events that reach the rows. Returning false lets each event go on to the
  // widget, so the rows are still drawn.
  struct TPaints : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      return false;
    }
  } paints;
  form.SetBounds(0, 0, 200, 200);
  tree->SetAlign(alClient);
  form.Show();
  Application->ProcessMessages();
  // The filter goes in only after the form's first showing has been processed, so those paints are
  // not counted.
  tree->Tree()->viewport()->installEventFilter(&paints);
  // The second round shows that invalidating still works after a repaint has answered an earlier
  // call. Two calls in a row may be merged into one paint, hence at least one is expected and not
  // two.
  for (int round = 0; round < 2; ++round) {
    paints.count = 0;
    tree->Invalidate();
    tree->Invalidate();
    Application->ProcessMessages();
    EXPECT_GE(paints.count, 1) << round;
  }
}

// The fixture's nodes in depth-first order are a0 b1 c2 f3 d4 e5, which are the absolute indexes.
// GetIndex counts among siblings only, so d is 2 after a and f.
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
  // a has children 0 and 1, so 2 is the first index past the end, and it throws rather than giving
  // null.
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

// Moves one node per case in a freshly built tree and compares the whole shape, so a node that
// went astray elsewhere would show too.
TEST_F(TreeView, MoveToEveryAttachMode) {
  struct TCase {
    // Pointers to members, not nodes: SetUp replaces a to f before each case, and the table is
    // filled before that.
    TTreeNode* TreeView::*node;
    TTreeNode* TreeView::*destination;
    TNodeAttachMode mode;
    const char* shape;
  };
  // The add and insert modes place a node beside the destination, the child modes under it. So b
  // with naAddFirst on e becomes the first child of d, e's parent, and naInsert on b puts d in
  // front of b inside a. Without a destination, naAddChild appends at the top level.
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
    // Empties the tree of the round before; SetUp then makes a new one, so no move builds on an
    // earlier one.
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
  // d now lies under a and still holds e, so this would put a below its own descendant. The move
  // is refused with an exception.
  EXPECT_THROW(a->MoveTo(e, naAddChild), EInvalidOperation);
}

// Selecting c logs "changing c" and "change c"; selecting f is refused, so only "changing f"
// appears and c stays selected. Deleting a then offers the selection to f once more, is refused
// again, and leaves nothing selected. Children are told of before their parent and the last
// sibling first: c, b, a.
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
  // With these two unhooked, the log holds only what Clear reports as deleted.
  tree->OnChanging = nullptr;
  tree->OnChange = nullptr;
  // Clear follows the same backward order over the top level: d's branch as e then d, and f last.
  // It also leaves no node that could call the deletion handler once the local log is gone.
  nodes->Clear();
  EXPECT_EQ(nodes->GetCount(), 0);
  EXPECT_EQ(log, (Log{"delete e", "delete d", "delete f"}));
}

// The widget's own items, read past the view, as Shape shows nodes.
std::string Items(const QTreeWidgetItem* parent) {
  // Starts from the children of the given item, so the invisible root yields the whole top level
  // without showing itself.
  std::string out;
  for (int i = 0; i < parent->childCount(); ++i) {
    const QTreeWidgetItem* item = parent->child(i);
    if (!out.empty()) out += ' ';
    out += item->text(0).toStdString();
    if (item->childCount() > 0) out += "(" + Items(item) + ")";
  }
  return out;
}

// Nodes added while the updates are held answer as they would without the
// bracket, and by its end the widget holds every node in the nodes' order,
// with the expansion and selection the program gave them.
TEST_F(TreeView, NodesAddedWhileUpdatesAreHeldAnswerAsAlwaysAndReachTheWidgetInOrder) {
  // act runs between BeginUpdate and EndUpdate. shape is expected of both the widget and the
  // nodes, log of the events in their order, and expanded lists the open nodes depth first.
  struct Case {
    const char* action;
    std::function<void()> act;
    const char* shape;
    Log log;
    const char* expanded;
  };
  // The actions reach nodes, tree and a to f through the fixture when they run, not when the table
  // is made, so they work on the tree that the loop has just built.
  const Case cases[] = {
      {"add at the top and under new nodes",
       [&] {
         nodes->AddChild(nodes->Add(nullptr, "g"), "h");
         nodes->AddFirst(a, "0");
         // The order is now 0 a b c f d e g h, so position 7 is the new node g. Finding a node by
         // position and asking it for its position must agree before the updates end.
         EXPECT_EQ(nodes->GetItem(7)->GetAbsoluteIndex(), 7);
       },
       "0 a(b c) f d(e) g(h)",
       {},
       "a"},
      {"add among shown children",
       [&] {
         nodes->AddChild(d, "x");
         nodes->Insert(c, "y");
         nodes->AddChildFirst(nodes->Insert(f, "z"), "w");
       },
       "a(b y c) z(w) f d(e x)",
       {},
       "a"},
      {"expand and select new nodes",
       [&] {
         TTreeNode* g = nodes->Add(nullptr, "g");
         // h comes before the Expand call, so g already has a child when it is asked to open.
         nodes->AddChild(g, "h");
         EXPECT_FALSE(g->GetExpanded());
         g->Expand(false);
         EXPECT_TRUE(g->GetExpanded());
         TTreeNode* i = nodes->AddChild(g, "i");
         tree->SetSelected(i);
         EXPECT_EQ(tree->GetSelected(), i);
         EXPECT_TRUE(i->GetSelected());
       },
       "a(b c) f d(e) g(h i)",
       {"expanded g", "change i"},
       "a g"},
      {"delete new nodes",
       [&] {
         TTreeNode* g = nodes->Add(nullptr, "g");
         nodes->AddChild(g, "h");
         nodes->Add(nullptr, "k");
         g->Delete();
         // l goes under a, which is already in the widget, and is deleted at once. It must still
         // raise its deletion event and leave no trace in the final shape.
         nodes->AddChild(a, "l")->Delete();
       },
       "a(b c) f d(e) k",
       {"delete h", "delete g", "delete l"},
       "a"},
      {"clear",
       [&] {
         nodes->AddChild(nodes->Add(nullptr, "g"), "h");
         // New and old nodes go in one backward sweep: g was added last at the top level, so its
         // branch h, g is told of first.
         nodes->Clear();
       },
       "",
       {"delete h", "delete g", "delete e", "delete d", "delete f", "delete c", "delete b", "delete a"},
       ""},
      {"move a new node",
       [&] {
         TTreeNode* g = nodes->Add(nullptr, "g");
         nodes->AddChild(g, "h");
         g->Expand(false);
         // The move carries h and the expansion along. The expected log holds "expanded g" only
         // once, from the Expand call, and no deletion, so moving raises neither event again.
         g->MoveTo(a, naAddChildFirst);
         EXPECT_TRUE(g->GetExpanded());
       },
       "a(g(h) b c) f d(e)",
       {"expanded g"},
       "a g"},
      {"brackets inside the bracket",
       [&] {
         // Updates are still held by the outer bracket after this inner pair ends, and h is added
         // in that state. Ending the inner pair must neither lose g nor upset the order.
         nodes->BeginUpdate();
         nodes->Add(nullptr, "g");
         nodes->EndUpdate();
         nodes->AddChild(b, "h");
       },
       "a(b(h) c) f d(e) g",
       {},
       "a"},
      {"a sorting tree",
       [&] {
         // Sorting starts while the updates are held, so the new nodes go straight to their sorted
         // places: "b" between a and d, and "a" before e under d. The shape is checked here,
         // before the bracket ends, and again after it.
         tree->SetSortType(stText);
         nodes->Add(nullptr, "b");
         nodes->AddChild(nodes->AddChild(d, "a"), "z");
         EXPECT_EQ(Shape(nodes->GetFirstNode()), "a(b c) b d(a(z) e) f");
       },
       "a(b c) b d(a(z) e) f",
       {},
       "a"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.action);
    SetUp();
    // Opened before the handlers are hooked, so "expanded a" is in no log while a counts among the
    // expanded nodes.
    a->Expand(false);
    Log log;
    tree->OnDeletion = [&](TObject*, TTreeNode* node) { log.push_back("delete " + Text(node)); };
    tree->OnChange = [&](TObject*, TTreeNode* node) { log.push_back("change " + Text(node)); };
    tree->OnExpanded = [&](TObject*, TTreeNode* node) { log.push_back("expanded " + Text(node)); };
    nodes->BeginUpdate();
    test.act();
    nodes->EndUpdate();
    const auto* widget = static_cast<const QTreeWidget*>(tree->Widget());
    EXPECT_EQ(Items(widget->invisibleRootItem()), test.shape);
    EXPECT_EQ(Shape(nodes->GetFirstNode()), test.shape);
    EXPECT_EQ(log, test.log);
    std::string expanded;
    for (TTreeNode* n = nodes->GetFirstNode(); n; n = n->GetNext()) {
      EXPECT_EQ(TTreeView::NodeOf(n->QtItem()), n);
      if (n->GetExpanded()) expanded += (expanded.empty() ? "" : " ") + Text(n);
    }
    EXPECT_EQ(expanded, test.expanded);
    // Only the case that selects i ends its log with "change i"; the others leave nothing
    // selected, and Text gives "null" for that.
    const bool selects = !test.log.empty() && test.log.back() == "change i";
    EXPECT_EQ(Text(tree->GetSelected()), selects ? "i" : "null");
    // The tree stays on the form after the log is gone.
    tree->OnDeletion = nullptr;
    tree->OnChange = nullptr;
    tree->OnExpanded = nullptr;
  }
  // A tree that ends while its updates are held takes its waiting nodes along.
  TForm own(nullptr);
  // No EndUpdate follows on purpose: own goes out of scope with g and h still waiting, and the
  // test passes if that ending does no harm.
  auto* held = new TTreeView(&own);
  held->SetParent(&own);
  held->GetItems()->BeginUpdate();
  held->GetItems()->AddChild(held->GetItems()->Add(nullptr, "g"), "h");
}

// A tree whose nodes carry a value of their own, as trees of derived
// nodes have them.
class TTaggedNode : public TTreeNode {
 public:
  // Starts at 0, so a copy that shows another value would have taken it from its original.
  int tag = 0;

 protected:
  friend class TTaggedTree;
  using TTreeNode::TTreeNode;
};

// Makes each node a TTaggedNode and counts the calls, so a test can tell whether a node was built
// by some other way than CreateNode.
class TTaggedTree : public TTreeView {
 public:
  using TTreeView::TTreeView;
  int made = 0;

 protected:
  TTreeNode* CreateNode() override {
    ++made;
    return new TTaggedNode(GetItems());
  }
};

// Builds "c a(b(d))" through four different adding methods, so made must be 4. It then checks what
// assignment carries over: text, data and the image, selected and state indexes go along, the
// derived class's tag does not.
TEST(TreeViewNodes, EveryNodeComesFromCreateNodeAndCopiesTakeThePlatformPart) {
  TForm form(nullptr);
  auto* tree = new TTaggedTree(&form);
  tree->SetParent(&form);
  TTreeNodes* nodes = tree->GetItems();
  int data = 0;
  TTreeNode* a = nodes->AddObject(nullptr, "a", &data);
  TTreeNode* b = nodes->AddChild(a, "b");
  nodes->Insert(a, "c");
  nodes->AddChildFirst(b, "d");
  a->SetImageIndex(3);
  a->SetSelectedIndex(4);
  a->SetStateIndex(1);
  static_cast<TTaggedNode*>(a)->tag = 7;
  EXPECT_EQ(tree->made, 4);

  // Items->Assign builds every node anew through CreateNode, with the
  // platform's part of its original only.
  TTaggedTree copy(nullptr);
  copy.GetItems()->Assign(nodes);
  EXPECT_EQ(copy.made, 4);
  EXPECT_EQ(Shape(copy.GetItems()->GetFirstNode()), "c a(b(d))");
  // In the order c a b d, index 1 is the copy of a, the node that was given data, indexes and a
  // tag.
  TTreeNode* a2 = copy.GetItems()->GetItem(1);
  EXPECT_NE(dynamic_cast<TTaggedNode*>(a2), nullptr);
  EXPECT_EQ(a2->GetData(), &data);
  EXPECT_EQ(a2->GetImageIndex(), 3);
  EXPECT_EQ(a2->GetSelectedIndex(), 4);
  EXPECT_EQ(a2->GetStateIndex(), 1);
  EXPECT_EQ(static_cast<TTaggedNode*>(a2)->tag, 0);

  // Node to node, both ways; anything else is refused.
  TTreeNode* d = nodes->GetItem(3);
  // Only the node's own values are copied: a has the child b, yet d still has none afterwards.
  d->Assign(a);
  EXPECT_EQ(Text(d), "a");
  EXPECT_EQ(d->GetImageIndex(), 3);
  EXPECT_EQ(d->GetData(), &data);
  EXPECT_EQ(d->GetCount(), 0);
  // The source is c, which was never given data, so a2 must lose the pointer it had and end with
  // null.
  nodes->GetItem(0)->AssignTo(a2);
  EXPECT_EQ(Text(a2), "c");
  EXPECT_EQ(a2->GetData(), nullptr);
  TStringList strings;
  EXPECT_THROW(a->Assign(&strings), EConvertError);
  EXPECT_THROW(a->AssignTo(&strings), EConvertError);
  EXPECT_THROW(nodes->Assign(&strings), EConvertError);
}

// A deletion handler that throws for some nodes.
struct FailingDeletion {
  Log log;
  std::vector<std::string> failOn;
  // Logs the node before it may throw, so a node whose handler fails still counts as heard.
  void operator()(TObject*, TTreeNode* node) {
    log.push_back(Text(node));
    for (const std::string& text : failOn)
      if (text == Text(node)) throw std::runtime_error("cannot free " + text);
  }
};

// Deleting a visits c, b and a. The handler throws for b and again for a, yet all three are told,
// the nodes are gone, and the exception that comes out is b's, the first one.
TEST_F(TreeView, AThrowingDeletionHandlerHearsTheWholeBranchAndTheFirstFailureComesOutAfter) {
  FailingDeletion handler{{}, {"b", "a"}};
  // Hooks handler by reference, so assigning a new FailingDeletion to it later changes the nodes
  // that fail and empties the log without hooking again.
  tree->OnDeletion = [&](TObject* sender, TTreeNode* node) { handler(sender, node); };
  try {
    a->Delete();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot free b");
  }
  EXPECT_EQ(handler.log, (Log{"c", "b", "a"}));
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "f d(e)");
  // Qt's items must lose the branch as well, leaving f and d at the top level.
  EXPECT_EQ(tree->Tree()->topLevelItemCount(), 2);

  handler = FailingDeletion{{}, {"e"}};
  EXPECT_THROW(nodes->Clear(), std::runtime_error);
  EXPECT_EQ(handler.log, (Log{"e", "d", "f"}));
  EXPECT_EQ(nodes->GetCount(), 0);

  // While the tree itself ends there is nobody to pass a failure to.
  SetUp();
  handler = FailingDeletion{{}, {"a", "f"}};
  auto* ending = tree;
  ending->OnDeletion = [&](TObject* sender, TTreeNode* node) { handler(sender, node); };
  // Free destroys the tree, so the fixture's pointers must not be used after this. The handler
  // throws for f and a on the way, but nothing comes out and all six nodes are still told of.
  EXPECT_NO_THROW(ending->Free());
  EXPECT_EQ(handler.log, (Log{"e", "d", "f", "c", "b", "a"}));
}

// Each round starts from an unsorted tree and then sets the sort type, which must sort the
// existing nodes at once at both levels. Turning a(c b) into a(b c) shows that children are sorted
// too.
TEST_F(TreeView, SortingByTextKeepsExpansionAndSelection) {
  struct Case {
    TSortType type;
    const char* shape;
  };
  // Sorting by data needs a comparison event, which the tree has not.
  const Case cases[] = {{stNone, "d(e) f a(c b)"},
                        {stData, "d(e) f a(c b)"},
                        {stText, "a(b c) d(e) f"},
                        {stBoth, "a(b c) d(e) f"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.shape);
    tree->SetSortType(stNone);
    nodes->Clear();
    SetUp();
    // From "a(b c) f d(e)", d goes first, then a goes last, then c goes before b, giving "d(e) f
    // a(c b)", where both levels are out of order.
    d->MoveTo(nullptr, naAddFirst);
    a->MoveTo(nullptr, naAdd);
    c->MoveTo(b, naInsert);
    EXPECT_EQ(Shape(nodes->GetFirstNode()), "d(e) f a(c b)");
    d->Expand(false);
    tree->SetSelected(e);
    tree->SetSortType(test.type);
    EXPECT_EQ(Shape(nodes->GetFirstNode()), test.shape);
    EXPECT_TRUE(d->GetExpanded());
    EXPECT_EQ(tree->GetSelected(), e);
    // Qt's items follow the nodes.
    EXPECT_EQ(TTreeView::NodeOf(tree->Tree()->topLevelItem(0)), nodes->GetFirstNode());
  }
}

TEST(TreeViewSorting, AlphaSortOrdersByTheCollationAndKeepsEqualTextsInTheirOrder) {
  TForm form(nullptr);
  auto* tree = new TTreeView(&form);
  tree->SetParent(&form);
  TTreeNodes* nodes = tree->GetItems();
  TTreeNode* parent = nodes->Add(nullptr, "p");
  for (const char* text : {"い", "b", "あ", "B", "a", "b"}) nodes->AddChild(parent, text);
  // The earlier of the two nodes named "b", kept to tell them apart after the sort, when it must
  // still be the first of them at index 1.
  TTreeNode* firstB = parent->GetItem(1);
  // With false only the top level is sorted, so p's children keep the order in which they were
  // added.
  tree->AlphaSort(false);
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "p(い b あ B a b)");
  tree->AlphaSort(true);
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "p(a b b B あ い)");
  EXPECT_EQ(parent->GetItem(1), firstB);
  // A new node, or a renamed one, finds its place at the next sort.
  nodes->AddChild(parent, "aa");
  // The tree has no sort type set, so renaming leaves the node where it is until AlphaSort runs.
  // Called without an argument, AlphaSort reaches the children too.
  parent->GetItem(0)->SetText("z");
  tree->AlphaSort();
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "p(aa b b B z あ い)");
  for (int i = 0; i < parent->GetCount(); ++i)
    EXPECT_EQ(TTreeView::NodeOf(parent->QtItem()->child(i)), parent->GetItem(i)) << i;
}

// A tree that sorts by text moves a renamed node to its place at once,
// at the top level and among children, keeping selection and expansion.
TEST(TreeViewSorting, RenamedNodeGoesStraightToItsPlace) {
  // Sort type text is set before any node is added, so c, a, b settle as a b c and index 0 is a.
  // Renamed to d it passes b and c; renaming p to r then takes its whole branch past q.
  TForm form(nullptr);
  auto* tree = new TTreeView(&form);
  tree->SetParent(&form);
  tree->SetSortType(stText);
  TTreeNodes* nodes = tree->GetItems();
  TTreeNode* parent = nodes->Add(nullptr, "p");
  nodes->Add(nullptr, "q");
  for (const char* text : {"c", "a", "b"}) nodes->AddChild(parent, text);
  TTreeNode* a = parent->GetItem(0);
  nodes->AddChild(a, "x");
  a->Expand(false);
  tree->SetSelected(a);
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "p(a(x) b c) q");
  a->SetText("d");
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "p(b c d(x)) q");
  parent->SetText("r");
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "q r(b c d(x))");
  EXPECT_EQ(tree->GetSelected(), a);
  EXPECT_TRUE(a->GetExpanded());
  for (int i = 0; i < parent->GetCount(); ++i)
    EXPECT_EQ(TTreeView::NodeOf(parent->QtItem()->child(i)), parent->GetItem(i)) << i;
  EXPECT_EQ(TTreeView::NodeOf(tree->Tree()->topLevelItem(0)), nodes->GetFirstNode());
  // Without sorting a renamed node stays where it is.
  tree->SetSortType(stNone);
  a->SetText("a");
  EXPECT_EQ(Shape(nodes->GetFirstNode()), "q r(b c a(x))");
}

}  // namespace

// Many siblings, so that a sort moves only the nodes out of place, among
// equal texts; each node's tag (its data) follows its text.
TEST(TreeViewSorting, FewNodesOutOfPlaceGoWhereAStableSortOfAllPutsThem) {
  // Each case starts from b1(q) b2 b3 followed by sixteen fillers named z, changes a node or two,
  // and sorts. order names each child by its text and tag, which shows where equal texts ended up.
  struct Case {
    const char* action;
    std::function<void(TTreeNodes*, TTreeNode* parent)> act;
    const char* order;
  };
  // Keeps a small number in the data pointer, which is never followed. Fillers have no data and so
  // read back as tag 0.
  const auto tagged = [](TTreeNode* node, std::intptr_t tag) { node->SetData(reinterpret_cast<void*>(tag)); };
  const auto node = [](TTreeNode* parent, int index) { return parent->GetItem(index); };
  const Case cases[] = {
      {"nothing", [](TTreeNodes*, TTreeNode*) {}, "b1(q) b2 b3 z"},
      {"add last", [&](TTreeNodes* n, TTreeNode* p) { tagged(n->AddChild(p, "b"), 4); }, "b1(q) b2 b3 b4 z"},
      {"add first", [&](TTreeNodes* n, TTreeNode* p) { tagged(n->AddChildFirst(p, "b"), 4); }, "b4 b1(q) b2 b3 z"},
      {"insert", [&](TTreeNodes* n, TTreeNode* p) { tagged(n->Insert(node(p, 2), "b"), 4); }, "b1(q) b2 b4 b3 z"},
      {"add lower", [&](TTreeNodes* n, TTreeNode* p) { tagged(n->AddChild(p, "a"), 4); }, "a4 b1(q) b2 b3 z"},
      {"rename to the same", [&](TTreeNodes*, TTreeNode* p) { node(p, 0)->SetText("b"); }, "b1(q) b2 b3 z"},
      {"rename higher", [&](TTreeNodes*, TTreeNode* p) { node(p, 0)->SetText("c"); }, "b2 b3 c1(q) z"},
      {"rename a filler",
       [&](TTreeNodes*, TTreeNode* p) {
         // Index 3 is the first filler, right after b1 b2 b3. The tag makes it visible in the
         // result: renamed to b it must stand after the three that were ahead of it.
         tagged(node(p, 3), 5);
         node(p, 3)->SetText("b");
       },
       "b1(q) b2 b3 b5 z"},
      {"move, then add",
       [&](TTreeNodes* n, TTreeNode* p) {
         // Sends b2 behind the fillers, so among equal texts it now comes after b3. The new b4 is
         // added behind it, and a stable sort must give b1 b3 b2 b4.
         node(p, 1)->MoveTo(p, naAddChild);
         tagged(n->AddChild(p, "b"), 4);
         // Not placed while an older change waits for the sort.
         EXPECT_EQ(node(p, p->GetCount() - 1)->GetData(), reinterpret_cast<void*>(4));
       },
       "b1(q) b3 b2 b4 z"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.action);
    TForm form(nullptr);
    auto* tree = new TTreeView(&form);
    tree->SetParent(&form);
    TTreeNodes* nodes = tree->GetItems();
    TTreeNode* parent = nodes->Add(nullptr, "p");
    for (int i = 0; i < 16; ++i) nodes->AddChild(parent, "z");
    // Added after the fillers with sorting still off, so b1 is at index 16 and setting the sort
    // type has to bring all three to the front.
    for (std::intptr_t tag = 1; tag <= 3; ++tag) tagged(nodes->AddChild(parent, "b"), tag);
    TTreeNode* first = parent->GetItem(16);
    // The child and the expansion show that first keeps both wherever the sort or a rename takes
    // it.
    nodes->AddChild(first, "q");
    first->Expand(false);
    parent->Expand(false);
    // Sorting comes after the adds.
    tree->SetSortType(stText);
    test.act(nodes, parent);
    tree->AlphaSort();
    std::string order;
    for (int i = 0; i < parent->GetCount(); ++i) {
      const TTreeNode* n = parent->GetItem(i);
      const auto tag = reinterpret_cast<std::intptr_t>(n->GetData());
      EXPECT_EQ(TTreeView::NodeOf(parent->QtItem()->child(i)), n) << i;
      // The fillers show as one "z".
      if (!tag && !order.empty() && order.back() == 'z') continue;
      // A tagged node shows as text and number, such as "b4", and a filler as a bare "z". A filler
      // that had strayed between the others would add a second "z" and fail the comparison.
      order += (order.empty() ? "" : " ") + Text(n) + (tag ? std::to_string(tag) : "");
      if (n->GetHasChildren()) order += "(" + Shape(n->getFirstChild()) + ")";
    }
    EXPECT_EQ(order, test.order);
    EXPECT_TRUE(first->GetExpanded());
  }
}
