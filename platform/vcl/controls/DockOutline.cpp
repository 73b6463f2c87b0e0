/*
 * Shows a hollow frame on the screen in a borderless window that takes neither input nor focus.
 * ShowAt places the window and cuts out its middle with a mask, and paintEvent draws the border in
 * the same thickness.
 */
#include "controls/DockOutline.h"

#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include <algorithm>

namespace Controls {

TDockOutline::TDockOutline()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_ShowWithoutActivating);
}

void TDockOutline::ShowAt(const TRect& screenRect) {
  // A collapsed site's outline may run backwards: show it either way round.
  const TRect r = screenRect.Normalized();
  // Hidden if both sides are empty. With one empty side it stays visible as a line: 0 by 60
  // becomes 1 by 60.
  if (r.Width() <= 0 && r.Height() <= 0) {
    hide();
    return;
  }
  const int w = std::max(r.Width(), 1);
  const int h = std::max(r.Height(), 1);
  setGeometry(r.Left, r.Top, w, h);
  const QRegion outer(0, 0, w, h);
  // With a thickness of 3, a 100 by 60 frame gets a 94 by 54 hole at (3, 3). A frame too small for
  // a hole stays solid.
  const QRegion inner = w > 2 * kThickness && h > 2 * kThickness
                            ? QRegion(kThickness, kThickness, w - 2 * kThickness, h - 2 * kThickness)
                            : QRegion();
  setMask(outer.subtracted(inner));
  show();

  update();
}

void TDockOutline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor frame(40, 40, 40);
  const int t = kThickness;
  // Seen only where the window system cannot mask a window: a pale inside.
  painter.fillRect(rect(), QColor(200, 215, 235));
  painter.fillRect(0, 0, width(), t, frame);
  painter.fillRect(0, height() - t, width(), t, frame);
  painter.fillRect(0, 0, t, height(), frame);
  painter.fillRect(width() - t, 0, t, height(), frame);
}

}  // namespace Controls
