#pragma once
#include <QtGui/QImage>

#include <functional>

#include "graphics/TCanvas.h"

class QWidget;

namespace Controls {

// The canvas of a painting control. It draws into the control's back
// buffer, which the widget shows: during Paint, and at any other time (the
// drawing shows at the next repaint of the screen, without a new Paint).
class TControlCanvas : public Graphics::TCanvas {
 public:
  explicit TControlCanvas(QWidget* widget);

  // Paint must run before the buffer shows again.
  void Invalidate() { m_Invalid = true; }
  // Handles the widget's paint event: brings the buffer to the widget's size,
  // and when it is out of date fills it with background and lets paint draw
  // on it; then shows it.
  void PaintEvent(Graphics::TColor background, const std::function<void()>& paint);

 private:
  void FitBuffer();

  QWidget* m_Widget;
  QImage m_Buffer;
  bool m_Invalid = true;
};

}  // namespace Controls

using Controls::TControlCanvas;
