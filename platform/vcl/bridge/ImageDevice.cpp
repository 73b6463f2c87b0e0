#include "bridge/ImageDevice.h"

#include <QtGui/QImage>

namespace Vcl {

TImageDevice::TImageDevice(QImage* image, std::function<void()> painted)
    : m_Image(image), m_Painted(std::move(painted)) {}

TImageDevice::~TImageDevice() { Release(); }

QPaintDevice* TImageDevice::Target() {
  if (!m_Image->isNull()) return m_Image;
  // An image of no size cannot carry a painter; Qt would only warn.
  if (m_Nowhere.isNull()) m_Nowhere = QImage(1, 1, QImage::Format_RGB32);
  return &m_Nowhere;
}

void TImageDevice::Painted() {
  if (m_Painted) m_Painted();
}

TSize TImageDevice::Extent() const { return TSize(m_Image->width(), m_Image->height()); }

}  // namespace Vcl
