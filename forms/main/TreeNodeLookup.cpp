#include "forms/main/TreeNodeLookup.h"

#include <vector>

#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"

namespace {

template <class Visit>
Comctrls::TTreeNode* WalkChildren(Comctrls::TTreeNode* parent, Visit& visit, bool recursive);

// Visits count siblings, sibling(i) the i-th, in the order of a search by
// text: the siblings first, then, with recursive, their subtrees one after
// the other; the first node visit accepts ends the walk. Children are read
// by index: stepping from sibling to sibling looks each one's index up
// again.
template <class Sibling, class Visit>
Comctrls::TTreeNode* WalkSiblings(int count, Sibling sibling, Visit& visit, bool recursive) {
  for (int i = 0; i < count; ++i)
    if (visit(sibling(i))) return sibling(i);
  if (!recursive) return nullptr;
  for (int i = 0; i < count; ++i)
    if (sibling(i)->GetHasChildren())
      if (Comctrls::TTreeNode* found = WalkChildren(sibling(i), visit, true)) return found;
  return nullptr;
}

template <class Visit>
Comctrls::TTreeNode* WalkChildren(Comctrls::TTreeNode* parent, Visit& visit, bool recursive) {
  return WalkSiblings(parent->GetCount(), [parent](int i) { return parent->GetItem(i); }, visit, recursive);
}

template <class Visit>
Comctrls::TTreeNode* WalkTree(Comctrls::TTreeNodes* nodes, Visit& visit, bool recursive) {
  std::vector<Comctrls::TTreeNode*> roots;
  for (Comctrls::TTreeNode* node = nodes->GetFirstNode(); node; node = node->getNextSibling()) roots.push_back(node);
  return WalkSiblings(static_cast<int>(roots.size()), [&roots](int i) { return roots[i]; }, visit, recursive);
}

std::string Key(const AnsiString& text) { return std::string(text.c_str(), static_cast<std::size_t>(text.Length())); }

}  // namespace

Comctrls::TTreeNode* FindChildNodeByText(Comctrls::TTreeNode* parent, const AnsiString& text, bool recursive) {
  if (!parent) return nullptr;
  auto same = [&text](const Comctrls::TTreeNode* node) { return node->GetText() == text; };
  return WalkChildren(parent, same, recursive);
}

Comctrls::TTreeNode* FindNodeByText(Comctrls::TTreeNodes* nodes, const AnsiString& text, bool recursive) {
  if (!nodes) return nullptr;
  auto same = [&text](const Comctrls::TTreeNode* node) { return node->GetText() == text; };
  return WalkTree(nodes, same, recursive);
}

Comctrls::TTreeNode* CTreeTextIndex::Find(Comctrls::TTreeNodes* nodes, const AnsiString& text) {
  if (!nodes) return nullptr;
  const std::uint64_t revision = nodes->GetRevision();
  if (nodes != m_Nodes || revision != m_Revision) {
    // A tree that changes between searches is searched: a table would be
    // made for one search only.
    m_Nodes = nodes;
    m_Revision = revision;
    m_Indexed = false;
    m_First.clear();
    return FindNodeByText(nodes, text, true);
  }
  if (!m_Indexed) {
    auto record = [this](Comctrls::TTreeNode* node) {
      m_First.emplace(Key(node->GetText()), node);
      return false;
    };
    WalkTree(nodes, record, true);
    m_Indexed = true;
  }
  const auto found = m_First.find(Key(text));
  return found == m_First.end() ? nullptr : found->second;
}
