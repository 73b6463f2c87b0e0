#pragma once
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <functional>
#include <memory>

#include "classes/Types.h"
#include "graphics/TColor.h"
#include "graphics/TRegion.h"

class QColor;
class QWidget;
namespace Graphics {
class TCanvas;
}

namespace Vcl {

// What a window shows, kept between paints as a screen keeps it: a paint
// event shows the buffer, and redraws only the part of it that is out of
// date. Painting controls and the base library's plain windows share it.
class TBackBuffer {
 public:
  explicit TBackBuffer(QWidget* widget);

  // The image drawn on; the same object for the buffer's whole life.
  QImage* Image() { return &m_Image; }
  // A canvas on the buffer.
  std::unique_ptr<Graphics::TCanvas> NewCanvas();
  // Marks the whole buffer, or a rectangle of it (client coordinates), out
  // of date; the widget repaints it.
  void Invalidate();
  void Invalidate(const TRect& rect);
  // Marks a rectangle out of date without asking for a repaint: for the
  // paint event about to run.
  void InvalidateForPaint(const TRect& rect);
  // Something was drawn on the buffer outside a paint: show it.
  void Changed();
  // The widget's paint event for its update region. The buffer takes the
  // widget's size (keeping what it shows; a new size makes all of it out
  // of date). The out-of-date part, with the update region too when
  // redrawUpdate, is erased in background and paint redraws it, hearing
  // the rectangles it must cover; then the update region shows.
  void PaintEvent(const QRegion& update, bool redrawUpdate, Graphics::TColor background,
                  const std::function<void(const Graphics::TRegion& clip)>& paint);

 private:
  void Fit(const QColor& background);

  QPointer<QWidget> m_Widget;
  QImage m_Image;
  QRegion m_Invalid;
  bool m_Painting = false;
  // Expires with the buffer: a paint may end the window and its buffer.
  std::shared_ptr<const void> m_Life = std::make_shared<int>(0);
};

}  // namespace Vcl
