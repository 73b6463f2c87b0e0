/*
 * Draws a fixed set of figures through the view's OnDrawImage hook and checks the pixels that come
 * out at zoom 50, 100 and 200. TPictureView builds a form with a sized view, RenderArea turns an
 * area given in virtual units into a QImage, and some of the images are also kept under a name.
 * Exact pixel checks at known figure edges come first. The later tests compare whole images, so
 * that neither the view's size nor its scroll position may change a picture, and the screen must
 * match a buffer drawn for the same area.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <string>

#include "Forms.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/ZelLargeImageView.h"

namespace {

// A few figures placed in virtual units (100 to a pixel), drawn in canvas
// units from the drawing origin the view hands over.
void DrawFigures(TCanvas* c, TPoint origin) {
  // Subtracting the origin before the division moves the figures with the view: x = 11000 is
  // canvas column 110 from origin 0, but 20 from origin 9000.
  const auto at = [origin](int x, int y) { return TPoint((x - origin.x) / 100, (y - origin.y) / 100); };
  const auto box = [&](int l, int t, int r, int b) { return TRect(at(l, t), at(r, b)); };
  // The view keeps what its buffer held: the drawing lays its own background.
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(clWhite);
  c->FillRect(c->GetClipRect());
  c->GetBrush()->SetColor(clBlue);
  c->FillRect(box(1000, 1000, 11000, 6000));
  c->GetPen()->SetColor(clBlack);
  c->GetBrush()->SetColor(clRed);
  c->Ellipse(box(15000, 2000, 25000, 9000));
  const TPoint from = at(0, 10000);
  const TPoint to = at(30000, 12000);
  c->MoveTo(from.x, from.y);
  c->LineTo(to.x, to.y);
  c->GetBrush()->SetColor(clLime);
  c->Rectangle(box(30000, 20000, 50000, 35000));
  // A clear brush leaves the lime fill visible between the letters instead of painting a box
  // behind the text.
  c->GetBrush()->SetStyle(bsClear);
  c->GetFont()->SetHeight(-12);
  const TPoint text = at(31000, 21000);
  c->TextOut(text.x, text.y, "クラス図");
}

// Sizes the view so that its image control is 600 x 400 pixels.
void SizeImage(TZelLargeImageView* view) {
  // The scroll bars are found among the view's child controls, because the view is used here
  // through its public members alone.
  int barWidth = 0;
  for (int i = 0; i < view->GetControlCount(); ++i)
    if (auto* bar = dynamic_cast<TScrollBar*>(view->GetControls(i)); bar && bar->GetKind() == sbVertical)
      barWidth = bar->GetWidth();
  // The vertical bar's width also stands in for the horizontal bar's height, so the two bars must
  // be equally thick.
  view->SetBounds(0, 0, 600 + barWidth, 400 + barWidth);
}

// The form owns the view, so the raw pointer is not deleted here. The hook is set last, after the
// size, the rate and the virtual rectangle are in place.
struct TPictureView {
  TPictureView() : form(nullptr) {
    view = new TZelLargeImageView(&form);
    view->SetParent(&form);
    form.SetBounds(0, 0, 700, 500);
    SizeImage(view);
    view->SetViewRate(100.0);
    view->SetVirtualRect(TRect(0, 0, 102400, 64000));
    view->OnDrawImage = [](System::TObject*, TCanvas* canvas, TRect, TPoint viewPoint) {
      DrawFigures(canvas, viewPoint);
    };
  }
  TForm form;
  TZelLargeImageView* view;
};

void KeepView(const QImage& image, const std::string& name) {
  testsupport::KeepPicture(image, "zelmo-view-pictures", name);
}

// Both corners belong to the area: 0..63999 is 64000 units, which makes 640 pixels at zoom 100,
// 320 at 50 and 1280 at 200.
const TRect kViewArea(0, 0, 63999, 47999);

TEST(ZelLargeImageViewPicture, FiguresAtThreeZooms) {
  TPictureView p;
  const QImage at50 = testsupport::RenderArea(*p.view, 50, kViewArea);
  const QImage at100 = testsupport::RenderArea(*p.view, 100, kViewArea);
  const QImage at200 = testsupport::RenderArea(*p.view, 200, kViewArea);
  KeepView(at50, "zoom50.png");
  KeepView(at100, "zoom100.png");
  KeepView(at200, "zoom200.png");
  EXPECT_EQ(at50.size(), QSize(320, 240));
  EXPECT_EQ(at100.size(), QSize(640, 480));
  EXPECT_EQ(at200.size(), QSize(1280, 960));
  const QRgb blue = qRgb(0, 0, 255);
  const QRgb white = qRgb(255, 255, 255);
  // Exact pixels at 100: the blue box covers 10..109 x 10..59.
  EXPECT_EQ(at100.pixel(10, 10), blue);
  // The right and bottom edges of a filled rectangle are left out, so 109 and 59 are the last blue
  // column and row.
  EXPECT_EQ(at100.pixel(109, 59), blue);
  EXPECT_EQ(at100.pixel(110, 30), white);
  EXPECT_EQ(at100.pixel(30, 60), white);
  EXPECT_EQ(at100.pixel(9, 30), white);
  // At 200 every canvas pixel of the box covers 2 x 2.
  for (int y = 0; y < 130; ++y)
    for (int x = 0; x < 240; ++x) {
      // Columns 10..109 double to 20..219 and rows 10..59 to 20..119. The loops run past the box,
      // so a blue pixel outside it is caught too.
      const bool inBox = x >= 20 && x < 220 && y >= 20 && y < 120;
      ASSERT_EQ(at200.pixel(x, y) == blue, inBox) << x << "," << y;
    }
  // At 50 two canvas pixels share one.
  EXPECT_EQ(at50.pixel(5, 5), blue);
  // Column 109 halves to 54 and row 59 to 29, so column 55 is the first white one.
  EXPECT_EQ(at50.pixel(54, 29), blue);
  EXPECT_EQ(at50.pixel(55, 15), white);
  // The lime rectangle with its black frame lies at 300..499 x 200..349.
  EXPECT_EQ(at100.pixel(300, 260), qRgb(0, 0, 0));
  EXPECT_EQ(at100.pixel(320, 300), qRgb(0, 255, 0));
  EXPECT_EQ(at200.pixel(640, 600), qRgb(0, 255, 0));
}

TEST(ZelLargeImageViewPicture, ViewWithoutRoomStillRendersAtTheZoom) {
  TPictureView p;
  const QImage sized = testsupport::RenderArea(*p.view, 200, kViewArea);
  p.view->SetBounds(0, 0, 0, 0);
  EXPECT_EQ(testsupport::RenderArea(*p.view, 200, kViewArea), sized);
}

TEST(ZelLargeImageViewPicture, PictureOfAnAreaDoesNotDependOnScrolling) {
  TPictureView p;
  const TRect area(20000, 10000, 59999, 39999);
  for (int zoom : {50, 100, 200}) {
    SCOPED_TRACE(zoom);
    p.view->SetViewRectLeftTop(TPoint(0, 0));
    const QImage before = testsupport::RenderArea(*p.view, zoom, area);
    p.view->SetViewRectLeftTop(TPoint(31000, 17000));
    const QImage after = testsupport::RenderArea(*p.view, zoom, area);
    EXPECT_EQ(before, after);
  }
}

TEST(ZelLargeImageViewPicture, ScreenShowsWhatAPictureOfTheVisibleAreaShows) {
  TPictureView p;
  for (int zoom : {50, 100, 200}) {
    SCOPED_TRACE(zoom);
    p.view->SetZoom(zoom);
    p.view->SetViewRectLeftTop(TPoint(9000, 4000));
    // Read after the zoom and the scrolling, since both change which area is visible.
    const TRect visible = p.view->GetVisibleRect();
    TBitmap bitmap;
    p.view->DrawToBuf(&bitmap, &visible);
    TImage* image = nullptr;
    for (int i = 0; i < p.view->GetControlCount(); ++i)
      if (auto* found = dynamic_cast<TImage*>(p.view->GetControls(i))) image = found;
    ASSERT_NE(image, nullptr);
    // Both images are cut to the control's 600 x 400 pixels, because the bitmap behind the control
    // may be larger than what it shows.
    const QImage shown = image->GetPicture()->GetBitmap()->QtImage().copy(0, 0, 600, 400);
    const QImage picture = bitmap.QtImage().copy(0, 0, 600, 400);
    if (zoom == 200) KeepView(shown, "screen200.png");
    EXPECT_EQ(shown, picture);
  }
}

}  // namespace
