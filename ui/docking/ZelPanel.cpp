/*
 * Runs a dock panel that shrinks to 1 pixel while nothing in it shows and opens again when
 * something does. UpdateAutoHideStatus does this on alignment and when AutoHide is set, but stands
 * aside during a drop, where DockDrop chooses the size and places the panel and its splitter
 * itself. The splitter and stack control are borrowed pointers, cleared through Notification when
 * they are freed. Saving and loading need a dock manager and cover visibility, size and layout.
 */
#include "ui/docking/ZelPanel.h"

#include "ui/docking/FrmZelPageControl.h"
#include "ui/docking/ZelDockingFormBase.h"

namespace {

// Below this a dropped window's size is no size to open a panel to.
constexpr int kLeastDropSize = 30;

}  // namespace

TZelPanel::TZelPanel(TComponent* AOwner) : TPanel(AOwner) {}

void TZelPanel::SetAssociatedSplitter(TWinControl* splitter) {
  // The old control is let go before the new one is watched; passing null just detaches.
  if (m_AssociatedSplitter) m_AssociatedSplitter->RemoveFreeNotification(this);
  m_AssociatedSplitter = splitter;
  if (splitter) splitter->FreeNotification(this);
}

void TZelPanel::SetStackControl(TWinControl* control) {
  if (m_StackControl) m_StackControl->RemoveFreeNotification(this);
  m_StackControl = control;
  if (control) control->FreeNotification(this);
}

void TZelPanel::Notification(TComponent* AComponent, TOperation Operation) {
  TPanel::Notification(AComponent, Operation);
  // Without the clearing below, a later drop or resize would use a freed control.
  if (Operation != opRemove) return;
  if (AComponent == m_AssociatedSplitter) m_AssociatedSplitter = nullptr;
  if (AComponent == m_StackControl) m_StackControl = nullptr;
}

void TZelPanel::SetAutoHide(bool autoHide) {
  m_AutoHide = autoHide;
  UpdateAutoHideStatus();
}

void TZelPanel::SetExtent(int extent) {
  if (Sideways())
    SetSize(extent, GetHeight());
  else
    SetSize(GetWidth(), extent);
}

void TZelPanel::SetSize(int width, int height) {
  // A panel at the right or the bottom keeps its outer edge: grown from
  // its left or top, its outer edge would pass the stack control's, and
  // the alignment would put the panel outside it.
  const int left = GetAlign() == alRight ? GetLeft() + GetWidth() - width : GetLeft();
  const int top = GetAlign() == alBottom ? GetTop() + GetHeight() - height : GetTop();
  SetBounds(left, top, width, height);
}

void TZelPanel::UpdateAutoHideStatus() {
  // During a drop the inherited docking may align the panel, and opening it here would take the
  // sizing away from DockDrop.
  if (!m_AutoHide || m_Dropping) return;
  const TAlign align = GetAlign();
  if (align != alLeft && align != alRight && align != alTop && align != alBottom) return;
  bool anyShown = false;
  for (int i = 0; i < GetDockClientCount(); ++i) anyShown = anyShown || GetDockClients(i)->GetVisible();
  // Opens from exactly 1, so a panel the user has resized is not reset to m_DockingMinSize.
  if (anyShown && Extent() == 1) {
    if (m_AssociatedSplitter) m_AssociatedSplitter->Show();
    SetExtent(m_DockingMinSize);
    // A lone window is stretched to the opened panel, as it may still have the size it had in the
    // collapsed one.
    if (GetDockClientCount() == 1) {
      TControl* only = GetDockClients(0);
      if (Sideways())
        only->SetWidth(GetClientWidth());
      else
        only->SetHeight(GetClientHeight());
    }
  } else if (!anyShown && Extent() != 1) {
    if (m_AssociatedSplitter) m_AssociatedSplitter->Hide();
    SetExtent(1);
  }
}

void TZelPanel::AlignControls() {
  // Comes before the inherited alignment, so the children are laid out in the new size.
  UpdateAutoHideStatus();
  TPanel::AlignControls();
}

void TZelPanel::CMVisibleChanged(TMessage& Message) {
  if (Message.Msg == CM_VISIBLECHANGED && OnCMVisibleChanged) OnCMVisibleChanged(this, Message);
  TPanel::CMVisibleChanged(Message);
}

void TZelPanel::DockDrop(TDragDockObject* Source, int X, int Y) {
  TControl* dropped = Source->GetControl();
  // Its size before the panel lays it out.
  const int droppedWidth = dropped->GetWidth();
  const int droppedHeight = dropped->GetHeight();
  // Docking and the OnEndDockDrop handler can both destroy the panel, so the token is checked
  // after each.
  const auto life = LifeToken();
  m_Dropping = true;
  try {
    TPanel::DockDrop(Source, X, Y);
  } catch (...) {
    // The flag must not stay set after a failed drop, or auto-hiding would stop for good.
    if (!life.expired()) m_Dropping = false;
    throw;
  }
  if (life.expired()) return;
  m_Dropping = false;
  if (OnEndDockDrop) OnEndDockDrop(this, Source, X, Y);
  if (life.expired()) return;
  // Puts the panel on the inner side of the stack control: at the left, a stack control at 0 and
  // 24 wide puts the panel at 24.
  if (TWinControl* stack = m_StackControl) {
    switch (GetAlign()) {
      case alLeft: SetLeft(stack->GetLeft() + stack->GetWidth()); break;
      case alRight: SetLeft(stack->GetLeft() - GetWidth()); break;
      case alBottom: SetTop(stack->GetTop() - GetHeight()); break;
      default: SetTop(stack->GetTop() + stack->GetHeight()); break;
    }
  }
  // A collapsed panel opens to the dropped window's own size: one 250 wide gives 250, one 12 wide
  // falls below 30 and gives m_DockingMinSize. A panel already open keeps its size.
  if (GetWidth() <= 1) SetSize(droppedWidth >= kLeastDropSize ? droppedWidth : m_DockingMinSize, GetHeight());
  if (GetHeight() <= 1) SetSize(GetWidth(), droppedHeight >= kLeastDropSize ? droppedHeight : m_DockingMinSize);
  // Comes after the sizing, since the splitter is set against the panel's final inner edge: a left
  // panel at 24 and 250 wide puts it at 274.
  if (TWinControl* splitter = m_AssociatedSplitter) {
    splitter->Show();
    switch (GetAlign()) {
      case alLeft: splitter->SetLeft(GetLeft() + GetWidth()); break;
      case alRight: splitter->SetLeft(GetLeft() - splitter->GetWidth()); break;
      case alBottom: splitter->SetTop(GetTop() - splitter->GetHeight()); break;
      default: splitter->SetTop(GetTop() + GetHeight()); break;
    }
  }
}

bool TZelPanel::DoUnDock(TWinControl* NewTarget, TControl* Client) {
  const bool result = TPanel::DoUnDock(NewTarget, Client);
  if (m_AssociatedSplitter && GetDockClientCount() <= 1) {
    SetSize(1, GetHeight());
    m_AssociatedSplitter->Hide();
  }
  return result;
}

void TZelPanel::DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept) {
  TPanel::DockOver(Source, X, Y, State, Accept);
  if (!m_AssociatedSplitter) return;
  // Steps in when the proposed outline is at most 1 pixel across, as over a collapsed panel, and
  // offers one of m_DockingMinSize so the user can see where the window would go.
  const TRect proposed = Source->GetDockRect();
  TPoint corner;
  switch (GetAlign()) {
    case alLeft:
      if (proposed.Width() > 1) return;
      corner = TPoint(m_DockingMinSize, GetHeight());
      break;
    case alRight:
      if (proposed.Width() > 1) return;
      // Negative here and at the bottom, so the outline reaches inward from the panel's edge.
      corner = TPoint(-m_DockingMinSize, GetHeight());
      break;
    case alBottom:
      if (proposed.Height() > 1) return;
      corner = TPoint(GetWidth(), -m_DockingMinSize);
      break;
    case alTop:
      if (proposed.Height() > 1) return;
      corner = TPoint(GetWidth(), m_DockingMinSize);
      break;
    default:
      return;
  }
  const TPoint from = ClientToScreen(TPoint(0, 0));
  const TPoint to = ClientToScreen(corner);
  Source->SetDockRect(TRect(from.x, from.y, to.x, to.y));
}

TDockTree* TZelPanel::Manager() const {
  TDockTree* manager = GetDockManager();
  // Throwing here spares the callers a null check.
  if (!manager) throw EInvalidOperation(AnsiString("The panel is no dock site with a dock manager"));
  return manager;
}

void TZelPanel::SaveToStream(TStream* s) {
  // Fetched before the first write, so a panel without a manager leaves the stream untouched.
  TDockTree* manager = Manager();
  Classes::WriteFlag(s, GetVisible());
  Classes::WriteInt32(s, GetWidth());
  Classes::WriteInt32(s, GetHeight());
  manager->SaveToStream(s);
}

void TZelPanel::LoadFromStream(TStream* s) {
  Manager();  // refused before a byte is read
  // The record is read in full before it is applied, so a read that throws leaves the panel as it
  // was.
  LoadRecord(TUML::ReadWholeRecord<TUML::CPanelRecord>(s));
}

void TZelPanel::LoadRecord(const TUML::CPanelRecord& record) {
  const auto life = LifeToken();
  // The layout goes first, as docking windows can change the panel's visibility and size; the
  // recorded values then have the last word. Applying it can also destroy the panel, hence the
  // check that follows.
  Manager()->ApplyLayout(record.Layout);
  if (life.expired()) return;
  SetVisible(record.Visible);
  SetWidth(record.Width);
  SetHeight(record.Height);
}

void TZelPanel::ReloadDockedControl(const AnsiString& AControlName, TControl*& AControl) {
  // A docking window takes precedence over a page-control frame of the same name.
  AControl = TZelDockingFormBase::FindDockingFormBase(AControlName);
  if (!AControl) AControl = TfrmZelPageControl::FindForm(AControlName);
}
