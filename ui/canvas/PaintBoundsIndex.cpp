/*
 * Answers which objects may paint in given areas without measuring all of them each time. Near
 * first compares the screen and canvas state with what was last measured: a difference rebuilds
 * everything, otherwise only the objects reported through Changed are measured and moved to other
 * buckets. Candidates then come from the buckets under each area and from the list of very large
 * objects, and are checked against their bounds and painted parts. Bounds, parts and cells are
 * parallel arrays that share the screen's object index.
 */
#include "ui/canvas/PaintBoundsIndex.h"

#include <algorithm>
#include <cmath>

#include "Graphics.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

namespace {

// An object over more buckets than this is asked for every painting.
constexpr long long kMostCells = 64;
// The grid covers this much of the plane; what lies beyond is in its edge buckets.
constexpr long long kReach = 1LL << 30;

// Edges are inclusive, so rectangles sharing a single unit meet.
bool Meet(const TRect& a, const TRect& b) {
  return a.Left <= b.Right && a.Right >= b.Left && a.Top <= b.Bottom && a.Bottom >= b.Top;
}

}  // namespace

// With valid_ off, the next Near measures everything again whatever its key.
void CPaintBoundsIndex::Clear() {
  valid_ = false;
  objects_.clear();
  indexOf_.clear();
  bounds_.clear();
  parts_.clear();
  cells_.clear();
  changed_.clear();
  buckets_.clear();
  big_.clear();
  seen_.clear();
}

// While the index is invalid nothing needs noting, as the coming build measures every object
// anyway.
void CPaintBoundsIndex::Changed(const std::vector<const CDrawObject*>& objs) {
  if (valid_) changed_.insert(changed_.end(), objs.begin(), objs.end());
}

// Gathers the canvas scale, font resolution and zoom; a change in one of them makes the kept
// measurements stale.
CPaintBoundsIndex::CKey CPaintBoundsIndex::KeyOf(const CUmlScreenModel& screen, Graphics::TCanvas* canvas, int zoom) {
  CKey key;
  key.canvas = canvas;
  key.zoom = zoom;
  key.dpi = screen.GetDPI();
  const TMapping& mapping = *canvas->GetMapping();
  key.mode = static_cast<int>(mapping.GetMode());
  key.window = mapping.GetWindowExt();
  key.viewport = mapping.GetViewportExt();
  key.ppi = canvas->GetFont()->GetPixelsPerInch();
  return key;
}

// Compares the objects position by position, so a mere change of order forces a rebuild too: Near
// answers with indices, which would otherwise name other objects.
bool CPaintBoundsIndex::Current(const CUmlScreenModel& screen, const CKey& key) const {
  if (!valid_ || !(key == key_) || static_cast<int>(objects_.size()) != screen.GetDrawObjectCount()) return false;
  for (int i = 0; i < screen.GetDrawObjectCount(); ++i)
    if (screen.GetDrawObject(i) != objects_[static_cast<std::size_t>(i)]) return false;
  return true;
}

// The parts the object paints (a line: strips along its route, its labels
// and marks), measured as painting measures them, and the bounds of these.
void CPaintBoundsIndex::Measure(int index, Graphics::TCanvas* canvas, int zoom) {
  CDrawObject* obj = objects_[static_cast<std::size_t>(index)];
  // Painting's own measure first: a line's labels are sized on this canvas.
  TRect bounds = obj->PaintBounds(canvas, zoom);
  std::vector<TRect>& parts = parts_[static_cast<std::size_t>(index)];
  parts.clear();
  obj->PaintedParts(canvas, zoom, parts);
  // The union starts from the first part, so the bounds from PaintBounds stand only when the
  // object lists no parts.
  if (!parts.empty()) bounds = parts.front();
  for (const TRect& r : parts)
    bounds = TRect(std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top), std::max(bounds.Right, r.Right),
                   std::max(bounds.Bottom, r.Bottom));
  bounds_[static_cast<std::size_t>(index)] = bounds;
}

// Coordinates beyond the grid fall into its edge buckets: with origin 0, cells of 100 and 4
// columns, 250 gives column 2, 950 gives 3 and -50 gives 0. Objects and areas are clamped alike,
// so two that meet out there still share a bucket.
CPaintBoundsIndex::CCells CPaintBoundsIndex::CellsOf(const TRect& r) const {
  const auto column = [this](long long x) {
    return static_cast<int>(std::clamp<long long>((x - originX_) / cellW_, 0, columns_ - 1));
  };
  const auto row = [this](long long y) {
    return static_cast<int>(std::clamp<long long>((y - originY_) / cellH_, 0, rows_ - 1));
  };
  CCells c;
  c.left = column(std::clamp<long long>(r.Left, -kReach, kReach));
  c.right = column(std::clamp<long long>(r.Right, -kReach, kReach));
  c.top = row(std::clamp<long long>(r.Top, -kReach, kReach));
  c.bottom = row(std::clamp<long long>(r.Bottom, -kReach, kReach));
  // 8 by 8 buckets still go in the grid; 9 by 8 make 72 and count as big.
  c.big = static_cast<long long>(c.right - c.left + 1) * (c.bottom - c.top + 1) > kMostCells;
  return c;
}

// The cells are kept, as Take needs them to find the entries again.
void CPaintBoundsIndex::Put(int index) {
  const CCells c = CellsOf(bounds_[static_cast<std::size_t>(index)]);
  cells_[static_cast<std::size_t>(index)] = c;
  if (c.big) {
    big_.push_back(index);
    return;
  }
  for (int y = c.top; y <= c.bottom; ++y)
    for (int x = c.left; x <= c.right; ++x) buckets_[static_cast<std::size_t>(y) * columns_ + x].push_back(index);
}

// Goes by the stored cells, not the bounds, so it has to run before Put replaces them.
void CPaintBoundsIndex::Take(int index) {
  const CCells& c = cells_[static_cast<std::size_t>(index)];
  const auto drop = [index](std::vector<int>& list) {
    const auto at = std::find(list.begin(), list.end(), index);
    if (at != list.end()) list.erase(at);
  };
  if (c.big) {
    drop(big_);
    return;
  }
  for (int y = c.top; y <= c.bottom; ++y)
    for (int x = c.left; x <= c.right; ++x) drop(buckets_[static_cast<std::size_t>(y) * columns_ + x]);
}

void CPaintBoundsIndex::Build(const CUmlScreenModel& screen, Graphics::TCanvas* canvas, const CKey& key) {
  Clear();
  const int count = screen.GetDrawObjectCount();
  objects_.resize(static_cast<std::size_t>(count));
  bounds_.resize(objects_.size());
  parts_.resize(objects_.size());
  cells_.resize(objects_.size());
  seen_.assign(objects_.size(), 0);
  asked_ = 0;
  // The limits start reversed for min and max to work. With no objects they stay so, and the lines
  // below still give one bucket with cells of size 1.
  long long left = kReach, top = kReach, right = -kReach, bottom = -kReach;
  for (int i = 0; i < count; ++i) {
    objects_[static_cast<std::size_t>(i)] = screen.GetDrawObject(i);
    indexOf_[objects_[static_cast<std::size_t>(i)]] = i;
    Measure(i, canvas, key.zoom);
    // By the centres: one object spanning the plane leaves the grid fine.
    const TRect& b = bounds_[static_cast<std::size_t>(i)];
    const long long x = std::clamp((static_cast<long long>(b.Left) + b.Right) / 2, -kReach, kReach);
    const long long y = std::clamp((static_cast<long long>(b.Top) + b.Bottom) / 2, -kReach, kReach);
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  // About one object to a bucket, in a square grid over their centres.
  const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(count))), 1, 512);
  originX_ = std::min(left, right);
  originY_ = std::min(top, bottom);
  columns_ = rows_ = side;
  // The added 1 keeps the farthest centre inside: a span of 1000 over 10 columns gives cells of
  // 101, and 1000 / 101 is column 9.
  cellW_ = std::max<long long>((right - originX_) / side + 1, 1);
  cellH_ = std::max<long long>((bottom - originY_) / side + 1, 1);
  buckets_.assign(static_cast<std::size_t>(side) * side, {});
  for (int i = 0; i < count; ++i) Put(i);
  key_ = key;
  valid_ = true;
}

void CPaintBoundsIndex::Near(const CUmlScreenModel& screen, Graphics::TCanvas* canvas, int zoom,
                             const std::vector<TRect>& areas, std::vector<int>& out) {
  out.clear();
  const CKey key = KeyOf(screen, canvas, zoom);
  if (!Current(screen, key)) {
    Build(screen, canvas, key);
  } else {
    for (const CDrawObject* obj : changed_) {
      const auto found = indexOf_.find(obj);
      // A reported object that is not on this screen is skipped.
      if (found == indexOf_.end()) continue;
      Take(found->second);
      Measure(found->second, canvas, zoom);
      Put(found->second);
    }
  }
  changed_.clear();
  // Each call has its own stamp, which saves clearing seen_ every time. When the counter wraps to
  // 0, old stamps could match new ones, so they are wiped and counting restarts at 1.
  if (++asked_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    asked_ = 1;
  }
  const auto consider = [&](int index, const TRect& area) {
    std::uint32_t& seen = seen_[static_cast<std::size_t>(index)];
    if (seen == asked_ || !Meet(bounds_[static_cast<std::size_t>(index)], area)) return;
    const std::vector<TRect>& parts = parts_[static_cast<std::size_t>(index)];
    // Bounds can meet an area that no part touches, such as the empty corner beside a bent line.
    // Such an object gets no stamp, since a later area may still meet it.
    if (!parts.empty() && std::none_of(parts.begin(), parts.end(), [&](const TRect& r) { return Meet(r, area); }))
      return;
    seen = asked_;
    out.push_back(index);
  };
  for (const TRect& area : areas) {
    const CCells c = CellsOf(area);
    for (int index : big_) consider(index, area);
    for (int y = c.top; y <= c.bottom; ++y)
      for (int x = c.left; x <= c.right; ++x)
        for (int index : buckets_[static_cast<std::size_t>(y) * columns_ + x]) consider(index, area);
  }
  // Buckets yield indices in no useful order, so the back-to-front order is made here.
  std::sort(out.begin(), out.end(), std::greater<int>());
}

}  // namespace TUML
