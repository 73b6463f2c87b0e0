/*
 * Stores which control sits on each page of the owner's page control and rebuilds that docking
 * later. Saving takes the first control of a page as its client. Loading first clears the pages by
 * floating their clients, then finds the parent form and docks by name in stream order, so the
 * order of the names is the order of the tabs.
 */
#include "ui/docking/DockManagerPageControlSerializeOnly.h"

#include <cstdint>
#include <stdexcept>

#include "Forms.h"
#include "Classes.h"

namespace TUML {
namespace {

TControl* FirstControl(TTabSheet* page) { return page->GetControlCount() > 0 ? page->GetControls(0) : nullptr; }

}  // namespace

void TDockManagerPageControlSerializeOnly::SaveToStream(TStream* Stream) {
  Classes::WriteInt32(Stream, m_Owner->GetPageCount());
  for (int i = 0; i < m_Owner->GetPageCount(); ++i) {
    // An empty page still gets an entry, with an empty name and a false flag, so the entries match
    // the count written first.
    TControl* client = FirstControl(m_Owner->GetPages(i));
    Classes::WriteText(Stream, client ? client->GetName() : AnsiString());
    Classes::WriteFlag(Stream, client && client->GetVisible());
  }
}

void TDockManagerPageControlSerializeOnly::LoadFromStream(TStream* Stream) {
  // Backwards, because a page can vanish with its client and would shift the indexes after it.
  for (int i = m_Owner->GetPageCount() - 1; i >= 0; --i) {
    TTabSheet* page = m_Owner->GetPages(i);
    TControl* client = FirstControl(page);
    if (!client) continue;
    client->Hide();
    // The float rectangle starts where the client stands and takes its undock size: a client at
    // (4, 6) with undock size 200 by 100 spans (4, 6) to (204, 106) in the page, then converted to
    // screen coordinates.
    const TPoint topLeft = page->ClientToScreen(TPoint(client->GetLeft(), client->GetTop()));
    const TPoint bottomRight = page->ClientToScreen(
        TPoint(client->GetLeft() + client->GetUndockWidth(), client->GetTop() + client->GetUndockHeight()));
    client->ManualFloat(TRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
  }
  TForm* form = nullptr;
  // Climbs to the nearest enclosing form, whose components the names are looked up in.
  for (TWinControl* p = m_Owner->GetParent(); p && !form; p = p->GetParent()) form = dynamic_cast<TForm*>(p);
  if (!form) throw std::runtime_error("TForm が取得できませんでした");
  std::int32_t count = 0;
  if (!Classes::TryReadInt32(Stream, count)) return;
  for (std::int32_t i = 0; i < count; ++i) {
    AnsiString name;
    bool visible = false;  // read past: the docking decides the visibility
    if (!Classes::TryReadText(Stream, name) || !Classes::TryReadFlag(Stream, visible)) return;
    if (auto* control = dynamic_cast<TWinControl*>(form->FindComponent(name)))
      control->ManualDock(m_Owner, nullptr, alNone);
  }
}

}  // namespace TUML
