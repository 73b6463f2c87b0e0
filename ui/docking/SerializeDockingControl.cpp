/*
 * Writes the places of the dockable tool windows to one stream and rebuilds them from it. Saving
 * runs straight through: mark, page-control forms, tab sets, floating section, panels. Loading has
 * two phases: ReadPlan takes the stream apart into a CDockingPlan without moving a window, then
 * the docking forms are parked off-screen, the plan's sections are applied in stream order, and
 * forms that still stand where they were parked are brought back. Tab sets and panels have no
 * count in the stream, so writer and reader depend on equal lists.
 */
#include "ui/docking/SerializeDockingControl.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "base/log/LogEntry.h"
#include "ui/docking/DockingLayoutRecords.h"
#include "ui/docking/FrmZelPageControl.h"
#include "ui/docking/ZelDockArea.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelDockingFormBase.h"
#include "ui/docking/ZelPanel.h"

namespace TUML {
namespace {

// Both marks are compared byte for byte on loading, so their exact spelling is part of the format:
// a changed letter makes stored layouts unreadable. The lengths below leave out the terminating
// zero, which is not written.
const char kDockingStreamMark[] = "DockingSaveData,Ver.1.00";
const char kFloatingWindowMark[] = "LoatingWindowData,Ver.1.00";
constexpr int kDockingStreamMarkLength = 24;
constexpr int kFloatingWindowMarkLength = 26;
static_assert(sizeof kDockingStreamMark - 1 == kDockingStreamMarkLength);
static_assert(sizeof kFloatingWindowMark - 1 == kFloatingWindowMarkLength);

// The least bytes of a page-control entry (an empty name, no clients) and of
// a floating-form record (an empty name).
constexpr std::int64_t kPageControlEntryBytes = 4 + 4 + 1 + 4 + 4 + 1 + 4 * 4 + 4;
// 29 bytes: the visible flag, the length of an empty name, the two undock sizes, then left, top,
// width and height.
constexpr std::int64_t kFloatingRecordBytes = 1 + 4 + 4 + 4 + 4 * 4;

[[noreturn]] void NoLayoutStream(int line, const char* function) {
  zel::PutLogEntry(__FILE__, line, function, "s==NULL");
  throw std::invalid_argument("s==NULL");
}

// Only logs, unlike NoLayoutStream, which throws; the caller still has to return false itself.
void LayoutCheckFailed(int line, const char* function) {
  zel::PutLogEntry(__FILE__, line, function, "チェックエラー発生");
}

// The whole stream, taken apart before a window moves.
struct CDockingPlan {
  std::vector<std::pair<AnsiString, CPageControlFormRecord>> PageControlForms;
  std::vector<CTabSetRecord> TabSets;
  std::vector<CFloatingFormRecord> FloatingForms;
  std::vector<CPanelRecord> Panels;
};

// The floating section from the mark on; logged as LoadFloatingWindow logs.
bool ReadFloatingSection(TStream* s, std::vector<CFloatingFormRecord>& records) {
  if (!ReadAndCheck(s, kFloatingWindowMark, kFloatingWindowMarkLength) ||
      !ReadRecords(s, kFloatingRecordBytes, records)) {
    LayoutCheckFailed(__LINE__, "LoadFloatingWindow");
    return false;
  }
  return true;
}

// A page-control form the reader will have to create needs a name that it
// can take under the main form.
bool UsableFormName(const AnsiString& name) {
  // A form that already exists is reused under its name, so the checks for a new name do not apply
  // to it.
  if (TfrmZelPageControl::FindForm(name)) return true;
  if (!IsValidIdent(name)) return false;
  TCustomForm* main = Application->GetMainForm();
  // The new form will be owned by the main form, and an owner refuses two components of one name.
  // Finding the clash here rejects the stream before any window has moved.
  return !main || !main->FindComponent(name);
}

// Everything after the stream mark; false (logged) when anything is amiss.
bool ReadPlan(TStream* s, std::size_t tabSetCount, std::size_t panelCount, CDockingPlan& plan) {
  std::int32_t count = 0;
  bool whole = TryReadCount(s, kPageControlEntryBytes, count);
  // Stops at the first bad entry. That entry is still added to the plan, which does no harm
  // because the false result below keeps the plan from being applied.
  for (std::int32_t i = 0; whole && i < count; ++i) {
    std::pair<AnsiString, CPageControlFormRecord> entry;
    whole = TryReadText(s, entry.first) && UsableFormName(entry.first) && ReadRecord(s, entry.second);
    plan.PageControlForms.push_back(std::move(entry));
  }
  plan.TabSets.resize(tabSetCount);
  for (std::size_t i = 0; whole && i < tabSetCount; ++i) whole = ReadRecord(s, plan.TabSets[i]);
  if (!whole) {
    LayoutCheckFailed(__LINE__, "LoadDockingControl");
    return false;
  }
  if (!ReadFloatingSection(s, plan.FloatingForms)) {
    zel::PutLogEntry(__FILE__, __LINE__, "LoadDockingControl", "LoadFloatingWindow()が失敗した");
    return false;
  }
  plan.Panels.resize(panelCount);
  for (std::size_t i = 0; whole && i < panelCount; ++i) whole = ReadRecord(s, plan.Panels[i]);
  // The last panel record must end exactly at the stream's end. A layout saved with three panels
  // and read with two leaves a record over and is refused.
  if (!whole || s->GetPosition() != s->GetSize()) {
    LayoutCheckFailed(__LINE__, "LoadDockingControl");
    return false;
  }
  return true;
}

void PlaceFloatingForms(const std::vector<CFloatingFormRecord>& records) {
  for (const CFloatingFormRecord& record : records) {
    TZelDockingFormBase* form = TZelDockingFormBase::FindDockingFormBase(record.Form.Name);
    if (!form) {
      ShowMessage("NG TWinControl");
      continue;
    }
    // Hidden while the four bounds are set one after another; the recorded visibility comes last,
    // once the form stands in its place.
    form->SetVisible(false);
    form->SetLeft(record.Left);
    form->SetTop(record.Top);
    form->SetHeight(record.Height);
    form->SetWidth(record.Width);
    form->SetVisible(record.Form.Visible);
  }
}

// Where each docking form stood once parked: the window system may have
// nudged it from the exact parking place.
using CParkedForms = std::vector<std::pair<TForm*, TPoint>>;

// Every docking form floats off-screen and shows, so that each section
// finds it free. Pending messages are handled (with the main form disabled)
// also when there is no main form: a page-control form that closed itself
// on losing its last page is gone before forms are looked up by name.
CParkedForms ParkDockingForms() {
  for (TForm* form : TZelDockingFormBase::GetDockingFormList()) {
    form->ManualFloat(zel::dock::ParkingRect(form->GetWidth(), form->GetHeight()));
    form->SetVisible(true);
  }
  TCustomForm* main = Application->GetMainForm();
  // Handling messages here could let the user work in the main form while the layout is half taken
  // apart. It is enabled again on both ways out, also when a message handler throws.
  if (main) main->SetEnabled(false);
  try {
    Application->ProcessMessages();
  } catch (...) {
    if (main) main->SetEnabled(true);
    throw;
  }
  if (main) main->SetEnabled(true);
  CParkedForms parked;
  // The list is fetched again because handling messages may have freed forms that were in the
  // first one.
  for (TForm* form : TZelDockingFormBase::GetDockingFormList())
    parked.emplace_back(form, TPoint(form->GetLeft(), form->GetTop()));
  return parked;
}

TfrmZelPageControl* FindOrCreatePageControlForm(const AnsiString& name) {
  if (TfrmZelPageControl* form = TfrmZelPageControl::FindForm(name)) return form;
  auto* form = new TfrmZelPageControl(Application->GetMainForm());
  // UsableFormName has already checked this name while the plan was read, so a form created here
  // can take it.
  form->SetName(name);
  form->SetLeft(zel::dock::kParked);
  form->SetTop(zel::dock::kParked);
  form->Show();
  return form;
}

// A form no section placed comes to 0, 0, shown unless it is docked.
void UnparkDockingForms(const CParkedForms& parked) {
  const std::vector<TForm*> living = TZelDockingFormBase::GetDockingFormList();
  for (const auto& [form, at] : parked) {
    // The parked list holds plain pointers, and applying the layout may have freed a form. Looking
    // the pointer up among the living ones comes before any call on it.
    if (std::find(living.begin(), living.end(), form) == living.end()) continue;
    // A form counts as placed only when both coordinates differ from the parked ones; one that
    // still matches is enough to bring it to 0, 0.
    if (form->GetLeft() != at.x && form->GetTop() != at.y) continue;
    form->SetLeft(0);
    form->SetTop(0);
    if (!form->GetHostDockSite()) form->SetVisible(true);
  }
}

}  // namespace

void WriteAnsiString(TStream* s, const AnsiString& text) { WriteText(s, text); }

AnsiString ReadAnsiString(TStream* s) { return ReadText(s); }

bool ReadAndCheck(TStream* s, const char* mark, int length) {
  std::string read(static_cast<std::size_t>(length), '\0');
  // Read, not ReadBuffer, so that a stream that ends early gives a short count and false instead
  // of an exception. The log line then prints just the bytes that arrived.
  const int got = s->Read(read.data(), length);
  if (got == length && std::memcmp(read.data(), mark, static_cast<std::size_t>(length)) == 0) return true;
  zel::PutLogEntry(__FILE__, __LINE__, "ReadAndCheck", "header = %.*s", got < 0 ? 0 : got, read.data());
  return false;
}

void SaveFoatingWindow(TStream* s) {
  if (!s) NoLayoutStream(__LINE__, "SaveFoatingWindow");
  s->WriteBuffer(kFloatingWindowMark, kFloatingWindowMarkLength);
  std::vector<CFloatingFormRecord> records;
  for (TForm* form : TZelDockingFormBase::GetDockingFormList()) {
    // Docked forms are left out. The records are collected first because their count has to stand
    // before them in the stream.
    if (!form->GetFloating()) continue;
    records.push_back({{form->GetVisible(), form->GetName(), form->GetUndockWidth(), form->GetUndockHeight()},
                       form->GetLeft(),
                       form->GetTop(),
                       form->GetWidth(),
                       form->GetHeight()});
  }
  WriteInt32(s, static_cast<std::int32_t>(records.size()));
  for (const CFloatingFormRecord& record : records) WriteRecord(s, record);
}

bool LoadFloatingWindow(TStream* s) {
  if (!s) NoLayoutStream(__LINE__, "LoadFloatingWindow");
  std::vector<CFloatingFormRecord> records;
  // Reads from the current position, without seeking to the start as LoadDockingControl does; the
  // stream must stand at the floating mark.
  if (!ReadFloatingSection(s, records)) return false;
  PlaceFloatingForms(records);
  return true;
}

void SaveDockingControl(TStream* s, const std::vector<TZelDockTabSet*>& tabSets,
                        const std::vector<TZelPanel*>& panels) {
  if (!s) NoLayoutStream(__LINE__, "SaveDockingControl");
  s->WriteBuffer(kDockingStreamMark, kDockingStreamMarkLength);
  const std::vector<TfrmZelPageControl*> forms = TfrmZelPageControl::GetPageControlFormList();
  WriteInt32(s, static_cast<std::int32_t>(forms.size()));
  for (TfrmZelPageControl* form : forms) {
    // The name goes before the form's own record, since the reader needs it to find or create the
    // form that takes the record.
    WriteAnsiString(s, form->GetName());
    form->SaveTo(s);
  }
  for (TZelDockTabSet* tabSet : tabSets) tabSet->SaveTo(s);
  SaveFoatingWindow(s);
  for (TZelPanel* panel : panels) panel->SaveToStream(s);
}

bool LoadDockingControl(TStream* s, const std::vector<TZelDockTabSet*>& tabSets,
                        const std::vector<TZelPanel*>& panels) {
  if (!s) NoLayoutStream(__LINE__, "LoadDockingControl");
  // The layout must begin at byte 0, whatever the position on entry.
  s->Seek(0, soFromBeginning);
  if (!ReadAndCheck(s, kDockingStreamMark, kDockingStreamMarkLength)) {
    LayoutCheckFailed(__LINE__, "LoadDockingControl");
    return false;
  }
  CDockingPlan plan;
  if (!ReadPlan(s, tabSets.size(), panels.size(), plan)) return false;

  // From here on windows move, so every check of the stream has to come before this line.
  const CParkedForms parked = ParkDockingForms();
  for (const auto& [name, record] : plan.PageControlForms) FindOrCreatePageControlForm(name)->LoadRecord(record);
  for (std::size_t i = 0; i < tabSets.size(); ++i) tabSets[i]->LoadRecord(plan.TabSets[i]);
  PlaceFloatingForms(plan.FloatingForms);
  for (std::size_t i = 0; i < panels.size(); ++i) panels[i]->LoadRecord(plan.Panels[i]);
  // Has to come last: it tells unplaced forms by their still standing where they were parked,
  // which holds only after all sections are applied.
  UnparkDockingForms(parked);
  return true;
}

}  // namespace TUML
