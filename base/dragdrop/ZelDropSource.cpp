#include "base/dragdrop/ZelDropSource.h"

#include <QtGui/QDrag>
#include <QtWidgets/QWidget>

#include <utility>

#include "base/dragdrop/ZelDataObject.h"

int CZelDropSource::DoDragDrop(QWidget* window, TDataRequestMessage request, const CZelDropFormats& formats,
                               int allowedEffects) {
  if (!window) return -1;
  std::unique_ptr<CZelDataObject> data = CZelDataObject::CreateInstance(std::move(request), formats);
  // Qt deletes the drag, and the data with it, once the drag is over.
  auto* drag = new QDrag(window);
  drag->setMimeData(data.release());
  const Qt::DropAction effect = drag->exec(Qt::DropActions(allowedEffects & 7));
  return effect == Qt::IgnoreAction ? -1 : static_cast<int>(effect);
}
