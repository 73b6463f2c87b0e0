#include "comctrls/TTreeNodes.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <utility>

#include "classes/ClassesErrors.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeView.h"
#include "sysutils/TextCollation.h"

namespace Comctrls {
namespace {



// Below this share of moved nodes, each finds its place by binary search
// among the others, which are in order already.
constexpr std::size_t kFewMovedShare = 16;

// The expansion of the node's branch, which Qt forgets when it takes the
// node's item out.
void KeepExpansion(TTreeNode* node, std::vector<std::pair<QTreeWidgetItem*, bool>>& out) {
  if (!node->GetHasChildren()) return;
  out.emplace_back(node->QtItem(), node->GetExpanded());
  for (int i = 0; i < node->GetCount(); ++i) KeepExpansion(node->GetItem(i), out);
}

}  // namespace

bool TTreeNodes::TextBefore(const TTreeNode* a, const TTreeNode* b) {
  // The items hold the texts converted: a sort compares each many times.
  return Sysutils::AnsiCompareStr(a->m_Text, a->m_Item->text(0), b->m_Text, b->m_Item->text(0)) < 0;
}

TTreeNodes::TTreeNodes(TTreeView* owner) : m_Owner(owner) {}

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

TTreeNode* TTreeNodes::AddNode(TTreeNode* parent, int index, const AnsiString& S, void* Ptr) {
  TTreeNode* node = m_Owner->CreateNode();
  node->SetData(Ptr);
  node->Attach(parent, index);
  node->SetText(S);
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
                            source->m_Data);
  // The platform's part only, as the VCL streams nodes over.
  node->TTreeNode::Assign(const_cast<TTreeNode*>(source));
  for (const TTreeNode* child : source->m_Children) CopyBranch(child, node);
}

void TTreeNodes::AlphaSort(bool Recurse) {
  if (!Recurse) {
    const auto top = m_Unplaced.find(nullptr);
    if (top == m_Unplaced.end()) return;
    std::vector<TTreeNode*> moved = std::move(top->second);
    m_Unplaced.erase(top);
    SortSiblings(nullptr, std::move(moved));
    return;
  }
  std::map<TTreeNode*, std::vector<TTreeNode*>> lists;
  lists.swap(m_Unplaced);
  for (auto& [parent, moved] : lists) SortSiblings(parent, std::move(moved));
}

void TTreeNodes::SortSiblings(TTreeNode* parent, std::vector<TTreeNode*> moved) {
  for (TTreeNode* n : moved) n->m_Unplaced = false;
  std::vector<TTreeNode*>& list = parent ? parent->m_Children : m_Roots;
  QTreeWidget* tree = m_Owner->Tree();
  QTreeWidgetItem* parentItem = parent ? parent->QtItem() : tree ? tree->invisibleRootItem() : nullptr;
  // Qt forgets the expansion and selection of items taken out: keep them.
  const QSignalBlocker blocker(tree);
  QTreeWidgetItem* current = tree ? tree->currentItem() : nullptr;
  std::vector<std::pair<QTreeWidgetItem*, bool>> expanded;
  if (moved.size() * kFewMovedShare < list.size()) {
    // The nodes not moved are in order among themselves: the moved ones
    // come out, from the back, and find their places by binary search.
    std::vector<int> movedAt;
    for (TTreeNode* n : moved)
      movedAt.push_back(static_cast<int>(std::find(list.rbegin(), list.rend(), n).base() - list.begin()) - 1);
    std::sort(movedAt.begin(), movedAt.end());
    for (auto it = movedAt.rbegin(); it != movedAt.rend(); ++it) {
      list.erase(list.begin() + *it);
      if (parentItem) parentItem->takeChild(*it);
    }
    for (TTreeNode* n : moved) {
      KeepExpansion(n, expanded);
      list.insert(std::upper_bound(list.begin(), list.end(), n, TextBefore), n);
    }
    // In again from the front, each at its place in the final order.
    std::vector<std::pair<int, TTreeNode*>> places;
    for (TTreeNode* n : moved)
      places.emplace_back(static_cast<int>(std::find(list.begin(), list.end(), n) - list.begin()), n);
    std::sort(places.begin(), places.end());
    if (parentItem)
      for (const auto& [index, node] : places) parentItem->insertChild(index, node->QtItem());
  } else {
    std::stable_sort(list.begin(), list.end(), TextBefore);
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

void TTreeNodes::BeginUpdate() {
  if (m_UpdateCount++ == 0 && m_Owner->Tree()) m_Owner->Tree()->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate() {
  if (m_UpdateCount > 0 && --m_UpdateCount == 0 && m_Owner->Tree()) m_Owner->Tree()->setUpdatesEnabled(true);
}

}  // namespace Comctrls
