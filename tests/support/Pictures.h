#pragma once
// Pictures of views, and pictures left for a person to look at after the
// run, each set in a folder of its own under the system's temporary folder.
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <string>

#include "Graphics.h"
#include "ui/canvas/ZelLargeImageView.h"

namespace testsupport {

// A picture of the area (virtual units) of the view at the zoom.
inline QImage RenderArea(TZelLargeImageView& view, int zoom, const TRect& area) {
  view.SetZoom(zoom);
  TBitmap bitmap;
  view.DrawToBuf(&bitmap, &area);
  return bitmap.QtImage().convertToFormat(QImage::Format_RGB32);
}

// Saves image as folder/name; a scale above 1 makes each pixel a square of
// that size, so single pixels can be seen.
inline void KeepPicture(const QImage& image, const std::string& folder, const std::string& name, int scale = 1) {
  const QString path = QDir::temp().filePath(QString::fromStdString(folder));
  QDir().mkpath(path);
  const QImage shown = scale > 1 ? image.scaled(image.size() * scale) : image;
  shown.save(path + QLatin1Char('/') + QString::fromStdString(name));
}

}  // namespace testsupport
