#include "controls/TControlCanvas.h"

#include <QtWidgets/QWidget>

#include "bridge/BackBuffer.h"
#include "bridge/ImageDevice.h"

namespace Controls {

TControlCanvas::TControlCanvas(QWidget* widget) : m_Buffer(std::make_unique<Vcl::TBackBuffer>(widget)) {
  // Drawing outside Paint shows at the next repaint of the widget.
  SetDevice(std::make_unique<Vcl::TImageDevice>(m_Buffer->Image(), [this] { m_Buffer->Changed(); }));
}

TControlCanvas::~TControlCanvas() = default;

void TControlCanvas::Invalidate() { m_Buffer->Invalidate(); }

void TControlCanvas::Invalidate(const TRect& rect) { m_Buffer->Invalidate(rect); }

void TControlCanvas::PaintEvent(const QRect& update, Graphics::TColor background,
                                const std::function<void()>& paint) {
  m_Buffer->PaintEvent(update, false, background, [&](const TRect& clip) {
    SetClipRect(clip);
    paint();
    RemoveClipRect();
  });
}

}  // namespace Controls
