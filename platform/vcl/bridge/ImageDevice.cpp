#include "bridge/ImageDevice.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace Vcl {

TImageDevice::TImageDevice(QImage* image, std::function<void()> painted)
    : m_Image(image), m_Painted(std::move(painted)) {}

QPainter* TImageDevice::BeginPaint() {
  // An image of no size cannot carry a painter; Qt would only warn.
  static QImage nowhere(1, 1, QImage::Format_RGB32);
  return new QPainter(m_Image->isNull() ? &nowhere : m_Image);
}

void TImageDevice::EndPaint(QPainter* painter) {
  delete painter;
  if (m_Painted) m_Painted();
}

TSize TImageDevice::Extent() const { return TSize(m_Image->width(), m_Image->height()); }

}  // namespace Vcl
