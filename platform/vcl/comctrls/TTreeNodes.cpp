#include "comctrls/TTreeNodes.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <utility>

#include "classes/ClassesErrors.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeView.h"
#include "comctrls/TreeWidget.h"
#include "sysutils/TextCollation.h"

namespace Comctrls {
namespace {

// Below this share of moved nodes, each finds its place by binary search
// among the others, which are in order already.
constexpr std::size_t kFewMovedShare = 16;

// Revisions are counted over all trees, so that no two trees share one.
std::uint64_t g_LastRevision = 0;

// The expansion of the node's branch, which Qt forgets when it takes the
// node's item out.
void KeepExpansion(TTreeNode* node, std::vector<std::pair<QTreeWidgetItem*, bool>>& out) {
  if (!node->GetHasChildren()) return;
  out.emplace_back(node->QtItem(), node->GetExpanded());
  for (int i = 0; i < node->GetCount(); ++i) KeepExpansion(node->GetItem(i), out);
}

}  // namespace

template <typename IndexBefore>
int TTreeNodes::SortedPlace(const std::vector<TTreeNode*>& list, const TTreeNode* node, int at,
                            IndexBefore indexBefore) {
  int low = 0;
  int high = static_cast<int>(list.size());
  while (low < high) {
    const int middle = low + (high - low) / 2;
    const int order = CompareTexts(list[static_cast<std::size_t>(middle)], node);
    if (order < 0 || (order == 0 && indexBefore(middle) < at))
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

int TTreeNodes::CompareTexts(const TTreeNode* a, const TTreeNode* b) {
  return Sysutils::AnsiCompareStr(a->m_Text, a->SortKey(), b->m_Text, b->SortKey());
}

TTreeNodes::TTreeNodes(TTreeView* owner) : m_Owner(owner), m_Revision(++g_LastRevision) {}

void TTreeNodes::Revise() { m_Revision = ++g_LastRevision; }

TTreeNodes::~TTreeNodes() { Clear(); }

int TTreeNodes::GetCount() const {
  int count = 0;
  for (const TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) ++count;
  return count;
}

TTreeNode* TTreeNodes::GetItem(int index) const {
  TTreeNode* node = index >= 0 ? GetFirstNode() : nullptr;
  for (int i = 0; node && i < index; ++i) node = node->GetNext();
  if (!node) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return node;
}

TTreeNode* TTreeNodes::AddNode(TTreeNode* parent, int index, const AnsiString& S, void* Ptr, bool place) {
  TTreeNode* node = m_Owner->CreateNode();
  node->SetData(Ptr);
  // The item goes in with its text: Qt hears of it once.
  node->ShowText(S);
  const TSortType sortType = m_Owner->GetSortType();
  // Among siblings in order a sorting tree puts the node straight where
  // its next sort would; with others still to sort, that sort places it.
  if (place && (sortType == stText || sortType == stBoth) && m_Unplaced.find(parent) == m_Unplaced.end()) {
    const std::vector<TTreeNode*>& list = parent ? parent->m_Children : m_Roots;
    node->Attach(parent, SortedPlace(list, node, index, [](int i) { return i; }), true, m_UpdateCount > 0);
  } else {
    node->Attach(parent, index, false, m_UpdateCount > 0);
  }
  return node;
}

TTreeNode* TTreeNodes::Add(TTreeNode* Sibling, const AnsiString& S) { return AddObject(Sibling, S, nullptr); }

TTreeNode* TTreeNodes::AddObject(TTreeNode* Sibling, const AnsiString& S, void* Ptr) {
  TTreeNode* parent = Sibling ? Sibling->GetParent() : nullptr;
  return AddNode(parent, parent ? parent->GetCount() : static_cast<int>(m_Roots.size()), S, Ptr);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* Sibling, const AnsiString& S) {
  return AddObjectFirst(Sibling, S, nullptr);
}

TTreeNode* TTreeNodes::AddObjectFirst(TTreeNode* Sibling, const AnsiString& S, void* Ptr) {
  return AddNode(Sibling ? Sibling->GetParent() : nullptr, 0, S, Ptr);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* Parent, const AnsiString& S) { return AddChildObject(Parent, S, nullptr); }

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Parent, const AnsiString& S, void* Ptr) {
  return AddNode(Parent, Parent ? Parent->GetCount() : static_cast<int>(m_Roots.size()), S, Ptr);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* Parent, const AnsiString& S) {
  return AddChildObjectFirst(Parent, S, nullptr);
}

TTreeNode* TTreeNodes::AddChildObjectFirst(TTreeNode* Parent, const AnsiString& S, void* Ptr) {
  return AddNode(Parent, 0, S, Ptr);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* Sibling, const AnsiString& S) { return InsertObject(Sibling, S, nullptr); }

TTreeNode* TTreeNodes::InsertObject(TTreeNode* Sibling, const AnsiString& S, void* Ptr) {
  if (!Sibling) return AddObject(nullptr, S, Ptr);
  return AddNode(Sibling->GetParent(), Sibling->GetIndex(), S, Ptr);
}

void TTreeNodes::Delete(TTreeNode* Node) {
  if (Node) m_Owner->DeleteBranches({Node});
}

void TTreeNodes::Clear() {
  if (!m_Roots.empty()) m_Owner->DeleteBranches(std::vector<TTreeNode*>(m_Roots.begin(), m_Roots.end()));
}

void TTreeNodes::Assign(Classes::TPersistent* Source) {
  const auto* nodes = dynamic_cast<const TTreeNodes*>(Source);
  if (!nodes) {
    TPersistent::Assign(Source);
    return;
  }
  if (nodes == this) return;
  BeginUpdate();
  try {
    Clear();
    for (const TTreeNode* root : nodes->m_Roots) CopyBranch(root, nullptr);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TTreeNodes::CopyBranch(const TTreeNode* source, TTreeNode* parent) {
  TTreeNode* node = AddNode(parent, parent ? parent->GetCount() : static_cast<int>(m_Roots.size()), source->m_Text,
                            source->m_Data, false);
  // The platform's part only, as the VCL streams nodes over.
  node->TTreeNode::Assign(const_cast<TTreeNode*>(source));
  for (const TTreeNode* child : source->m_Children) CopyBranch(child, node);
}

void TTreeNodes::AlphaSort(bool Recurse) {
  if (!Recurse) {
    SortChildren(nullptr);
    return;
  }
  std::map<TTreeNode*, std::vector<TTreeNode*>> lists;
  lists.swap(m_Unplaced);
  for (auto& [parent, moved] : lists) SortSiblings(parent, std::move(moved));
}

void TTreeNodes::SortChildren(TTreeNode* parent) {
  const auto list = m_Unplaced.find(parent);
  if (list == m_Unplaced.end()) return;
  std::vector<TTreeNode*> moved = std::move(list->second);
  m_Unplaced.erase(list);
  SortSiblings(parent, std::move(moved));
}

void TTreeNodes::SortSiblings(TTreeNode* parent, std::vector<TTreeNode*> moved) {
  Revise();
  for (TTreeNode* n : moved) n->m_Unplaced = false;
  std::vector<TTreeNode*>& list = parent ? parent->m_Children : m_Roots;
  QTreeWidget* tree = m_Owner->Tree();
  QTreeWidgetItem* parentItem = parent ? parent->QtItem() : tree ? tree->invisibleRootItem() : nullptr;
  // Qt forgets the expansion and selection of items taken out: keep them.
  const QSignalBlocker blocker(tree);
  QTreeWidgetItem* current = tree ? tree->currentItem() : nullptr;
  std::vector<std::pair<QTreeWidgetItem*, bool>> expanded;
  if (moved.size() * kFewMovedShare < list.size()) {
    PlaceMoved(list, parentItem, moved, expanded);
  } else {
    std::stable_sort(list.begin(), list.end(),
                     [](const TTreeNode* a, const TTreeNode* b) { return CompareTexts(a, b) < 0; });
    if (parentItem) {
      for (TTreeNode* n : list) KeepExpansion(n, expanded);
      parentItem->takeChildren();
      QList<QTreeWidgetItem*> items;
      items.reserve(static_cast<int>(list.size()));
      for (TTreeNode* n : list) items.append(n->QtItem());
      parentItem->insertChildren(0, items);
    }
  }
  for (const auto& [item, isExpanded] : expanded) item->setExpanded(isExpanded);
  if (tree) tree->setCurrentItem(current);
}

void TTreeNodes::PlaceMoved(std::vector<TTreeNode*>& list, QTreeWidgetItem* parentItem,
                            const std::vector<TTreeNode*>& moved,
                            std::vector<std::pair<QTreeWidgetItem*, bool>>& expanded) {
  struct Moved {
    int at;      // its index before the sort
    TTreeNode* node;
    int others;  // how many of the nodes not moved come before it after the sort
  };
  std::vector<Moved> out;
  for (TTreeNode* n : moved) {
    KeepExpansion(n, expanded);
    out.push_back({static_cast<int>(std::find(list.rbegin(), list.rend(), n).base() - list.begin()) - 1, n, 0});
  }
  std::sort(out.begin(), out.end(), [](const Moved& a, const Moved& b) { return a.at < b.at; });
  for (auto it = out.rbegin(); it != out.rend(); ++it) {
    list.erase(list.begin() + it->at);
    if (parentItem) parentItem->takeChild(it->at);
  }
  // The index before the sort of the node now at i of the others: i plus
  // the moved nodes that stood before it.
  std::vector<int> gaps;
  for (std::size_t k = 0; k < out.size(); ++k) gaps.push_back(out[k].at - static_cast<int>(k));
  const auto indexBefore = [&gaps](int i) {
    return i + static_cast<int>(std::upper_bound(gaps.begin(), gaps.end(), i) - gaps.begin());
  };
  for (Moved& m : out) m.others = SortedPlace(list, m.node, m.at, indexBefore);
  // Among themselves by the same rule: equal texts keep their order.
  std::stable_sort(out.begin(), out.end(), [](const Moved& a, const Moved& b) {
    return a.others != b.others ? a.others < b.others : CompareTexts(a.node, b.node) < 0;
  });
  // In again from the front, each at its place in the final order.
  for (std::size_t k = 0; k < out.size(); ++k) {
    const int index = out[k].others + static_cast<int>(k);
    list.insert(list.begin() + index, out[k].node);
    if (parentItem) parentItem->insertChild(index, out[k].node->QtItem());
  }
}

void TTreeNodes::ShowWaiting() {
  if (m_Waiting.empty()) return;
  std::vector<TTreeNode*> waiting;
  waiting.swap(m_Waiting);
  QTreeWidget* tree = m_Owner->TreeWidget();
  for (TTreeNode* node : waiting) {
    // Its list went in with an earlier one.
    if (!node->m_Waiting) continue;
    TTreeNode* parent = node->m_Parent;
    std::vector<TTreeNode*>& list = parent ? parent->m_Children : m_Roots;
    QTreeWidgetItem* parentItem = parent ? parent->m_Item : tree ? tree->invisibleRootItem() : nullptr;
    // From the front: the items before each run are in already, so a
    // node's index is its item's.
    for (std::size_t i = 0; i < list.size();) {
      if (!list[i]->m_Waiting) {
        ++i;
        continue;
      }
      const int at = static_cast<int>(i);
      QList<QTreeWidgetItem*> run;
      for (; i < list.size() && list[i]->m_Waiting; ++i) {
        list[i]->m_Waiting = false;
        run.append(list[i]->m_Item);
      }
      if (parentItem) parentItem->insertChildren(at, run);
    }
  }
}

void TTreeNodes::BeginUpdate() {
  if (m_UpdateCount++ != 0) return;
  if (TTreeWidget* tree = m_Owner->TreeWidget()) {
    tree->setUpdatesEnabled(false);
    tree->HoldColumnFit(true);
  }
}

void TTreeNodes::EndUpdate() {
  if (m_UpdateCount == 0 || --m_UpdateCount != 0) return;
  ShowWaiting();
  if (TTreeWidget* tree = m_Owner->TreeWidget()) {
    tree->HoldColumnFit(false);
    tree->setUpdatesEnabled(true);
  }
}

}  // namespace Comctrls
