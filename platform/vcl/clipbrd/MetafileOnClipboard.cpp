/*
 * Wraps the metafile's bytes in a new QMimeData and hands it to Qt's clipboard, which takes
 * ownership, so nothing here deletes it.
 */
#include "clipbrd/MetafileOnClipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include "bridge/QtApplication.h"
#include "graphics/TMetafile.h"

namespace Clipbrd {

void PutMetafile(const Graphics::TMetafile& metafile) {
  Vcl::EnsureQtApplication();
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/emf"), metafile.GetData());
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace Clipbrd
