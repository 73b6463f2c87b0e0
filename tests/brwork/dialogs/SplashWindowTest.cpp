// The splash window: its picture in a black frame with the version over it,
// the requests to close or resize it that it refuses until its timer ends
// it, and its end.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogPictures.h"
#include "ModelTestSupport.h"
#include "forms/dialogs/ufmSplash.h"

namespace {

using modeltest::Bytes;

// Waits for the events of up to two seconds until done says so.
bool WaitFor(const std::function<bool()>& done) {
  // Runs the event loop in slices of at most 20 ms, so timers and deferred deletes get their turn
  // while the test waits.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Asks once more, so a condition met in the last slice still counts after the time is up.
  return done();
}

class SplashWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    frmSplash = new TfrmSplash(Application);
    splash = frmSplash;
    // Expires when the form is destroyed, which lets a test ask whether splash still points to a
    // form without touching it.
    life = splash->LifeToken();
  }
  // The form may already have been ended by its timer or its owner, and deleting it again would be
  // a double free. Whichever way it ended, the global pointer must be null afterwards.
  void TearDown() override {
    if (!life.expired()) delete splash;
    EXPECT_EQ(frmSplash, nullptr);
  }
  void ShowAsAtStart() {
    splash->Show();
    splash->Update();
    QCoreApplication::processEvents();
  }
  std::string ClientSize() const {
    return std::to_string(splash->GetClientWidth()) + "x" + std::to_string(splash->GetClientHeight());
  }

  TfrmSplash* splash = nullptr;
  std::weak_ptr<const void> life;
};

TEST_F(SplashWindow, FitsItsPictureInAOnePixelFrameAndShowsTheVersion) {
  // The 540x360 picture plus one pixel on each side: 540 + 2 = 542 and 360 + 2 = 362. The picture
  // therefore starts at (1, 1) and its right and bottom edges lie at 541 and 361.
  EXPECT_EQ(ClientSize(), "542x362");
  EXPECT_EQ(splash->imgSplash->GetBoundsRect(), TRect(1, 1, 541, 361));
  EXPECT_EQ(splash->imgSplash->GetPicture()->GetWidth(), 540);
  EXPECT_EQ(splash->imgSplash->GetPicture()->GetHeight(), 360);
  EXPECT_EQ(splash->lblVersion->GetBoundsRect(), TRect(400, 337, 521, 350));
  EXPECT_EQ(Bytes(splash->lblVersion->GetCaption()), "Ver.1.45");
  EXPECT_EQ(Bytes(splash->GetCaption()), "Brantis Ver.1.45");
  EXPECT_EQ(splash->GetBorderStyle(), bsNone);
  EXPECT_EQ(splash->GetFormStyle(), fsStayOnTop);
  EXPECT_EQ(splash->tmrMain->GetInterval(), 5000u);
  EXPECT_TRUE(splash->tmrMain->GetEnabled());
}

// A picture control of another size gives a client 2 pixels wider and higher.
TEST_F(SplashWindow, AnotherPictureSizeGivesAFrameAroundIt) {
  // Running FormCreate again repeats the fitting for the new size: 300 + 2 by 200 + 2, with the
  // picture moved from (0, 0) to (1, 1).
  splash->imgSplash->SetBounds(0, 0, 300, 200);
  splash->FormCreate(splash);
  EXPECT_EQ(ClientSize(), "302x202");
  EXPECT_EQ(splash->imgSplash->GetBoundsRect(), TRect(1, 1, 301, 201));
}

struct Request {
  const char* name;
  std::function<void(TfrmSplash&)> ask;
};

const Request kRequests[] = {
    {"the close box (Alt+F4)",
     [](TfrmSplash& s) {
       QCloseEvent close;
       QCoreApplication::sendEvent(s.Widget(), &close);
     }},
    {"the program's Close", [](TfrmSplash& s) { s.Close(); }},
    {"the window system's resize", [](TfrmSplash& s) { s.Widget()->resize(700, 500); }},
    {"the program's SetBounds", [](TfrmSplash& s) { s.SetBounds(s.GetLeft(), s.GetTop(), 300, 100); }},
    {"the program's client width", [](TfrmSplash& s) { s.SetClientWidth(100); }},
};

TEST_F(SplashWindow, RefusesToCloseOrResizeUntilItsTimerClosesAndFreesIt) {
  ShowAsAtStart();
  for (const Request& request : kRequests) {
    request.ask(*splash);
    // Lets a close or resize that was merely queued take effect before the checks. The life check
    // comes first and is an ASSERT, because the lines after it use the form.
    QCoreApplication::processEvents();
    ASSERT_FALSE(life.expired()) << request.name;
    EXPECT_TRUE(splash->GetVisible()) << request.name;
    EXPECT_EQ(ClientSize(), "542x362") << request.name;
    EXPECT_EQ(splash->Widget()->size(), QSize(542, 362)) << request.name;
  }
  // Within the tick: closing is allowed now, resizing still not.
  int ticks = 0;
  std::vector<std::string> seen;
  // Down from 5000 ms, so that the tick falls well within the two seconds of WaitFor.
  splash->tmrMain->SetInterval(20);
  // Stands in for the form's own handler and calls it, then looks at the form within the same
  // tick. The two entries expected in seen also show that the form outlives its handler and is
  // freed later.
  splash->tmrMain->OnTimer = [&](TObject* sender) {
    ++ticks;
    splash->tmrMainTimer(sender);
    if (life.expired()) return;
    seen.push_back(std::string(splash->CloseQuery() ? "may close" : "refuses"));
    splash->SetBounds(splash->GetLeft(), splash->GetTop(), 300, 100);
    seen.push_back(ClientSize());
  };
  ASSERT_TRUE(WaitFor([&] { return life.expired(); }));
  EXPECT_EQ(seen, (std::vector<std::string>{"may close", "542x362"}));
  EXPECT_EQ(frmSplash, nullptr);
  // The condition never holds, so this waits the full two seconds. A timer still running at 20 ms
  // would tick again in that time and raise the count above 1.
  WaitFor([] { return false; });
  EXPECT_EQ(ticks, 1);
}

TEST_F(SplashWindow, EndsWithItsOwnerBeforeItsTimer) {
  auto* owner = new TComponent(nullptr);
  // Replaces the fixture's form, which Application owns, by one with an owner the test can delete.
  // The life token has to be taken anew, since the old one expired with the first form.
  delete splash;
  frmSplash = new TfrmSplash(owner);
  splash = frmSplash;
  life = splash->LifeToken();
  ShowAsAtStart();
  delete owner;
  EXPECT_TRUE(life.expired());
  EXPECT_EQ(frmSplash, nullptr);
}

// The label paints no background: around its text the picture shows.
TEST_F(SplashWindow, ThePictureShowsAroundTheTransparentVersion) {
  ShowAsAtStart();
  // A fixed format without transparency makes pixel values comparable with each other and with
  // qRgb.
  const QImage picture = splash->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  dialogtest::KeepDialogPicture(picture, "frmSplash.png");
  ASSERT_EQ(picture.size(), QSize(542, 362));
  // Two opposite corners, a point on the left edge and one on the bottom edge. The last column is
  // 541 and the last row 361.
  for (const QPoint frame : {QPoint(0, 0), QPoint(541, 361), QPoint(0, 200), QPoint(300, 361)})
    EXPECT_EQ(picture.pixel(frame), qRgb(0, 0, 0)) << frame.x() << "," << frame.y();
  // A second picture without the label: pixels that differ between the two are the text.
  splash->lblVersion->Hide();
  QCoreApplication::processEvents();
  const QImage bare = splash->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int same = 0;
  int text = 0;
  for (int y = 337; y < 350; ++y)
    for (int x = 400; x < 521; ++x) (picture.pixel(x, y) == bare.pixel(x, y) ? same : text)++;
  // Right-aligned, the text takes the right part of the label; the rest is picture.
  EXPECT_GT(text, 20);
  // The label covers 121 x 13 = 1573 pixels, and more than half of them, at least 787, must be
  // unchanged. A painted background would alter nearly the whole area.
  EXPECT_GT(same, 121 * 13 / 2);
  for (int y = 337; y < 350; ++y)
    for (int x = 400; x < 440; ++x) ASSERT_EQ(picture.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
  // Guards the comparison above: were the picture missing, both grabs could be equally black in
  // this strip and still match.
  EXPECT_NE(bare.pixel(420, 340), qRgb(0, 0, 0)) << "the picture, not the form's black";
}

}  // namespace
