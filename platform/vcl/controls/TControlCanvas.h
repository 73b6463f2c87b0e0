#pragma once
#include <functional>
#include <memory>

#include "graphics/TCanvas.h"

class QRegion;
class QWidget;
namespace Vcl {
class TBackBuffer;
}

namespace Controls {

// The canvas of a painting control. It draws into the control's back
// buffer, which the widget shows: during Paint, and at any other time (the
// drawing shows at the next repaint of the screen, without a new Paint).
class TControlCanvas : public Graphics::TCanvas {
 public:
  explicit TControlCanvas(QWidget* widget);
  ~TControlCanvas() override;

  // Paint must redraw the whole buffer, or a rectangle of it, before it
  // shows again.
  void Invalidate();
  void Invalidate(const TRect& rect);
  // From the widget's paint event, before PaintEvent: the rectangle is
  // redrawn by that paint and no other paint is asked for.
  void InvalidateForPaint(const TRect& rect);
  // Handles the widget's paint event for its update region: brings the
  // buffer to the widget's size and, for the part that is out of date,
  // fills it with background and lets paint draw on it, cut to that part;
  // then shows it.
  void PaintEvent(const QRegion& update, Graphics::TColor background, const std::function<void()>& paint);

 private:
  std::unique_ptr<Vcl::TBackBuffer> m_Buffer;
};

}  // namespace Controls

using Controls::TControlCanvas;
