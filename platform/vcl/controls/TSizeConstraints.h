/*
 * Keeps the size limits of a control and fits a width or height into them. The setters go through
 * Change, which stores the limit before it calls OnChange, so a listener already reads the new
 * value.
 */
#pragma once
#include "classes/NotifyEvent.h"

namespace Controls {

// The smallest and largest size a control may take; 0 for no limit.
class TSizeConstraints {
 public:
  int GetMinWidth() const { return m_MinWidth; }
  void SetMinWidth(int width) { Change(m_MinWidth, width); }
  int GetMinHeight() const { return m_MinHeight; }
  void SetMinHeight(int height) { Change(m_MinHeight, height); }
  int GetMaxWidth() const { return m_MaxWidth; }
  void SetMaxWidth(int width) { Change(m_MaxWidth, width); }
  int GetMaxHeight() const { return m_MaxHeight; }
  void SetMaxHeight(int height) { Change(m_MaxHeight, height); }

  // The size within the limits.
  int ClampWidth(int width) const { return Clamp(width, m_MinWidth, m_MaxWidth); }
  int ClampHeight(int height) const { return Clamp(height, m_MinHeight, m_MaxHeight); }

  Classes::TNotifyEvent OnChange;

 private:
  // The least size is applied last and wins a conflict: 50 with least 80 and most 60 ends as 80.
  static int Clamp(int size, int least, int most) {
    if (most > 0 && size > most) size = most;
    return size < least ? least : size;
  }
  // A negative limit is stored as 0. OnChange also runs when the value stays the same.
  void Change(int& field, int value) {
    field = value < 0 ? 0 : value;
    if (OnChange) OnChange(nullptr);
  }

  int m_MinWidth = 0;
  int m_MinHeight = 0;
  int m_MaxWidth = 0;
  int m_MaxHeight = 0;
};

}  // namespace Controls

using Controls::TSizeConstraints;
