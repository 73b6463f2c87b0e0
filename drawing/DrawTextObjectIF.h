/*
 * Holds the text, font and alignment codes that a figure inherits beside its drawing base class.
 * Text and font colour have virtual accessors, so a figure can react to a change.
 */
#pragma once
#include <cstdint>

#include "drawing/DrawTextObjectImpl.h"
#include "graphics/TColor.h"
#include "system/AnsiString.h"

namespace TUML {

// A figure's text with its font and its alignment codes (0 centre, 1 left
// or top, 2 right or bottom).
class CDrawTextObjectIF {
 public:
  CDrawTextObjectIF() = default;
  CDrawTextObjectIF(const CDrawTextObjectIF&) = default;
  CDrawTextObjectIF& operator=(const CDrawTextObjectIF&) = default;
  virtual ~CDrawTextObjectIF();

  virtual AnsiString GetText() const { return text_; }
  virtual void SetText(const AnsiString& text) { text_ = text; }
  virtual Graphics::TColor FontColor() const;
  virtual void SetFontColor(const Graphics::TColor& color);
  AnsiString FontName() const { return font_.FontName(); }

  const CDrawTextObjectImpl& TextFont() const { return font_; }
  // Changes made through this reference do not pass through SetFontColor or its overrides.
  CDrawTextObjectImpl& TextFont() { return font_; }
  std::int8_t AlignH() const { return alignH_; }
  // The code is stored unchecked.
  void SetAlignH(std::int8_t code) { alignH_ = code; }
  std::int8_t AlignV() const { return alignV_; }
  void SetAlignV(std::int8_t code) { alignV_ = code; }

 protected:
  AnsiString text_;
  // Copying makes a separate font, so a copied figure can change its own.
  CDrawTextObjectImpl font_;
  std::int8_t alignH_ = 0;
  std::int8_t alignV_ = 0;
};

}  // namespace TUML
