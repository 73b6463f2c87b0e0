/*
 * Makes the tree create nodes that carry list text, a further text and a data value, copies these
 * along with a node, and clamps the sideways shift.
 */
#include "ui/docking/ZelTreeListViewTV.h"

#include <algorithm>

void TZelTreeListView_TVNode::Assign(TPersistent* Source) {
  TTreeNode::Assign(Source);
  if (const auto* node = dynamic_cast<const TZelTreeListView_TVNode*>(Source)) {
    m_ListValue = node->m_ListValue;
    m_StrValue = node->m_StrValue;
    m_DwordValue = node->m_DwordValue;
  }
}

void TZelTreeListView_TV::SetScrollOffset(int offset) {
  m_ScrollOffset = std::max(offset, 0);
  SetScrollLeft(m_ScrollOffset);
}

TTreeNode* TZelTreeListView_TV::CreateNode() { return new TZelTreeListView_TVNode(GetItems()); }
