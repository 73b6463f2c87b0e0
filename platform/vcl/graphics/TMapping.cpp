/*
 * Converts points, rectangles and lengths between logical units and device pixels. A point is
 * taken relative to one origin, scaled by the ratio of the viewport and window extents, and moved
 * to the other origin. Each setter ends in Update, which notes whether the mapping changes
 * nothing, so that points and rectangles can skip the arithmetic.
 */
#include "graphics/TMapping.h"

#include <cstdint>
#include <cstdlib>

namespace Graphics {
namespace {

// value * numerator / denominator, rounded to the nearest integer with
// halves upwards, from the exact quotient.
int Scale(int value, int numerator, int denominator) {
  // The product of two ints can exceed 32 bits, so it is formed in 64.
  std::int64_t n = static_cast<std::int64_t>(value) * numerator;
  std::int64_t d = denominator;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  // floor((2n + d) / 2d)
  const std::int64_t top = 2 * n + d;
  const std::int64_t bottom = 2 * d;
  std::int64_t q = top / bottom;
  // Division truncates towards zero, so a negative inexact quotient is lowered to the floor. For
  // -2/3, top is -1 and bottom 6: q goes from 0 to -1.
  if (top % bottom != 0 && top < 0) --q;
  return static_cast<int>(q);
}

}  // namespace

void TMapping::SetMode(TMapMode mode) {
  m_Mode = mode;
  // The origins stay, so text mode can still shift the picture.
  if (mode == mmText) m_WindowExt = m_ViewportExt = TSize(1, 1);
  if (mode == mmIsotropic) FixIsotropic();
  Update();
}

bool TMapping::SetWindowExt(int cx, int cy) { return SetExtent(m_WindowExt, cx, cy); }

bool TMapping::SetViewportExt(int cx, int cy) { return SetExtent(m_ViewportExt, cx, cy); }

bool TMapping::SetExtent(TSize& extent, int cx, int cy) {
  // Both extents serve as divisors, so zero is refused.
  if (m_Mode == mmText || cx == 0 || cy == 0) return false;
  extent = TSize(cx, cy);
  if (m_Mode == mmIsotropic) FixIsotropic();
  Update();
  return true;
}

void TMapping::SetWindowOrg(int x, int y) {
  m_WindowOrg = TPoint(x, y);
  Update();
}

void TMapping::SetViewportOrg(int x, int y) {
  m_ViewportOrg = TPoint(x, y);
  Update();
}

// The smaller of the two scales wins; the other axis's viewport extent is
// brought to it, keeping its sign and never reaching zero.
void TMapping::FixIsotropic() {
  const std::int64_t vx = std::llabs(m_ViewportExt.cx), vy = std::llabs(m_ViewportExt.cy);
  const std::int64_t wx = std::llabs(m_WindowExt.cx), wy = std::llabs(m_WindowExt.cy);
  // Compare vx / wx with vy / wy without division.
  if (vx * wy > vy * wx) {
    const int cx = Scale(static_cast<int>(vy), static_cast<int>(wx), static_cast<int>(wy));
    m_ViewportExt.cx = (m_ViewportExt.cx < 0 ? -1 : 1) * (cx == 0 ? 1 : cx);
  } else if (vx * wy < vy * wx) {
    const int cy = Scale(static_cast<int>(vx), static_cast<int>(wy), static_cast<int>(wx));
    m_ViewportExt.cy = (m_ViewportExt.cy < 0 ? -1 : 1) * (cy == 0 ? 1 : cy);
  }
}

void TMapping::Update() {
  // Equal extents scale by one and equal origins cancel out, whatever their values.
  m_Identity = m_WindowExt.cx == m_ViewportExt.cx && m_WindowExt.cy == m_ViewportExt.cy &&
               m_WindowOrg == m_ViewportOrg;
}

TPoint TMapping::ToDevice(const TPoint& p) const {
  if (m_Identity) return p;
  return TPoint(Scale(p.x - m_WindowOrg.x, m_ViewportExt.cx, m_WindowExt.cx) + m_ViewportOrg.x,
                Scale(p.y - m_WindowOrg.y, m_ViewportExt.cy, m_WindowExt.cy) + m_ViewportOrg.y);
}

TPoint TMapping::ToLogical(const TPoint& p) const {
  if (m_Identity) return p;
  // Rounding can prevent an exact return: at half scale, logical 1 becomes pixel 1, which comes
  // back as 2.
  return TPoint(Scale(p.x - m_ViewportOrg.x, m_WindowExt.cx, m_ViewportExt.cx) + m_WindowOrg.x,
                Scale(p.y - m_ViewportOrg.y, m_WindowExt.cy, m_ViewportExt.cy) + m_WindowOrg.y);
}

TRect TMapping::ToDevice(const TRect& r) const {
  if (m_Identity) return r;
  // Extents of opposite sign flip an axis and swap the corners, hence the normalising.
  return TRect(ToDevice(r.TopLeft()), ToDevice(r.BottomRight())).Normalized();
}

TRect TMapping::ToLogical(const TRect& r) const {
  if (m_Identity) return r;
  return TRect(ToLogical(r.TopLeft()), ToLogical(r.BottomRight())).Normalized();
}

// Lengths ignore the direction of the axes, so a flipped axis does not make them negative.
int TMapping::ToDeviceX(int length) const { return Scale(length, std::abs(m_ViewportExt.cx), std::abs(m_WindowExt.cx)); }
int TMapping::ToDeviceY(int length) const { return Scale(length, std::abs(m_ViewportExt.cy), std::abs(m_WindowExt.cy)); }
int TMapping::ToLogicalX(int length) const { return Scale(length, std::abs(m_WindowExt.cx), std::abs(m_ViewportExt.cx)); }
int TMapping::ToLogicalY(int length) const { return Scale(length, std::abs(m_WindowExt.cy), std::abs(m_ViewportExt.cy)); }

int TMapping::PenWidth(int width) const {
  // Width 0 stays one pixel at every scale.
  if (width == 0) return 1;
  const int device = ToDeviceX(width);
  return device < 1 ? 1 : device;
}

int TMapping::FontHeight(int height) const {
  // The sign tells character height from cell height, so only the magnitude is scaled: -12 at half
  // scale gives -6.
  const int device = ToDeviceY(std::abs(height));
  const int magnitude = device < 1 ? 1 : device;
  return height < 0 ? -magnitude : magnitude;
}

}  // namespace Graphics
