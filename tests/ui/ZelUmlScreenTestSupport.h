#pragma once
#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "UmlScreenTestSupport.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/ZelUmlScreen.h"

// A screen figure that paints its rectangle: a black outline filled with its colour.
class PaintedFigure : public ScreenFigure {
 public:
  PaintedFigure(const char* id, TColor color, int left, int top, int width, int height,
                std::vector<TPoint> points = {}, int handles = 0)
      : ScreenFigure(id, left, top, width, height, std::move(points), handles), color_(color) {}
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect&) override {
    ++draws;
    if (onDraw) onDraw();
    const TRect r = ConvertPoint(Rect(), origin);
    canvas->GetPen()->SetColor(clBlack);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(color_);
    canvas->Rectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
  }

  int draws = 0;
  std::function<void()> onDraw;

 private:
  TColor color_;
};

// An interaction context that records the input and overlays it is given,
// proposes a drop target, and can draw an overlay of its own.
class RecordingContext : public FakeContext {
 public:
  TUML::CDrawObject* GetHierarchyParentCandidate() const override { return candidate; }
  void OnDraw(TCanvas* canvas, const TPoint& origin, const TRect& area) override {
    overlays.push_back({origin, area});
    if (overlay) overlay(canvas, origin);
  }
  void DoMouseMove(TShiftState, int x, int y) override { heard.push_back("move " + At(x, y)); }
  void DoMouseDown(Controls::TMouseButton, TShiftState, int x, int y) override { heard.push_back("down " + At(x, y)); }
  void DoMouseUp(Controls::TMouseButton, TShiftState, int x, int y) override { heard.push_back("up " + At(x, y)); }
  void DoDblClick(bool pre, int x, int y) override {
    heard.push_back(std::string(pre ? "dblclick before " : "dblclick after ") + At(x, y));
  }

  struct Overlay {
    TPoint origin;
    TRect area;
  };
  TUML::CDrawObject* candidate = nullptr;
  std::function<void(TCanvas*, const TPoint&)> overlay;
  std::vector<Overlay> overlays;
  std::vector<std::string> heard;

 private:
  static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

// The screen with its parts and protected operations in reach.
class ProbeScreen : public TZelUmlScreen {
 public:
  using TZelUmlScreen::TZelUmlScreen;
  using TZelUmlScreen::DrawImage;
  using TZelUmlScreen::LIV_DragScroll;
  TImage* Image() const { return m_Image; }
  // Sizes the screen so that its image control is width x height.
  void SizeImage(int width, int height) {
    SetBounds(0, 0, width + m_RBar->GetWidth(), height + m_BBar->GetHeight());
  }
};

// A screen of 600 x 400 pixels on a form; the objects it lists go with it.
class ScreenOnForm {
 public:
  ScreenOnForm() {
    screen = new ProbeScreen(&form);
    screen->SetParent(&form);
    form.SetBounds(0, 0, 700, 500);
    screen->SizeImage(600, 400);
  }
  ~ScreenOnForm() {
    while (screen->GetDrawObjectCount() > 0) screen->RemoveDrawObject(0);
  }
  ScreenOnForm(const ScreenOnForm&) = delete;
  ScreenOnForm& operator=(const ScreenOnForm&) = delete;

  // Appended at the back.
  template <class T>
  T* Add(T* obj) {
    screen->AddDrawObject(obj, screen->GetDrawObjectCount());
    return obj;
  }
  // The screen owns it; the test keeps a pointer.
  RecordingContext* UseContext() {
    auto context = std::make_unique<RecordingContext>();
    RecordingContext* kept = context.get();
    screen->SetScreenContext(std::move(context));
    return kept;
  }
  // A picture of the area at the zoom.
  QImage Render(int zoom, const TRect& area) { return testsupport::RenderArea(*screen, zoom, area); }

  TForm form{nullptr};
  ProbeScreen* screen;
};

// Left for a person to look at after the run.
inline void KeepPicture(const QImage& image, const std::string& name, int scale = 1) {
  testsupport::KeepPicture(image, "zelmo-screen-pictures", name, scale);
}

using Rows = std::vector<std::string>;

// One character a pixel: the screen's colours and, after an inverting
// drawing, their inverses.
inline char Code(QRgb rgb) {
  switch (rgb & 0xFFFFFFu) {
    case 0x000000: return '#';
    case 0xFFFFFF: return '.';
    case 0xC0C0C0: return ':';  // grid
    case 0x3F3F3F: return ';';  // grid inverted
    case 0x808080: return '-';  // band
    case 0x0000FF: return 'b';
    case 0xFFFF00: return 'y';  // yellow, and blue inverted
    case 0x00FF00: return 'l';
    case 0xFF00FF: return 'm';  // lime inverted
    case 0x008000: return 'g';
    case 0xFF0000: return 'r';
    default: return '?';
  }
}

inline Rows Codes(const QImage& image) {
  Rows rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) row += Code(image.pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

// The expected picture, painted here in the order the screen paints.
class Sketch {
 public:
  Sketch(int width, int height) : rows(height, std::string(width, '.')) {}
  // Edges inclusive.
  void Fill(int l, int t, int r, int b, char c) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) rows[y][x] = c;
  }
  // A black outline around inside.
  void Box(int l, int t, int r, int b, char inside) {
    Fill(l, t, r, b, '#');
    Fill(l + 1, t + 1, r - 1, b - 1, inside);
  }
  void Invert(int l, int t, int r, int b) {
    static const std::string from = ".#:;by lm";
    static const std::string to = "#.;:yb ml";
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) rows[y][x] = to[from.find(rows[y][x])];
  }
  Rows rows;
};
