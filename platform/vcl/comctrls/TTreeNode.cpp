#include "comctrls/TTreeNode.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <map>

#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"
#include "comctrls/TTreeNodes.h"
#include "comctrls/TTreeView.h"
#include "comctrls/TreeWidget.h"
#include "sysutils/TextCollation.h"

namespace Comctrls {

TTreeNode::TTreeNode(TTreeNodes* owner) : m_Owner(owner), m_Item(new TNodeItem(this)) {
  // Whether a label may be edited is the tree's to say (ReadOnly, OnEditing).
  m_Item->setFlags(m_Item->flags() | Qt::ItemIsEditable);
}

// The tree has told of the branch and moved its selection away
// (TTreeView::DeleteBranches): the nodes only go.
TTreeNode::~TTreeNode() {
  while (!m_Children.empty()) delete m_Children.back();
  m_Owner->m_Unplaced.erase(this);
  Detach();
  delete m_Item;
}

TTreeView* TTreeNode::GetTreeView() const { return m_Owner->GetOwner(); }

QTreeWidgetItem* TTreeNode::QtItem() const {
  m_Owner->ShowWaiting();
  return m_Item;
}

void TTreeNode::SetText(const AnsiString& text) {
  ShowText(text);
  Unplace();
  // A tree that sorts by text sorts again at once, as the VCL's does.
  const TSortType sortType = GetTreeView()->GetSortType();
  if (sortType == stText || sortType == stBoth) m_Owner->SortChildren(m_Parent);
}

void TTreeNode::ShowText(const AnsiString& text) {
  m_Text = text;
  m_Owner->Revise();
  m_Item->setText(0, Vcl::ToQString(text));
  m_SortKey.reset();
}

const Sysutils::TCollationKey& TTreeNode::SortKey() const {
  if (!m_SortKey) m_SortKey.emplace(m_Item->text(0));
  return *m_SortKey;
}

void TTreeNode::SetImageIndex(int index) {
  m_ImageIndex = index;
  Changed();
}

void TTreeNode::SetSelectedIndex(int index) {
  m_SelectedIndex = index;
  Changed();
}

void TTreeNode::SetStateIndex(int index) {
  m_StateIndex = index;
  Changed();
}

void TTreeNode::Changed() const {
  // Inside an update bracket the whole tree is drawn at its end; the row's
  // place asked for now would lay the tree out anew for every node changed.
  if (m_Owner->m_UpdateCount > 0) return;
  if (QTreeWidget* tree = m_Item->treeWidget()) tree->viewport()->update(tree->visualItemRect(m_Item));
}

void TTreeNode::Assign(Classes::TPersistent* Source) {
  const auto* node = dynamic_cast<const TTreeNode*>(Source);
  if (!node) {
    TPersistent::Assign(Source);
    return;
  }
  SetText(node->m_Text);
  m_Data = node->m_Data;
  m_ImageIndex = node->m_ImageIndex;
  m_SelectedIndex = node->m_SelectedIndex;
  m_StateIndex = node->m_StateIndex;
  Changed();
}

void TTreeNode::AssignTo(Classes::TPersistent* Dest) {
  if (auto* node = dynamic_cast<TTreeNode*>(Dest))
    node->Assign(this);
  else
    TPersistent::AssignTo(Dest);
}

void TTreeNode::Unplace() {
  if (m_Unplaced) return;
  m_Unplaced = true;
  m_Owner->m_Unplaced[m_Parent].push_back(this);
}

TTreeNode* TTreeNode::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Children[static_cast<std::size_t>(index)];
}

int TTreeNode::IndexOf(const TTreeNode* child) const {
  const auto it = std::find(m_Children.begin(), m_Children.end(), child);
  return it == m_Children.end() ? -1 : static_cast<int>(it - m_Children.begin());
}

std::vector<TTreeNode*>& TTreeNode::Siblings() const {
  return m_Parent ? m_Parent->m_Children : m_Owner->m_Roots;
}

int TTreeNode::GetIndex() const {
  const std::vector<TTreeNode*>& siblings = Siblings();
  // Walks from sibling to sibling ask each one's index: the place found
  // last is checked first, so that they stay linear.
  if (m_IndexHint < siblings.size() && siblings[m_IndexHint] == this) return static_cast<int>(m_IndexHint);
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return -1;
  m_IndexHint = static_cast<std::size_t>(it - siblings.begin());
  return static_cast<int>(m_IndexHint);
}

int TTreeNode::GetLevel() const {
  int level = 0;
  for (const TTreeNode* p = m_Parent; p; p = p->m_Parent) ++level;
  return level;
}

int TTreeNode::GetAbsoluteIndex() const {
  int index = 0;
  for (const TTreeNode* p = GetPrev(); p; p = p->GetPrev()) ++index;
  return index;
}

bool TTreeNode::HasAsParent(const TTreeNode* node) const {
  for (const TTreeNode* p = m_Parent; p; p = p->m_Parent)
    if (p == node) return true;
  return false;
}

TTreeNode* TTreeNode::getFirstChild() const { return m_Children.empty() ? nullptr : m_Children.front(); }

TTreeNode* TTreeNode::GetLastChild() const { return m_Children.empty() ? nullptr : m_Children.back(); }

TTreeNode* TTreeNode::getNextSibling() const {
  const std::vector<TTreeNode*>& siblings = Siblings();
  const int index = GetIndex();
  return index >= 0 && index + 1 < static_cast<int>(siblings.size()) ? siblings[static_cast<std::size_t>(index + 1)]
                                                                     : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
  const int index = GetIndex();
  return index > 0 ? Siblings()[static_cast<std::size_t>(index - 1)] : nullptr;
}

TTreeNode* TTreeNode::GetNext() const {
  if (!m_Children.empty()) return m_Children.front();
  for (const TTreeNode* p = this; p; p = p->m_Parent)
    if (TTreeNode* next = p->getNextSibling()) return next;
  return nullptr;
}

TTreeNode* TTreeNode::GetPrev() const {
  TTreeNode* prev = getPrevSibling();
  if (!prev) return m_Parent;
  while (!prev->m_Children.empty()) prev = prev->m_Children.back();
  return prev;
}

bool TTreeNode::GetExpanded() const { return QtItem()->isExpanded(); }

void TTreeNode::SetExpanded(bool expanded) { QtItem()->setExpanded(expanded); }

void TTreeNode::Expand(bool Recurse) {
  SetExpanded(true);
  if (Recurse)
    for (TTreeNode* child : m_Children) child->Expand(true);
}

void TTreeNode::Collapse(bool Recurse) {
  SetExpanded(false);
  if (Recurse)
    for (TTreeNode* child : m_Children) child->Collapse(true);
}

bool TTreeNode::GetSelected() const {
  const QTreeWidget* tree = QtItem()->treeWidget();
  return tree && tree->currentItem() == m_Item;
}

void TTreeNode::SetSelected(bool selected) {
  if (selected)
    GetTreeView()->SetSelected(this);
  else if (GetSelected())
    GetTreeView()->SetSelected(nullptr);
}

void TTreeNode::MakeVisible() {
  if (QTreeWidget* tree = QtItem()->treeWidget()) tree->scrollToItem(m_Item);
}

TRect TTreeNode::DisplayRect(bool TextOnly) const {
  auto* tree = static_cast<TTreeWidget*>(QtItem()->treeWidget());
  if (!tree) return TRect();
  QRect r = tree->visualItemRect(m_Item);
  if (r.isEmpty()) return TRect();
  if (TextOnly)
    r = tree->TextRect(m_Item);
  else
    r = QRect(0, r.top(), tree->viewport()->width(), r.height());
  const TPoint origin = GetTreeView()->ViewportOrigin();
  return TRect(r.left() + origin.x, r.top() + origin.y, r.left() + r.width() + origin.x,
               r.top() + r.height() + origin.y);
}

void TTreeNode::Delete() { m_Owner->Delete(this); }

void TTreeNode::DeleteChildren() {
  GetTreeView()->DeleteBranches(std::vector<TTreeNode*>(m_Children.begin(), m_Children.end()));
}

void TTreeNode::Attach(TTreeNode* parent, int index, bool placed, bool wait) {
  m_Parent = parent;
  std::vector<TTreeNode*>& siblings = Siblings();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  m_IndexHint = static_cast<std::size_t>(index);
  m_Owner->Revise();
  if (!placed) Unplace();
  QTreeWidget* tree = GetTreeView()->TreeWidget();
  // Without the widget, a top-level node keeps its item to itself.
  QTreeWidgetItem* parentItem = parent ? parent->m_Item : tree ? tree->invisibleRootItem() : nullptr;
  if (!parentItem) return;
  // Qt lays the shown rows out again at every row it inserts; an item out
  // of the widget takes children at no such cost.
  if (wait && (!parent || parent->m_Item->treeWidget())) {
    m_Waiting = true;
    m_Owner->m_Waiting.push_back(this);
    return;
  }
  parentItem->insertChild(index, m_Item);
}

void TTreeNode::Detach() {
  if (m_Unplaced) {
    // The list left behind stays in order without it.
    const auto list = m_Owner->m_Unplaced.find(m_Parent);
    if (list != m_Owner->m_Unplaced.end()) {
      std::vector<TTreeNode*>& moved = list->second;
      moved.erase(std::find(moved.begin(), moved.end(), this));
      if (moved.empty()) m_Owner->m_Unplaced.erase(list);
    }
    m_Unplaced = false;
  }
  // From the end: branches go last child first. The items are in the
  // nodes' order, so the node's index is its item's.
  std::vector<TTreeNode*>& siblings = Siblings();
  const auto it = std::find(siblings.rbegin(), siblings.rend(), this);
  const int index = static_cast<int>(siblings.rend() - it) - 1;
  if (it != siblings.rend()) siblings.erase(std::next(it).base());
  m_Owner->Revise();
  // Qt gives top-level items no parent item.
  QTreeWidgetItem* parentItem = m_Item->parent();
  if (!parentItem && m_Item->treeWidget()) parentItem = m_Item->treeWidget()->invisibleRootItem();
  if (parentItem) parentItem->takeChild(parentItem->child(index) == m_Item ? index : parentItem->indexOfChild(m_Item));
  m_Parent = nullptr;
}

void TTreeNode::MoveTo(TTreeNode* Destination, TNodeAttachMode Mode) {
  if (Destination == this) return;
  // Without a destination the node goes to the top level, first or last.
  if (!Destination && Mode != naAddFirst) Mode = naAdd;
  const bool child = Mode == naAddChild || Mode == naAddChildFirst;
  TTreeNode* parent = child ? Destination : Destination ? Destination->m_Parent : nullptr;
  if (parent && (parent == this || parent->HasAsParent(this)))
    throw Classes::EInvalidOperation(AnsiString("Cannot move a node into its own branch"));

  // Qt forgets selection and expansion of items taken out: keep them.
  // (Tree puts every waiting node into the widget first.)
  QTreeWidget* tree = GetTreeView()->Tree();
  const QSignalBlocker blocker(tree);
  QTreeWidgetItem* current = tree ? tree->currentItem() : nullptr;
  std::map<TTreeNode*, bool> expanded;
  for (TTreeNode* n = this; n && (n == this || n->HasAsParent(this)); n = n->GetNext()) expanded[n] = n->GetExpanded();

  Detach();
  int index;
  switch (Mode) {
    case naAddFirst:
    case naAddChildFirst: index = 0; break;
    case naInsert: index = Destination->GetIndex(); break;
    default: index = static_cast<int>((parent ? parent->m_Children : m_Owner->m_Roots).size()); break;
  }
  Attach(parent, index);

  for (const auto& [node, isExpanded] : expanded) node->m_Item->setExpanded(isExpanded);
  if (tree) tree->setCurrentItem(current);
}

}  // namespace Comctrls
