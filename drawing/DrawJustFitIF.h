#pragma once

namespace Graphics {
class TCanvas;
}

namespace TUML {

// A figure that can size itself to just fit its contents; found by a
// cross-cast from the drawing object.
class CDrawJustFitIF {
 public:
  virtual ~CDrawJustFitIF() = default;
  // Resizes the figure to its contents as measured on the canvas.
  virtual void JustFit(Graphics::TCanvas* canvas) = 0;
};

}  // namespace TUML
