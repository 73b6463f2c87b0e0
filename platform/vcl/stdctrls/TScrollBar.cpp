/*
 * Keeps position, range and page size in its own fields and mirrors them onto a QScrollBar. The
 * program's changes of these go through SetParams, which clamps the position, applies the values
 * and fires OnChange itself. The user's arrive as Qt signals: Action turns a slider action into a
 * scroll code, lets OnScroll change the target and moves the slider, and the value change that
 * follows stores the position and fires OnChange.
 */
#include "stdctrls/TScrollBar.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"
#include "classes/ClassesErrors.h"

namespace Stdctrls {

TScrollBar::TScrollBar(Classes::TComponent* AOwner) : TWinControl(AOwner, Vcl::NewWidget<QScrollBar>(Qt::Horizontal)) {
  SetBounds(0, 0, 121, 17);
  SetTabStop(true);
  // Runs before the signals are connected, so the setup fires no event.
  Apply();
  QObject::connect(Bar(), &QAbstractSlider::actionTriggered, Bar(),
                   [this](int action) { Vcl::CallGuarded([this, action] { Action(action); }); });
  QObject::connect(Bar(), &QAbstractSlider::sliderReleased, Bar(), [this] {
    Vcl::CallGuarded([this] {
      int position = m_Position;
      Scroll(scPosition, position);
      SetPosition(position);
    });
  });
  QObject::connect(Bar(), &QAbstractSlider::valueChanged, Bar(), [this](int value) {
    // Apply makes Qt signal too, but SetParams reports that change itself; without the flag
    // OnChange could come twice or too early.
    if (m_Applying || value == m_Position) return;
    m_Position = value;
    if (OnChange) Vcl::CallGuarded([this] { OnChange(this); });
  });
}

QScrollBar* TScrollBar::Bar() const { return static_cast<QScrollBar*>(Widget()); }

void TScrollBar::SetKind(TScrollBarKind kind) {
  if (kind == m_Kind) return;
  m_Kind = kind;
  if (Bar()) Bar()->setOrientation(kind == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
  // Turning the bar swaps its sides: 121 by 17 becomes 17 by 121.
  SetBounds(GetLeft(), GetTop(), GetHeight(), GetWidth());
}

void TScrollBar::SetPageSize(int pageSize) {
  // At most the whole range: for 0 to 100 that is 101, which leaves 0 as the one position.
  m_PageSize = std::clamp(pageSize, 0, std::max(m_Max - m_Min + 1, 0));
  SetParams(m_Position, m_Min, m_Max);
}

void TScrollBar::SetSmallChange(int change) {
  m_SmallChange = change;
  if (Bar()) Bar()->setSingleStep(change);
}

void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
  if (AMax < AMin) throw Classes::EInvalidOperation(AnsiString("Scroll bar property out of range"));
  // With 0 to 100 and a page size of 10 the last position is 91; a page size of 0 or 1 takes
  // nothing off.
  const int last = AMax - std::max(m_PageSize - 1, 0);
  // A page larger than the new range puts last below AMin, and std::clamp needs its bounds in
  // order, hence the max.
  const int position = std::clamp(APosition, AMin, std::max(AMin, last));
  const bool changed = position != m_Position;
  m_Min = AMin;
  m_Max = AMax;
  m_Position = position;
  Apply();
  // Comes last, so that the handler reads the new values.
  if (changed && OnChange) OnChange(this);
}

void TScrollBar::Apply() {
  if (!Bar()) return;
  m_Applying = true;
  Bar()->setRange(m_Min, std::max(m_Min, m_Max - std::max(m_PageSize - 1, 0)));
  Bar()->setPageStep(std::max(m_PageSize, 1));
  Bar()->setSingleStep(m_SmallChange);
  Bar()->setValue(m_Position);
  m_Applying = false;
}

void TScrollBar::Action(int action) {
  TScrollCode code;
  // Qt has already moved the slider position for this action, but not yet the value.
  int position = Bar()->sliderPosition();
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
    case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
    // Pages move by LargeChange, not by the page size Qt would take.
    case QAbstractSlider::SliderPageStepAdd:
      code = scPageDown;
      position = m_Position + m_LargeChange;
      break;
    case QAbstractSlider::SliderPageStepSub:
      code = scPageUp;
      position = m_Position - m_LargeChange;
      break;
    case QAbstractSlider::SliderToMinimum: code = scTop; break;
    case QAbstractSlider::SliderToMaximum: code = scBottom; break;
    case QAbstractSlider::SliderMove: code = scTrack; break;
    default: return;
  }
  position = std::clamp(position, Bar()->minimum(), Bar()->maximum());
  // OnScroll may end the scroll bar.
  const auto life = LifeToken();
  Scroll(code, position);
  if (life.expired() || !Bar()) return;
  // OnScroll may have changed the position, and the range too, so it is clamped again.
  position = std::clamp(position, Bar()->minimum(), Bar()->maximum());
  // Qt takes the bar's value from the slider position once the signal returns, so this carries the
  // handler's choice through.
  Bar()->setSliderPosition(position);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, int& ScrollPos) {
  if (OnScroll) OnScroll(this, ScrollCode, ScrollPos);
}

bool TScrollBar::WidgetEvent(QWidget* widget, QEvent* event) {
  // Every scroll by the mouse ends with scEndScroll when the button is let go.
  if (event->type() == QEvent::MouseButtonRelease) {
    int position = m_Position;
    Scroll(scEndScroll, position);
  }
  return TWinControl::WidgetEvent(widget, event);
}

}  // namespace Stdctrls
