/*
 * Paints a scroll bar from a kept image: paintEvent fills in the style option, Shows compares it
 * with the one the image was drawn from, and the style draws a new image only when they differ.
 */
#include "grids/KeptScrollBar.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace Grids {

bool TKeptScrollBar::Shows(const QStyleOptionSlider& o) const {
  const QStyleOptionSlider& k = m_Option;
  return !m_Picture.isNull() && o.rect == k.rect && o.state == k.state && o.direction == k.direction &&
         o.palette.cacheKey() == m_Palette && o.orientation == k.orientation && o.minimum == k.minimum &&
         o.maximum == k.maximum && o.sliderPosition == k.sliderPosition && o.sliderValue == k.sliderValue &&
         o.singleStep == k.singleStep && o.pageStep == k.pageStep && o.upsideDown == k.upsideDown &&
         o.subControls == k.subControls && o.activeSubControls == k.activeSubControls &&
         m_Picture.devicePixelRatio() == devicePixelRatioF();
}

void TKeptScrollBar::paintEvent(QPaintEvent* event) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  // Under the pointer or in use the bar shows a part lit or sunk, which
  // only Qt's own paint knows; a transient bar fades in time.
  const bool still = !underMouse() && !isSliderDown() && mouseGrabber() != this &&
                     !style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this);
  if (!still) {
    // With no picture kept Shows fails its first test, so the next still paint draws afresh.
    m_Picture = QImage();
    QScrollBar::paintEvent(event);
    return;
  }
  if (!Shows(option)) {
    // The image has device pixels but is painted in the bar's own coordinates: 17 by 100 at a
    // ratio of 2 makes 34 by 200 pixels.
    const qreal ratio = devicePixelRatioF();
    QImage picture(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    // Ended before the image is shared, as copying a QImage still being painted on copies its
    // pixels.
    painter.end();
    m_Picture = picture;
    m_Option = option;
    m_Palette = option.palette.cacheKey();
  }
  QPainter(this).drawImage(0, 0, m_Picture);
}

}  // namespace Grids
