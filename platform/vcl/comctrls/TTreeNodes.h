#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "classes/TPersistent.h"
#include "system/AnsiString.h"

class QTreeWidgetItem;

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
  // The node and its branch go whole; the tree's deletion handlers hear of
  // each node first, and the first exception one of them throws comes out
  // after the branch is gone.
  void Delete(TTreeNode* Node);
  void Clear();
  // From other nodes: the tree becomes a copy of their hierarchy, each node
  // new from this tree's CreateNode with the text, data and image indexes
  // of its original.
  void Assign(Classes::TPersistent* Source) override;
  // Changes with every node added, removed, moved or renamed, and is never
  // the same for two trees: a copy of the tree's texts and order made at
  // one revision is current while the revision stays.
  std::uint64_t GetRevision() const { return m_Revision; }
  // Changes between the two calls are shown once. Nodes added meanwhile
  // to a list the widget shows wait outside it, their own children put in
  // with them: they go in when the bracket ends or as soon as anything asks
  // the widget (through the view's Tree or a node's QtItem).
  void BeginUpdate();
  void EndUpdate();

 private:
  friend class TTreeNode;
  friend class TTreeView;
  // place: a tree sorting by text puts the node where its next sort would.
  TTreeNode* AddNode(TTreeNode* parent, int index, const AnsiString& S, void* Ptr, bool place = true);
  void CopyBranch(const TTreeNode* source, TTreeNode* parent);
  // Sorts the top level, with Recurse every list of children, by text, as
  // far as nodes were moved or renamed since the last sort.
  void AlphaSort(bool Recurse);
  // Sorts the children of parent (null: the top level), as far as nodes
  // were moved or renamed among them since the last sort.
  void SortChildren(TTreeNode* parent);
  void SortSiblings(TTreeNode* parent, std::vector<TTreeNode*> moved);
  // Few moved among many: the others are in order, and each moved node
  // goes by binary search where a stable sort of the whole list puts it.
  static void PlaceMoved(std::vector<TTreeNode*>& list, QTreeWidgetItem* parentItem,
                         const std::vector<TTreeNode*>& moved,
                         std::vector<std::pair<QTreeWidgetItem*, bool>>& expanded);
  // Where a stable sort puts node, standing at index at, among the nodes
  // of list, which are in order; indexBefore gives their indexes before it.
  template <typename IndexBefore>
  static int SortedPlace(const std::vector<TTreeNode*>& list, const TTreeNode* node, int at,
                         IndexBefore indexBefore);
  static int CompareTexts(const TTreeNode* a, const TTreeNode* b);
  void Revise();
  // The waiting nodes into the widget, each list's runs of them at once.
  void ShowWaiting();

  TTreeView* m_Owner;
  std::vector<TTreeNode*> m_Roots;
  // The children moved or renamed since the last sort, by parent (null:
  // the top level); the others are in order among themselves.
  std::map<TTreeNode*, std::vector<TTreeNode*>> m_Unplaced;
  // Nodes whose items wait outside the widget, in the order they came.
  std::vector<TTreeNode*> m_Waiting;
  int m_UpdateCount = 0;
  std::uint64_t m_Revision;
};

}  // namespace Comctrls

using Comctrls::TTreeNodes;
