#include "forms/main/TreeNodeLookup.h"

#include <vector>

#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"

namespace {

// Searches count siblings, sibling(i) the i-th: their own texts first, then,
// with recursive, their subtrees one after the other. Children are read by
// index: stepping from sibling to sibling looks each one's index up again,
// which made a search quadratic in the number of children.
template <class Sibling>
Comctrls::TTreeNode* FindAmongSiblings(int count, Sibling sibling, const AnsiString& text, bool recursive) {
  for (int i = 0; i < count; ++i)
    if (sibling(i)->GetText() == text) return sibling(i);
  if (!recursive) return nullptr;
  for (int i = 0; i < count; ++i)
    if (sibling(i)->GetHasChildren())
      if (Comctrls::TTreeNode* found = FindChildNodeByText(sibling(i), text, true)) return found;
  return nullptr;
}

}  // namespace

Comctrls::TTreeNode* FindChildNodeByText(Comctrls::TTreeNode* parent, const AnsiString& text, bool recursive) {
  if (!parent) return nullptr;
  return FindAmongSiblings(parent->GetCount(), [parent](int i) { return parent->GetItem(i); }, text, recursive);
}

Comctrls::TTreeNode* FindNodeByText(Comctrls::TTreeNodes* nodes, const AnsiString& text, bool recursive) {
  if (!nodes) return nullptr;
  std::vector<Comctrls::TTreeNode*> roots;
  for (Comctrls::TTreeNode* node = nodes->GetFirstNode(); node; node = node->getNextSibling()) roots.push_back(node);
  return FindAmongSiblings(static_cast<int>(roots.size()), [&roots](int i) { return roots[i]; }, text, recursive);
}
