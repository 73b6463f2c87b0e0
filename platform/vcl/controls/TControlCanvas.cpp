#include "controls/TControlCanvas.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include "bridge/ImageDevice.h"
#include "bridge/QtGraphics.h"

namespace Controls {

TControlCanvas::TControlCanvas(QWidget* widget) : m_Widget(widget) {
  // Drawing outside Paint shows at the next repaint of the widget.
  SetDevice(std::make_unique<Vcl::TImageDevice>(&m_Buffer, [this] {
    if (m_Widget) m_Widget->update();
  }));
  FitBuffer();
}

void TControlCanvas::FitBuffer() {
  const QSize size = m_Widget->size().expandedTo(QSize(1, 1));
  if (m_Buffer.size() == size) return;
  QImage buffer(size, QImage::Format_RGB32);
  buffer.fill(Qt::white);
  m_Buffer = buffer;
  m_Invalid = true;
}

void TControlCanvas::PaintEvent(Graphics::TColor background, const std::function<void()>& paint) {
  FitBuffer();
  if (m_Invalid) {
    m_Invalid = false;
    m_Buffer.fill(Vcl::ToQColor(background));
    RemoveClipRect();
    // The paint redraws the buffer; its repaint requests are already served.
    QWidget* widget = m_Widget;
    m_Widget = nullptr;
    try {
      paint();
    } catch (...) {
      m_Widget = widget;
      throw;
    }
    m_Widget = widget;
  }
  QPainter painter(m_Widget);
  painter.drawImage(0, 0, m_Buffer);
}

}  // namespace Controls
