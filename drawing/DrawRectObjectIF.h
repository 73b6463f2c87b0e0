#pragma once
#include "drawing/DrawSetSizeIF.h"

namespace TUML {

// A stored width and height that are also the size the figure reports to
// the canvas: a figure deriving from this and the drawing object overrides
// Width and Height once for both. Nothing clamps the values.
class CDrawRectObjectIF : public CDrawSetSizeIF {
 public:
  CDrawRectObjectIF() = default;
  CDrawRectObjectIF(int width, int height) : width_(width), height_(height) {}
  CDrawRectObjectIF(const CDrawRectObjectIF&) = default;
  CDrawRectObjectIF& operator=(const CDrawRectObjectIF&) = default;
  ~CDrawRectObjectIF() override = default;

  void SetWidth(int width) override { width_ = width; }
  void SetHeight(int height) override { height_ = height; }
  virtual int Width() const { return width_; }
  virtual int Height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
};

// The extent of a figure without bounds of its own (the connection line).
constexpr int UnboundedWidth() { return 0x3FFFFFFF; }
constexpr int UnboundedHeight() { return 0x3FFFFFFF; }
constexpr int UnboundedLeft() { return UnboundedWidth() / -2; }
constexpr int UnboundedTop() { return UnboundedHeight() / -2; }

}  // namespace TUML
