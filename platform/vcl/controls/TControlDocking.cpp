/*
 * Moves a control between dock sites and windows of its own, keeping the control's m_HostDockSite
 * and the site's client list in step. ManualDock and ManualFloat lead to a DoUnDock call on the
 * present host, which can refuse, before anything changes; Dock then does the bookkeeping without
 * asking. The calls between can free the control or a site, so LifeTokens are taken before them
 * and checked after. Dismantle cuts the same link when the control ends.
 */
#include <algorithm>

#include "classes/ClassesErrors.h"
#include "controls/TControl.h"
#include "controls/TDockTree.h"
#include "controls/TDragDockObject.h"
#include "controls/TWinControl.h"
#include "controls/WinDocking.h"
#include "forms/TCustomForm.h"

namespace Controls {

// The token comes first because m_HostDockSite may be read only if this control outlives SetText.
void TControl::SetCaption(const AnsiString& caption) {
  const auto life = LifeToken();
  SetText(caption);
  if (!life.expired() && m_HostDockSite) m_HostDockSite->DockClientChanged(this);
}

void TControl::SetDragKind(TDragKind kind) {
  if (kind == m_DragKind) return;
  m_DragKind = kind;
  DockStateChanged();
}

// A form placed inside a parent does not count as floating, even without a host site.
bool TControl::GetFloating() const {
  return !m_HostDockSite && !m_Parent && dynamic_cast<const Forms::TCustomForm*>(this) != nullptr;
}

// Zero or less means no stored size: with m_UndockWidth 0 and a width of 300 the result is 300.
int TControl::GetUndockWidth() const { return m_UndockWidth > 0 ? m_UndockWidth : GetWidth(); }

int TControl::GetUndockHeight() const { return m_UndockHeight > 0 ? m_UndockHeight : GetHeight(); }

void TControl::DoStartDock(TDragDockObject*& DragObject) {
  if (OnStartDock) OnStartDock(this, DragObject);
}

void TControl::DoEndDock(System::TObject* Target, int X, int Y) {
  if (OnEndDock) OnEndDock(this, Target, X, Y);
}

bool TControl::ManualDock(TWinControl* NewDockSite, TControl* DropControl, TAlign ControlSide) {
  if (!NewDockSite) {
    // Without a site the control floats where its client origin stands now: origin (100, 50) and
    // undock size 300 by 200 give the rectangle 100, 50, 400, 250.
    const TPoint at = ClientToScreen(TPoint(0, 0));
    return ManualFloat(TRect(at.x, at.y, at.x + GetUndockWidth(), at.y + GetUndockHeight()));
  }
  if (!NewDockSite->GetDockSite()) return false;
  // The drag object lives on the stack, so nothing may hold on to it after DockWith returns.
  TDragDockObject source(this);
  source.SetDropAlign(ControlSide);
  source.SetDropOnControl(DropControl);
  source.SetDragTarget(NewDockSite);
  const TPoint topLeft = NewDockSite->ClientToScreen(TPoint(0, 0));
  source.SetDockRect(TRect(topLeft.x, topLeft.y, topLeft.x + NewDockSite->GetClientWidth(),
                           topLeft.y + NewDockSite->GetClientHeight()));
  return DockWith(source, 0, 0);
}

// Source must already carry a drag target, which is used here without a null check.
bool TControl::DockWith(TDragDockObject& Source, int X, int Y) {
  TWinControl* site = Source.GetDragTarget();
  const auto life = LifeToken();
  const auto siteLife = site->LifeToken();
  if (m_HostDockSite && !m_HostDockSite->DoUnDock(site, this)) return false;
  if (life.expired() || siteLife.expired()) return false;
  // The size has to be read before DockDrop, as docking gives the control new bounds.
  if (GetFloating() && !m_UndockSizeGiven) {
    // Floating again later brings back this size.
    m_UndockWidth = GetWidth();
    m_UndockHeight = GetHeight();
  }
  site->DockDrop(&Source, X, Y);
  // The site may pass the control on (a tool window into a frame): it took the drop all the same.
  return !life.expired();
}

bool TControl::ManualFloat(const TRect& ScreenPos) {
  if (!dynamic_cast<Forms::TCustomForm*>(this))
    throw Classes::EInvalidOperation(AnsiString("Only a form floats as a window of its own"));
  const auto life = LifeToken();
  // A null new site tells the host that the control leaves to float.
  if (m_HostDockSite && !m_HostDockSite->DoUnDock(nullptr, this)) return false;
  if (life.expired()) return false;
  Dock(nullptr, ScreenPos);
  return !life.expired();
}

// This control first docks into Control's site and takes its zone, then Control moves to
// NewDockSite, or floats if that is null. For a moment both stand in the old site.
bool TControl::ReplaceDockedControl(TControl* Control, TWinControl* NewDockSite, TControl* DropControl,
                                    TAlign ControlSide) {
  if (!Control || !Control->m_HostDockSite) return false;
  TWinControl* oldSite = Control->m_HostDockSite;
  const auto controlLife = Control->LifeToken();
  const auto siteLife = oldSite->LifeToken();
  // Bounds and alignment are read now because docking this control can lay the site out again.
  const TRect place = Control->GetBoundsRect();
  const TAlign align = Control->GetAlign();
  TDockTree* manager = oldSite->GetDockManager();
  if (manager) manager->SetReplacingControl(Control);
  const bool docked = ManualDock(oldSite, nullptr, alTop);
  if (!siteLife.expired()) {
    // The manager is fetched anew, as docking may have changed it. Left set, the mark would give
    // Control's place to the next insertion too.
    if (TDockTree* now = oldSite->GetDockManager()) now->SetReplacingControl(nullptr);
  }
  if (!docked || controlLife.expired()) return false;
  if (!manager) {
    // A site without a manager: the control takes the other's bounds.
    SetAlign(align);
    SetBoundsRect(place);
  }
  // False here does not undo the docking of this control.
  return Control->ManualDock(NewDockSite, DropControl, ControlSide);
}

void TControl::Dock(TWinControl* NewDockSite, const TRect& ARect) {
  TWinControl* old = m_HostDockSite;
  const auto life = LifeToken();
  const auto oldLife = old ? old->LifeToken() : std::weak_ptr<const void>();
  // Docking again into the same site skips the list, so the control is not entered twice.
  if (old != NewDockSite) {
    if (old) {
      auto& list = old->m_Docking->clients;
      list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (NewDockSite) NewDockSite->m_Docking->clients.push_back(this);
  }
  m_HostDockSite = NewDockSite;
  if (NewDockSite) {
    NewDockSite->DoAddDockClient(this, ARect);
  } else {
    // The parent goes first, so that ARect, in screen coordinates from ManualFloat, places a
    // window without a parent. Clearing the flag lets DockWith record the floating size at the
    // next docking.
    SetParent(nullptr);
    SetBoundsRect(ARect);
    m_UndockSizeGiven = false;
  }
  if (life.expired()) return;
  DockStateChanged();
  // The old site hears of the loss last, when the control already stands in its new place.
  if (old && old != NewDockSite && !oldLife.expired()) {
    old->Realign();
    old->DoRemoveDockClient(this);
  }
}

void TControl::Dismantle() {
  if (TWinControl* host = m_HostDockSite) {
    // The link is cleared before any call to the host, so code run from there finds the control
    // undocked.
    m_HostDockSite = nullptr;
    auto& list = host->m_Docking->clients;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The tree lets go of it even when the host goes too: the host may
    // still lay out its zones while its parent ends.
    if (TDockTree* manager = host->GetDockManager()) manager->RemoveControl(this);
    // A host that is itself being destroyed is neither notified nor laid out again.
    if (!host->GetComponentState().Contains(Classes::csDestroying)) {
      const auto hostLife = host->LifeToken();
      host->DoRemoveDockClient(this);
      if (!hostLife.expired()) host->Realign();
    }
  }
  TComponent::Dismantle();
}

}  // namespace Controls
