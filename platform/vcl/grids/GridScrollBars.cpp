#include "grids/GridScrollBars.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include "bridge/EventGuard.h"
#include "bridge/WidgetEventSink.h"
#include "grids/KeptScrollBar.h"

namespace Grids {

// Children of the grid's widget, so they go with it; held weakly for a
// widget that Qt deleted.
class TGridScrollBars::TBars {
 public:
  QPointer<QScrollBar> vertical;
  QPointer<QScrollBar> horizontal;
  // The thickness as the style last gave it: every cell's rectangle asks.
  const QStyle* extentStyle = nullptr;
  int extent = 0;
};

namespace {

QScrollBar* NewBar(QWidget* grid, Qt::Orientation orientation, std::function<void(int)> moved) {
  auto* bar = new TKeptScrollBar(orientation, grid);
  bar->hide();
  // Scrolling reaches the grid's handlers, which may end the grid.
  Vcl::GuardWidgetInput(bar);
  // The grid keeps the focus while its bars are used.
  bar->setFocusPolicy(Qt::NoFocus);
  QObject::connect(bar, &QAbstractSlider::valueChanged, bar,
                   [moved = std::move(moved)](int value) { Vcl::CallGuarded([&] { moved(value); }); });
  return bar;
}

void Apply(QScrollBar* bar, const TGridScrollBars::TRange& range, const QRect& place) {
  if (!bar) return;
  const QSignalBlocker blocker(bar);
  bar->setRange(range.min, std::max(range.min, range.max));
  bar->setPageStep(std::max(range.page, 1));
  bar->setValue(range.position);
  // Set again unchanged, a hidden bar would still have its move and
  // resize announced at the grid's next paint.
  if (bar->geometry() != place) bar->setGeometry(place);
  if (bar->isHidden() == range.shown) bar->setVisible(range.shown);
}

}  // namespace

TGridScrollBars::TGridScrollBars(QWidget* grid, std::function<void(int)> vertical,
                                 std::function<void(int)> horizontal)
    : m_Bars(std::make_unique<TBars>()) {
  if (!grid) return;
  m_Bars->vertical = NewBar(grid, Qt::Vertical, std::move(vertical));
  m_Bars->horizontal = NewBar(grid, Qt::Horizontal, std::move(horizontal));
}

TGridScrollBars::~TGridScrollBars() {
  // The grid's handlers end before the bars do.
  for (QScrollBar* bar : {m_Bars->vertical.data(), m_Bars->horizontal.data()})
    if (bar) QObject::disconnect(bar, nullptr, nullptr, nullptr);
}

int TGridScrollBars::Extent() const {
  const QScrollBar* bar = m_Bars->vertical;
  if (!bar) return 0;
  if (bar->style() != m_Bars->extentStyle) {
    m_Bars->extentStyle = bar->style();
    m_Bars->extent = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
  }
  return m_Bars->extent;
}

void TGridScrollBars::Set(const TRange& vertical, const TRange& horizontal, int width, int height) {
  const int extent = Extent();
  const int right = vertical.shown ? extent : 0;
  const int bottom = horizontal.shown ? extent : 0;
  Apply(m_Bars->vertical, vertical, QRect(width - extent, 0, extent, height - bottom));
  Apply(m_Bars->horizontal, horizontal, QRect(0, height - extent, width - right, extent));
}

}  // namespace Grids
