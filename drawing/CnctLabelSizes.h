#pragma once
#include <array>
#include <cstdint>

#include "classes/Types.h"
#include "graphics/TFont.h"

namespace Graphics {
class TCanvas;
}

namespace TUML {

class CDrawTextObjectImpl;

// The sizes of a connection line's labels as last measured, with all they
// were measured for: the revision of the line's texts, font and offsets,
// the font's height and style, the screen's DPI and zoom, and the canvas
// with its resolution and scale. Measuring text is the dear part of laying
// out labels, and equal inputs measure alike: the sizes serve until one
// input changes. With them the reach of the labels around their anchors.
class CCnctLabelSizes {
 public:
  static constexpr int kLabels = 6;
  using Sizes = std::array<TSize, kLabels>;
  using Offsets = std::array<TPoint, kLabels>;

  // The sizes stand for this revision and font as this canvas measures them now.
  bool Fit(std::uint32_t revision, const CDrawTextObjectImpl& font, const Graphics::TCanvas& canvas, int dpi,
           int zoom) const;
  // The same where no canvas is at hand: measured on that canvas at this
  // zoom and DPI, its scale taken as unchanged since.
  bool FitOn(std::uint32_t revision, const CDrawTextObjectImpl& font, const Graphics::TCanvas* canvas, int dpi,
             int zoom) const;
  // The sizes stand for this revision and font on some canvas.
  bool Knows(std::uint32_t revision, const CDrawTextObjectImpl& font) const;
  // offsets: the labels' own, of the same revision; reach: how far the
  // labels lie from their anchors at most, each way.
  void Remember(std::uint32_t revision, const CDrawTextObjectImpl& font, const Graphics::TCanvas& canvas, int dpi,
                int zoom, const Sizes& sizes, const Offsets& offsets, const TSize& reach);
  const Sizes& Get() const { return sizes_; }
  const Offsets& GetOffsets() const { return offsets_; }
  const TSize& Reach() const { return reach_; }

 private:
  struct CScale {
    int ppi = 0;
    int mode = 0;
    TSize window;
    TSize viewport;
    bool operator==(const CScale& o) const {
      return ppi == o.ppi && mode == o.mode && window == o.window && viewport == o.viewport;
    }
  };
  static CScale ScaleOf(const Graphics::TCanvas& canvas);

  bool valid_ = false;
  std::uint32_t revision_ = 0;
  int fontHeight_ = 0;
  int fontPPI_ = 0;
  Graphics::TFontStyles style_;
  const Graphics::TCanvas* canvas_ = nullptr;
  CScale scale_;
  int dpi_ = 0;
  int zoom_ = 0;
  Sizes sizes_{};
  TSize reach_;
  Offsets offsets_{};
};

}  // namespace TUML
