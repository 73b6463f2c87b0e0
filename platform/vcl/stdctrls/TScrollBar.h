#pragma once
#include <functional>

#include "controls/TWinControl.h"
#include "stdctrls/StdCtrlsTypes.h"

class QScrollBar;

namespace Stdctrls {

using TScrollEvent = std::function<void(System::TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

// A scroll bar. Position runs from Min to Max - PageSize + 1 (Max with no
// page size). OnScroll tells of the user's scrolling before the bar moves,
// and may change where it goes; OnChange fires on every change of Position.
class TScrollBar : public Controls::TWinControl {
 public:
  explicit TScrollBar(Classes::TComponent* AOwner);

  TScrollBarKind GetKind() const { return m_Kind; }
  void SetKind(TScrollBarKind kind);
  int GetMin() const { return m_Min; }
  void SetMin(int min) { SetParams(m_Position, min, m_Max); }
  int GetMax() const { return m_Max; }
  void SetMax(int max) { SetParams(m_Position, m_Min, max); }
  int GetPosition() const { return m_Position; }
  void SetPosition(int position) { SetParams(position, m_Min, m_Max); }
  int GetPageSize() const { return m_PageSize; }
  void SetPageSize(int pageSize);
  int GetSmallChange() const { return m_SmallChange; }
  void SetSmallChange(int change);
  int GetLargeChange() const { return m_LargeChange; }
  void SetLargeChange(int change) { m_LargeChange = change; }
  // Min above Max throws EInvalidOperation; the position is kept in range.
  void SetParams(int APosition, int AMin, int AMax);

  Classes::TNotifyEvent OnChange;
  TScrollEvent OnScroll;

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

 protected:
  virtual void Scroll(TScrollCode ScrollCode, int& ScrollPos);

 private:
  QScrollBar* Bar() const;
  void Apply();
  void Action(int action);

  TScrollBarKind m_Kind = sbHorizontal;
  int m_Min = 0;
  int m_Max = 100;
  int m_Position = 0;
  int m_PageSize = 0;
  int m_SmallChange = 1;
  int m_LargeChange = 1;
  bool m_Applying = false;
};

}  // namespace Stdctrls

using Stdctrls::TScrollBar;
using Stdctrls::TScrollEvent;
