#include "controls/TControlCanvas.h"

#include <QtWidgets/QWidget>

#include "bridge/BackBuffer.h"
#include "bridge/ImageDevice.h"
#include "graphics/TPaintSession.h"

namespace Controls {

TControlCanvas::TControlCanvas(QWidget* widget) : m_Buffer(std::make_unique<Vcl::TBackBuffer>(widget)) {
  // Drawing outside Paint shows at the next repaint of the widget.
  SetDevice(std::make_unique<Vcl::TImageDevice>(m_Buffer->Image(), [this] { m_Buffer->Changed(); }));
}

// The device's painter lets go of the buffer before the buffer goes.
TControlCanvas::~TControlCanvas() { GetDevice()->Release(); }

void TControlCanvas::Invalidate() { m_Buffer->Invalidate(); }

void TControlCanvas::Invalidate(const TRect& rect) { m_Buffer->Invalidate(rect); }

void TControlCanvas::InvalidateForPaint(const TRect& rect) { m_Buffer->InvalidateForPaint(rect); }

void TControlCanvas::PaintEvent(const QRegion& update, Graphics::TColor background,
                                const std::function<void()>& paint) {
  // The buffer may take a new size and be erased first: no painter of
  // drawing done outside a paint may hold it then.
  GetDevice()->Release();
  m_Buffer->PaintEvent(update, false, background, [&](const Graphics::TRegion& clip) {
    // One painter for the whole paint, cut to the part out of date.
    Graphics::TPaintSession session(*this, clip);
    paint();
  });
}

}  // namespace Controls
