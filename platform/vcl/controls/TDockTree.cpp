/*
 * Keeps a site's docked controls in an ordered list of zones and shares the site's area among
 * them. InsertControl and RemoveControl change only the list; ResetBounds must follow to turn
 * sizes into rectangles and place controls and grabbers. PositionDockRect relies on those
 * rectangles to find the zone and side for a drop. Saved layouts are read whole, then applied by
 * docking the controls again, setting the extents and realigning the site.
 */
#include "controls/TDockTree.h"

#include <QtCore/QPointer>

#include <algorithm>

#include "classes/ClassesErrors.h"
#include "classes/StreamFields.h"
#include "controls/DockGrabber.h"
#include "controls/TDragDockObject.h"
#include "controls/TWinControl.h"

namespace Controls {

// The zone does not own its control, so RemoveControl has to run before the control is gone. The
// grabber is a child of the site's widget and can be destroyed with it; the QPointer then reads
// null.
struct TDockTree::TZone {
  TControl* control = nullptr;
  // The zone's share of the long side, in pixels when it was last laid out.
  int size = 0;
  // Holds the result of the last ResetBounds, and is empty for a control that was hidden then.
  TRect rect;
  QPointer<TDockGrabber> grabber;
};

TDockTree::TDockTree(TWinControl* site) : m_Site(site) {}

TDockTree::~TDockTree() {
  for (auto& zone : m_Zones)
    if (zone->grabber) zone->grabber->deleteLater();
}

// Null gives -1, since InsertControl admits no null control. InsertControl depends on this when
// nothing is being replaced or dropped on.
int TDockTree::IndexOf(const TControl* control) const {
  for (std::size_t i = 0; i < m_Zones.size(); ++i)
    if (m_Zones[i]->control == control) return static_cast<int>(i);
  return -1;
}

TControl* TDockTree::GetZoneControl(int index) const {
  return index >= 0 && index < GetZoneCount() ? m_Zones[static_cast<std::size_t>(index)]->control : nullptr;
}

TRect TDockTree::GetZoneRect(const TControl* Control) const {
  const int i = IndexOf(Control);
  return i < 0 ? TRect() : m_Zones[static_cast<std::size_t>(i)]->rect;
}

// A square site counts as vertical. ResetBounds settles the tie the same way, but measures the
// area it is given.
bool TDockTree::IsVertical() const { return m_Site->GetClientHeight() >= m_Site->GetClientWidth(); }

void TDockTree::InsertControl(TControl* Control, TAlign InsertAt, TControl* DropOnControl) {
  if (!Control) return;
  // Taking out an old zone first keeps the control to a single one. It must come before the
  // IndexOf calls because erasing shifts the indices; a control dropped on itself is then not
  // found and goes to the end.
  RemoveControl(Control);
  auto zone = std::make_unique<TZone>();
  zone->control = Control;
  zone->size = IsVertical() ? Control->GetHeight() : Control->GetWidth();
  std::size_t at = m_Zones.size();
  const int replaced = IndexOf(m_Replacing);
  const int dropOn = IndexOf(DropOnControl);
  // The new zone goes in front of the replaced one and copies its size. With zones A and B (120),
  // C replacing B gives A, C (120), B (120), and B's later removal leaves C in its place.
  if (replaced >= 0) {
    at = static_cast<std::size_t>(replaced);
    zone->size = m_Zones[at]->size;
  } else if (dropOn >= 0) {
    // Dropping on index 1 inserts at 1 for alTop or alLeft, and at 2 for other alignments.
    at = static_cast<std::size_t>(dropOn) + (InsertAt == alTop || InsertAt == alLeft ? 0 : 1);
  }
  // The grabber's widget may be taking the mouse that drops: it goes later.
  if (QWidget* parent = m_Site->Widget()) {
    zone->grabber = new TDockGrabber(parent, Control, true);
    zone->grabber->hide();
  }
  m_Zones.insert(m_Zones.begin() + static_cast<std::ptrdiff_t>(at), std::move(zone));
}

// An unknown control is passed over, so callers need not check first. The remaining zones do not
// fill the gap until the next ResetBounds.
void TDockTree::RemoveControl(TControl* Control) {
  const int i = IndexOf(Control);
  if (i < 0) return;
  auto& zone = m_Zones[static_cast<std::size_t>(i)];
  if (zone->grabber) {
    zone->grabber->hide();
    zone->grabber->deleteLater();
  }
  m_Zones.erase(m_Zones.begin() + i);
}

// Visible zones share the length in proportion to their former sizes: 100 and 200 in a height of
// 600 become 200 and 400.
void TDockTree::ResetBounds(const TRect& Area) {
  std::vector<TZone*> shown;
  for (auto& zone : m_Zones) {
    if (zone->control->GetVisible()) {
      shown.push_back(zone.get());
    } else {
      // Only the rectangle is cleared; the size stays, so the control gets a like share when it
      // shows again.
      zone->rect = TRect();
      if (zone->grabber) zone->grabber->hide();
    }
  }
  if (shown.empty()) return;
  const bool vertical = Area.Height() >= Area.Width();
  const int length = std::max(0, vertical ? Area.Height() : Area.Width());
  long long total = 0;
  // Counting at least 1 per zone keeps the divisor above zero.
  for (const TZone* zone : shown) total += std::max(zone->size, 1);
  int start = vertical ? Area.Top : Area.Left;
  int used = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    TZone* zone = shown[i];
    // The last zone takes what rounding left over: three equal zones in 100 pixels get 33, 33 and
    // 34. The product is formed in long long so that it cannot overflow an int.
    const int share = i + 1 == shown.size()
                          ? length - used
                          : static_cast<int>(length * static_cast<long long>(std::max(zone->size, 1)) / total);
    zone->size = share;
    zone->rect = vertical ? TRect(Area.Left, start, Area.Right, start + share)
                          : TRect(start, Area.Top, start + share, Area.Bottom);
    start += share;
    used += share;
    // In a zone lower than the bar, the bar shrinks to fit and the control gets height 0, not a
    // negative one.
    const int bar = std::min(TDockGrabber::kHeight, zone->rect.Height());
    if (zone->grabber) {
      zone->grabber->setGeometry(zone->rect.Left, zone->rect.Top, zone->rect.Width(), bar);
      zone->grabber->show();
      zone->grabber->raise();
      zone->grabber->update();
    }
    zone->control->SetBounds(zone->rect.Left, zone->rect.Top + bar, zone->rect.Width(), zone->rect.Height() - bar);
  }
}

// Over no visible zone the outline is the whole client area, the control dropped on is null and
// the drop side stays as it was.
void TDockTree::PositionDockRect(TDragDockObject* Source, const TPoint& At) const {
  TRect outline = m_Site->GetClientRect();
  Source->SetDropOnControl(nullptr);
  const bool vertical = IsVertical();
  for (const auto& zone : m_Zones) {
    if (!zone->control->GetVisible() || !zone->rect.Contains(At)) continue;
    const TRect r = zone->rect;
    // The half under the point decides: in a vertical zone from 100 to 200, y 149 drops before it
    // and y 150 after it.
    const bool first = vertical ? At.y < (r.Top + r.Bottom) / 2 : At.x < (r.Left + r.Right) / 2;
    if (zone->control != Source->GetControl()) Source->SetDropOnControl(zone->control);
    Source->SetDropAlign(vertical ? (first ? alTop : alBottom) : (first ? alLeft : alRight));
    if (vertical)
      outline = first ? TRect(r.Left, r.Top, r.Right, (r.Top + r.Bottom) / 2)
                      : TRect(r.Left, (r.Top + r.Bottom) / 2, r.Right, r.Bottom);
    else
      outline = first ? TRect(r.Left, r.Top, (r.Left + r.Right) / 2, r.Bottom)
                      : TRect((r.Left + r.Right) / 2, r.Top, r.Right, r.Bottom);
    break;
  }
  const TPoint topLeft = m_Site->ClientToScreen(TPoint(outline.Left, outline.Top));
  Source->SetDockRect(TRect(topLeft.x, topLeft.y, topLeft.x + outline.Width(), topLeft.y + outline.Height()));
}

// Hidden controls are written too, with the size they kept. The field order must match ReadLayout.
void TDockTree::SaveToStream(Classes::TStream* Stream) {
  Classes::WriteInt32(Stream, GetZoneCount());
  for (const auto& zone : m_Zones) {
    Classes::WriteText(Stream, zone->control->GetName());
    Classes::WriteFlag(Stream, zone->control->GetVisible());
    Classes::WriteInt32(Stream, zone->size);
  }
}

void TDockTree::LoadFromStream(Classes::TStream* Stream) {
  std::vector<TDockLayoutEntry> layout;
  // Nothing is docked until the whole layout has been read, so a short stream leaves the site as
  // it was.
  if (!ReadLayout(Stream, layout)) throw Classes::EReadError(AnsiString("Stream read error"));
  ApplyLayout(layout);
}

// On false, Layout may be partly filled and must not be applied.
bool TDockTree::ReadLayout(Classes::TStream* Stream, std::vector<TDockLayoutEntry>& Layout) {
  // An empty name, a flag and an extent: 9 bytes at the least.
  std::int32_t count = 0;
  if (!Classes::TryReadCount(Stream, 9, count)) return false;
  Layout.assign(static_cast<std::size_t>(count), TDockLayoutEntry());
  for (TDockLayoutEntry& entry : Layout) {
    std::int32_t extent = 0;
    if (!Classes::TryReadText(Stream, entry.Name) || !Classes::TryReadFlag(Stream, entry.Visible) ||
        !Classes::TryReadInt32(Stream, extent))
      return false;
    entry.Extent = extent;
  }
  return true;
}

void TDockTree::ApplyLayout(const std::vector<TDockLayoutEntry>& Layout) {
  // Docking can replace the site's manager, which may be this tree, so the rest works through
  // locals and not through members.
  TWinControl* site = m_Site;
  const auto siteLife = site->LifeToken();
  std::vector<std::pair<TControl*, const TDockLayoutEntry*>> docked;
  for (const TDockLayoutEntry& entry : Layout) {
    TControl* control = nullptr;
    site->ReloadDockedControl(entry.Name, control);
    if (siteLife.expired()) return;
    // A control that holds the site cannot go into it.
    bool holdsSite = false;
    for (TWinControl* p = site; p && !holdsSite; p = p->GetParent()) holdsSite = p == control;
    if (!control || holdsSite) continue;
    // With no control to drop on, the zone goes to the end, which turns the layout's order into
    // the zone order. A refused docking is sorted out below, where the control has no zone and
    // another host.
    control->ManualDock(site, nullptr, alNone);
    if (siteLife.expired()) return;
    docked.emplace_back(control, &entry);
  }
  // The extents once all are in: each dock lays the zones out anew.
  TDockTree* manager = site->GetDockManager();
  for (const auto& [control, entry] : docked) {
    const int i = manager ? manager->IndexOf(control) : -1;
    if (i >= 0) manager->m_Zones[static_cast<std::size_t>(i)]->size = entry->Extent;
  }
  for (const auto& [control, entry] : docked) {
    if (control->GetHostDockSite() == site) control->SetVisible(entry->Visible);
    if (siteLife.expired()) return;
  }
  // The extents act as proportions here: saved 100 and 300 in a height of 200 become 50 and 150.
  site->Realign();
}

}  // namespace Controls
