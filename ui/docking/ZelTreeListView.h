#pragma once
#include <functional>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "ImgList.h"
#include "StdCtrls.h"
#include "ui/docking/ZelTreeListViewTV.h"

using TZelTreeListViewVisibleEvent = std::function<void(TObject* Sender, TMessage& Message)>;
// pData is the node's data value; what the handler leaves there is kept.
using TZelTreeListViewDeletionEvent = std::function<void(TObject* Sender, TTreeNode* Node, void*& pData)>;

// A tree with a second text column: a header of resizable column captions
// over a tree whose rows show, besides the node's caption in column 0, its
// list text in column 1, and a scroll bar that shifts header and rows
// together when the columns are wider than the control. Further header
// sections only widen column 1. The inner tree's settings and events are
// republished as TV_ properties and OnTV events.
class TZelTreeListView : public TPanel {
 public:
  explicit TZelTreeListView(TComponent* AOwner);
  ~TZelTreeListView() override;

  TZelTreeListViewVisibleEvent OnCMVisibleChanged;
  THeaderControl* Header = nullptr;
  TZelTreeListView_TV* TV = nullptr;
  TScrollBar* HScroll = nullptr;

  // Each raised with the inner tree as Sender, when assigned.
  TTVChangedEvent OnTVChange;
  TTVChangingEvent OnTVChanging;
  TNotifyEvent OnTVClick;
  TTVExpandedEvent OnTVCollapsed;
  TTVCollapsingEvent OnTVCollapsing;
  TContextPopupEvent OnTVContextPopup;
  TNotifyEvent OnTVDblClick;
  TZelTreeListViewDeletionEvent OnTVDeletion;
  TTVEditedEvent OnTVEdited;
  TTVEditingEvent OnTVEditing;
  TNotifyEvent OnTVEnter;
  TNotifyEvent OnTVExit;
  TTVExpandedEvent OnTVExpanded;
  TTVExpandingEvent OnTVExpanding;
  TTVExpandedEvent OnTVGetImageIndex;
  TTVExpandedEvent OnTVGetSelectedIndex;
  TKeyEvent OnTVKeyDown;
  TKeyPressEvent OnTVKeyPress;
  TKeyEvent OnTVKeyUp;
  // X in the rows' content coordinates.
  TMouseEvent OnTVMouseDown;
  TMouseMoveEvent OnTVMouseMove;
  TMouseEvent OnTVMouseUp;

  // With a parent the children are placed again, the header with two
  // columns of 60 and 100 pixels.
  void SetParent(TWinControl* AParent) override;

  TTreeNodes* GetItems() const { return TV->GetItems(); }
  // The nodes become a copy of Value's; null does nothing.
  void SetItems(TTreeNodes* Value);
  TTreeNode* GetSelected() const { return TV->GetSelected(); }
  void SetSelected(TTreeNode* Value) { TV->SetSelected(Value); }

  // The add family: the node made where the inner tree's namesake puts it,
  // with its data and list text; the tree sorts again as its sort type
  // says and the children are placed again.
  TTreeNode* Add(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr);
  TTreeNode* AddFirst(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr);
  TTreeNode* AddChild(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr);
  TTreeNode* AddChildFirst(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr);
  TTreeNode* Insert(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr);
  TTreeNode* AddObject(TTreeNode* Node, const AnsiString& S, void* Ptr, const AnsiString& ListStr);
  TTreeNode* AddObjectFirst(TTreeNode* Node, const AnsiString& S, void* Ptr, const AnsiString& ListStr);
  TTreeNode* AddChildObject(TTreeNode* Node, const AnsiString& S, void* Ptr, const AnsiString& ListStr);
  TTreeNode* AddChildObjectFirst(TTreeNode* Node, const AnsiString& S, void* Ptr, const AnsiString& ListStr);
  TTreeNode* InsertObject(TTreeNode* Node, const AnsiString& S, void* Ptr, const AnsiString& ListStr);

  // A node of another class has no list text and no data; setting them on
  // it does nothing. SetListStr does not repaint.
  AnsiString GetListStr(TTreeNode* Node) const;
  void SetListStr(TTreeNode* Node, const AnsiString& Str);
  void* GetListData(TTreeNode* Node) const;
  void SetListData(TTreeNode* Node, void* Data);

  // Header sections by index; an index outside throws EListError.
  AnsiString GetHeaderString(int Index) const;
  void SetHeaderString(int Index, const AnsiString& Str);
  int GetHeaderWidth(int Index) const;
  // The sum of all sections: the content width.
  int GetHeaderWidth() const;
  // A width of 0 or less becomes 5.
  void SetHeaderWidth(int Index, int Width);
  // Moves the node among its siblings (zel::bcb::ChangeNodeIndex).
  void ChangeNodeIndex(TTreeNode* Node, int NewIndex);
  // Lays the children out for the client size and the columns.
  void Redeploy();

  bool GetTV_AutoExpand() const { return TV->GetAutoExpand(); }
  void SetTV_AutoExpand(bool Value) { TV->SetAutoExpand(Value); }
  TCustomImageList* GetTV_Images() const { return TV->GetImages(); }
  void SetTV_Images(TCustomImageList* Value) { TV->SetImages(Value); }
  bool GetTV_ReadOnly() const { return TV->GetReadOnly(); }
  void SetTV_ReadOnly(bool Value) { TV->SetReadOnly(Value); }
  TCustomImageList* GetTV_StateImages() const { return TV->GetStateImages(); }
  void SetTV_StateImages(TCustomImageList* Value) { TV->SetStateImages(Value); }
  template <class TMenu = Menus::TPopupMenu>
  TMenu* GetTV_PopupMenu() const {
    return TV->GetPopupMenu<TMenu>();
  }
  template <class TMenu = Menus::TPopupMenu>
  void SetTV_PopupMenu(TMenu* Value) {
    TV->SetPopupMenu(Value);
  }
  TSortType GetTV_SortType() const { return TV->GetSortType(); }
  void SetTV_SortType(TSortType Value) { TV->SetSortType(Value); }
  bool GetTV_RightClickSelect() const { return TV->GetRightClickSelect(); }
  void SetTV_RightClickSelect(bool Value) { TV->SetRightClickSelect(Value); }

 protected:
  void Resize() override;
  void CMVisibleChanged(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // Fills a node of the add family; a node of another class throws
  // std::runtime_error with the operation's text.
  TTreeNode* Filled(TTreeNode* node, void* Ptr, const AnsiString& ListStr, const char* error);
  void BindTree();
  // The bar's range for content width C in client width W.
  void SetScrollRange(int C, int W);
  void OnHScrollChange(TObject* Sender);
  void OnSectionResize(THeaderControl* HeaderControl, THeaderSection* Section);
  void OnHeaderResize(TObject* Sender);
  void OnAdvDrawItem(TTreeView* Sender, TTreeNode* Node, TCustomDrawState State, TCustomDrawStage Stage,
                     bool& PaintImages, bool& DefaultDraw);
  void DrawRow(TTreeView* Sender, TTreeNode* Node, TCustomDrawState State);

  bool m_Redeploying = false;
};
