/*
 * Decides whether the last label measurement still applies, so that a caller can skip measuring.
 * Remember stores the results with the inputs they depend on; Knows compares the revision and
 * font, FitOn adds canvas, DPI and zoom, and Fit adds the canvas's scale. Until Remember has run
 * once these checks fail, and a later call replaces the one entry held.
 */
#include "drawing/CnctLabelSizes.h"

#include "drawing/DrawTextObjectImpl.h"
#include "graphics/TCanvas.h"
#include "graphics/TMapping.h"

namespace TUML {

CCnctLabelSizes::CScale CCnctLabelSizes::ScaleOf(const Graphics::TCanvas& canvas) {
  const TMapping& mapping = *canvas.GetMapping();
  CScale scale;
  scale.ppi = canvas.GetFont()->GetPixelsPerInch();
  scale.mode = static_cast<int>(mapping.GetMode());
  scale.window = mapping.GetWindowExt();
  scale.viewport = mapping.GetViewportExt();
  return scale;
}

bool CCnctLabelSizes::Knows(std::uint32_t revision, const CDrawTextObjectImpl& font) const {
  // The font asked for through a const holder can still be changed: what
  // measuring reads of it cheaply is compared too.
  const Graphics::TFont& f = *font.Font();
  return valid_ && revision == revision_ && f.GetHeight() == fontHeight_ && f.GetPixelsPerInch() == fontPPI_ &&
         f.GetStyle() == style_;
}

bool CCnctLabelSizes::Fit(std::uint32_t revision, const CDrawTextObjectImpl& font, const Graphics::TCanvas& canvas,
                          int dpi, int zoom) const {
  // The plain comparisons come first, so the font and mapping of the canvas are queried only when
  // all else agrees.
  return &canvas == canvas_ && dpi == dpi_ && zoom == zoom_ && Knows(revision, font) && ScaleOf(canvas) == scale_;
}

bool CCnctLabelSizes::FitOn(std::uint32_t revision, const CDrawTextObjectImpl& font, const Graphics::TCanvas* canvas,
                            int dpi, int zoom) const {
  // The canvas is compared by address and not read; a null one is refused before it could equal
  // the initial null canvas_.
  return canvas && canvas == canvas_ && dpi == dpi_ && zoom == zoom_ && Knows(revision, font);
}

void CCnctLabelSizes::Remember(std::uint32_t revision, const CDrawTextObjectImpl& font,
                               const Graphics::TCanvas& canvas, int dpi, int zoom, const Sizes& sizes,
                               const Offsets& offsets, const TSize& reach) {
  const Graphics::TFont& f = *font.Font();
  revision_ = revision;
  fontHeight_ = f.GetHeight();
  fontPPI_ = f.GetPixelsPerInch();
  style_ = f.GetStyle();
  canvas_ = &canvas;
  scale_ = ScaleOf(canvas);
  dpi_ = dpi;
  zoom_ = zoom;
  sizes_ = sizes;
  offsets_ = offsets;
  reach_ = reach;
  valid_ = true;
}

}  // namespace TUML
