/*
 * Checks the scrolling and zooming view piece by piece: layout, clamping, scroll bars, redraw
 * lock, wheel, mouse, drags and drawing into buffers. Each test builds its own TDiagramView, whose
 * TProbeView opens up the protected parts and whose hook counts paints. Most expected numbers
 * follow from one relation: the visible extent is pixels times the view rate times 100 / zoom, so
 * 600 pixels show 60000 units at 100 and 30000 at 200. Rectangles count both corners, which is
 * where the odd 1 in the limits comes from. Where a hook may fail, TMessages catches the message
 * box that would otherwise wait for a click.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "dialogs/ModalHook.h"
#include "ui/canvas/ZelLargeImageView.h"

namespace {

// The view with its parts in reach and its paints counted.
class TProbeView : public TZelLargeImageView {
 public:
  using TZelLargeImageView::TZelLargeImageView;
  TScrollBar* RBar() const { return m_RBar; }
  TScrollBar* BBar() const { return m_BBar; }
  TImage* Image() const { return m_Image; }
  TTimer* Timer() const { return m_ScrollTimer; }
  // Sizes the view so that its image control is width x height.
  void SizeImage(int width, int height) {
    // The bars take their thickness from the view's right and bottom edges, so it is added to get
    // the wanted image size.
    SetBounds(0, 0, width + m_RBar->GetWidth(), height + m_BBar->GetHeight());
  }
  using TZelLargeImageView::LIV_DragScroll;
};

// Records the message boxes instead of showing them.
class TMessages {
 public:
  // The hook answers mrOk at once, so the code that asked goes on as if the box had been closed.
  // The lambda holds this, so the object must stay where it is until the destructor puts the
  // former hook back.
  TMessages() {
    m_Old = Vcl::SetModalHook([this](Vcl::TModalRequest& r) {
      texts.push_back(r.Text.c_str());
      return mrOk;
    });
  }
  ~TMessages() { Vcl::SetModalHook(m_Old); }
  std::vector<std::string> texts;

 private:
  Vcl::TModalHook m_Old;
};

// The diagram's setting: 1024 x 640 pixels of 100 virtual units, shown
// through an image control of 600 x 400 pixels.
struct TDiagramView {
  // The hook is set last, so the setup itself is not counted. It draws nothing; tests that need
  // pixels replace it, and the counter then stands still.
  TDiagramView() : form(nullptr) {
    view = new TProbeView(&form);
    view->SetParent(&form);
    form.SetBounds(0, 0, 700, 500);
    view->SizeImage(600, 400);
    view->SetViewRate(100.0);
    view->SetVirtualRect(TRect(0, 0, 102400, 64000));
    view->OnDrawImage = [this](System::TObject*, TCanvas*, TRect, TPoint) { ++paints; };
  }
  TForm form;
  TProbeView* view;
  int paints = 0;
};

TEST(ZelLargeImageView, PartsFollowTheViewsSizeAndThePictureOnlyGrows) {
  TDiagramView d;
  const int e = d.view->RBar()->GetWidth();
  EXPECT_EQ(d.view->BBar()->GetHeight(), e);
  TBitmap* picture = d.view->Image()->GetPicture()->GetBitmap();
  const int pictureWidth = picture->GetWidth();
  const int pictureHeight = picture->GetHeight();
  // The second size makes the image wider than the picture, the others are smaller. The picture
  // must widen for the second and keep that width for the third.
  for (const TSize& size : {TSize(300, 200), TSize(pictureWidth + 500, 150), TSize(120, 90)}) {
    d.view->SetBounds(0, 0, size.cx, size.cy);
    EXPECT_EQ(d.view->Image()->GetBoundsRect(), TRect(0, 0, size.cx - e, size.cy - e));
    EXPECT_EQ(d.view->RBar()->GetBoundsRect(), TRect(size.cx - e, 0, size.cx, size.cy - e));
    EXPECT_EQ(d.view->BBar()->GetBoundsRect(), TRect(0, size.cy - e, size.cx - e, size.cy));
  }
  EXPECT_EQ(picture->GetWidth(), pictureWidth + 500 - e);
  EXPECT_EQ(picture->GetHeight(), pictureHeight);
}

TEST(ZelLargeImageView, ViewPointIsClampedIntoTheVirtualImage) {
  TDiagramView d;
  EXPECT_EQ(d.view->VisibleWidth(), 60000);
  EXPECT_EQ(d.view->VisibleHeight(), 40000);
  struct Case {
    int zoom;
    TPoint asked;
    TPoint expected;
  };
  // The furthest view point is image extent - visible extent + 1: at 100 that is 102400 - 60000 +
  // 1 = 42401 across and 64000 - 40000 + 1 = 24001 down. At 200 half as much is visible, which
  // gives 72401 and 44001.
  const Case cases[] = {
      {100, TPoint(50000, -5), TPoint(42401, 0)},
      {100, TPoint(-10, 99999), TPoint(0, 24001)},
      {100, TPoint(42401, 24001), TPoint(42401, 24001)},
      {100, TPoint(1234, 567), TPoint(1234, 567)},
      // The visible extent passes the image's width and height: Left and Top win.
      {50, TPoint(50000, 50000), TPoint(0, 0)},
      {200, TPoint(99999, 99999), TPoint(72401, 44001)},
  };
  for (const Case& c : cases) {
    d.view->SetZoom(c.zoom);
    // The clamped point is asked for first, then the view is really moved; both ways must agree.
    EXPECT_EQ(d.view->ModifyViewPoint(c.asked), c.expected) << c.zoom << " " << c.asked.x;
    d.view->SetViewRectLeftTop(c.asked);
    EXPECT_EQ(d.view->GetViewPoint(), c.expected) << c.zoom << " " << c.asked.x;
  }
  // Zooming out pulls the view point back inside.
  d.view->SetZoom(100);
  d.view->SetViewRectLeftTop(TPoint(42401, 24001));
  d.view->SetZoom(80);
  // At 80 the control shows 75000 x 50000 units, so the limits shrink to 102400 - 75000 + 1 =
  // 27401 and 64000 - 50000 + 1 = 14001.
  EXPECT_EQ(d.view->GetViewPoint(), TPoint(27401, 14001));
}

TEST(ZelLargeImageView, ScrollBarsSpanTheImageInVirtualUnits) {
  TDiagramView d;
  struct Case {
    int zoom;
    bool bottomEnabled, rightEnabled;
    int bottomPage, rightPage, step;
  };
  // A page is the visible extent and a step is 16 pixels in virtual units, with fractions cut off:
  // at 75 the height gives 400 * 100 / 0.75 = 53333 and the step 1600 / 0.75 = 2133. At 50 the
  // visible 120000 x 80000 exceeds the image, so both bars are disabled.
  const Case cases[] = {
      {100, true, true, 60000, 40000, 1600},
      {200, true, true, 30000, 20000, 800},
      {50, false, false, 0, 0, 0},
      {75, true, true, 80000, 53333, 2133},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    d.view->SetZoom(c.zoom);
    // A point far past the end drives both bars to their last position.
    d.view->SetViewRectLeftTop(TPoint(999999, 999999));
    TScrollBar* bottom = d.view->BBar();
    TScrollBar* right = d.view->RBar();
    EXPECT_EQ(bottom->GetEnabled(), c.bottomEnabled);
    EXPECT_EQ(right->GetEnabled(), c.rightEnabled);
    // The range of a disabled bar is not checked; its zeroes in the table are only fillers.
    if (!c.bottomEnabled) continue;
    EXPECT_EQ(bottom->GetMin(), 0);
    EXPECT_EQ(bottom->GetMax(), 102400);
    EXPECT_EQ(bottom->GetPageSize(), c.bottomPage);
    EXPECT_EQ(bottom->GetLargeChange(), c.bottomPage);
    EXPECT_EQ(bottom->GetSmallChange(), c.step);
    EXPECT_EQ(bottom->GetPosition(), 102400 - c.bottomPage + 1);
    EXPECT_EQ(right->GetMax(), 64000);
    EXPECT_EQ(right->GetPageSize(), c.rightPage);
    EXPECT_EQ(right->GetPosition(), 64000 - c.rightPage + 1);
  }
}

TEST(ZelLargeImageView, BarsReRangeToAnImageFarFromTheOriginWithoutComplaint) {
  TMessages messages;
  TDiagramView d;
  // The corners come in reversed and must be put in order. The new minimum of 200000 also lies
  // above the old maximum of 102400, so the bounds must not be set in an order that makes them
  // cross.
  d.view->SetVirtualRect(TRect(500000, 400000, 200000, 300000));
  EXPECT_EQ(d.view->GetVirtualRect(), TRect(200000, 300000, 500000, 400000));
  EXPECT_EQ(d.view->GetViewPoint(), TPoint(200000, 300000));
  EXPECT_EQ(d.view->BBar()->GetMin(), 200000);
  EXPECT_EQ(d.view->BBar()->GetMax(), 500000);
  EXPECT_EQ(d.view->RBar()->GetMin(), 300000);
  EXPECT_EQ(d.view->RBar()->GetPosition(), 300000);
  // And back below the old minimum.
  d.view->SetVirtualRect(TRect(-90000, -80000, -10000, -5000));
  // This range lies wholly below the old one, so here the bounds move in the other direction.
  EXPECT_EQ(d.view->BBar()->GetMin(), -90000);
  EXPECT_EQ(d.view->RBar()->GetMax(), -5000);
  EXPECT_TRUE(messages.texts.empty());
}

// The two setters throw different types: SetZoom a std::invalid_argument, SetViewRate an
// Exception. ADD_FAILURE after each call catches a setter that accepts the value, and the old
// value must survive the refusal.
TEST(ZelLargeImageView, ZoomAndRateRefuseTheirZeroes) {
  TDiagramView d;
  for (int zoom : {0, -5}) {
    try {
      d.view->SetZoom(zoom);
      ADD_FAILURE() << zoom;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "TZelLargeImageView::SetZoom : ズーム値が異常");
    }
    EXPECT_EQ(d.view->GetZoom(), 100);
  }
  d.view->SetZoom(1);
  EXPECT_EQ(d.view->GetZoom(), 1);
  try {
    d.view->SetViewRate(0.0);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.GetMessage().c_str()), "ビュー比率は 0 以外である必要があります。");
  }
  EXPECT_EQ(d.view->GetViewRate(), 100.0);
}

// The lock is a count: it opens only when each SetRedraw(false) has been matched by a
// SetRedraw(true), and the opening makes one repaint. Refresh paints at once and leaves the count
// as it was.
TEST(ZelLargeImageView, RedrawLockNestsAndRefreshDrawsThroughIt) {
  TDiagramView d;
  d.paints = 0;
  d.view->SetRedraw(false);
  d.view->SetRedraw(false);
  EXPECT_FALSE(d.view->GetRedraw());
  d.view->SetViewRectLeftTop(TPoint(1000, 1000));
  d.view->DoDrawImage(nullptr);
  // Releases one of two locks, so neither the scrolling nor the DoDrawImage above has painted yet.
  d.view->SetRedraw(true);
  EXPECT_EQ(d.paints, 0);
  d.view->SetRedraw(false);
  d.view->Refresh();
  EXPECT_EQ(d.paints, 1);
  EXPECT_FALSE(d.view->GetRedraw());
  d.view->SetRedraw(true);
  EXPECT_EQ(d.paints, 1);
  // The last lock goes, and the repaint brings the count of paints from 1 to 2.
  d.view->SetRedraw(true);
  EXPECT_EQ(d.paints, 2);
  EXPECT_TRUE(d.view->GetRedraw());
  // A release without a lock draws nothing.
  d.view->SetRedraw(true);
  EXPECT_EQ(d.paints, 2);
  // Scrolling to where the view already is draws nothing.
  d.view->SetViewRectLeftTop(TPoint(1000, 1000));
  EXPECT_EQ(d.paints, 2);
}

// Qt hands a wheel turn over the image control on to the view; an event sent
// by the program is not handed on, so it goes to the view itself here.
void Wheel(TProbeView* view, int delta, Qt::KeyboardModifiers modifiers) {
  QWidget* target = view->Widget();
  // The turn travels in the angle delta, where 120 is one notch; the pixel delta stays empty.
  QWheelEvent event(QPointF(10, 10), QPointF(target->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, delta),
                    Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

TEST(ZelLargeImageView, WheelActsOnWholeNotches) {
  struct Case {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> deltas;
    TPoint viewPoint;
    std::vector<int> zoomNotches;
  };
  // Turns add up until they reach 120: -60 and 60 cancel out, then -100 and -20 make one notch of
  // 1600 units. With -40 and -50 the sum of -90 moves nothing. With ctrl, 240 is one call with 2
  // notches, and 60 + 60 one call with 1.
  const Case cases[] = {
      {"one notch towards the user", Qt::NoModifier, {-120}, TPoint(0, 1600), {}},
      {"away at the top", Qt::NoModifier, {120}, TPoint(0, 0), {}},
      {"two notches at once", Qt::NoModifier, {-240}, TPoint(0, 3200), {}},
      {"touchpad thirds", Qt::NoModifier, {-40, -40, -40}, TPoint(0, 1600), {}},
      {"touchpad short of a notch", Qt::NoModifier, {-40, -50}, TPoint(0, 0), {}},
      {"touchpad back and forth", Qt::NoModifier, {-60, 60, -100, -20}, TPoint(0, 1600), {}},
      {"shift scrolls sideways", Qt::ShiftModifier, {-120}, TPoint(1600, 0), {}},
      {"ctrl asks for a zoom", Qt::ControlModifier, {-120, 240, 60, 60}, TPoint(0, 0), {-1, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh view for each case keeps a leftover part of a notch from running into the next one.
    TDiagramView d;
    d.form.Show();
    std::vector<int> zooms;
    d.view->OnPreChangeZoom = [&](System::TObject* sender, int notches) {
      EXPECT_EQ(sender, d.view);
      zooms.push_back(notches);
    };
    d.paints = 0;
    for (int delta : c.deltas) Wheel(d.view, delta, c.modifiers);
    EXPECT_EQ(d.view->GetViewPoint(), c.viewPoint);
    EXPECT_EQ(zooms, c.zoomNotches);
    // With ctrl the view only reports the notches; the zoom is left to the hook, so nothing is
    // drawn.
    if (c.modifiers == Qt::ControlModifier) {
      EXPECT_EQ(d.paints, 0);
    }
  }
}

// The position is passed by reference. The handler moves the view, then writes back where it
// really came to rest, so that the bar does not show a place the view could not reach.
TEST(ZelLargeImageView, ScrollBarMovesTheViewAndShowsTheClampedPosition) {
  TDiagramView d;
  TScrollBar* right = d.view->RBar();
  int pos = 30000;
  right->OnScroll(right, scTrack, pos);
  EXPECT_EQ(d.view->GetViewPoint(), TPoint(0, 24001));
  EXPECT_EQ(pos, 24001);
  // The end of a scroll is ignored, so the 5 must not move the view.
  pos = 5;
  right->OnScroll(right, scEndScroll, pos);
  EXPECT_EQ(d.view->GetViewPoint(), TPoint(0, 24001));
  TScrollBar* bottom = d.view->BBar();
  pos = 700;
  bottom->OnScroll(bottom, scLineDown, pos);
  EXPECT_EQ(d.view->GetViewPoint(), TPoint(700, 24001));
  // The view's own OnScroll may send it elsewhere.
  d.view->OnScroll = [](System::TObject*, TRect& rc) { rc.Left = 99999; };
  // The hook replaces the asked 1000 with 99999, and the clamp follows the hook, so view, pos and
  // bar all end at 42401.
  pos = 1000;
  bottom->OnScroll(bottom, scLineDown, pos);
  EXPECT_EQ(d.view->GetViewPoint(), TPoint(42401, 24001));
  EXPECT_EQ(pos, 42401);
  EXPECT_EQ(bottom->GetPosition(), 42401);
}

TEST(ZelLargeImageView, DrawToBufSizesTheBufferByZoomAndRate) {
  TDiagramView d;
  d.view->SetZoom(200);
  TBitmap bitmap;
  // Without an area the whole virtual image is drawn: 1024 x 640 pixels, doubled at zoom 200.
  d.view->DrawToBuf(&bitmap, nullptr);
  EXPECT_EQ(bitmap.GetWidth(), 2048);
  EXPECT_EQ(bitmap.GetHeight(), 1280);
  EXPECT_EQ(bitmap.GetPixelFormat(), pf32bit);
  // Both corners count: 1000..10999 is 10000 units or 100 pixels, 2000..4999 is 30 pixels, and
  // zoom 200 doubles them to 200 x 60.
  const TRect part(1000, 2000, 10999, 4999);
  d.view->DrawToBuf(&bitmap, &part);
  EXPECT_EQ(bitmap.GetWidth(), 200);
  EXPECT_EQ(bitmap.GetHeight(), 60);
  d.view->SetZoom(100);
  TMetafile metafile;
  d.view->DrawToBuf(&metafile, nullptr);
  // A metafile of the whole image is 2 pixels larger each way than the 1024 x 640 image; one of a
  // given area has no such margin.
  EXPECT_EQ(metafile.GetWidth(), 1026);
  EXPECT_EQ(metafile.GetHeight(), 642);
  d.view->DrawToBuf(&metafile, &part);
  EXPECT_EQ(metafile.GetWidth(), 100);
  EXPECT_EQ(metafile.GetHeight(), 30);
}

TEST(ZelLargeImageView, DrawToBufRefusesNoBufferAndAnAreaTooLargeForAnImage) {
  TDiagramView d;
  try {
    // The cast picks the bitmap overload, since a bare nullptr would fit both.
    d.view->DrawToBuf(static_cast<TBitmap*>(nullptr), nullptr);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "TZelLargeImageView::DrawToBuf");
  }
  try {
    d.view->DrawToBuf(static_cast<TMetafile*>(nullptr), nullptr);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "TZelLargeImageView::DrawToBuf(metafile)");
  }
  TBitmap bitmap;
  bitmap.SetSize(3, 3);
  // At 100 units to a pixel this is 20000000 x 1000000 pixels, the size the message must name.
  const TRect huge(0, 0, 2000000000, 100000000);
  d.paints = 0;
  try {
    d.view->DrawToBuf(&bitmap, &huge);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::strstr(e.what(), "TZelLargeImageView::DrawToBuf"), nullptr);
    EXPECT_NE(std::strstr(e.what(), "(20000000 x 1000000)"), nullptr) << e.what();
  }
  // The refusal comes before the buffer is resized and before the hook is called, so the 3 x 3
  // bitmap is unchanged.
  EXPECT_EQ(bitmap.GetWidth(), 3);
  EXPECT_EQ(d.paints, 0);
}

TEST(ZelLargeImageView, BufferDrawnUnderTheLockLeavesTheNextRepaintShowing) {
  TDiagramView d;
  d.view->SetRedraw(false);
  TBitmap bitmap;
  // Drawing into a foreign buffer must not use up the repaint that is still due for the screen.
  d.view->DrawToBuf(&bitmap, nullptr);
  // The red hook is set only after the buffer was drawn, so red in the control can come from
  // nothing but the repaint at the unlock.
  d.view->OnDrawImage = [](System::TObject*, TCanvas* canvas, TRect, TPoint) {
    canvas->GetBrush()->SetColor(clRed);
    canvas->FillRect(TRect(0, 0, 10, 10));
  };
  // The repaint at the end of the lock reaches the image control.
  d.view->SetRedraw(true);
  EXPECT_EQ(d.view->Image()->GetPicture()->GetBitmap()->GetCanvas()->GetPixels(5, 5), clRed);
}

TEST(ZelLargeImageView, FailingDrawingIsClippedDroppedAndStillShown) {
  TDiagramView d;
  d.view->SetViewRectLeftTop(TPoint(10000, 10000));
  TRect heard;
  d.view->OnDrawImage = [&](System::TObject*, TCanvas* canvas, TRect rc, TPoint) {
    heard = rc;
    canvas->GetBrush()->SetColor(clRed);
    // Fills far more than the asked area, so that only the clip can hold the red back, then fails
    // with the drawing half done.
    canvas->FillRect(TRect(0, 0, 600, 400));
    throw std::runtime_error("broken figure");
  };
  // Counted from the view point at 10000, x 12000..12999 gives columns 20..29 and y 11000..11499
  // gives rows 10..14.
  const TRect area(12000, 11000, 12999, 11499);
  // The call stands without a try block: an exception leaving DoDrawImage would fail the test.
  d.view->DoDrawImage(&area);
  EXPECT_EQ(heard, area);
  TCanvas* shown = d.view->Image()->GetPicture()->GetBitmap()->GetCanvas();
  // Only the area (20..29, 10..14 in pixels) was painted and copied.
  EXPECT_EQ(shown->GetPixels(20, 10), clRed);
  EXPECT_EQ(shown->GetPixels(29, 14), clRed);
  EXPECT_EQ(shown->GetPixels(30, 14), clWhite);
  EXPECT_EQ(shown->GetPixels(29, 15), clWhite);
  EXPECT_EQ(shown->GetPixels(19, 10), clWhite);
  // The clip went with the drawing.
  EXPECT_EQ(d.view->GetCanvas()->GetClipRect(), TRect(0, 0, 600, 400));
}

TEST(ZelLargeImageView, MousePressOnTheImageReachesTheHooksAndTakesTheFocus) {
  TMessages messages;
  TDiagramView d;
  d.form.Show();
  // The view can take the keyboard focus only in an active window.
  QApplication::setActiveWindow(d.form.Widget());
  std::vector<std::string> heard;
  d.view->OnMouseDown = [&](System::TObject* sender, TMouseButton, TShiftState, int x, int y) {
    EXPECT_EQ(sender, d.view);
    heard.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  };
  d.view->OnMouseUp = [&](System::TObject*, TMouseButton, TShiftState, int, int) {
    heard.push_back("up");
    throw std::runtime_error("hook failed");
  };
  QWidget* image = d.view->Image()->Widget();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 40), image->mapToGlobal(QPointF(30, 40)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(image, &press);
  EXPECT_TRUE(d.view->Timer()->GetEnabled());
  EXPECT_TRUE(d.view->Focused());
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30, 40), image->mapToGlobal(QPointF(30, 40)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(image, &release);
  // The press started the scroll timer; the release must stop it even though the OnMouseUp hook
  // throws. The exception ends up as a message box.
  EXPECT_FALSE(d.view->Timer()->GetEnabled());
  EXPECT_EQ(heard, (std::vector<std::string>{"down 30,40", "up"}));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"hook failed"});
  // The drag auto-scroll hears the pointer in pixels at zoom 100.
  TPoint dragged;
  d.view->OnDragScroll = [&](System::TObject*, TShiftState, int x, int y) { dragged = TPoint(x, y); };
  d.view->SetZoom(200);
  // Pixels on the screen are divided by the zoom: 610 and -30 at 200 become 305 and -15. Points
  // outside the image pass through, as a drag beyond the edge needs them.
  d.view->LIV_DragScroll(TShiftState(), 610, -30);
  EXPECT_EQ(dragged, TPoint(305, -15));
  // A tick that finds no button held stops the timer and scrolls nothing.
  dragged = TPoint(-1, -1);
  d.view->Timer()->SetEnabled(true);
  d.view->OnScrollTimer(d.view->Timer());
  EXPECT_FALSE(d.view->Timer()->GetEnabled());
  EXPECT_EQ(dragged, TPoint(-1, -1));
}

TEST(ZelLargeImageView, DragsOverTheImageReachTheViewsEventsInImageCoordinates) {
  TMessages messages;
  TDiagramView d;
  auto* source = new TPanel(&d.form);
  source->SetParent(&d.form);
  // The drag source sits to the right of the view, so each position sent below lies over the image
  // and not over the source.
  source->SetBounds(660, 10, 30, 30);
  d.form.Show();
  Application->ProcessMessages();
  std::vector<std::string> heard;
  d.view->OnDragOver = [&](System::TObject* sender, System::TObject* src, int x, int y, TDragState state,
                           bool& accept) {
    EXPECT_EQ(sender, d.view);
    EXPECT_EQ(src, source);
    heard.push_back("over " + std::to_string(state) + " " + std::to_string(x) + "," + std::to_string(y));
    // The failure on entering must not end the drag: the next move still arrives, and only that
    // one sets accept.
    if (state == dsDragEnter) throw std::runtime_error("over failed");
    accept = true;
  };
  d.view->OnDragDrop = [&](System::TObject* sender, System::TObject* src, int x, int y) {
    EXPECT_EQ(sender, d.view);
    EXPECT_EQ(src, source);
    heard.push_back("drop " + std::to_string(x) + "," + std::to_string(y));
    throw std::runtime_error("drop failed");
  };
  // The zoom does not change what the hooks hear: pixels of the image control.
  d.view->SetZoom(200);
  QWidget* from = source->Widget();
  QWidget* image = d.view->Image()->Widget();
  // The source holds the mouse during a drag, so the events go to it, with the point over the
  // image mapped into its own coordinates. A move names no changed button, only the held ones.
  const auto send = [&](QEvent::Type type, QPoint onImage, Qt::MouseButtons held) {
    const QPoint global = image->mapToGlobal(onImage);
    QMouseEvent event(type, from->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(from, &event);
  };
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), from->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(from, &press);
  // True starts the drag at once, without waiting for the pointer to travel some distance.
  source->BeginDrag(true);
  send(QEvent::MouseMove, QPoint(30, 40), Qt::LeftButton);
  send(QEvent::MouseMove, QPoint(50, 60), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, QPoint(50, 60), Qt::NoButton);
  // The numbers after "over" are the drag states: 0 enter, 2 move, 1 leave. The leave comes at the
  // release, just before the drop.
  EXPECT_EQ(heard, (std::vector<std::string>{"over 0 30,40", "over 2 50,60", "over 1 50,60", "drop 50,60"}));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"over failed", "drop failed"}));
  EXPECT_FALSE(source->Dragging());
}

TEST(ZelLargeImageView, DragsAreRefusedWithoutAnOnDragOver) {
  TDiagramView d;
  // Starts as true, so the handler has to write the refusal itself.
  bool accept = true;
  d.view->OnImageDragOver(d.view->Image(), d.view, 1, 2, dsDragMove, accept);
  EXPECT_FALSE(accept);
}

TEST(ZelLargeImageView, VisibleChangesAreAnnouncedBeforeTheControlsOwnHandling) {
  TDiagramView d;
  std::vector<std::string> heard;
  d.view->OnCMVisibleChanged = [&](System::TObject* sender, TMessage& m) {
    EXPECT_EQ(sender, d.view);
    EXPECT_EQ(m.Msg, CM_VISIBLECHANGED);
    heard.push_back("visible " + std::to_string(m.WParam) + (d.view->GetVisible() ? " shown" : " hidden"));
  };
  d.view->SetVisible(false);
  d.view->SetVisible(false);
  d.view->SetVisible(true);
  // The second SetVisible(false) changes nothing and sends nothing. When the hook runs, GetVisible
  // already gives the new value, and WParam carries the same.
  EXPECT_EQ(heard, (std::vector<std::string>{"visible 0 hidden", "visible 1 shown"}));
}

}  // namespace
