#pragma once
// Pictures of views (those left for a person to look at: KeepPicture.h).
#include <QtGui/QImage>

#include <string>

#include "Graphics.h"
#include "tests/support/KeepPicture.h"
#include "ui/canvas/ZelLargeImageView.h"

namespace testsupport {

// A picture of the area (virtual units) of the view at the zoom.
inline QImage RenderArea(TZelLargeImageView& view, int zoom, const TRect& area) {
  view.SetZoom(zoom);
  TBitmap bitmap;
  view.DrawToBuf(&bitmap, &area);
  return bitmap.QtImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of a differ from b, with the first few (position, then
// both colours); empty when none do.
inline std::string Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && count++ < 8)
        first += " (" + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.pixel(x, y) & 0xffffff) +
                 " not " + std::to_string(b.pixel(x, y) & 0xffffff) + ")";
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ:" + first;
}

}  // namespace testsupport
