#include "bridge/PainterDevice.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <vector>

#include "bridge/QtGraphics.h"
#include "bridge/StrokeSpans.h"
#include "bridge/TextCache.h"
#include "graphics/LineDDA.h"
#include "graphics/TCanvas.h"

namespace Vcl {
namespace {

using Graphics::TCanvas;

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

QPainter::CompositionMode PenComposition(Graphics::TPenMode mode) {
  switch (mode) {
    case Graphics::pmNot: return QPainter::RasterOp_NotDestination;
    case Graphics::pmXor: return QPainter::RasterOp_SourceXorDestination;
    case Graphics::pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case Graphics::pmCopy: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

// The dash patterns of the Windows one-pixel pens, in pixels.
QVector<qreal> DashPattern(Graphics::TPenStyle style) {
  switch (style) {
    case Graphics::psDash: return {18, 6};
    case Graphics::psDot: return {3, 3};
    case Graphics::psDashDot: return {9, 6, 3, 6};
    case Graphics::psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

bool IsDashed(Graphics::TPenStyle style) {
  return style == Graphics::psDash || style == Graphics::psDot || style == Graphics::psDashDot ||
         style == Graphics::psDashDotDot;
}

QPen MakePen(const Graphics::TPen& pen, int width) {
  if (pen.GetStyle() == Graphics::psClear) return QPen(Qt::NoPen);
  QPen qpen(ToQColor(pen.GetColor()));
  qpen.setWidth(width);
  if (width == 1) {
    // Flat caps leave out the end point, as the VCL's lines do.
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    if (IsDashed(pen.GetStyle())) qpen.setDashPattern(DashPattern(pen.GetStyle()));
  } else {
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
  }
  return qpen;
}

QBrush MakeBrush(const Graphics::TBrush& brush) {
  const QColor color = ToQColor(brush.GetColor());
  switch (brush.GetStyle()) {
    case Graphics::bsSolid: return QBrush(color);
    case Graphics::bsClear: return QBrush(Qt::NoBrush);
    case Graphics::bsHorizontal: return QBrush(color, Qt::HorPattern);
    case Graphics::bsVertical: return QBrush(color, Qt::VerPattern);
    case Graphics::bsFDiagonal: return QBrush(color, Qt::FDiagPattern);
    case Graphics::bsBDiagonal: return QBrush(color, Qt::BDiagPattern);
    case Graphics::bsCross: return QBrush(color, Qt::CrossPattern);
    case Graphics::bsDiagCross: return QBrush(color, Qt::DiagCrossPattern);
  }
  return QBrush(color);
}

QPainter::CompositionMode CopyComposition(Graphics::TCopyMode mode) {
  switch (mode) {
    case Graphics::cmSrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case Graphics::cmSrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case Graphics::cmSrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case Graphics::cmNotSrcCopy: return QPainter::RasterOp_NotSource;
    case Graphics::cmDstInvert: return QPainter::RasterOp_NotDestination;
    default: return QPainter::CompositionMode_Source;
  }
}

// What a pen or brush looks like, to tell whether the painter has it already.
struct TPenKey {
  Graphics::TColor color = Graphics::TColor(-1);
  int width = -1;  // 0: no pen
  int style = -1;  // -1: a plain pen (text, points)
  bool operator==(const TPenKey& o) const { return color == o.color && width == o.width && style == o.style; }
};

struct TBrushKey {
  Graphics::TColor color = Graphics::TColor(-1);
  int style = -1;  // -1: none
  bool operator==(const TBrushKey& o) const { return color == o.color && style == o.style; }
};

TBrushKey KeyOf(const Graphics::TBrush& brush) {
  if (brush.GetStyle() == Graphics::bsClear) return TBrushKey{Graphics::clBlack, -1};
  return TBrushKey{brush.GetColor(), static_cast<int>(brush.GetStyle())};
}

// 32-bit pixels written in place as the painter paints them with the pen
// mode's raster operation, cut to a clip of rectangles or to the image.
class TPixelWriter {
  static_assert(sizeof(wchar_t) == sizeof(QRgb), "rows are filled as wide characters");

 public:
  TPixelWriter(QImage& image, const TClipRows* clip, Graphics::TPenMode mode)
      : m_Bits(image.bits()),
        m_Stride(image.bytesPerLine()),
        m_Whole(0, 0, image.width(), image.height()),
        m_Clip(clip),
        m_Mode(mode) {
    // A clip of one rectangle is asked as the image is.
    TRect only;
    if (m_Clip && m_Clip->IsRect(only)) {
      IntersectRect(m_Whole, m_Whole, only);
      m_Clip = nullptr;
    }
  }

  void Plot(int x, int y, QRgb rgb) const {
    if (m_Clip ? !m_Clip->Contains(x, y) : !m_Whole.Contains(TPoint(x, y))) return;
    Put(Row(y)[x], rgb);
  }

  // The pixels of r, its right and bottom edges outside. Written where it is
  // called: a frame or handle is a few short fills, each worth less than a call.
  // The rows are not asked for here: callers ask once for a whole rectangle,
  // handle or line, not again for each of its edges.
  __attribute__((always_inline)) void Fill(const TRect& r, QRgb rgb) const {
    if (m_Clip) {
      FillClipped(r, rgb);
      return;
    }
    const int top = std::max(r.Top, m_Whole.Top);
    const int bottom = std::min(r.Bottom, m_Whole.Bottom);
    const int from = std::max(r.Left, m_Whole.Left);
    const int to = std::min(r.Right, m_Whole.Right);
    if (from >= to || top >= bottom) return;
    QRgb* p = Row(top) + from;
    // A dash or the top of a frame: one row, nothing to ask for ahead.
    if (bottom - top == 1) {
      Run(p, to - from, rgb);
      return;
    }
    // Row by row down from the first pixel: mostly a frame's or handle's
    // edge, or a wide line, a few pixels to a row.
    const qsizetype step = m_Stride / static_cast<qsizetype>(sizeof(QRgb));
    if (to - from == 1) {
      Column(p, step, bottom - top, rgb);
      return;
    }
    for (int y = top; y < bottom; ++y, p += step) Run(p, to - from, rgb);
  }

  // The rows of spans around a point, their memory asked for first: the
  // rows of a slanting line lie apart, each out of the cache.
  void Fill(const TPoint& at, const std::vector<TSpan>& spans, QRgb rgb) const {
    for (const TSpan& s : spans) Prefetch(at.x + s.left, at.y + s.dy);
    for (const TSpan& s : spans) Fill(TRect(at.x + s.left, at.y + s.dy, at.x + s.right, at.y + s.dy + 1), rgb);
  }

  void Prefetch(int x, int y) const {
    if (m_Whole.Contains(TPoint(x, y))) __builtin_prefetch(Row(y) + x, 1);
  }

  // Asks the memory for the rows of r at its left and right edges at once:
  // an image the size of a view is mostly out of the cache, and the few
  // pixels of a frame's or handle's row would each wait on their own.
  void Prefetch(const TRect& r) const {
    const int top = std::max(r.Top, m_Whole.Top);
    const int bottom = std::min(r.Bottom, m_Whole.Bottom);
    const int from = std::max(r.Left, m_Whole.Left);
    const int last = std::min(r.Right, m_Whole.Right) - 1;
    if (from > last || bottom - top < 2) return;
    // A one-pixel column is asked once a row.
    for (int y = top; y < bottom; ++y) {
      const QRgb* row = Row(y);
      __builtin_prefetch(row + from, 1);
      if (last != from) __builtin_prefetch(row + last, 1);
    }
  }

 private:
  // Frames and handles are mostly runs of a few pixels: a call of the
  // library's fill would cost more than the stores.
  static constexpr int kShortRun = 16;

  // The pen mode is asked once per run, not per pixel: the dashes of focus
  // frames invert and the edges of frames and handles are copied.
  void Run(QRgb* pixels, int count, QRgb rgb) const {
    if (m_Mode == Graphics::pmNot) {
      for (int x = 0; x < count; ++x) pixels[x] = ~pixels[x] | 0xFF000000u;
      return;
    }
    if (m_Mode != Graphics::pmCopy) {
      for (int x = 0; x < count; ++x) Put(pixels[x], rgb);
      return;
    }
    const QRgb opaque = rgb | 0xFF000000u;
    if (count <= kShortRun) {
      for (int x = 0; x < count; ++x) pixels[x] = opaque;
      return;
    }
    // The C library's fill of 32-bit units is the vectorised one.
    std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(opaque), static_cast<std::size_t>(count));
  }

  void FillClipped(const TRect& r, QRgb rgb) const {
    const int bottom = std::min(r.Bottom, m_Whole.Bottom);
    for (int y = std::max(r.Top, m_Whole.Top); y < bottom; ++y) {
      QRgb* row = Row(y);
      m_Clip->Runs(y, r.Left, r.Right, [&](int from, int to) { Run(row + from, to - from, rgb); });
    }
  }

  // The side of a frame or handle: one pixel a row.
  void Column(QRgb* p, qsizetype step, int rows, QRgb rgb) const {
    switch (m_Mode) {
      case Graphics::pmCopy:
        for (const QRgb opaque = rgb | 0xFF000000u; rows > 0; --rows, p += step) *p = opaque;
        return;
      case Graphics::pmNot:
        for (; rows > 0; --rows, p += step) *p = ~*p | 0xFF000000u;
        return;
      default:
        for (; rows > 0; --rows, p += step) Put(*p, rgb);
    }
  }

  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(m_Bits + y * m_Stride); }
  void Put(QRgb& pixel, QRgb rgb) const {
    switch (m_Mode) {
      case Graphics::pmCopy: pixel = rgb; break;
      case Graphics::pmNot: pixel = ~pixel; break;
      case Graphics::pmXor: pixel ^= rgb; break;
      case Graphics::pmNotXor: pixel = ~(pixel ^ rgb); break;
    }
    pixel |= 0xFF000000u;
  }

  uchar* m_Bits;
  qsizetype m_Stride;
  TRect m_Whole;
  const TClipRows* m_Clip;
  Graphics::TPenMode m_Mode;
};

}  // namespace

// The open painter and what it has been given.
class TPainterDevice::TState {
 public:
  QPainter painter;
  bool clipDirty = false;
  TPenKey pen;
  TBrushKey brush;
  QBrush fill;  // the canvas brush for fills, made when it changes
  TBrushKey fillKey;
  int composition = -1;
  int background = -1;  // -1 unknown, else the opaque colour or -2 transparent
  std::shared_ptr<TFontEntry> font;
  AnsiString fontName;
  int fontHeight = 0;
  Graphics::TFontStyles fontStyle;

  // A painter just begun: Qt's defaults, nothing of the canvas yet.
  void Reset() {
    clipDirty = false;
    pen = TPenKey();
    brush = TBrushKey();
    fillKey = TBrushKey();
    composition = QPainter::CompositionMode_SourceOver;
    background = -2;
    font.reset();
  }

  void SetPlainPen(Graphics::TColor color) {
    const TPenKey key{color, 1, -1};
    if (key == pen) return;
    pen = key;
    painter.setPen(QPen(ToQColor(color), 1));
  }
  void SetBrush(const TBrushKey& key, const Graphics::TBrush* source) {
    if (key == brush) return;
    brush = key;
    painter.setBrush(key.style < 0 ? QBrush(Qt::NoBrush) : MakeBrush(*source));
  }
  const QBrush& Fill(const Graphics::TBrush& source) {
    const TBrushKey key = KeyOf(source);
    if (!(key == fillKey)) {
      fillKey = key;
      fill = MakeBrush(source);
    }
    return fill;
  }
  void SetComposition(QPainter::CompositionMode mode) {
    if (composition == mode) return;
    composition = mode;
    painter.setCompositionMode(mode);
  }
  // The gaps of dashes (and nothing else) take an opaque background.
  void SetBackground(int colour) {
    if (background == colour) return;
    background = colour;
    if (colour == -2) {
      painter.setBackgroundMode(Qt::TransparentMode);
    } else {
      painter.setBackground(QBrush(ToQColor(Graphics::TColor(colour))));
      painter.setBackgroundMode(Qt::OpaqueMode);
    }
  }
};

TPainterDevice::TPainterDevice() : m_State(std::make_unique<TState>()) {}

TPainterDevice::~TPainterDevice() { EndPainter(); }

void TPainterDevice::Release() { EndPainter(); }

void TPainterDevice::EndPainter() const {
  if (m_State->painter.isActive()) m_State->painter.end();
  m_State->Reset();
}

QPainter& TPainterDevice::Painter() {
  TState& s = *m_State;
  if (!s.painter.isActive()) {
    s.painter.begin(Target());
    s.Reset();
    s.clipDirty = m_Clip.has_value();
  }
  if (s.clipDirty) {
    s.clipDirty = false;
    if (m_Clip) {
      QRegion region;
      for (const TRect& r : m_Clip->GetRects()) region += ToQRect(r);
      s.painter.setClipRegion(region);
    } else {
      s.painter.setClipping(false);
    }
  }
  return s.painter;
}

void TPainterDevice::ForShape(const TCanvas& canvas, bool withBrush) {
  Painter();
  TState& s = *m_State;
  const Graphics::TPen& pen = *canvas.GetPen();
  const int width = canvas.GetMapping()->PenWidth(pen.GetWidth());
  const TPenKey key = pen.GetStyle() == Graphics::psClear
                          ? TPenKey{Graphics::clBlack, 0, static_cast<int>(Graphics::psClear)}
                          : TPenKey{pen.GetColor(), width, static_cast<int>(pen.GetStyle())};
  if (!(key == s.pen)) {
    s.pen = key;
    s.painter.setPen(MakePen(pen, width));
  }
  const Graphics::TBrush& brush = *canvas.GetBrush();
  s.SetBrush(withBrush ? KeyOf(brush) : TBrushKey(), &brush);
  s.SetComposition(PenComposition(pen.GetMode()));
  // The gaps of a dashed outline take the brush colour under a solid brush,
  // as the VCL sets the background. Only then: Qt's opaque mode moves the
  // edges of curves.
  const bool dashed = width == 1 && IsDashed(pen.GetStyle());
  s.SetBackground(dashed && brush.GetStyle() == Graphics::bsSolid ? static_cast<int>(brush.GetColor()) : -2);
}

void TPainterDevice::ForText(const TCanvas& canvas) {
  Painter();
  TState& s = *m_State;
  const Graphics::TFont& font = *canvas.GetFont();
  const int height = canvas.GetMapping()->FontHeight(font.GetHeight() == 0 ? -12 : font.GetHeight());
  if (!s.font || height != s.fontHeight || !(font.GetStyle() == s.fontStyle) || font.GetName() != s.fontName) {
    s.font = TTextCache::Font(font, height);
    s.fontName = font.GetName();
    s.fontHeight = height;
    s.fontStyle = font.GetStyle();
    s.painter.setFont(s.font->Font());
  }
  s.SetPlainPen(font.GetColor());
  s.SetComposition(QPainter::CompositionMode_SourceOver);
  s.SetBackground(-2);
}

namespace {

// Where the painter's stroke is the same in whole pixels wherever it lies.
bool Placeable(const TPoint& p) {
  constexpr int kPlaceable = 16384;
  return std::abs(p.x) <= kPlaceable && std::abs(p.y) <= kPlaceable;
}

}  // namespace

void TPainterDevice::Polyline(const TCanvas& canvas, const TPoint* points, int count) {
  if (count < 2) return;
  const Graphics::TPen& pen = *canvas.GetPen();
  if (pen.GetStyle() == Graphics::psClear) return;
  const int width = canvas.GetMapping()->PenWidth(pen.GetWidth());
  if (width > 1) {
    ForShape(canvas, false);
    QPainter& painter = m_State->painter;
    QImage* direct = width == 2 ? DirectImage() : nullptr;
    std::optional<TPixelWriter> writer;
    if (direct) writer.emplace(*direct, DirectClip(), pen.GetMode());
    const QRgb rgb = ToQRgb(pen.GetColor());
    for (int i = 1; i < count; ++i) {
      const TPoint& a = points[i - 1];
      const TPoint& b = points[i];
      // A straight two-pixel segment covers the pixels from one before its
      // start to its end on the row or column above and left of it, as
      // Qt's stroke with round caps does; one of no length covers none.
      if (writer && (a.x == b.x || a.y == b.y)) {
        if (a == b) continue;
        const TRect r(std::min(a.x, b.x) - 1, std::min(a.y, b.y) - 1, std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1);
        writer->Prefetch(r);
        writer->Fill(r, rgb);
        // A slanted one covers what the painter's stroke of its shape covers.
      } else if (const std::vector<TSpan>* spans =
                     writer && Placeable(a) && Placeable(b) ? TStrokeSpans::Of(b.x - a.x, b.y - a.y) : nullptr) {
        writer->Fill(a, *spans, rgb);
      } else {
        painter.drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
      }
    }
  } else if (!WritePixels(canvas, points, &count, 1)) {
    DrawPixels(canvas, points, count);
  }
  Painted();
}

void TPainterDevice::PolyPolyline(const TCanvas& canvas, const TPoint* points, const int* counts, int lines) {
  const Graphics::TPen& pen = *canvas.GetPen();
  if (pen.GetStyle() == Graphics::psClear) return;
  // One-pixel lines at once: what each call would ask of the image is asked once.
  if (canvas.GetMapping()->PenWidth(pen.GetWidth()) > 1 || !WritePixels(canvas, points, counts, lines)) {
    TCanvasDevice::PolyPolyline(canvas, points, counts, lines);
    return;
  }
  Painted();
}

namespace {

// The pixels of one-pixel lines through the points, laid out here so that
// each segment leaves out its end point whatever its direction (Qt leaves
// out the larger coordinate), each corner is painted once, and the dash
// pattern runs on along the whole line as in Windows. on(x, y) hears the
// pixels of dashes (all of a solid line), off(x, y) those of the gaps.
template <class TOn, class TOff>
void WalkLine(Graphics::TPenStyle style, const TPoint* points, int count, TOn on, TOff off) {
  const QVector<qreal> dashes = DashPattern(style);
  if (dashes.isEmpty()) {
    for (int i = 1; i < count; ++i) LineDDA(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, on);
    return;
  }
  int dash = 0;
  int left = static_cast<int>(dashes[0]);
  for (int i = 1; i < count; ++i)
    LineDDA(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, [&](int x, int y) {
      if (dash % 2 == 0)
        on(x, y);
      else
        off(x, y);
      if (--left == 0) {
        dash = (dash + 1) % dashes.size();
        left = static_cast<int>(dashes[dash]);
      }
    });
}

}  // namespace

QImage* TPainterDevice::DirectImage() {
  QImage* image = Pixels();
  if (!image || image->format() != QImage::Format_RGB32) return nullptr;
  const TRect whole(0, 0, image->width(), image->height());
  // A clip of many rectangles is asked row by row.
  if (m_Clip && (!m_ClipRowsMade || !(m_ClipRows.Extent() == whole))) {
    m_ClipRows.Assign(m_Clip->GetRects(), whole);
    m_ClipRowsMade = true;
  }
  return image;
}

// Straight into the image's memory, where the painter would only cost time:
// 32-bit pixels and a clip of rectangles. Each polyline starts the dash
// pattern anew, as a call of Polyline does.
bool TPainterDevice::WritePixels(const TCanvas& canvas, const TPoint* points, const int* counts, int lines) {
  QImage* image = DirectImage();
  if (!image) return false;
  const Graphics::TPen& pen = *canvas.GetPen();
  const Graphics::TBrush& brush = *canvas.GetBrush();
  const TPixelWriter writer(*image, DirectClip(), pen.GetMode());
  const QRgb penRgb = ToQRgb(pen.GetColor());
  const bool gaps = brush.GetStyle() == Graphics::bsSolid;
  const QRgb gapRgb = ToQRgb(brush.GetColor());
  const bool solid = !IsDashed(pen.GetStyle());
  // Many short lines (the dashes of frames) each wait on their pixels
  // unless the memory is asked for all their ends first.
  if (lines > 1) {
    const TPoint* p = points;
    for (int i = 0; i < lines; p += counts[i], ++i)
      for (int k = 0; k < counts[i]; ++k) writer.Prefetch(p[k].x, p[k].y);
  }
  for (int i = 0; i < lines; points += counts[i], ++i) {
    if (solid) {
      // A straight segment is a run of pixels from its start, its end left out.
      for (int k = 1; k < counts[i]; ++k) {
        const TPoint& a = points[k - 1];
        const TPoint& b = points[k];
        if (a.y == b.y)
          writer.Fill(a.x < b.x ? TRect(a.x, a.y, b.x, a.y + 1) : TRect(b.x + 1, a.y, a.x + 1, a.y + 1), penRgb);
        else if (a.x == b.x)
          writer.Fill(a.y < b.y ? TRect(a.x, a.y, a.x + 1, b.y) : TRect(a.x, b.y + 1, a.x + 1, a.y + 1), penRgb);
        else
          LineDDA(a.x, a.y, b.x, b.y, [&](int x, int y) { writer.Plot(x, y, penRgb); });
      }
      continue;
    }
    WalkLine(
        pen.GetStyle(), points, counts[i], [&](int x, int y) { writer.Plot(x, y, penRgb); },
        [&](int x, int y) {
          if (gaps) writer.Plot(x, y, gapRgb);
        });
  }
  return true;
}

// Through the painter, for devices without such pixels.
void TPainterDevice::DrawPixels(const TCanvas& canvas, const TPoint* points, int count) {
  ForShape(canvas, false);
  TState& s = *m_State;
  std::vector<QPoint> on;
  std::vector<QPoint> off;
  WalkLine(
      canvas.GetPen()->GetStyle(), points, count, [&](int x, int y) { on.emplace_back(x, y); },
      [&](int x, int y) { off.emplace_back(x, y); });
  s.SetBackground(-2);
  s.SetPlainPen(canvas.GetPen()->GetColor());
  s.painter.drawPoints(on.data(), static_cast<int>(on.size()));
  if (!off.empty() && canvas.GetBrush()->GetStyle() == Graphics::bsSolid) {
    s.SetPlainPen(canvas.GetBrush()->GetColor());
    s.painter.drawPoints(off.data(), static_cast<int>(off.size()));
  }
}

void TPainterDevice::Polygon(const TCanvas& canvas, const TPoint* points, int count) {
  if (count < 2) return;
  ForShape(canvas, true);
  QPolygon polygon;
  polygon.reserve(count);
  for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
  m_State->painter.drawPolygon(polygon, Qt::OddEvenFill);
  Painted();
}

namespace {

// A solid one-pixel outline around a solid or clear fill, written in place:
// the fill and the four edges side by side, as the painter paints them.
void WriteRectangle(const TPixelWriter& writer, const TRect& r, const Graphics::TBrush& brush, QRgb pen) {
  if (r.Width() < 1 || r.Height() < 1) return;
  if (brush.GetStyle() == Graphics::bsSolid && r.Width() > 2 && r.Height() > 2)
    writer.Fill(TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), ToQRgb(brush.GetColor()));
  writer.Fill(TRect(r.Left, r.Top, r.Right, r.Top + 1), pen);
  if (r.Height() > 1) writer.Fill(TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom), pen);
  if (r.Height() > 2) {
    writer.Fill(TRect(r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1), pen);
    if (r.Width() > 1) writer.Fill(TRect(r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1), pen);
  }
}

}  // namespace

void TPainterDevice::Rectangle(const TCanvas& canvas, const TRect& r) {
  if (r.Width() < 1 || r.Height() < 1) return;
  if (QImage* image = RectangleImage(canvas)) {
    const TPixelWriter writer(*image, DirectClip(), canvas.GetPen()->GetMode());
    writer.Prefetch(r);
    WriteRectangle(writer, r, *canvas.GetBrush(), ToQRgb(canvas.GetPen()->GetColor()));
    Painted();
    return;
  }
  const Graphics::TPen& pen = *canvas.GetPen();
  const Graphics::TBrush& brush = *canvas.GetBrush();
  const QRect outline(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
  ForShape(canvas, true);
  TState& s = *m_State;
  QPainter& painter = s.painter;
  if (pen.GetStyle() == Graphics::psClear || s.pen.width > 1) {
    // Without a pen the fill ends one pixel short on the right and bottom.
    painter.drawRect(outline);
  } else if (!IsDashed(pen.GetStyle())) {
    // Fill and the four edges side by side, so that a combining pen mode
    // touches every pixel once.
    if (brush.GetStyle() != Graphics::bsClear && r.Width() > 2 && r.Height() > 2)
      painter.fillRect(QRect(r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2), s.Fill(brush));
    const QColor color = ToQColor(pen.GetColor());
    painter.fillRect(QRect(r.Left, r.Top, r.Width(), 1), color);
    if (r.Height() > 1) painter.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), color);
    if (r.Height() > 2) {
      painter.fillRect(QRect(r.Left, r.Top + 1, 1, r.Height() - 2), color);
      if (r.Width() > 1) painter.fillRect(QRect(r.Right - 1, r.Top + 1, 1, r.Height() - 2), color);
    }
  } else {
    if (r.Width() > 2 && r.Height() > 2)
      painter.fillRect(QRect(r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2), s.Fill(brush));
    s.SetBrush(TBrushKey(), nullptr);
    if (r.Width() == 1 || r.Height() == 1)
      painter.drawLine(outline.topLeft(), outline.bottomRight());
    else
      painter.drawRect(outline);
  }
  Painted();
}

// A solid one-pixel outline around a solid or clear fill.
QImage* TPainterDevice::RectangleImage(const TCanvas& canvas) {
  const Graphics::TPen& pen = *canvas.GetPen();
  const Graphics::TBrush& brush = *canvas.GetBrush();
  const Graphics::TPenStyle style = pen.GetStyle();
  if ((style != Graphics::psSolid && style != Graphics::psInsideFrame) ||
      canvas.GetMapping()->PenWidth(pen.GetWidth()) > 1 ||
      (brush.GetStyle() != Graphics::bsSolid && brush.GetStyle() != Graphics::bsClear))
    return nullptr;
  return DirectImage();
}

void TPainterDevice::Rectangles(const TCanvas& canvas, const TRect* rects, int count) {
  QImage* image = RectangleImage(canvas);
  if (!image) {
    TCanvasDevice::Rectangles(canvas, rects, count);
    return;
  }
  const TPixelWriter writer(*image, DirectClip(), canvas.GetPen()->GetMode());
  const QRgb pen = ToQRgb(canvas.GetPen()->GetColor());
  // The rows of a few rectangles on are asked of the memory while one is
  // written: small squares spread over the image each miss the cache.
  constexpr int kAhead = 4;
  for (int i = 0; i < std::min(kAhead, count); ++i) writer.Prefetch(rects[i]);
  for (int i = 0; i < count; ++i) {
    if (i + kAhead < count) writer.Prefetch(rects[i + kAhead]);
    WriteRectangle(writer, rects[i], *canvas.GetBrush(), pen);
  }
  Painted();
}

void TPainterDevice::RoundRect(const TCanvas& canvas, const TRect& r, int ellipseWidth, int ellipseHeight) {
  if (r.Width() < 1 || r.Height() < 1) return;
  ForShape(canvas, true);
  // Qt's integer rectangles lose a pixel on curves; the real one does not.
  m_State->painter.drawRoundedRect(QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1), ellipseWidth / 2.0,
                                   ellipseHeight / 2.0);
  Painted();
}

void TPainterDevice::Ellipse(const TCanvas& canvas, const TRect& r) {
  if (r.Width() < 1 || r.Height() < 1) return;
  ForShape(canvas, true);
  m_State->painter.drawEllipse(QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
  Painted();
}

void TPainterDevice::FillRect(const TCanvas& canvas, const TRect& r) {
  if (r.IsEmpty() || canvas.GetBrush()->GetStyle() == Graphics::bsClear) return;
  Painter();
  TState& s = *m_State;
  s.SetComposition(QPainter::CompositionMode_SourceOver);
  s.SetBackground(-2);
  s.painter.fillRect(ToQRect(r), s.Fill(*canvas.GetBrush()));
  Painted();
}

void TPainterDevice::TextOut(const TCanvas& canvas, int x, int y, const QString& text, const TRect* rect,
                             TTextClip clip) {
  ForText(canvas);
  TState& s = *m_State;
  const Graphics::TBrush& brush = *canvas.GetBrush();
  const bool opaque = brush.GetStyle() != Graphics::bsClear;
  if (rect) {
    s.painter.setClipRect(ToQRect(*rect), m_Clip ? Qt::IntersectClip : Qt::ReplaceClip);
    s.clipDirty = true;
    if (clip == TTextClip::ClipOpaque && opaque) s.painter.fillRect(ToQRect(*rect), ToQColor(brush.GetColor()));
  }
  if (opaque && !text.isEmpty() && !(rect && clip == TTextClip::ClipOpaque))
    s.painter.fillRect(QRect(x, y, s.font->Width(text), s.font->Height()), ToQColor(brush.GetColor()));
  s.painter.drawText(QPoint(x, y + s.font->Ascent()), text);
  Painted();
}

TSize TPainterDevice::TextExtent(const TCanvas& canvas, const QString& text) const {
  const Graphics::TFont& font = *canvas.GetFont();
  const int height = canvas.GetMapping()->FontHeight(font.GetHeight() == 0 ? -12 : font.GetHeight());
  TState& s = *m_State;
  // The painter's font entry when it is the one asked for.
  std::shared_ptr<TFontEntry> entry =
      s.font && height == s.fontHeight && font.GetStyle() == s.fontStyle && font.GetName() == s.fontName
          ? s.font
          : TTextCache::Font(font, height);
  return TSize(entry->Width(text), entry->Height());
}

void TPainterDevice::DrawImage(const TCanvas& canvas, const TRect& dest, const QImage& image, const TRect& source) {
  // Copy the source first when it is this device's own image.
  const QImage* own = Pixels();
  const QImage copy = own == &image ? image.copy() : QImage();
  QPainter& painter = Painter();
  TState& s = *m_State;
  const Graphics::TCopyMode mode = canvas.GetCopyMode();
  if (mode == Graphics::cmBlackness || mode == Graphics::cmWhiteness) {
    s.SetComposition(QPainter::CompositionMode_SourceOver);
    painter.fillRect(ToQRect(dest), mode == Graphics::cmBlackness ? Qt::black : Qt::white);
  } else {
    // A picture with transparency (an icon) shows what lies under its clear parts.
    s.SetComposition(mode == Graphics::cmSrcCopy && image.hasAlphaChannel() ? QPainter::CompositionMode_SourceOver
                                                                            : CopyComposition(mode));
    painter.drawImage(ToQRect(dest), own == &image ? copy : image, ToQRect(source));
  }
  Painted();
}

Graphics::TColor TPainterDevice::GetPixel(int x, int y) const {
  const QImage* image = Pixels();
  if (!image || !image->rect().contains(x, y)) return Graphics::TColor(-1);
  if (m_Clip && !m_Clip->Contains(TPoint(x, y))) return Graphics::TColor(-1);
  return FromQRgb(image->pixel(x, y));
}

void TPainterDevice::SetPixel(int x, int y, Graphics::TColor color) {
  QImage* image = Pixels();
  if (!image || !image->rect().contains(x, y)) return;
  if (m_Clip && !m_Clip->Contains(TPoint(x, y))) return;
  image->setPixel(x, y, ToQRgb(color));
  Painted();
}

void TPainterDevice::SetClipRegion(const Graphics::TRegion* region) {
  m_ClipRowsMade = false;
  if (region)
    m_Clip = *region;
  else
    m_Clip.reset();
  m_State->clipDirty = m_State->painter.isActive();
}

TRect TPainterDevice::GetClipRect() const {
  const TSize extent = Extent();
  const TRect whole(0, 0, extent.cx, extent.cy);
  if (!m_Clip) return whole;
  TRect visible;
  IntersectRect(visible, whole, m_Clip->GetBounds());
  return visible;
}

const QImage* TPainterDevice::GetImage() const {
  // A source is read as a whole image: no painter may hold it meanwhile.
  EndPainter();
  return Pixels();
}

}  // namespace Vcl
