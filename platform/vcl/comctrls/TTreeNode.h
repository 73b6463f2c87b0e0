#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "classes/TPersistent.h"
#include "classes/Types.h"
#include "sysutils/TextCollation.h"
#include "system/AnsiString.h"

class QTreeWidgetItem;

namespace Comctrls {

class TTreeNodes;
class TTreeView;

// Where MoveTo puts a node: after the last or before the first sibling of
// the destination, as its last or first child, or just before it.
enum TNodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };

// One item of a tree view. Nodes are made through the tree (its CreateNode,
// which a tree of derived nodes overrides) and deleted through its
// TTreeNodes; deleting a node deletes its children.
class TTreeNode : public Classes::TPersistent {
 public:
  ~TTreeNode() override;

  AnsiString GetText() const { return m_Text; }
  void SetText(const AnsiString& text);
  void* GetData() const { return m_Data; }
  void SetData(void* data) { m_Data = data; }
  // Images of the tree's Images (-1: none): shown normally and while the
  // node is selected; the state image, of StateImages, comes before them.
  int GetImageIndex() const { return m_ImageIndex; }
  void SetImageIndex(int index);
  int GetSelectedIndex() const { return m_SelectedIndex; }
  void SetSelectedIndex(int index);
  int GetStateIndex() const { return m_StateIndex; }
  void SetStateIndex(int index);

  // From another node: its text, data and image indexes; from anything
  // else the TPersistent refusal (EConvertError).
  void Assign(Classes::TPersistent* Source) override;
  // Into another node, as that node's Assign from this one.
  void AssignTo(Classes::TPersistent* Dest) override;

  TTreeNodes* GetOwner() const { return m_Owner; }
  TTreeView* GetTreeView() const;
  // Null for a top-level node.
  TTreeNode* GetParent() const { return m_Parent; }
  int GetCount() const { return static_cast<int>(m_Children.size()); }
  // The child at index; an index out of range throws EListError.
  TTreeNode* GetItem(int index) const;
  int IndexOf(const TTreeNode* child) const;
  // Position among the siblings (the top-level nodes for a top-level node).
  int GetIndex() const;
  // 0 for a top-level node.
  int GetLevel() const;
  // Position in the whole tree, counted depth first.
  int GetAbsoluteIndex() const;
  bool GetHasChildren() const { return !m_Children.empty(); }
  bool HasAsParent(const TTreeNode* node) const;

  TTreeNode* getFirstChild() const;
  TTreeNode* GetLastChild() const;
  TTreeNode* getNextSibling() const;
  TTreeNode* getPrevSibling() const;
  // The next and previous node depth first; null at the ends.
  TTreeNode* GetNext() const;
  TTreeNode* GetPrev() const;

  bool GetExpanded() const;
  void SetExpanded(bool expanded);
  void Expand(bool Recurse);
  void Collapse(bool Recurse);
  bool GetSelected() const;
  void SetSelected(bool selected);
  void MakeVisible();
  // Where the node shows, in the tree's client coordinates: its text (with
  // a little room either side) or its whole row; empty while the node is
  // not shown (a collapsed parent, no widget).
  TRect DisplayRect(bool TextOnly) const;

  // Deletes this node and its children.
  void Delete();
  void DeleteChildren();
  // Moves this node with its children; see TNodeAttachMode. A null
  // destination stands for the top level. Moving a node into its own
  // subtree throws EInvalidOperation.
  virtual void MoveTo(TTreeNode* Destination, TNodeAttachMode Mode);

  // The node's item, in the widget (nodes added while updates are held go
  // in now).
  QTreeWidgetItem* QtItem() const;

 protected:
  explicit TTreeNode(TTreeNodes* owner);

 private:
  friend class TTreeNodes;
  friend class TTreeView;
  std::vector<TTreeNode*>& Siblings() const;
  // Hooks the node in under parent (null: top level) at index, and out;
  // placed: the index is where a sort puts it; wait: while updates are
  // held, an item for a list in the widget stays out (TTreeNodes::ShowWaiting).
  void Attach(TTreeNode* parent, int index, bool placed = false, bool wait = false);
  void Detach();
  // The text, shown, without a word to the sort.
  void ShowText(const AnsiString& text);
  // The node's place among its siblings may no longer be sorted.
  void Unplace();
  // The tree shows the node again.
  void Changed() const;
  // The text's collation key, made when a sort first asks for it.
  const Sysutils::TCollationKey& SortKey() const;

  TTreeNodes* m_Owner;
  TTreeNode* m_Parent = nullptr;
  std::vector<TTreeNode*> m_Children;
  QTreeWidgetItem* m_Item;
  AnsiString m_Text;
  mutable std::optional<Sysutils::TCollationKey> m_SortKey;
  void* m_Data = nullptr;
  int m_ImageIndex = -1;
  int m_SelectedIndex = -1;
  int m_StateIndex = -1;
  // Where GetIndex found the node last; the siblings may have moved since.
  mutable std::size_t m_IndexHint = 0;
  // Moved or renamed since the last sort (its owner keeps it in a list).
  bool m_Unplaced = false;
  // Its item waits outside the widget (its owner keeps it in a list).
  bool m_Waiting = false;
};

}  // namespace Comctrls

using Comctrls::naAdd;
using Comctrls::naAddChild;
using Comctrls::naAddChildFirst;
using Comctrls::naAddFirst;
using Comctrls::naInsert;
using Comctrls::TNodeAttachMode;
using Comctrls::TTreeNode;
