#pragma once
#include <memory>

#include "classes/Types.h"

class QPainterPath;

namespace Graphics {

// An area of pixels shaped as a rounded rectangle, an ellipse or a polygon,
// for hit tests. As a Windows region it holds its left and top edge but not
// its right and bottom one: a pixel belongs to it when the pixel's centre
// lies inside the shape.
class TShapeRegion {
 public:
  // Bounded by r, corners rounded by an ellipse of the given size (square
  // corners when either is 0).
  static TShapeRegion RoundRect(const TRect& r, int ellipseWidth, int ellipseHeight);
  // The ellipse inscribed in r.
  static TShapeRegion Ellipse(const TRect& r);
  // The closed polygon through the points, filled alternately (a pixel
  // inside an even number of its windings is outside).
  static TShapeRegion Polygon(const TPoint* points, int count);

  TShapeRegion(TShapeRegion&&) noexcept;
  TShapeRegion& operator=(TShapeRegion&&) noexcept;
  ~TShapeRegion();

  bool Contains(const TPoint& p) const;

 private:
  explicit TShapeRegion(std::unique_ptr<QPainterPath> path);

  std::unique_ptr<QPainterPath> m_Path;
};

}  // namespace Graphics

using Graphics::TShapeRegion;
