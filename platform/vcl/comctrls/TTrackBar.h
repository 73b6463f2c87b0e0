#pragma once
#include "controls/TWinControl.h"

class QSlider;

namespace Comctrls {

enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };

// A horizontal slider. Position is held within Min to Max; OnChange fires
// on every change of Position, the user's and the program's.
class TTrackBar : public Controls::TWinControl {
 public:
  explicit TTrackBar(Classes::TComponent* AOwner);

  int GetMin() const { return m_Min; }
  // Max follows a Min set above it, and Min a Max set below it.
  void SetMin(int min);
  int GetMax() const { return m_Max; }
  void SetMax(int max);
  int GetPosition() const { return m_Position; }
  void SetPosition(int position);
  // The step of Page Up and Page Down.
  int GetPageSize() const { return m_PageSize; }
  void SetPageSize(int pageSize);
  // A tick every Frequency positions.
  int GetFrequency() const { return m_Frequency; }
  void SetFrequency(int frequency);
  TTickMark GetTickMarks() const { return m_TickMarks; }
  void SetTickMarks(TTickMark marks);

  Classes::TNotifyEvent OnChange;

 private:
  QSlider* Slider() const;
  void Apply();
  void Changed(int position);

  int m_Min = 0;
  int m_Max = 10;
  int m_Position = 0;
  int m_PageSize = 2;
  int m_Frequency = 1;
  TTickMark m_TickMarks = tmBottomRight;
  bool m_Applying = false;
};

}  // namespace Comctrls

using Comctrls::TTrackBar;
