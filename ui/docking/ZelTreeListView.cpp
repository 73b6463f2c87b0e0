/*
 * Joins a header, a tree and a horizontal scroll bar into a tree list with two columns, the second
 * one's text and a data pointer being kept in the tree's own node type. SetParent sets up the
 * children and BindTree passes the tree's events on to the OnTV handlers. Adding nodes, resizing,
 * scrolling, expanding and changing columns all end in Redeploy, which places the three children
 * from the header's total width and the scroll offset. Painting goes the other way: the tree draws
 * a row, then OnAdvDrawItem has DrawRow paint both columns over it. The m_Redeploying flag keeps
 * events raised by the layout from starting another one.
 */
#include "ui/docking/ZelTreeListView.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "base/regex/CommFuncBCB.h"
#include "bridge/QtApplication.h"

namespace {

// Widths of the two columns every new parent starts with, and the width a
// column shrunk to nothing gets.
constexpr int kFirstColumn = 60;
constexpr int kSecondColumn = 100;
constexpr int kLeastColumn = 5;

}  // namespace

// The children are created here but get their parent, columns and handlers in SetParent, so the
// header has no sections until then.
TZelTreeListView::TZelTreeListView(TComponent* AOwner) : TPanel(AOwner) {
  SetBevelOuter(bvNone);
  SetBorderStyle(bsSingle);
  SetBevelInner(bvNone);
  HScroll = new TScrollBar(this);
  Header = new THeaderControl(this);
  TV = new TZelTreeListView_TV(this);
  TV->SetToolTips(false);
}

// Called here because this class's Notification override still takes part; once the base
// destructor runs, virtual calls no longer reach it.
TZelTreeListView::~TZelTreeListView() { BeforeDestruction(); }

// The child pointers are cleared as the children go; Redeploy and DrawRow test them before use.
void TZelTreeListView::Notification(TComponent* AComponent, TOperation Operation) {
  TPanel::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == HScroll) HScroll = nullptr;
  if (AComponent == Header) Header = nullptr;
  if (AComponent == TV) TV = nullptr;
}

void TZelTreeListView::SetParent(TWinControl* AParent) {
  TPanel::SetParent(AParent);
  // A null parent, as on removal, changes nothing in the children.
  if (!AParent || !HScroll || !Header || !TV) return;
  HScroll->SetParent(this);
  HScroll->SetTabStop(false);
  HScroll->OnChange = [this](TObject* Sender) { OnHScrollChange(Sender); };

  Header->SetParent(this);
  // No alignment, because Redeploy moves the header left by the scroll offset, which an aligned
  // control could not follow.
  Header->SetAlign(alNone);
  // A further parent starts the columns afresh: header texts and widths set earlier are lost and
  // have to be set again.
  Header->GetSections()->Clear();
  Header->GetSections()->Add()->SetWidth(kFirstColumn);
  Header->GetSections()->Add()->SetWidth(kSecondColumn);
  Header->SetTop(0);
  Header->OnSectionResize = [this](THeaderControl* control, THeaderSection* section) {
    OnSectionResize(control, section);
  };
  Header->OnResize = [this](TObject* Sender) { OnHeaderResize(Sender); };

  TV->SetParent(this);
  TV->SetBorderStyle(bsNone);
  // Keeps the selected row marked while the focus is elsewhere.
  TV->SetHideSelection(false);
  TV->OnAdvancedCustomDrawItem = [this](TTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                        TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw) {
    OnAdvDrawItem(Sender, Node, State, Stage, PaintImages, DefaultDraw);
  };
  BindTree();
  Redeploy();
}

// The forwarders look up the OnTV handler when the event comes, so it may be set or replaced at
// any time, before or after SetParent; an unset one is skipped.
void TZelTreeListView::BindTree() {
  TV->OnChange = [this](TObject* Sender, TTreeNode* Node) {
    // The handler may free this control. The token, taken beforehand, tells whether the members
    // can still be touched; the collapse and expand forwarders do the same.
    const auto life = LifeToken();
    if (OnTVChange) OnTVChange(Sender, Node);
    if (!life.expired()) Redeploy();
  };
  // AllowChange is passed on by reference, so a refusal by the handler reaches the tree.
  TV->OnChanging = [this](TObject* Sender, TTreeNode* Node, bool& AllowChange) {
    if (OnTVChanging) OnTVChanging(Sender, Node, AllowChange);
  };
  TV->OnClick = [this](TObject* Sender) {
    if (OnTVClick) OnTVClick(Sender);
  };
  TV->OnCollapsed = [this](TObject* Sender, TTreeNode* Node) {
    const auto life = LifeToken();
    if (OnTVCollapsed) OnTVCollapsed(Sender, Node);
    if (!life.expired()) Redeploy();
  };
  TV->OnCollapsing = [this](TObject* Sender, TTreeNode* Node, bool& AllowCollapse) {
    if (OnTVCollapsing) OnTVCollapsing(Sender, Node, AllowCollapse);
  };
  TV->OnContextPopup = [this](TObject* Sender, const TPoint& MousePos, bool& Handled) {
    if (OnTVContextPopup) OnTVContextPopup(Sender, MousePos, Handled);
  };
  TV->OnDblClick = [this](TObject* Sender) {
    if (OnTVDblClick) OnTVDblClick(Sender);
  };
  TV->OnDeletion = [this](TObject* Sender, TTreeNode* Node) {
    if (!OnTVDeletion) return;
    // The handler gets the data by reference; what it leaves is kept.
    void* data = GetListData(Node);
    void* const before = data;
    OnTVDeletion(Sender, Node, data);
    // A handler that frees the object and sets the pointer to null leaves null in the node, so
    // later reads do not find the old address.
    if (data != before) SetListData(Node, data);
  };
  TV->OnEdited = [this](TObject* Sender, TTreeNode* Node, AnsiString& S) {
    if (OnTVEdited) OnTVEdited(Sender, Node, S);
  };
  TV->OnEditing = [this](TObject* Sender, TTreeNode* Node, bool& AllowEdit) {
    if (OnTVEditing) OnTVEditing(Sender, Node, AllowEdit);
  };
  TV->OnEnter = [this](TObject* Sender) {
    if (OnTVEnter) OnTVEnter(Sender);
  };
  TV->OnExit = [this](TObject* Sender) {
    if (OnTVExit) OnTVExit(Sender);
  };
  TV->OnExpanded = [this](TObject* Sender, TTreeNode* Node) {
    const auto life = LifeToken();
    if (OnTVExpanded) OnTVExpanded(Sender, Node);
    if (!life.expired()) Redeploy();
  };
  TV->OnExpanding = [this](TObject* Sender, TTreeNode* Node, bool& AllowExpansion) {
    if (OnTVExpanding) OnTVExpanding(Sender, Node, AllowExpansion);
  };
  TV->OnGetImageIndex = [this](TObject* Sender, TTreeNode* Node) {
    if (OnTVGetImageIndex) OnTVGetImageIndex(Sender, Node);
  };
  TV->OnGetSelectedIndex = [this](TObject* Sender, TTreeNode* Node) {
    if (OnTVGetSelectedIndex) OnTVGetSelectedIndex(Sender, Node);
  };
  TV->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
    if (OnTVKeyDown) OnTVKeyDown(Sender, Key, Shift);
  };
  TV->OnKeyPress = [this](TObject* Sender, char& Key) {
    if (OnTVKeyPress) OnTVKeyPress(Sender, Key);
  };
  TV->OnKeyUp = [this](TObject* Sender, Word& Key, TShiftState Shift) {
    if (OnTVKeyUp) OnTVKeyUp(Sender, Key, Shift);
  };
  TV->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnTVMouseDown) OnTVMouseDown(Sender, Button, Shift, X, Y);
  };
  TV->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
    if (OnTVMouseMove) OnTVMouseMove(Sender, Shift, X, Y);
  };
  TV->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnTVMouseUp) OnTVMouseUp(Sender, Button, Shift, X, Y);
  };
}

void TZelTreeListView::SetItems(TTreeNodes* Value) {
  // A null Value leaves the present nodes in place.
  if (Value) TV->GetItems()->Assign(Value);
}

// The common end of the five object inserts: it fills the new node's second column and data, sorts
// and lays out. A null node fails the cast too and throws the caller's message.
TTreeNode* TZelTreeListView::Filled(TTreeNode* node, void* Ptr, const AnsiString& ListStr, const char* error) {
  auto* item = dynamic_cast<TZelTreeListView_TVNode*>(node);
  if (!item) throw std::runtime_error(error);
  // The pointer is kept as a plain integer; the node does not own what it points to.
  item->SetDwordValue(reinterpret_cast<std::uintptr_t>(Ptr));
  item->SetListValue(ListStr);
  // Setting the sort type again sorts a sorting tree with the new node.
  const TSortType sortType = TV->GetSortType();
  // The sort comes after the data and list text are stored, so a comparison that reads them finds
  // them set. Going through stNone makes the second call a real change.
  TV->SetSortType(stNone);
  TV->SetSortType(sortType);
  Redeploy();
  return node;
}

TTreeNode* TZelTreeListView::Add(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr) {
  return AddObject(Node, S, nullptr, ListStr);
}

TTreeNode* TZelTreeListView::AddFirst(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr) {
  return AddObjectFirst(Node, S, nullptr, ListStr);
}

TTreeNode* TZelTreeListView::AddChild(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr) {
  return AddChildObject(Node, S, nullptr, ListStr);
}

TTreeNode* TZelTreeListView::AddChildFirst(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr) {
  return AddChildObjectFirst(Node, S, nullptr, ListStr);
}

TTreeNode* TZelTreeListView::Insert(TTreeNode* Node, const AnsiString& S, const AnsiString& ListStr) {
  return InsertObject(Node, S, nullptr, ListStr);
}

// Node is a sibling here, not the parent: the new node goes last on its level, or last at the root
// when Node is null.
TTreeNode* TZelTreeListView::AddObject(TTreeNode* Node, const AnsiString& S, void* Ptr, const AnsiString& ListStr) {
  return Filled(TV->GetItems()->Add(Node, S), Ptr, ListStr, "AddObjectのノードの型が不正です");
}

// As AddObject, but first among the siblings.
TTreeNode* TZelTreeListView::AddObjectFirst(TTreeNode* Node, const AnsiString& S, void* Ptr,
                                            const AnsiString& ListStr) {
  return Filled(TV->GetItems()->AddFirst(Node, S), Ptr, ListStr, "AddObjectFirstのノードの型が不正です");
}

// Node is the parent here; the new node becomes its last child.
TTreeNode* TZelTreeListView::AddChildObject(TTreeNode* Node, const AnsiString& S, void* Ptr,
                                            const AnsiString& ListStr) {
  return Filled(TV->GetItems()->AddChild(Node, S), Ptr, ListStr, "AddChildObjectのノードの型が不正です");
}

TTreeNode* TZelTreeListView::AddChildObjectFirst(TTreeNode* Node, const AnsiString& S, void* Ptr,
                                                 const AnsiString& ListStr) {
  return Filled(TV->GetItems()->AddChildFirst(Node, S), Ptr, ListStr, "AddChildObjectFirstのノードの型が不正です");
}

// The new node takes the place just before Node on the same level.
TTreeNode* TZelTreeListView::InsertObject(TTreeNode* Node, const AnsiString& S, void* Ptr,
                                          const AnsiString& ListStr) {
  return Filled(TV->GetItems()->Insert(Node, S), Ptr, ListStr, "InsertObjectのノードの型が不正です");
}

AnsiString TZelTreeListView::GetListStr(TTreeNode* Node) const {
  const auto* item = dynamic_cast<const TZelTreeListView_TVNode*>(Node);
  // A null node, or one of another type, reads as empty text.
  return item ? item->GetListValue() : AnsiString();
}

void TZelTreeListView::SetListStr(TTreeNode* Node, const AnsiString& Str) {
  // Unlike an add, a new text neither sorts the tree again nor lays it out.
  if (auto* item = dynamic_cast<TZelTreeListView_TVNode*>(Node)) item->SetListValue(Str);
}

void* TZelTreeListView::GetListData(TTreeNode* Node) const {
  const auto* item = dynamic_cast<const TZelTreeListView_TVNode*>(Node);
  return item ? reinterpret_cast<void*>(item->GetDwordValue()) : nullptr;
}

void TZelTreeListView::SetListData(TTreeNode* Node, void* Data) {
  if (auto* item = dynamic_cast<TZelTreeListView_TVNode*>(Node))
    item->SetDwordValue(reinterpret_cast<std::uintptr_t>(Data));
}

AnsiString TZelTreeListView::GetHeaderString(int Index) const {
  return Header->GetSections()->GetItem(Index)->GetText();
}

void TZelTreeListView::SetHeaderString(int Index, const AnsiString& Str) {
  Header->GetSections()->GetItem(Index)->SetText(Str);
}

int TZelTreeListView::GetHeaderWidth(int Index) const { return Header->GetSections()->GetItem(Index)->GetWidth(); }

// The sum is the full content width, which Redeploy compares with the client width; the starting
// columns give 60 + 100 = 160.
int TZelTreeListView::GetHeaderWidth() const {
  int width = 0;
  for (int i = 0; i < Header->GetSections()->GetCount(); ++i) width += Header->GetSections()->GetItem(i)->GetWidth();
  return width;
}

void TZelTreeListView::SetHeaderWidth(int Index, int Width) {
  THeaderSection* section = Header->GetSections()->GetItem(Index);
  section->SetWidth(Width);
  // Takes the same path as a drag of the column edge, so a width of 0 becomes 5 and the layout
  // follows.
  OnSectionResize(Header, section);
}

void TZelTreeListView::ChangeNodeIndex(TTreeNode* Node, int NewIndex) { zel::bcb::ChangeNodeIndex(Node, NewIndex); }

void TZelTreeListView::OnSectionResize(THeaderControl*, THeaderSection* Section) {
  if (Section->GetWidth() <= 0) Section->SetWidth(kLeastColumn);
  Redeploy();
}

void TZelTreeListView::OnHeaderResize(TObject*) {
  // The first section merely stands in for the argument OnSectionResize needs; what counts is the
  // layout. When Redeploy itself resized the header, the flag turns that call away.
  if (Header && Header->GetSections()->GetCount() > 0) OnSectionResize(Header, Header->GetSections()->GetItem(0));
}

void TZelTreeListView::OnHScrollChange(TObject*) {
  // The tree takes the bar's position first, as Redeploy reads the offset from the tree and not
  // from the bar.
  TV->SetScrollOffset(HScroll->GetPosition());
  Redeploy();
}

void TZelTreeListView::Resize() {
  TPanel::Resize();
  Redeploy();
}

void TZelTreeListView::CMVisibleChanged(TMessage& Message) {
  // The owner's handler sees the message before the base class acts on it.
  if (OnCMVisibleChanged) OnCMVisibleChanged(this, Message);
  TPanel::CMVisibleChanged(Message);
}

void TZelTreeListView::Redeploy() {
  // Moving the bar or the header below raises events that call back into this method; the flag
  // makes those calls return at once.
  if (!Header || !TV || !HScroll || m_Redeploying || GetComponentState().Contains(csDestroying)) return;
  m_Redeploying = true;
  const int W = GetClientWidth();
  const int H = GetClientHeight();
  const int C = GetHeaderWidth();
  // Showing or hiding the bar starts it, and the shift, at 0; otherwise
  // the shift follows the bar and is pulled back when the columns shrink.
  if (W >= C) {
    HScroll->SetVisible(false);
    TV->SetScrollOffset(0);
    // The tree's offset is already 0, so the change event this may raise writes the same value
    // again.
    if (HScroll->GetPosition() != 0) HScroll->SetPosition(0);
  } else if (!HScroll->GetVisible()) {
    HScroll->SetVisible(true);
    TV->SetScrollOffset(0);
    if (HScroll->GetPosition() != 0) HScroll->SetPosition(0);
  } else if (TV->GetScrollOffset() > C - W) {
    // C - W is the largest useful shift. With W = 100 and an offset of 60, shrinking the columns
    // from 160 to 130 pulls the offset back to 30.
    TV->SetScrollOffset(C - W);
    HScroll->SetPosition(TV->GetScrollOffset());
  }
  // The header is as wide as all columns and slides under the panel's edge: an offset of 30 puts
  // its left side at -30, in line with the rows.
  Header->SetBounds(-TV->GetScrollOffset(), 0, C, Header->GetHeight());
  const int bar = HScroll->GetVisible() ? HScroll->GetHeight() : 0;
  if (HScroll->GetVisible()) {
    const int v = TV->VertScrollBarWidth();
    // The bar stops short of the right edge by the width of the tree's vertical scroll bar.
    HScroll->SetBounds(0, H - bar, W - v, bar);
    // The range in steps, as each of its limits is checked against the
    // others; a range already set (every add of a node) needs none.
    if (HScroll->GetMin() != 0 || HScroll->GetMax() != C - 1 || HScroll->GetPageSize() != W ||
        HScroll->GetSmallChange() != (C - 1) / 25 + 1 || HScroll->GetLargeChange() != W)
      SetScrollRange(C, W);
  }
  // The tree gets the height between header and bar: with H = 200, a header of 14 and a bar of 16
  // it is 170.
  TV->SetBounds(0, Header->GetHeight(), W, H - Header->GetHeight() - bar);
  TV->SetContentWidth(C);
  // Hands the tree its own offset once more, now that its bounds and content width are new.
  TV->SetScrollOffset(TV->GetScrollOffset());
  // Both are repainted even if no bounds changed, because a moved column edge alters what DrawRow
  // paints in rows of the same size.
  Header->Invalidate();
  TV->Invalidate();
  m_Redeploying = false;
}

// Called only while W < C, so the final page size W is within the maximum C - 1. Shrinking from a
// page of 200 to a maximum of 159 would clash if the maximum came first; with the page at 1 it
// does not.
void TZelTreeListView::SetScrollRange(int C, int W) {
  HScroll->SetSmallChange(1);
  HScroll->SetLargeChange(1);
  HScroll->SetPageSize(1);
  HScroll->SetParams(HScroll->GetPosition(), 0, C - 1);
  // About 25 arrow steps cross the content: C = 160 gives 159 / 25 + 1 = 7. The added 1 keeps the
  // step from being 0 for narrow columns.
  HScroll->SetSmallChange((C - 1) / 25 + 1);
  HScroll->SetLargeChange(W);
  HScroll->SetPageSize(W);
}

void TZelTreeListView::OnAdvDrawItem(TTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                     TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw) {
  // The tree always draws the row first; a failure leaves the row as drawn.
  PaintImages = true;
  DefaultDraw = true;
  try {
    // The header follows the panel's font: a height of -12 gives 14. Once the header has that
    // height, later paints skip the block, so the repaint caused by the posted layout does not
    // post another.
    const int headerHeight = std::abs(GetFont()->GetHeight()) + 2;
    if (Header && Header->GetHeight() != headerHeight && !m_Redeploying) {
      // The rows move under the new header once this paint is over, not
      // while the tree paints.
      m_Redeploying = true;
      // The new height can raise OnResize, which would lay out at once; the flag holds that back
      // until the posted call.
      Header->SetHeight(headerHeight);
      m_Redeploying = false;
      // The panel may be gone when the event loop gets here, so the token is checked before the
      // call.
      Vcl::PostToEventLoop([this, life = LifeToken()] {
        if (!life.expired()) Redeploy();
      });
    }
    // The rows' shift is the tree's own scrolling here, so the stages
    // before painting have nothing to do.
    if (Stage == cdPostPaint) DrawRow(Sender, Node, State);
  } catch (...) {
  }
}

void TZelTreeListView::DrawRow(TTreeView* Sender, TTreeNode* Node, TCustomDrawState State) {
  TCanvas* canvas = Sender ? Sender->GetCanvas() : nullptr;
  // Both columns are needed, as the boundary is taken from section 0 and the right end from the
  // total.
  if (!canvas || !Header || !TV || Header->GetSections()->GetCount() < 2 || !Node) return;
  const int w0 = GetHeaderWidth(0);
  const int C = GetHeaderWidth();
  const TRect text = Node->DisplayRect(true);
  // Column 0 from the caption on, and the rest of the row, erased.
  TRect R = text;
  // Row coordinates include the scroll offset: with a client width of 100 and an offset of 60 the
  // visible edge lies at 160.
  R.Right = Sender->GetClientWidth() + TV->GetScrollOffset();
  // A deeply nested caption may start beyond column 0. With w0 = 60 and a caption at 80, erasing
  // starts at 60 so that the second column is cleared whole; the caption then runs from 60 to 56
  // and has no room.
  if (R.Left > w0) R.Left = w0;
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(Sender->GetColor());
  canvas->FillRect(R);
  // Assigned anew for each row, so the highlight text color of a selected row does not carry over
  // to the next.
  canvas->GetFont()->Assign(Sender->GetFont());
  if (State.Contains(cdsSelected)) {
    // One band from the caption to the end of the last column.
    canvas->GetBrush()->SetColor(clHighlight);
    canvas->FillRect(TRect(text.Left, text.Top, C, text.Bottom));
    canvas->GetFont()->SetColor(clHighlightText);
  }
  // With a clear brush the texts leave the band or background behind them intact.
  canvas->GetBrush()->SetStyle(bsClear);
  TRect caption = R;
  caption.Top += 1;
  // Leaves 4 pixels before the column edge, so w0 = 60 ends the caption at 56; a longer text is
  // cut with an ellipsis there instead of running into the list text.
  caption.Right = std::min(R.Right - 4, w0 - 4);
  DrawText(*canvas, Node->GetText(), caption, DT_NOPREFIX | DT_END_ELLIPSIS);
  // The full row rectangle supplies just top and bottom; both sides are replaced below.
  TRect list = Node->DisplayRect(false);
  // The list text starts 3 pixels into its column, at 63 for w0 = 60.
  list.Left = w0 - 1 + 4;
  list.Top += 1;
  list.Right = C - TV->VertScrollBarWidth();
  // The path ellipsis shortens the middle and keeps the part after the last backslash where it
  // can, and DT_NOPREFIX shows an ampersand as itself.
  DrawText(*canvas, GetListStr(Node), list, DT_NOPREFIX | DT_PATH_ELLIPSIS);
}
