/*
 * Runs the frame window that shows several docked forms as tabs and dissolves itself when too few
 * are left. Frames enter a shared list when built and leave it when destroyed; name checks and
 * lookups go through that list. The page control's events drive docking, icons and dissolving,
 * while SaveTo and LoadFrom pass the state through a CPageControlFormRecord. Docking can destroy a
 * form in the middle of a method, so life tokens are checked before members are used again, and
 * _loading holds back the dissolving during a restore.
 */
#include "ui/docking/FrmZelPageControl.h"

#include <algorithm>
#include <string>

#include <stdexcept>

#include "Dialogs.h"
#include "base/log/LogEntry.h"
#include "base/regex/CommFuncBCB.h"
#include "ui/docking/ZelDockArea.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelDockingFormBase.h"

namespace {

const char* const kFormName = "frmZelPageControl";

std::vector<TfrmZelPageControl*>& PcList() {
  static std::vector<TfrmZelPageControl*> forms;
  return forms;
}

// The control's own area on screen, 20 pixels in from every side.
TRect DockAreaOf(TWinControl* control) {
  return zel::dock::ShrunkDockArea(zel::bcb::ClientToScreen(control, control->GetClientRect()));
}

// Looks beyond the owner to every listed frame, because FindForm searches by name alone and
// returns the first match.
bool NameTaken(const TComponent* owner, const AnsiString& name) {
  if (owner && owner->FindComponent(name)) return true;
  return std::any_of(PcList().begin(), PcList().end(),
                     [&](const TfrmZelPageControl* form) { return form->GetName() == name; });
}

// The caller passes its own line and function, so the log entry points there and not at this
// helper.
[[noreturn]] void NoPageControlStream(int line, const char* function) {
  zel::PutLogEntry(__FILE__, line, function, "ms==NULL");
  throw std::invalid_argument("ms==NULL");
}

// Depends on the control's undock size, so that size must be set before this is called.
TRect PageControlParking(const TControl* control) {
  return zel::dock::ParkingRect(control->GetUndockWidth(), control->GetUndockHeight());
}

}  // namespace

TfrmZelPageControl::TfrmZelPageControl(TComponent* AOwner) : TForm(AOwner) {
  // Two frames cannot share a name under one owner: later ones are numbered.
  AnsiString name = kFormName;
  // With "frmZelPageControl" taken the next name tried is "frmZelPageControl_1", then "_2"; a
  // number given up by a destroyed frame is used again.
  for (int i = 1; NameTaken(AOwner, name); ++i) name = AnsiString((std::string(kFormName) + "_" + std::to_string(i)).c_str());
  SetName(name);
  SetBorderStyle(bsSizeToolWin);
  SetCaption(kFormName);
  SetClientWidth(526);
  SetClientHeight(387);
  SetColor(clBtnFace);
  SetUseDockManager(true);
  SetDragKind(dkDock);
  SetDragMode(dmAutomatic);
  GetFont()->SetName("Tahoma");
  GetFont()->SetHeight(-11);
  SetFormStyle(fsStayOnTop);
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  TabIcons = new TImageList(this);
  TabIcons->SetName("TabIcons");
  pc = new TZelPageControl(this);
  pc->SetName("pc");
  pc->SetParent(this);
  pc->SetAlign(alClient);
  pc->SetDockSite(true);
  pc->SetHotTrack(true);
  pc->SetImages(TabIcons);
  pc->OnChange = [this](TObject* sender) { pcChange(sender); };
  pc->OnDockDrop = [this](TObject* sender, TDragDockObject* source, int x, int y) { pcDockDrop(sender, source, x, y); };
  pc->OnDockOver = [this](TObject* sender, TDragDockObject* source, int x, int y, TDragState state, bool& accept) {
    pcDockOver(sender, source, x, y, state, accept);
  };
  pc->OnGetSiteInfo = [this](TObject* sender, TControl* client, TRect& influence, TPoint mouse, bool& canDock) {
    pcGetSiteInfo(sender, client, influence, mouse, canDock);
  };
  pc->OnRemoveDockClient = [this](TObject* sender, TControl* client) { pcRemoveDockClient(sender, client); };
  // Listed last, so a frame found through the list already has its controls and handlers.
  PcList().push_back(this);
}

TfrmZelPageControl::~TfrmZelPageControl() {
  auto& forms = PcList();
  // Delisted before the rest of the teardown, so lookups no longer find this frame.
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
  BeforeDestruction();
}

// Returns a copy, so a caller can go through it while frames are created or closed; the pointers
// themselves do not keep a frame alive.
std::vector<TfrmZelPageControl*> TfrmZelPageControl::GetPageControlFormList() { return PcList(); }

TfrmZelPageControl* TfrmZelPageControl::FindForm(const AnsiString& name) {
  for (TfrmZelPageControl* form : PcList())
    if (form->GetName() == name) return form;
  return nullptr;
}

std::vector<TfrmZelPageControl*>::const_iterator TfrmZelPageControl::FindPcList() const {
  return std::find(PcList().cbegin(), PcList().cend(), this);
}

// The iterator points into the shared list and is invalidated when a frame is added or removed;
// compare it with PcListEnd at once.
std::vector<TfrmZelPageControl*>::const_iterator TfrmZelPageControl::FindPcList(TPageControl* pageControl) {
  return std::find_if(PcList().cbegin(), PcList().cend(),
                      [pageControl](const TfrmZelPageControl* form) { return form->pc == pageControl; });
}

std::vector<TfrmZelPageControl*>::const_iterator TfrmZelPageControl::PcListEnd() { return PcList().cend(); }

// Rebuilds the icon list from the pages and takes caption and icon from the form on the active
// page; without such a form the caption stays empty.
void TfrmZelPageControl::ResetTabIcons() {
  TabIcons->Clear();
  SetCaption("");
  SetIcon(nullptr);
  for (int i = 0; i < pc->GetPageCount(); ++i) {
    TTabSheet* page = pc->GetPages(i);
    TForm* form = page->GetControlCount() > 0 ? dynamic_cast<TForm*>(page->GetControls(0)) : nullptr;
    if (!form) continue;
    // The image index is the one AddIcon returns, not the page number, since pages without a form
    // add no icon: if page 0 has none, page 1 gets image 0.
    page->SetImageIndex(TabIcons->AddIcon(form->GetIcon()));
    if (i == pc->GetActivePageIndex()) {
      SetCaption(form->GetCaption());
      SetIcon(form->GetIcon());
    }
  }
}

// The action is a field so that pcRemoveDockClient can switch it to caFree before it calls Close.
void TfrmZelPageControl::FormClose(TObject*, TCloseAction& Action) { Action = _closeAction; }

void TfrmZelPageControl::pcChange(TObject*) { ResetTabIcons(); }

// A dropped frame is not kept as a tab: its clients move over here one by one. For another control
// only the icons need renewing.
void TfrmZelPageControl::pcDockDrop(TObject*, TDragDockObject* Source, int, int) {
  auto* other = dynamic_cast<TfrmZelPageControl*>(Source->GetControl());
  if (!other) {
    ResetTabIcons();
    return;
  }
  // Docking runs the event handlers of both frames, and either may be gone afterwards.
  const auto life = LifeToken();
  const auto otherLife = other->LifeToken();
  // The last first: each leaves the other form, which may hand its place on or end.
  while (!otherLife.expired() && other->pc->GetDockClientCount() > 0) {
    TControl* client = other->pc->GetDockClients(other->pc->GetDockClientCount() - 1);
    // A refused dock leaves the client count as it was, so going on would repeat the same client
    // endlessly.
    if (!client->ManualDock(pc, client, alClient)) break;
    if (life.expired()) return;
  }
  if (!GetVisible()) SetVisible(true);
}

// Runs when a client has left: at 0 clients the frame closes and is freed, at 1 the remaining
// client takes over the frame's place, and at 2 or more only the icons change.
void TfrmZelPageControl::pcRemoveDockClient(TObject* Sender, TControl*) {
  ResetTabIcons();
  // During LoadRecord the client count can pass through 0 or 1, which must not dissolve the frame
  // being filled.
  if (_loading) return;
  auto* page = dynamic_cast<TZelPageControl*>(Sender);
  if (!page) return;
  if (page->GetDockClientCount() == 0) {
    _closeAction = caFree;
    Close();
    return;
  }
  // A frame already taken off the list does not place its last client anew.
  if (FindPcList(page) == PcListEnd()) return;
  if (page->GetDockClientCount() != 1) return;
  TControl* last = page->GetDockClients(0);
  // The last client inherits the frame's situation: the same screen bounds if it floated, a tab in
  // the same tab set if it was in one, otherwise its spot in the parent dock site.
  if (GetFloating()) {
    last->ManualFloat(GetBoundsRect());
  } else if (TZelDockTabSet* tabSet = TZelDockTabSet::FindDockSite(this)) {
    last->ManualDock(tabSet, last, alClient);
  } else {
    last->ReplaceDockedControl(this, GetParent(), GetParent(), alClient);
  }
}

void TfrmZelPageControl::pcGetSiteInfo(TObject* Sender, TControl*, TRect& InfluenceRect, TPoint MousePos,
                                       bool& CanDock) {
  auto* control = dynamic_cast<TWinControl*>(Sender);
  if (!control) return;
  const TRect area = DockAreaOf(control);
  // The mouse position is compared in screen coordinates, like the area. Outside the area docking
  // is refused and InfluenceRect stays as it came in.
  CanDock = zel::dock::InDockArea(area, MousePos);
  if (CanDock) InfluenceRect = area;
}

void TfrmZelPageControl::pcDockOver(TObject* Sender, TDragDockObject* Source, int, int, TDragState, bool&) {
  // Uses the same area as pcGetSiteInfo, so the drag outline shows the rectangle that accepts the
  // drop.
  if (auto* control = dynamic_cast<TWinControl*>(Sender)) Source->SetDockRect(DockAreaOf(control));
}

void TfrmZelPageControl::SaveTo(TStream* ms) {
  if (!ms) NoPageControlStream(__LINE__, "TfrmZelPageControl::SaveTo");
  TUML::CPageControlFormRecord record;
  for (int i = 0; i < pc->GetDockClientCount(); ++i) {
    // Clients are recorded in dock order, the order in which LoadRecord docks them again.
    TControl* client = pc->GetDockClients(i);
    record.Clients.push_back({client->GetVisible(), client->GetName(), client->GetUndockWidth(),
                              client->GetUndockHeight()});
  }
  record.Visible = GetVisible();
  record.UndockWidth = GetUndockWidth();
  record.UndockHeight = GetUndockHeight();
  record.Floating = GetFloating();
  record.Left = GetLeft();
  record.Top = GetTop();
  record.Width = GetWidth();
  record.Height = GetHeight();
  record.ActivePageIndex = pc->GetActivePageIndex();
  TUML::WriteRecord(ms, record);
}

void TfrmZelPageControl::LoadFrom(TStream* ms) {
  if (!ms) NoPageControlStream(__LINE__, "TfrmZelPageControl::LoadFrom");
  // The whole record is read before anything moves, so a stream that is too short throws
  // EReadError with the windows untouched.
  LoadRecord(TUML::ReadWholeRecord<TUML::CPageControlFormRecord>(ms));
}

void TfrmZelPageControl::LoadRecord(const TUML::CPageControlFormRecord& record) {
  const auto life = LifeToken();
  _loading = true;
  try {
    for (const TUML::CDockClientRecord& entry : record.Clients) {
      // A name that matches no docking form is reported and skipped; the remaining clients are
      // still docked.
      TZelDockingFormBase* client = TZelDockingFormBase::FindDockingFormBase(entry.Name);
      if (!client) {
        ShowMessage("NG TWinControl");
        continue;
      }
      client->SetVisible(entry.Visible);
      client->SetUndockHeight(entry.UndockHeight);
      client->SetUndockWidth(entry.UndockWidth);
      // A client docked elsewhere is floated out first. Its undock size was set just above because
      // the parking rectangle is computed from it.
      if (!client->GetFloating()) client->ManualFloat(PageControlParking(client));
      client->ManualDock(pc, client, alClient);
      if (life.expired()) return;
    }
    // Kept hidden while it is resized or floated; the recorded visibility is applied last.
    SetVisible(false);
    SetUndockHeight(record.UndockHeight);
    SetUndockWidth(record.UndockWidth);
    if (record.Floating) {
      SetLeft(record.Left);
      SetTop(record.Top);
      SetWidth(record.Width);
      SetHeight(record.Height);
    } else {
      // The record names no dock site, so a frame that was docked is only floated at the parking
      // rectangle here.
      ManualFloat(PageControlParking(this));
    }
    if (life.expired()) return;
    // Set after the clients are docked, since the page it selects does not exist before.
    pc->SetActivePageIndex(record.ActivePageIndex);
    SetVisible(record.Visible);
  } catch (...) {
    // The flag is a member, so it may be reset only while the form still exists; the exception
    // goes on to the caller either way.
    if (!life.expired()) _loading = false;
    throw;
  }
  if (!life.expired()) _loading = false;
}
