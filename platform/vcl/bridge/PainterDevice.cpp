#include "bridge/PainterDevice.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <vector>

#include "bridge/QtGraphics.h"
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

QPen MakePen(const Graphics::TPen& pen) {
  if (pen.GetStyle() == Graphics::psClear) return QPen(Qt::NoPen);
  const int width = std::max(1, pen.GetWidth());
  QPen qpen(ToQColor(pen.GetColor()));
  qpen.setWidth(width);
  if (width == 1) {
    // Flat caps leave out the end point, as the VCL's lines do.
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    const QVector<qreal> dashes = DashPattern(pen.GetStyle());
    if (!dashes.isEmpty()) qpen.setDashPattern(dashes);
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

}  // namespace

// One drawing operation: the painter with the clip rectangle.
class TPainterDevice::TScope {
 public:
  TScope(TPainterDevice& device, const TCanvas& canvas) : m_Device(device) {
    m_Painter = device.BeginPaint();
    if (device.m_Clip) m_Painter->setClipRect(ToQRect(*device.m_Clip));
  }
  ~TScope() { m_Device.EndPaint(m_Painter); }
  QPainter* operator->() const { return m_Painter; }
  QPainter& operator*() const { return *m_Painter; }

  // Pen and brush for a line or shape, with the pen mode for both.
  void ForShape(const TCanvas& canvas, bool withBrush) {
    m_Painter->setPen(MakePen(*canvas.GetPen()));
    m_Painter->setBrush(withBrush ? MakeBrush(*canvas.GetBrush()) : QBrush(Qt::NoBrush));
    m_Painter->setCompositionMode(PenComposition(canvas.GetPen()->GetMode()));
    // The gaps of a dashed outline take the brush colour under a solid brush,
    // as the VCL sets the background. Only then: Qt's opaque mode moves the
    // edges of curves.
    const Graphics::TBrush& brush = *canvas.GetBrush();
    if (!DashPattern(canvas.GetPen()->GetStyle()).isEmpty() && brush.GetStyle() == Graphics::bsSolid) {
      m_Painter->setBackground(QBrush(ToQColor(brush.GetColor())));
      m_Painter->setBackgroundMode(Qt::OpaqueMode);
    }
  }

 private:
  TPainterDevice& m_Device;
  QPainter* m_Painter;
};

void TPainterDevice::Polyline(const TCanvas& canvas, const TPoint* points, int count) {
  if (count < 2) return;
  TScope painter(*this, canvas);
  painter.ForShape(canvas, false);
  const Graphics::TPen& pen = *canvas.GetPen();
  if (pen.GetStyle() == Graphics::psClear) return;
  if (pen.GetWidth() > 1 || !painter->transform().isIdentity()) {
    for (int i = 1; i < count; ++i)
      painter->drawLine(QPoint(points[i - 1].x, points[i - 1].y), QPoint(points[i].x, points[i].y));
    return;
  }
  // One-pixel lines are laid out here, pixel by pixel, so that each segment
  // leaves out its end point whatever its direction (Qt leaves out the
  // larger coordinate), each corner is painted once, and the dash pattern
  // runs on along the whole line as in Windows.
  std::vector<QPoint> on;
  std::vector<QPoint> off;
  const QVector<qreal> dashes = DashPattern(pen.GetStyle());
  int dash = 0;
  int left = dashes.isEmpty() ? 0 : static_cast<int>(dashes[0]);
  for (int i = 1; i < count; ++i)
    LineDDA(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, [&](int x, int y) {
      if (dashes.isEmpty()) {
        on.emplace_back(x, y);
        return;
      }
      (dash % 2 == 0 ? on : off).emplace_back(x, y);
      if (--left == 0) {
        dash = (dash + 1) % dashes.size();
        left = static_cast<int>(dashes[dash]);
      }
    });
  painter->setPen(QPen(ToQColor(pen.GetColor()), 1));
  painter->drawPoints(on.data(), static_cast<int>(on.size()));
  if (!off.empty() && canvas.GetBrush()->GetStyle() == Graphics::bsSolid) {
    painter->setPen(QPen(ToQColor(canvas.GetBrush()->GetColor()), 1));
    painter->drawPoints(off.data(), static_cast<int>(off.size()));
  }
}

void TPainterDevice::Polygon(const TCanvas& canvas, const TPoint* points, int count) {
  if (count < 2) return;
  TScope painter(*this, canvas);
  painter.ForShape(canvas, true);
  QPolygon polygon;
  for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
  painter->drawPolygon(polygon, Qt::OddEvenFill);
}

void TPainterDevice::Rectangle(const TCanvas& canvas, const TRect& r) {
  if (r.Width() < 1 || r.Height() < 1) return;
  TScope painter(*this, canvas);
  const Graphics::TPen& pen = *canvas.GetPen();
  const QRect outline(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
  if (pen.GetStyle() == Graphics::psClear || pen.GetWidth() > 1) {
    // Without a pen the fill ends one pixel short on the right and bottom.
    painter.ForShape(canvas, true);
    painter->drawRect(outline);
    return;
  }
  // Fill inside the outline only, so that a combining pen mode touches every
  // pixel once.
  painter.ForShape(canvas, true);
  painter->setPen(Qt::NoPen);
  if (r.Width() > 2 && r.Height() > 2) painter->drawRect(QRect(r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2));
  painter->setPen(MakePen(pen));
  painter->setBrush(Qt::NoBrush);
  if (r.Width() == 1 || r.Height() == 1)
    painter->drawLine(outline.topLeft(), outline.bottomRight());
  else
    painter->drawRect(outline);
}

void TPainterDevice::RoundRect(const TCanvas& canvas, const TRect& r, int ellipseWidth,
                               int ellipseHeight) {
  if (r.Width() < 1 || r.Height() < 1) return;
  TScope painter(*this, canvas);
  painter.ForShape(canvas, true);
  // Qt's integer rectangles lose a pixel on curves; the real one does not.
  painter->drawRoundedRect(QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1),
                           ellipseWidth / 2.0, ellipseHeight / 2.0);
}

void TPainterDevice::Ellipse(const TCanvas& canvas, const TRect& r) {
  if (r.Width() < 1 || r.Height() < 1) return;
  TScope painter(*this, canvas);
  painter.ForShape(canvas, true);
  painter->drawEllipse(QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TPainterDevice::FillRect(const TCanvas& canvas, const TRect& r) {
  if (r.IsEmpty() || canvas.GetBrush()->GetStyle() == Graphics::bsClear) return;
  TScope painter(*this, canvas);
  painter->fillRect(ToQRect(r), MakeBrush(*canvas.GetBrush()));
}

void TPainterDevice::TextOut(const TCanvas& canvas, int x, int y, const QString& text,
                             const TRect* clip) {
  TScope painter(*this, canvas);
  const QFont font = ToQFont(*canvas.GetFont());
  const QFontMetrics metrics(font);
  const bool opaque = canvas.GetBrush()->GetStyle() != Graphics::bsClear;
  const QColor background = ToQColor(canvas.GetBrush()->GetColor());
  if (clip) {
    painter->setClipRect(ToQRect(*clip), m_Clip ? Qt::IntersectClip : Qt::ReplaceClip);
    if (opaque) painter->fillRect(ToQRect(*clip), background);
  } else if (opaque && !text.isEmpty()) {
    painter->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), background);
  }
  painter->setFont(font);
  painter->setPen(ToQColor(canvas.GetFont()->GetColor()));
  painter->drawText(QPoint(x, y + metrics.ascent()), text);
}

TSize TPainterDevice::TextExtent(const TCanvas& canvas, const QString& text) const {
  const QFontMetrics metrics(ToQFont(*canvas.GetFont()));
  return TSize(metrics.horizontalAdvance(text), metrics.height());
}

void TPainterDevice::DrawImage(const TCanvas& canvas, const TRect& dest, const QImage& image,
                               const TRect& source) {
  TScope painter(*this, canvas);
  const Graphics::TCopyMode mode = canvas.GetCopyMode();
  if (mode == Graphics::cmBlackness || mode == Graphics::cmWhiteness) {
    painter->fillRect(ToQRect(dest), mode == Graphics::cmBlackness ? Qt::black : Qt::white);
    return;
  }
  painter->setCompositionMode(CopyComposition(mode));
  // Copy the source first when it is this device's own image.
  const QImage* own = Pixels();
  const QImage copy = own == &image ? image.copy() : QImage();
  painter->drawImage(ToQRect(dest), own == &image ? copy : image, ToQRect(source));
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
  image->setPixel(x, y, ToQColor(color).rgb());
}

void TPainterDevice::SetClipRect(const TRect* rect) {
  if (rect)
    m_Clip = rect->Normalized();
  else
    m_Clip.reset();
}

TRect TPainterDevice::GetClipRect() const {
  const TSize extent = Extent();
  const TRect whole(0, 0, extent.cx, extent.cy);
  if (!m_Clip) return whole;
  TRect visible;
  IntersectRect(visible, whole, *m_Clip);
  return visible;
}

const QImage* TPainterDevice::GetImage() const { return Pixels(); }

}  // namespace Vcl
