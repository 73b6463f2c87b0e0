#include "comctrls/TTreeNodes.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <utility>

#include "classes/ClassesErrors.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeView.h"
#include "sysutils/SysUtilsText.h"

namespace Comctrls {
namespace {

bool TextBefore(const TTreeNode* a, const TTreeNode* b) { return Sysutils::AnsiCompareStr(a->GetText(), b->GetText()) < 0; }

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
    if (m_Unsorted.erase(nullptr)) SortSiblings(nullptr);
    return;
  }
  const std::set<TTreeNode*> lists = std::move(m_Unsorted);
  m_Unsorted.clear();
  for (TTreeNode* parent : lists) SortSiblings(parent);
}

void TTreeNodes::SortSiblings(TTreeNode* parent) {
  std::vector<TTreeNode*>& list = parent ? parent->m_Children : m_Roots;
  // The nodes not moved since the last sort are in order among themselves.
  std::vector<TTreeNode*> order;
  std::vector<int> movedAt;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->m_Placed)
      order.push_back(list[i]);
    else
      movedAt.push_back(static_cast<int>(i));
  if (movedAt.empty()) return;
  std::vector<TTreeNode*> moved;
  for (const int i : movedAt) moved.push_back(list[static_cast<std::size_t>(i)]);
  const bool few = moved.size() * kFewMovedShare < list.size();
  if (few) {
    for (TTreeNode* n : moved) order.insert(std::upper_bound(order.begin(), order.end(), n, TextBefore), n);
  } else {
    order = list;
    std::stable_sort(order.begin(), order.end(), TextBefore);
  }
  for (TTreeNode* n : list) n->m_Placed = true;
  list = order;
  QTreeWidget* tree = m_Owner->Tree();
  QTreeWidgetItem* parentItem = parent ? parent->QtItem() : tree ? tree->invisibleRootItem() : nullptr;
  if (!parentItem) return;
  // Qt forgets the expansion and selection of items taken out: keep them.
  const QSignalBlocker blocker(tree);
  QTreeWidgetItem* current = tree ? tree->currentItem() : nullptr;
  std::vector<std::pair<QTreeWidgetItem*, bool>> expanded;
  for (TTreeNode* n : few ? moved : order) KeepExpansion(n, expanded);
  if (few) {
    // Out from the back, so that the indexes hold; in again from the front.
    for (auto it = movedAt.rbegin(); it != movedAt.rend(); ++it) parentItem->takeChild(*it);
    std::sort(moved.begin(), moved.end());
    for (std::size_t i = 0; i < order.size(); ++i)
      if (std::binary_search(moved.begin(), moved.end(), order[i]))
        parentItem->insertChild(static_cast<int>(i), order[i]->QtItem());
  } else {
    parentItem->takeChildren();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(order.size()));
    for (TTreeNode* n : order) items.append(n->QtItem());
    parentItem->insertChildren(0, items);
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
