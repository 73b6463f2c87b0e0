// The capture control: the control a button was pressed on, while a button
// is held.
#include <gtest/gtest.h>

#include "Controls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "controls/CaptureControl.h"
#include "tests/support/MouseInput.h"

namespace {

// Mouse events go straight to the widgets of two panels standing side by side, and
// GetCaptureControl is asked after each step. It must name the pressed panel, not its neighbour or
// the form. The last part deletes the panel in mid-press with no release to follow, so the
// deletion itself has to clear the answer, or it would point to a freed control.
TEST(CaptureControl, IsThePressedControlUntilTheLastButtonGoesUpOrTheControlEnds) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* left = new TPanel(&form);
  left->SetParent(&form);
  left->SetBounds(0, 0, 100, 100);
  auto* right = new TPanel(&form);
  right->SetParent(&form);
  right->SetBounds(100, 0, 100, 100);
  form.Show();
  EXPECT_EQ(GetCaptureControl(), nullptr);

  testsupport::Press(left->Widget(), QPoint(10, 10));
  EXPECT_EQ(GetCaptureControl(), left);
  testsupport::Release(left->Widget(), QPoint(10, 10));
  EXPECT_EQ(GetCaptureControl(), nullptr);

  // A second button held keeps it until both are up.
  testsupport::Press(right->Widget(), QPoint(10, 10));
  testsupport::SendMouse(right->Widget(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton,
                         Qt::LeftButton | Qt::RightButton);
  // Qt leaves the released button out of the held set, so only the left one remains in it.
  testsupport::SendMouse(right->Widget(), QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton,
                         Qt::LeftButton);
  EXPECT_EQ(GetCaptureControl(), right);
  testsupport::Release(right->Widget(), QPoint(10, 10));
  EXPECT_EQ(GetCaptureControl(), nullptr);

  testsupport::Press(right->Widget(), QPoint(10, 10));
  delete right;
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

}  // namespace
