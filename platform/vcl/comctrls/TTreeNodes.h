#pragma once
#include <vector>

#include "classes/TPersistent.h"
#include "system/AnsiString.h"

namespace Comctrls {

class TTreeNode;
class TTreeView;

// The nodes of a tree view.
class TTreeNodes : public Classes::TPersistent {
 public:
  explicit TTreeNodes(TTreeView* owner);
  ~TTreeNodes() override;

  TTreeView* GetOwner() const { return m_Owner; }
  // All nodes of the tree.
  int GetCount() const;
  // The node at a position counted depth first; out of range: EListError.
  TTreeNode* GetItem(int index) const;
  TTreeNode* GetFirstNode() const { return m_Roots.empty() ? nullptr : m_Roots.front(); }

  // A new last or first sibling of Sibling (top level when null).
  TTreeNode* Add(TTreeNode* Sibling, const AnsiString& S);
  TTreeNode* AddObject(TTreeNode* Sibling, const AnsiString& S, void* Ptr);
  TTreeNode* AddFirst(TTreeNode* Sibling, const AnsiString& S);
  TTreeNode* AddObjectFirst(TTreeNode* Sibling, const AnsiString& S, void* Ptr);
  // A new last or first child of Parent (top level when null).
  TTreeNode* AddChild(TTreeNode* Parent, const AnsiString& S);
  TTreeNode* AddChildObject(TTreeNode* Parent, const AnsiString& S, void* Ptr);
  TTreeNode* AddChildFirst(TTreeNode* Parent, const AnsiString& S);
  TTreeNode* AddChildObjectFirst(TTreeNode* Parent, const AnsiString& S, void* Ptr);
  // A new node just before Sibling (the last top-level node when null).
  TTreeNode* Insert(TTreeNode* Sibling, const AnsiString& S);
  TTreeNode* InsertObject(TTreeNode* Sibling, const AnsiString& S, void* Ptr);
  void Delete(TTreeNode* Node);
  void Clear();
  // Changes between the two calls are shown once.
  void BeginUpdate();
  void EndUpdate();

 private:
  friend class TTreeNode;
  TTreeNode* AddNode(TTreeNode* parent, int index, const AnsiString& S, void* Ptr);

  TTreeView* m_Owner;
  std::vector<TTreeNode*> m_Roots;
  int m_UpdateCount = 0;
};

}  // namespace Comctrls

using Comctrls::TTreeNodes;
