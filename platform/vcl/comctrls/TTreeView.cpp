#include "comctrls/TTreeView.h"

#include <QtWidgets/QTreeWidget>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"

namespace Comctrls {
namespace {

// The items belong to the nodes: a tree widget that Qt deletes leaves them
// to their nodes instead of deleting them.
class TTreeWidget : public QTreeWidget {
 public:
  ~TTreeWidget() override {
    while (topLevelItemCount() > 0) takeTopLevelItem(topLevelItemCount() - 1);
  }
};

}  // namespace

TTreeView::TTreeView(Classes::TComponent* AOwner)
    : TWinControl(AOwner, Vcl::NewWidget<TTreeWidget>()), m_Items(std::make_unique<TTreeNodes>(this)) {
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
  QTreeWidget* tree = Tree();
  tree->setColumnCount(1);
  tree->setHeaderHidden(true);
  QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                   [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                     Vcl::CallGuarded([&] { CurrentChanged(current, previous); });
                   });
  QObject::connect(tree, &QTreeWidget::itemExpanded, tree,
                   [this](QTreeWidgetItem* item) { Vcl::CallGuarded([&] { ExpansionChanged(item, true); }); });
  QObject::connect(tree, &QTreeWidget::itemCollapsed, tree,
                   [this](QTreeWidgetItem* item) { Vcl::CallGuarded([&] { ExpansionChanged(item, false); }); });
}

TTreeView::~TTreeView() {
  // The nodes go while the view stands; their removal is no change of selection.
  if (Tree()) Tree()->blockSignals(true);
  m_Items->Clear();
}

QTreeWidget* TTreeView::Tree() const { return static_cast<QTreeWidget*>(Widget()); }

TTreeNode* TTreeView::NodeOf(const QTreeWidgetItem* item) {
  return item ? reinterpret_cast<TTreeNode*>(qvariant_cast<quintptr>(item->data(0, Qt::UserRole))) : nullptr;
}

TTreeNode* TTreeView::GetSelected() const { return Tree() ? NodeOf(Tree()->currentItem()) : nullptr; }

void TTreeView::SetSelected(TTreeNode* node) {
  if (Tree()) Tree()->setCurrentItem(node ? node->QtItem() : nullptr);
}

TTreeNode* TTreeView::GetNodeAt(int X, int Y) const {
  if (!Tree()) return nullptr;
  const QPoint inView = Tree()->viewport()->mapFrom(Tree(), QPoint(X, Y));
  return NodeOf(Tree()->itemAt(inView));
}

TTreeNode* TTreeView::GetTopItem() const { return Tree() ? NodeOf(Tree()->itemAt(1, 1)) : nullptr; }

void TTreeView::FullExpand() {
  for (TTreeNode* n = m_Items->GetFirstNode(); n; n = n->getNextSibling()) n->Expand(true);
}

void TTreeView::FullCollapse() {
  for (TTreeNode* n = m_Items->GetFirstNode(); n; n = n->getNextSibling()) n->Collapse(true);
}

void TTreeView::CurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  if (m_Reverting) return;
  TTreeNode* node = NodeOf(current);
  bool allow = true;
  if (OnChanging) OnChanging(this, node, allow);
  // A node on its way out cannot be selected again.
  if (!allow && previous && Tree() && previous->treeWidget() == Tree()) {
    m_Reverting = true;
    Tree()->setCurrentItem(previous);
    m_Reverting = false;
    return;
  }
  if (OnChange) OnChange(this, node);
}

void TTreeView::ExpansionChanged(QTreeWidgetItem* item, bool expanded) {
  if (m_Reverting) return;
  TTreeNode* node = NodeOf(item);
  bool allow = true;
  if (expanded && OnExpanding) OnExpanding(this, node, allow);
  if (!expanded && OnCollapsing) OnCollapsing(this, node, allow);
  if (!allow) {
    m_Reverting = true;
    item->setExpanded(!expanded);
    m_Reverting = false;
    return;
  }
  if (expanded && OnExpanded) OnExpanded(this, node);
  if (!expanded && OnCollapsed) OnCollapsed(this, node);
}

}  // namespace Comctrls
