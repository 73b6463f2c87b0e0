/*
 * Registers dockable windows as they are built and drops them as they are destroyed, so the list
 * and the name search see living windows. While a window is dragged over, GetSiteInfo and DockOver
 * work from the same shrunken rectangle, DockArea, so the zone that accepts and the outline drawn
 * agree. A drop builds a new page-control frame, puts it where this window stood, and moves first
 * this window and then the dropped one into its page control.
 */
#include "ui/docking/ZelDockingFormBase.h"

#include <algorithm>

#include "base/log/ZelDebugPrint.h"
#include "base/log/ZelGuard.h"
#include "base/regex/CommFuncBCB.h"
#include "ui/docking/FrmZelPageControl.h"
#include "ui/docking/ZelDockArea.h"
#include "ui/docking/ZelDockTabSet.h"

namespace {

// Creation order: a set ordered by address would list them differently on each run.
std::vector<TZelDockingFormBase*>& FormList() {
  static std::vector<TZelDockingFormBase*> forms;
  return forms;
}

}  // namespace

TZelDockingFormBase::TZelDockingFormBase(TComponent* AOwner) : TForm(AOwner) {
  SetDragKind(dkDock);
  SetDragMode(dmAutomatic);
  FormList().push_back(this);
}

TZelDockingFormBase::~TZelDockingFormBase() {
  // The form leaves the registry before BeforeDestruction runs, so a name search made from there
  // no longer finds it.
  auto& forms = FormList();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  BeforeDestruction();
}

std::vector<TForm*> TZelDockingFormBase::GetDockingFormList() {
  // A copy, so a caller may create or destroy forms while walking it; the pointers in it are not
  // kept alive.
  return std::vector<TForm*>(FormList().begin(), FormList().end());
}

TZelDockingFormBase* TZelDockingFormBase::FindDockingFormBase(const AnsiString& name) {
  for (TZelDockingFormBase* form : FormList())
    if (form->GetName() == name) return form;
  return nullptr;
}

void TZelDockingFormBase::CMVisibleChanged(TMessage& Message) {
  // The event runs ahead of the inherited handling.
  if (Message.Msg == CM_VISIBLECHANGED) DoOnCMVisibleChanged(this, Message);
  TForm::CMVisibleChanged(Message);
}

void TZelDockingFormBase::DoOnCMVisibleChanged(TObject* Sender, TMessage& Message) {
  if (OnCMVisibleChanged) OnCMVisibleChanged(Sender, Message);
}

TRect TZelDockingFormBase::DockArea() const {
  // The bounds are relative to the parent, which is why the parent does the conversion to screen
  // coordinates.
  return zel::dock::ShrunkDockArea(zel::bcb::ClientToScreen(GetParent(), GetBoundsRect()));
}

void TZelDockingFormBase::GetSiteInfo(TControl* Client, TRect& InfluenceRect, TPoint MousePos, bool& CanDock) {
  TForm::GetSiteInfo(Client, InfluenceRect, MousePos, CanDock);
  // A window on a tab sheet refuses, whatever the inherited call decided.
  if (dynamic_cast<TTabSheet*>(GetParent())) {
    CanDock = false;
    return;
  }
  const TRect area = DockArea();
  CanDock = zel::dock::InDockArea(area, MousePos);
  if (CanDock) InfluenceRect = area;
}

void TZelDockingFormBase::DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept) {
  TForm::DockOver(Source, X, Y, State, Accept);
  // Set after the inherited call, so this rectangle is the one that stays.
  Source->SetDockRect(DockArea());
}

void TZelDockingFormBase::DockDrop(TDragDockObject* Source, int X, int Y) {
  TForm::DockDrop(Source, X, Y);
  TControl* dropped = Source->GetControl();
  auto* frame = new TfrmZelPageControl(Application->GetMainForm());
  frame->SetLeft(zel::dock::kParked);
  frame->SetTop(zel::dock::kParked);
  frame->SetVisible(true);
  TZelPageControl* pc = frame->pc;
  // In a tab set the frame is docked there first; docked elsewhere, the frame replaces this window
  // in its place; floating, the frame takes over its bounds.
  if (TZelDockTabSet* tabSet = TZelDockTabSet::FindDockSite(this)) {
    frame->ManualDock(tabSet, frame, alClient);
    ManualDock(pc, this, alClient);
  } else if (!GetFloating()) {
    frame->ReplaceDockedControl(this, pc, pc, alClient);
  } else {
    // The bounds must be copied before the next line docks this window and changes them.
    frame->SetBoundsRect(GetBoundsRect());
    ManualDock(pc, this, alClient);
  }
  dropped->ManualDock(pc, dropped, alClient);
}

void TZelDockingFormBase::ShowAll() {
  ZEL_GUARD_BEGIN("TZelDockingFormBase::ShowAll")
    SetVisible(true);
    for (TWinControl* p = GetParent(); p; p = p->GetParent()) p->SetVisible(true);
    // A second walk, so pages are activated once the whole chain of parents is visible.
    for (TWinControl* p = GetParent(); p; p = p->GetParent())
      if (auto* sheet = dynamic_cast<TTabSheet*>(p))
        if (sheet->GetPageControl()) sheet->GetPageControl()->SetActivePage(sheet);
  ZEL_HANDLER_GUARD_END()
}

void TZelDockingFormBase::DoStartDock(TDragDockObject*& DragObject) {
  ZelDebugPrint("%s : DoStartDock", GetName().c_str());
  TForm::DoStartDock(DragObject);
}

void TZelDockingFormBase::DoEndDock(TObject* Target, int X, int Y) {
  TForm::DoEndDock(Target, X, Y);
  ZelDebugPrint("%s : DoEndDock", GetName().c_str());
}
