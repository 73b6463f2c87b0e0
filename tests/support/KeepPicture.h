#pragma once
// Pictures left for a person to look at after the run, each set in a folder
// of its own under the system's temporary folder.
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <string>

namespace testsupport {

// Saves image as folder/name; a scale above 1 makes each pixel a square of
// that size, so single pixels can be seen.
inline void KeepPicture(const QImage& image, const std::string& folder, const std::string& name, int scale = 1) {
  const QString path = QDir::temp().filePath(QString::fromStdString(folder));
  QDir().mkpath(path);
  const QImage shown = scale > 1 ? image.scaled(image.size() * scale) : image;
  shown.save(path + QLatin1Char('/') + QString::fromStdString(name));
}

}  // namespace testsupport
