#pragma once
#include "system/AnsiString.h"

namespace Comctrls {
class TTreeNode;
class TTreeNodes;
}  // namespace Comctrls

// The first child of the parent whose text is the text, compared byte for
// byte; with recursive, when no child matches, each child's subtree in turn
// (every child before any grandchild). Null when none.
Comctrls::TTreeNode* FindChildNodeByText(Comctrls::TTreeNode* parent, const AnsiString& text, bool recursive);
// The same search from the top-level nodes of a tree.
Comctrls::TTreeNode* FindNodeByText(Comctrls::TTreeNodes* nodes, const AnsiString& text, bool recursive);
