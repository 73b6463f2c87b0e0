#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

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

// FindNodeByText(nodes, text, true) for many searches of a tree that does
// not change between them: from the second search at one revision of the
// tree on, a table of each text's first node answers.
class CTreeTextIndex {
 public:
  Comctrls::TTreeNode* Find(Comctrls::TTreeNodes* nodes, const AnsiString& text);

 private:
  const Comctrls::TTreeNodes* m_Nodes = nullptr;
  std::uint64_t m_Revision = 0;
  bool m_Indexed = false;
  std::unordered_map<std::string, Comctrls::TTreeNode*> m_First;
};
