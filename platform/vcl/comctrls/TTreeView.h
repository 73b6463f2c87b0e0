#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "comctrls/TreeTypes.h"
#include "controls/TWinControl.h"

class QPainter;
class QRect;
class QTreeWidget;
class QTreeWidgetItem;

namespace Graphics {
class TCanvas;
}
namespace Imglist {
class TChangeLink;
class TCustomImageList;
}

namespace Comctrls {

class TRowCanvas;
class TTreeItemDelegate;
class TTreeNode;
class TTreeNodes;
class TTreeWidget;

// A tree of texts. OnChanging may refuse a change of the selection; OnChange
// tells of it, the program's changes included.
//
// Positions (the mouse events, GetNodeAt, DisplayRect, the canvas of
// OnAdvancedCustomDrawItem) are client coordinates over the tree's content:
// a tree scrolled sideways moves its rows, not its coordinates. Mouse input
// reaches the tree first, as the native tree answers it (selection,
// expansion, label editing), then the VCL's handlers and drags.
class TTreeView : public Controls::TWinControl {
 public:
  explicit TTreeView(Classes::TComponent* AOwner);
  ~TTreeView() override;

  TTreeNodes* GetItems() const { return m_Items.get(); }
  // The nodes become a copy of Items' (TTreeNodes::Assign).
  void SetItems(TTreeNodes* items);
  TTreeNode* GetSelected() const;
  void SetSelected(TTreeNode* node);
  // The node at a client point; null when none.
  TTreeNode* GetNodeAt(int X, int Y) const;
  // The first node shown; setting scrolls the node to the top.
  TTreeNode* GetTopItem() const;
  void SetTopItem(TTreeNode* node);
  void FullExpand();
  void FullCollapse();

  Imglist::TCustomImageList* GetImages() const { return m_Images; }
  void SetImages(Imglist::TCustomImageList* images);
  Imglist::TCustomImageList* GetStateImages() const { return m_StateImages; }
  void SetStateImages(Imglist::TCustomImageList* images);
  // How far a child's row lies right of its parent's, in pixels.
  int GetIndent() const;
  void SetIndent(int indent);
  // Read-only trees let no label be edited; otherwise a click on the
  // selected node or F2 edits it, as OnEditing allows.
  bool GetReadOnly() const { return m_ReadOnly; }
  void SetReadOnly(bool readOnly);
  // Selecting a node expands it and collapses the branch selected before.
  bool GetAutoExpand() const { return m_AutoExpand; }
  void SetAutoExpand(bool autoExpand) { m_AutoExpand = autoExpand; }
  // Whether the right button selects the node it presses.
  bool GetRightClickSelect() const { return m_RightClickSelect; }
  void SetRightClickSelect(bool select) { m_RightClickSelect = select; }
  // Whether the selection hides while the tree has no focus.
  bool GetHideSelection() const { return m_HideSelection; }
  void SetHideSelection(bool hide);
  // Whether a node's text that does not fit shows whole under the mouse.
  bool GetToolTips() const { return m_ToolTips; }
  void SetToolTips(bool toolTips) { m_ToolTips = toolTips; }
  // stText and stBoth sort the nodes by text (AlphaSort), and a node added
  // among siblings in order goes straight to its place; stData would sort
  // through a comparison event, which this tree has not.
  TSortType GetSortType() const { return m_SortType; }
  void SetSortType(TSortType sortType);
  // Sorts the top-level nodes, with Recurse every level, by AnsiCompareStr
  // of their texts; equal texts keep their order. Always true.
  bool AlphaSort(bool ARecurse = true);
  // The canvas of the row being drawn, for OnAdvancedCustomDrawItem; it
  // draws nothing at other times.
  Graphics::TCanvas* GetCanvas() const;
  // A frame around the tree (bsSingle, the default) or none (bsNone).
  Controls::TBorderStyle GetBorderStyle() const { return m_BorderStyle; }
  void SetBorderStyle(Controls::TBorderStyle style);
  // The rows' content Width pixels wide, scrolled sideways by the program
  // (ScrollLeft) and not by a bar of the tree's own; 0, the default: as
  // wide as the tree, which then scrolls itself.
  int GetContentWidth() const { return m_ContentWidth; }
  void SetContentWidth(int Width);
  int GetScrollLeft() const;
  void SetScrollLeft(int Left);
  // The width of the vertical scroll bar the tree shows now; 0 when none.
  int VertScrollBarWidth() const;

  TTVChangedEvent OnChange;
  TTVChangingEvent OnChanging;
  TTVExpandingEvent OnExpanding;
  TTVExpandedEvent OnExpanded;
  TTVCollapsingEvent OnCollapsing;
  TTVExpandedEvent OnCollapsed;
  // A node is about to be deleted (its children before it).
  TTVExpandedEvent OnDeletion;
  TTVEditingEvent OnEditing;
  // The edited text, which the handler may change, becomes the node's.
  TTVEditedEvent OnEdited;
  // The node is about to be drawn: the handler may set its ImageIndex or
  // SelectedIndex.
  TTVExpandedEvent OnGetImageIndex;
  TTVExpandedEvent OnGetSelectedIndex;
  // Each row is drawn in four stages on Canvas: before and after its
  // background is erased, before and after the tree paints it. Before the
  // paint the handler may leave out the images or the tree's own painting.
  TTVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;

  // The widget, with the nodes waiting to go into it put in
  // (TTreeNodes::BeginUpdate).
  QTreeWidget* Tree() const;
  static TTreeNode* NodeOf(const QTreeWidgetItem* item);
  bool WidgetEvent(QWidget* widget, QEvent* event) override;
  // The rows too: Qt paints them on a widget of their own.
  void Invalidate() override;

 protected:
  // Makes every node of the tree; a tree of derived nodes returns its own.
  virtual TTreeNode* CreateNode();
  // Called for each node about to be deleted, children first: fires
  // OnDeletion. An exception goes to the code that deleted the node, once
  // the whole branch is gone; while the tree itself ends it is dropped.
  virtual void Delete(TTreeNode* Node);
  // Clicks come from the rows (ViewportEvent).
  bool ClicksFromMouse() const override { return false; }
  void ColorChanged() override;
  void Dismantle() override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  friend class TTreeItemDelegate;
  friend class TTreeNode;
  friend class TTreeNodes;
  friend class TTreeWidget;
  TTreeWidget* TreeWidget() const;
  void CurrentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void ExpansionChanged(QTreeWidgetItem* item, bool expanded);
  // The mouse on the rows: the tree's own answer first, then the VCL's.
  bool ViewportEvent(QEvent* event);
  // Client coordinates of the point (0, 0) of the rows' viewport.
  TPoint ViewportOrigin() const;
  // Deletes the branches, each node heard of through Delete first.
  void DeleteBranches(const std::vector<TTreeNode*>& branches);
  // The item and the items below it out of the widget, kept whole.
  static void TakeOutOfWidget(QTreeWidgetItem* item);
  void MoveSelectionOutOf(const TTreeNode* branch);
  // Draws one row (viewport coordinates) through OnAdvancedCustomDrawItem;
  // paint draws the tree's own row.
  void DrawRow(QPainter& painter, const QRect& row, TTreeNode* node, bool selected,
               const std::function<void(QPainter&)>& paint);
  bool CanEdit(TTreeNode* node);
  void Edited(TTreeNode* node, const AnsiString& text);
  void AskImageIndexes(TTreeNode* node);
  void ApplySelectionColors();
  void LinkImages(Imglist::TCustomImageList*& member, Imglist::TChangeLink& link, Imglist::TCustomImageList* images);
  void ImagesChanged();

  std::unique_ptr<TTreeNodes> m_Items;
  std::unique_ptr<TRowCanvas> m_Canvas;
  std::unique_ptr<Imglist::TChangeLink> m_ImageLink;
  std::unique_ptr<Imglist::TChangeLink> m_StateImageLink;
  Imglist::TCustomImageList* m_Images = nullptr;
  Imglist::TCustomImageList* m_StateImages = nullptr;
  TSortType m_SortType = stNone;
  Controls::TBorderStyle m_BorderStyle = Controls::bsSingle;
  int m_ContentWidth = 0;
  bool m_ReadOnly = false;
  bool m_AutoExpand = false;
  bool m_RightClickSelect = false;
  bool m_HideSelection = true;
  bool m_ToolTips = true;
  bool m_Reverting = false;
  bool m_Ending = false;
  // While the tree's own painting of a row is asked to leave out images.
  bool m_PaintImages = true;
  // Invalidate has asked for a paint of the rows that has not come yet.
  bool m_RowsInvalid = false;
  bool m_LeftPressed = false;
};

}  // namespace Comctrls

using Comctrls::TTreeView;
