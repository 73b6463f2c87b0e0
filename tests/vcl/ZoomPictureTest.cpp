#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "EmfPicture.h"
#include "Forms.h"
#include "Graphics.h"
#include "PixelPicture.h"
#include "tests/support/Pictures.h"

namespace {

using Rows = std::vector<std::string>;

constexpr int kFigureWidth = 200;
constexpr int kFigureHeight = 120;

// Logical units become zoom percent of a device pixel, as the diagram view
// sets its canvas.
void Zoom(TCanvas* canvas, int zoom) {
  canvas->GetMapping()->SetMode(mmIsotropic);
  canvas->GetMapping()->SetWindowExt(100, 100);
  canvas->GetMapping()->SetViewportExt(zoom, zoom);
}

// A small class diagram in logical units: a class box with a name, a
// state, a note, an association with an arrow head, a dotted and a slanted line.
void DrawFigure(TCanvas* c) {
  c->GetPen()->SetColor(clBlack);
  c->GetBrush()->SetColor(TColor(0xC0FFFF));
  c->Rectangle(10, 10, 110, 70);
  c->MoveTo(10, 30);
  c->LineTo(110, 30);
  c->GetFont()->SetHeight(-12);
  c->GetBrush()->SetStyle(bsClear);
  c->TextOut(16, 13, "クラス名");
  c->GetBrush()->SetColor(clWhite);
  c->Ellipse(130, 10, 190, 50);
  c->RoundRect(130, 60, 190, 100, 16, 16);
  c->MoveTo(110, 40);
  c->LineTo(130, 30);
  c->GetBrush()->SetColor(clBlack);
  const TPoint arrow[] = {TPoint(130, 30), TPoint(121, 30), TPoint(126, 37)};
  c->Polygon(arrow, 2);
  c->GetBrush()->SetColor(clWhite);
  c->GetPen()->SetStyle(psDot);
  c->MoveTo(10, 90);
  c->LineTo(110, 90);
  c->GetPen()->SetStyle(psSolid);
  c->MoveTo(10, 100);
  c->LineTo(190, 115);
}

int Scaled(int length, int zoom) { return length * zoom / 100; }

QImage DrawIntoBitmap(int zoom) {
  TBitmap bitmap;
  MakeWhite(bitmap, Scaled(kFigureWidth, zoom), Scaled(kFigureHeight, zoom));
  Zoom(bitmap.GetCanvas(), zoom);
  DrawFigure(bitmap.GetCanvas());
  return bitmap.QtImage();
}

// A control that paints the figure at its zoom into its back buffer.
class TFigureView : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int zoom = 100;

 protected:
  void Paint() override {
    Zoom(GetCanvas(), zoom);
    DrawFigure(GetCanvas());
    GetCanvas()->GetMapping()->SetMode(mmText);
  }
};

QImage DrawIntoControl(int zoom) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 500, 300);
  form.Show();
  auto* view = new TFigureView(&form);
  view->zoom = zoom;
  view->SetParent(&form);
  view->SetColor(clWhite);
  view->SetBounds(0, 0, Scaled(kFigureWidth, zoom), Scaled(kFigureHeight, zoom));
  return view->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage DrawIntoMetafile(int zoom, const QString& folder) {
  const AnsiString file = (folder + QStringLiteral("/figure.emf")).toLocal8Bit().constData();
  {
    TMetafile metafile;
    metafile.SetWidth(Scaled(kFigureWidth, zoom));
    metafile.SetHeight(Scaled(kFigureHeight, zoom));
    {
      TMetafileCanvas canvas(&metafile, nullptr, "zelmo", "");
      Zoom(&canvas, zoom);
      DrawFigure(&canvas);
    }
    metafile.SaveToFile(file);
  }
  TMetafile opened;
  opened.LoadFromFile(file);
  return PlayMetafile(opened);
}


// The box of the dark pixels (the ink of text and lines).
QRect Inked(const QImage& image, const QRect& within) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(ZoomPicture, FigureAtHalfFullAndDoubleSizeInEveryDevice) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QRgb yellow = qRgb(0xFF, 0xFF, 0xC0);
  for (const int zoom : {50, 100, 200}) {
    SCOPED_TRACE(zoom);
    const QImage bitmap = DrawIntoBitmap(zoom);
    const QImage control = DrawIntoControl(zoom);
    const QImage metafile = DrawIntoMetafile(zoom, work.path());
    const std::string suffix = "-" + std::to_string(zoom) + ".png";
    testsupport::KeepPicture(bitmap, "zelmo-canvas-pictures", "bitmap" + suffix);
    testsupport::KeepPicture(control, "zelmo-canvas-pictures", "control" + suffix);
    testsupport::KeepPicture(metafile, "zelmo-canvas-pictures", "metafile" + suffix);

    // The back buffer draws as a bitmap does, pixel for pixel.
    EXPECT_EQ(control, bitmap);
    // The class box: filled inside, outlined at its mapped edges.
    const QPoint inside(Scaled(60, zoom), Scaled(50, zoom));
    EXPECT_EQ(bitmap.pixel(inside), yellow);
    EXPECT_EQ(metafile.pixel(inside), yellow);
    EXPECT_EQ(bitmap.pixel(Scaled(10, zoom), inside.y()), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.pixel(Scaled(10, zoom) - 2, inside.y()), qRgb(255, 255, 255));
    // The name grows with the zoom and stays in its compartment.
    const QRect name = Inked(bitmap, QRect(Scaled(12, zoom), Scaled(12, zoom), Scaled(96, zoom), Scaled(16, zoom)));
    EXPECT_GT(name.width(), Scaled(40, zoom));
    EXPECT_LT(name.width(), Scaled(70, zoom) + 2);
    EXPECT_GT(name.height(), Scaled(8, zoom));
  }
}

// At 100 % an isotropic mapping draws exactly what the plain canvas draws.
TEST(ZoomPicture, FullSizeMappingDrawsTheSamePixelsAsNoMapping) {
  TBitmap plain;
  MakeWhite(plain, kFigureWidth, kFigureHeight);
  DrawFigure(plain.GetCanvas());
  EXPECT_EQ(DrawIntoBitmap(100), plain.QtImage());
}

// One-pixel lines: the end points are mapped, then the pixels in between
// are walked as at 100 %. Filled shapes fill the mapped rectangle.
TEST(ZoomPicture, LinesWalkTheirMappedEndPointsAndShapesFillTheMappedRectangle) {
  TBitmap bitmap;
  MakeWhite(bitmap, 12, 4);
  TCanvas* canvas = bitmap.GetCanvas();
  Zoom(canvas, 50);
  canvas->MoveTo(0, 0);
  canvas->LineTo(9, 3);  // device (0, 0) to (5, 2): 4.5 and 1.5 round up
  canvas->GetMapping()->SetMode(mmText);
  EXPECT_EQ(PixelRows(bitmap), (Rows{"##..........", "..##........", "....#.......", "............"}));

  MakeWhite(bitmap, 12, 8);
  Zoom(canvas, 200);
  canvas->GetPen()->SetWidth(0);  // always one pixel
  canvas->MoveTo(0, 0);
  canvas->LineTo(5, 1);  // device (0, 0) to (10, 2)
  canvas->GetPen()->SetStyle(psClear);
  canvas->GetBrush()->SetColor(clRed);
  canvas->Rectangle(1, 1, 4, 3);  // device (2, 2, 8, 6), one short without a pen
  canvas->GetMapping()->SetMode(mmText);
  EXPECT_EQ(PixelRows(bitmap, {{clRed, 'r'}}), (Rows{"###.........",
                                                     "...#####....",
                                                     "..rrrrr.##..",
                                                     "..rrrrr.....",
                                                     "..rrrrr.....",
                                                     "............",
                                                     "............",
                                                     "............"}));
}

// The clip region is in device pixels; ClipRect reports it in logical units.
TEST(ZoomPicture, ClipRegionCutsDrawingInEveryDevice) {
  TRegion region(TRect(4, 4, 10, 8));
  region.Add(TRect(14, 2, 16, 4));
  auto paint = [&](TCanvas* canvas) {
    Zoom(canvas, 200);
    canvas->SetClipRegion(region);
    EXPECT_EQ(canvas->GetClipRect(), TRect(2, 1, 8, 4));
    canvas->GetBrush()->SetColor(clBlue);
    canvas->FillRect(TRect(0, 0, 10, 6));
    canvas->RemoveClipRect();
    canvas->GetMapping()->SetMode(mmText);
  };
  auto blue = [](const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < 10; ++y) {
      std::string row;
      for (int x = 0; x < 18; ++x) row += image.pixel(x, y) == qRgb(0, 0, 255) ? 'b' : '.';
      rows.push_back(row);
    }
    return rows;
  };
  const Rows expected{"..................", "..................", "..............bb..",
                      "..............bb..", "....bbbbbb........", "....bbbbbb........",
                      "....bbbbbb........", "....bbbbbb........", "..................",
                      ".................."};

  TBitmap bitmap;
  MakeWhite(bitmap, 20, 12);
  paint(bitmap.GetCanvas());
  EXPECT_EQ(blue(bitmap.QtImage()), expected);

  TForm form(nullptr);
  form.SetBounds(0, 0, 100, 100);
  form.Show();
  struct TClipped : TCustomControl {
    using TCustomControl::TCustomControl;
    std::function<void(TCanvas*)> draw;
    void Paint() override { draw(GetCanvas()); }
  };
  auto* control = new TClipped(&form);
  control->draw = paint;
  control->SetParent(&form);
  control->SetColor(clWhite);
  control->SetBounds(0, 0, 20, 12);
  EXPECT_EQ(blue(control->Widget()->grab().toImage()), expected);

  TMetafile metafile;
  metafile.SetWidth(20);
  metafile.SetHeight(12);
  {
    TMetafileCanvas canvas(&metafile, nullptr);
    paint(&canvas);
    // Drawing after the clip is gone reaches everywhere again.
    canvas.GetPen()->SetColor(clBlue);
    canvas.MoveTo(0, 11);
    canvas.LineTo(3, 11);
  }
  const QImage played = PlayMetafile(metafile);
  EXPECT_EQ(blue(played), expected);
  EXPECT_EQ(played.pixel(1, 11), qRgb(0, 0, 255));
}

}  // namespace

// A text cut to its rectangle keeps to it in a bitmap and in a metafile; an
// empty text before it changes nothing.
TEST(ZoomPicture, TextRectStaysInItsRectangleInEveryDevice) {
  const TRect clip(20, 10, 60, 30);
  auto paint = [&](TCanvas* canvas) {
    canvas->GetFont()->SetHeight(-16);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->TextRect(TRect(0, 0, 5, 5), 0, 0, "");
    canvas->TextRect(clip, 10, 12, "WWWWWWWWWWWW");
  };
  TBitmap bitmap;
  MakeWhite(bitmap, 120, 40);
  paint(bitmap.GetCanvas());
  const QTemporaryDir folder;
  const AnsiString file = (folder.path() + QStringLiteral("/text.emf")).toLocal8Bit().constData();
  {
    TMetafile metafile;
    metafile.SetWidth(120);
    metafile.SetHeight(40);
    {
      TMetafileCanvas canvas(&metafile, nullptr, "zelmo", "");
      paint(&canvas);
    }
    metafile.SaveToFile(file);
  }
  TMetafile opened;
  opened.LoadFromFile(file);
  const QImage played = PlayMetafile(opened);
  testsupport::KeepPicture(played, "zelmo-canvas-pictures", "text-rect-emf.png", 4);
  const QRect inside(clip.Left, clip.Top, clip.Width(), clip.Height());
  for (const QImage& image : {bitmap.QtImage().convertToFormat(QImage::Format_RGB32), played}) {
    EXPECT_EQ(inside, Inked(image, QRect(0, 0, 120, 40)) | inside);
    EXPECT_FALSE(Inked(image, inside).isEmpty());
  }
}
