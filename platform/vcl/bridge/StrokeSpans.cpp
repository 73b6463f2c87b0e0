/*
 * Finds a stroke's pixels by painting it once, white on black, into a small image and reading the
 * rows back as runs. TStrokeSpans::Of looks the shape up in a table and has Stroked make it when
 * missing. The pointer returned leads into that table, so it must not be kept across later calls
 * on the same thread, which may empty it.
 */
#include "bridge/StrokeSpans.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace Vcl {
namespace {

// Room around the segment for the caps' pixels.
constexpr int kMargin = 3;
// Shapes kept per thread before the store starts anew.
constexpr std::size_t kKept = 4096;

std::vector<TSpan> Stroked(int dx, int dy) {
  // A negative extent moves the start inwards so that the whole stroke fits. With dx = -5 the
  // start is at 8, the end at 3, and the image is 12 wide.
  const int x0 = kMargin + (dx < 0 ? -dx : 0);
  const int y0 = kMargin + (dy < 0 ? -dy : 0);
  QImage image(std::abs(dx) + 2 * kMargin + 1, std::abs(dy) + 2 * kMargin + 1, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    QPen pen(QColor(Qt::white));
    pen.setWidth(2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(QPoint(x0, y0), QPoint(x0 + dx, y0 + dy));
  }
  std::vector<TSpan> spans;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      if (row[x] == qRgb(0, 0, 0)) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < image.width() && row[x] != qRgb(0, 0, 0)) ++x;
      spans.push_back(TSpan{y - y0, left - x0, x - x0});
    }
  }
  return spans;
}

}  // namespace

const std::vector<TSpan>* TStrokeSpans::Of(int dx, int dy) {
  if (std::abs(dx) > kReach || std::abs(dy) > kReach) return nullptr;
  // Hashed: a tree of thousands of shapes costs a dozen steps per segment.
  thread_local std::unordered_map<std::uint64_t, std::vector<TSpan>> kept;
  // The casts to 32 bits keep a negative dy from spreading its sign over dx's half: (1, -1) gives
  // 0x00000001FFFFFFFF.
  const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(dx)) << 32 | static_cast<std::uint32_t>(dy);
  auto it = kept.find(key);
  if (it == kept.end()) {
    // Only this clearing invalidates pointers handed out earlier; inserting into an unordered_map
    // leaves its elements in place.
    if (kept.size() >= kKept) kept.clear();
    it = kept.emplace(key, Stroked(dx, dy)).first;
  }
  return &it->second;
}

}  // namespace Vcl
