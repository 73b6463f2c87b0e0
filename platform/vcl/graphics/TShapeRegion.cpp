/*
 * Builds each shape as a Qt path that the region owns, and answers hit tests by asking that path
 * about a pixel's centre.
 */
#include "graphics/TShapeRegion.h"

#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

namespace Graphics {
namespace {

QRectF ToQRectF(const TRect& r) {
  const TRect n = r.Normalized();
  return QRectF(n.Left, n.Top, n.Width(), n.Height());
}

}  // namespace

TShapeRegion::TShapeRegion(std::unique_ptr<QPainterPath> path) : m_Path(std::move(path)) {}

// Moving hands over the path; the source is left without one, and Contains must not be called on
// it.
TShapeRegion::TShapeRegion(TShapeRegion&&) noexcept = default;
TShapeRegion& TShapeRegion::operator=(TShapeRegion&&) noexcept = default;
TShapeRegion::~TShapeRegion() = default;

// Halving with 2.0 keeps odd sizes exact: an ellipse 5 wide gives a radius of 2.5.
TShapeRegion TShapeRegion::RoundRect(const TRect& r, int ellipseWidth, int ellipseHeight) {
  auto path = std::make_unique<QPainterPath>();
  // Qt takes radii and makes square corners when either is 0.
  path->addRoundedRect(ToQRectF(r), ellipseWidth / 2.0, ellipseHeight / 2.0);
  return TShapeRegion(std::move(path));
}

TShapeRegion TShapeRegion::Ellipse(const TRect& r) {
  auto path = std::make_unique<QPainterPath>();
  path->addEllipse(ToQRectF(r));
  return TShapeRegion(std::move(path));
}

TShapeRegion TShapeRegion::Polygon(const TPoint* points, int count) {
  auto path = std::make_unique<QPainterPath>();
  path->setFillRule(Qt::OddEvenFill);
  QPolygonF polygon;
  polygon.reserve(count);
  for (int i = 0; i < count; ++i) polygon << QPointF(points[i].x, points[i].y);
  path->addPolygon(polygon);
  path->closeSubpath();
  return TShapeRegion(std::move(path));
}

// With a right edge at 10, pixel 9 is tested at 9.5 and can be inside, while pixel 10 at 10.5 is
// outside.
bool TShapeRegion::Contains(const TPoint& p) const { return m_Path->contains(QPointF(p.x + 0.5, p.y + 0.5)); }

}  // namespace Graphics
