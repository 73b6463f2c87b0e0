#pragma once
#include <QtGui/QImage>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionSlider>

namespace Grids {

// A scroll bar that keeps the picture its style last drew and shows it
// again while nothing it is drawn from has changed. A grid's bars repaint
// with every repaint of the cells beneath them; drawn by the style each
// time, they cost as much as the cells. Hovered, pressed or animated bars
// are drawn by the style as Qt draws them.
class TKeptScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Whether the option draws what the kept picture shows.
  bool Shows(const QStyleOptionSlider& option) const;

  QImage m_Picture;
  QStyleOptionSlider m_Option;
  qint64 m_Palette = 0;
};

}  // namespace Grids
