#pragma once
// Pictures of views (those left for a person to look at: KeepPicture.h).
#include <QtGui/QImage>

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

}  // namespace testsupport
