#include "forms/main/TreeNodeLookup.h"

#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"

namespace {

// Searches the siblings from first on: their own texts first, then, with
// recursive, their subtrees one after the other.
Comctrls::TTreeNode* FindAmongSiblings(Comctrls::TTreeNode* first, const AnsiString& text, bool recursive) {
  for (Comctrls::TTreeNode* node = first; node; node = node->getNextSibling())
    if (node->GetText() == text) return node;
  if (!recursive) return nullptr;
  for (Comctrls::TTreeNode* node = first; node; node = node->getNextSibling())
    if (Comctrls::TTreeNode* found = FindChildNodeByText(node, text, true)) return found;
  return nullptr;
}

}  // namespace

Comctrls::TTreeNode* FindChildNodeByText(Comctrls::TTreeNode* parent, const AnsiString& text, bool recursive) {
  return parent ? FindAmongSiblings(parent->getFirstChild(), text, recursive) : nullptr;
}

Comctrls::TTreeNode* FindNodeByText(Comctrls::TTreeNodes* nodes, const AnsiString& text, bool recursive) {
  return nodes ? FindAmongSiblings(nodes->GetFirstNode(), text, recursive) : nullptr;
}
