#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "Graphics.h"
#include "PixelPicture.h"
#include "bridge/ImageDevice.h"

namespace {

// The canvas keeps one painter on its image between calls; whoever takes
// the pixels must get them as they are then, unchanged by later drawing.
TEST(PaintSession, PixelsHandedOutStayAsTheyWereWhenDrawingGoesOn) {
  TBitmap bitmap;
  MakeWhite(bitmap, 10, 10);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->Rectangle(0, 0, 5, 5);
  const QImage before = bitmap.QtImage();
  canvas->Rectangle(5, 5, 10, 10);
  EXPECT_EQ(before.pixel(7, 5), qRgb(255, 255, 255));
  EXPECT_EQ(bitmap.QtImage().pixel(7, 5), qRgb(0, 0, 0));

  TBitmap copy;
  copy.Assign(&bitmap);
  canvas->Rectangle(0, 5, 5, 10);
  EXPECT_EQ(copy.GetCanvas()->GetPixels(2, 5), clWhite);
  // A new size under a drawn canvas: drawing goes on in the new pixels.
  bitmap.SetSize(20, 20);
  canvas->Rectangle(12, 12, 20, 20);
  EXPECT_EQ(canvas->GetPixels(12, 15), clBlack);
  EXPECT_EQ(canvas->GetPixels(2, 5), clBlack);
}

TEST(PaintSession, EndsWithTheMappingAsBeforeTheClipGoneAndTheImageFree) {
  QImage buffer(20, 10, QImage::Format_RGB32);
  buffer.fill(Qt::white);
  TCanvas canvas(std::make_unique<Vcl::TImageDevice>(&buffer));
  const TRect update(0, 0, 10, 10);
  {
    TPaintSession paint(canvas, &update);
    canvas.GetMapping()->SetMode(mmIsotropic);
    canvas.GetMapping()->SetViewportExt(2, 2);
    canvas.GetBrush()->SetColor(clRed);
    canvas.FillRect(TRect(0, 0, 10, 5));
  }
  EXPECT_EQ(canvas.GetMapping()->GetMode(), mmText);
  EXPECT_EQ(canvas.GetClipRect(), TRect(0, 0, 20, 10));
  const QImage shown = buffer;
  EXPECT_EQ(shown.pixel(9, 9), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(10, 0), qRgb(255, 255, 255));  // outside the update
  canvas.FillRect(TRect(10, 0, 20, 10));
  EXPECT_EQ(shown.pixel(15, 5), qRgb(255, 255, 255));
  EXPECT_EQ(buffer.pixel(15, 5), qRgb(255, 0, 0));
}

}  // namespace
