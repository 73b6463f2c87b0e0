#pragma once
#include <QtWidgets/QWidget>

#include "classes/Types.h"

namespace Controls {

// The frame a dock drag shows where the control would go: a window of its
// own above the others that the mouse passes through.
class TDockOutline : public QWidget {
 public:
  static constexpr int kThickness = 3;

  TDockOutline();
  // Shows the frame along the screen rectangle; an empty one hides it.
  void ShowAt(const TRect& screenRect);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace Controls
