/*
 * Keeps a widget's picture in an image, so that a paint event redraws only what is stale and
 * copies the rest. Invalidated rectangles gather in m_Invalid; PaintEvent takes them, erases them,
 * has the callback redraw them and copies the update region to the widget. While m_Painting is
 * set, no widget update is requested and a nested PaintEvent returns at once.
 */
#include "bridge/BackBuffer.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include "bridge/ImageDevice.h"
#include "bridge/QtGraphics.h"
#include "graphics/TCanvas.h"

namespace Vcl {

TBackBuffer::TBackBuffer(QWidget* widget) : m_Widget(widget) { Fit(QColor(Qt::white)); }

std::unique_ptr<Graphics::TCanvas> TBackBuffer::NewCanvas() {
  return std::make_unique<Graphics::TCanvas>(std::make_unique<TImageDevice>(&m_Image, [this] { Changed(); }));
}

void TBackBuffer::Invalidate() { Invalidate(TRect(0, 0, m_Image.width(), m_Image.height())); }

void TBackBuffer::Invalidate(const TRect& rect) {
  const QRect r(rect.Left, rect.Top, rect.Width(), rect.Height());
  if (r.isEmpty()) return;
  m_Invalid += r;
  if (m_Widget && !m_Painting) m_Widget->update(r);
}

void TBackBuffer::InvalidateForPaint(const TRect& rect) {
  const QRect r(rect.Left, rect.Top, rect.Width(), rect.Height());
  if (!r.isEmpty()) m_Invalid += r;
}

void TBackBuffer::Changed() {
  // A paint's own drawing shows when the paint ends.
  if (m_Widget && !m_Painting) m_Widget->update();
}

void TBackBuffer::Fit(const QColor& background) {
  if (!m_Widget) return;
  // At least 1 x 1, so that a widget of no size still gets an image to paint on.
  const QSize size = m_Widget->size().expandedTo(QSize(1, 1));
  if (m_Image.size() == size) return;
  QImage image(size, QImage::Format_RGB32);
  image.fill(background);
  if (!m_Image.isNull()) QPainter(&image).drawImage(0, 0, m_Image);
  m_Image = image;
  m_Invalid = QRegion(m_Image.rect());
}

void TBackBuffer::PaintEvent(const QRegion& update, bool redrawUpdate, Graphics::TColor colour,
                             const std::function<void(const Graphics::TRegion& clip)>& paint) {
  if (m_Painting) return;
  const QColor background = ToQColor(colour);
  Fit(background);
  if (redrawUpdate) m_Invalid += update;
  // Only what is out of date: scattered small changes cost their own size.
  const QRegion dirty = m_Invalid & m_Image.rect();
  // Emptied before paint runs, so that what paint itself invalidates stays recorded for the next
  // event.
  m_Invalid = QRegion();
  if (!dirty.isEmpty()) {
    Graphics::TRegion clip;
    {
      // The block ends this painter before paint draws: Qt allows one painter at a time on an
      // image.
      QPainter erase(&m_Image);
      for (const QRect& r : dirty) {
        erase.fillRect(r, background);
        // QRect's right is the last column inside: columns 0 to 9 become 0 to 10 here.
        clip.Add(TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
      }
    }
    // A local copy, since paint may destroy this object.
    const std::weak_ptr<const void> life = m_Life;
    m_Painting = true;
    try {
      paint(clip);
    } catch (...) {
      if (!life.expired()) m_Painting = false;
      throw;
    }
    if (life.expired()) return;
    m_Painting = false;
  }
  // The paint may have ended the widget.
  if (!m_Widget) return;
  QPainter shown(m_Widget);
  for (const QRect& r : update) shown.drawImage(r, m_Image, r);
}

}  // namespace Vcl
