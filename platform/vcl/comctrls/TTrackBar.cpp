/*
 * Keeps range, position and tick settings in fields and pushes them all to a Qt slider through
 * Apply. User moves arrive by the slider's valueChanged signal, program moves by SetPosition; both
 * end in Changed, which stores the position before OnChange runs. While Apply runs, m_Applying
 * mutes the signal.
 */
#include "comctrls/TTrackBar.h"

#include <QtWidgets/QSlider>

#include <algorithm>

#include "bridge/EventGuard.h"
#include "bridge/QtApplication.h"

namespace Comctrls {

TTrackBar::TTrackBar(Classes::TComponent* AOwner) : TWinControl(AOwner, Vcl::NewWidget<QSlider>(Qt::Horizontal)) {
  SetBounds(0, 0, 150, 45);
  SetTabStop(true);
  Apply();
  QObject::connect(Slider(), &QAbstractSlider::valueChanged, Slider(), [this](int value) {
    if (m_Applying || value == m_Position) return;
    Vcl::CallGuarded([this, value] { Changed(value); });
  });
}

QSlider* TTrackBar::Slider() const { return static_cast<QSlider*>(Widget()); }

void TTrackBar::SetMin(int min) {
  m_Min = min;
  m_Max = std::max(m_Max, min);
  Apply();
  // The old position may now lie outside the range: with 0 to 10 and position 3, SetMin(5) clamps
  // it to 5 here and fires OnChange once.
  SetPosition(m_Position);
}

void TTrackBar::SetMax(int max) {
  m_Max = max;
  m_Min = std::min(m_Min, max);
  Apply();
  SetPosition(m_Position);
}

void TTrackBar::SetPosition(int position) {
  const int held = std::clamp(position, m_Min, m_Max);
  if (held == m_Position) return;
  // OnChange may end the track bar.
  const auto life = LifeToken();
  Changed(held);
  if (!life.expired()) Apply();
}

void TTrackBar::SetPageSize(int pageSize) {
  m_PageSize = pageSize;
  Apply();
}

void TTrackBar::SetFrequency(int frequency) {
  m_Frequency = frequency;
  Apply();
}

void TTrackBar::SetTickMarks(TTickMark marks) {
  m_TickMarks = marks;
  Apply();
}

void TTrackBar::Changed(int position) {
  m_Position = position;
  if (OnChange) OnChange(this);
}

void TTrackBar::Apply() {
  if (!Slider()) return;
  m_Applying = true;
  // The range goes first, since Qt clamps setValue to the range in force.
  Slider()->setRange(m_Min, m_Max);
  Slider()->setValue(m_Position);
  Slider()->setPageStep(m_PageSize);
  // A Frequency of zero or less counts as 1.
  Slider()->setTickInterval(std::max(m_Frequency, 1));
  Slider()->setTickPosition(m_TickMarks == tmBoth        ? QSlider::TicksBothSides
                            : m_TickMarks == tmTopLeft ? QSlider::TicksAbove
                                                       : QSlider::TicksBelow);
  m_Applying = false;
}

}  // namespace Comctrls
