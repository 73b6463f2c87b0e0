#pragma once
#include <functional>
#include <memory>

#include "controls/TWinControl.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace Comctrls {

class TTreeNode;
class TTreeNodes;

using TTVChangedEvent = std::function<void(System::TObject* Sender, TTreeNode* Node)>;
using TTVChangingEvent = std::function<void(System::TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVExpandingEvent = std::function<void(System::TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;
using TTVCollapsingEvent = std::function<void(System::TObject* Sender, TTreeNode* Node, bool& AllowCollapse)>;
using TTVExpandedEvent = std::function<void(System::TObject* Sender, TTreeNode* Node)>;

// A tree of texts. OnChanging may refuse a change of the selection; OnChange
// tells of it, the program's changes included.
class TTreeView : public Controls::TWinControl {
 public:
  explicit TTreeView(Classes::TComponent* AOwner);
  ~TTreeView() override;

  TTreeNodes* GetItems() const { return m_Items.get(); }
  TTreeNode* GetSelected() const;
  void SetSelected(TTreeNode* node);
  // The node at a client point; null when none.
  TTreeNode* GetNodeAt(int X, int Y) const;
  TTreeNode* GetTopItem() const;
  void FullExpand();
  void FullCollapse();

  TTVChangedEvent OnChange;
  TTVChangingEvent OnChanging;
  TTVExpandingEvent OnExpanding;
  TTVExpandedEvent OnExpanded;
  TTVCollapsingEvent OnCollapsing;
  TTVExpandedEvent OnCollapsed;
  // A node is about to be deleted (its children before it).
  TTVExpandedEvent OnDeletion;

  QTreeWidget* Tree() const;
  static TTreeNode* NodeOf(const QTreeWidgetItem* item);

 private:
  void CurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void ExpansionChanged(QTreeWidgetItem* item, bool expanded);

  std::unique_ptr<TTreeNodes> m_Items;
  bool m_Reverting = false;
};

}  // namespace Comctrls

using Comctrls::TTreeView;
using Comctrls::TTVChangedEvent;
using Comctrls::TTVChangingEvent;
using Comctrls::TTVCollapsingEvent;
using Comctrls::TTVExpandedEvent;
using Comctrls::TTVExpandingEvent;
