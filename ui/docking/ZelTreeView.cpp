/*
 * Makes the tree's nodes carry their extra values through copies, and runs deletion of a node
 * inside a guard.
 */
#include "ui/docking/ZelTreeView.h"

#include "base/log/ZelGuard.h"

void TZelTreeNode::Assign(TPersistent* Source) {
  TTreeNode::Assign(Source);
  if (const auto* node = dynamic_cast<const TZelTreeNode*>(Source)) {
    m_StrValue = node->m_StrValue;
    m_IntValue = node->m_IntValue;
    m_DwordValue = node->m_DwordValue;
  }
}

// Hands over to the target's Assign, so both copy directions share one list of fields.
void TZelTreeNode::AssignTo(TPersistent* Dest) {
  if (auto* node = dynamic_cast<TZelTreeNode*>(Dest))
    node->Assign(this);
  else
    TTreeNode::AssignTo(Dest);
}

TTreeNode* TZelTreeView::CreateNode() { return new TZelTreeNode(GetItems()); }

void TZelTreeView::Delete(TTreeNode* Node) {
  ZEL_GUARD_BEGIN("TZelTreeView::Delete")
  TTreeView::Delete(Node);
  ZEL_RETHROW_GUARD_END()
}
