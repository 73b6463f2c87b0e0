#pragma once
#include "classes/Types.h"

namespace Graphics {

// How logical units reach device pixels: one to one (text), with the same
// scale on both axes (isotropic), or with a scale per axis (anisotropic).
enum TMapMode { mmText, mmIsotropic, mmAnisotropic };

// The window-to-viewport mapping of a canvas, kept as the Windows graphics
// device interface keeps it: a logical point p reaches the device at
// (p - window origin) * viewport extent / window extent + viewport origin.
// Results are rounded to the nearest integer, halves upwards (towards plus
// infinity), from the exact quotient.
class TMapping {
 public:
  TMapMode GetMode() const { return m_Mode; }
  // Text mode sets both extents to 1 x 1. A new isotropic or anisotropic
  // mapping keeps the extents it had (1 : 1 after text mode).
  void SetMode(TMapMode mode);
  TSize GetWindowExt() const { return m_WindowExt; }
  TSize GetViewportExt() const { return m_ViewportExt; }
  // Refused (false, nothing changes) in text mode and for a zero extent.
  // In isotropic mode the viewport extent on the axis with the larger scale
  // is then shrunk to the other axis's scale, as Windows does.
  bool SetWindowExt(int cx, int cy);
  bool SetViewportExt(int cx, int cy);
  TPoint GetWindowOrg() const { return m_WindowOrg; }
  void SetWindowOrg(int x, int y);
  TPoint GetViewportOrg() const { return m_ViewportOrg; }
  void SetViewportOrg(int x, int y);

  // True when logical units are device pixels (no scale, no offset).
  bool IsIdentity() const { return m_Identity; }
  TPoint ToDevice(const TPoint& p) const;
  TPoint ToLogical(const TPoint& p) const;
  // Both corners mapped; the result is normalized.
  TRect ToDevice(const TRect& r) const;
  TRect ToLogical(const TRect& r) const;
  // A length along one axis, without the origins.
  int ToDeviceX(int length) const;
  int ToDeviceY(int length) const;
  int ToLogicalX(int length) const;
  int ToLogicalY(int length) const;
  // A pen of this logical width in device pixels: width 0 is always one
  // pixel; any other width is scaled and never drawn thinner than a pixel.
  int PenWidth(int width) const;
  // A font height in device pixels, its sign (character or cell height) kept.
  int FontHeight(int height) const;

 private:
  bool SetExtent(TSize& extent, int cx, int cy);
  void FixIsotropic();
  void Update();

  TMapMode m_Mode = mmText;
  TSize m_WindowExt{1, 1};
  TSize m_ViewportExt{1, 1};
  TPoint m_WindowOrg;
  TPoint m_ViewportOrg;
  bool m_Identity = true;
};

}  // namespace Graphics

using Graphics::mmAnisotropic;
using Graphics::mmIsotropic;
using Graphics::mmText;
using Graphics::TMapMode;
using Graphics::TMapping;
