#pragma once
// Pictures of the dialogs, left to be looked at and also written into
// ZEL_SHOT_DIR when it is set.
#include <QtCore/QDir>
#include <QtGui/QImage>

#include <cstdlib>

#include "tests/support/KeepPicture.h"

namespace dialogtest {

inline void KeepDialogPicture(const QImage& picture, const char* name) {
  testsupport::KeepPicture(picture, "zelmo-dialog-pictures", name);
  if (const char* shots = std::getenv("ZEL_SHOT_DIR")) {
    QDir().mkpath(QString::fromLocal8Bit(shots));
    picture.save(QString::fromLocal8Bit(shots) + QStringLiteral("/") + QString::fromLatin1(name));
  }
}

}  // namespace dialogtest
