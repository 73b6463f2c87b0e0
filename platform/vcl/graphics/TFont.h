#pragma once
#include "graphics/TColor.h"
#include "graphics/TGraphicsObject.h"
#include "system/AnsiString.h"
#include "system/SysSet.h"

namespace Graphics {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle, fsBold, fsStrikeOut>;

// A font as the VCL describes it. Height is in a canvas's logical units
// (pixels at 1 : 1): negative for the character height, positive for the
// cell height with the internal leading.
// Size is in points and follows Height through PixelsPerInch.
class TFont : public TGraphicsObject {
 public:
  TFont();

  AnsiString GetName() const { return m_Name; }
  void SetName(const AnsiString& name);
  int GetHeight() const { return m_Height; }
  void SetHeight(int height);
  int GetSize() const;
  void SetSize(int size);
  TColor GetColor() const { return m_Color; }
  void SetColor(TColor color);
  TFontStyles GetStyle() const { return m_Style; }
  void SetStyle(TFontStyles style);
  // The resolution Size is measured against; changing it keeps Height.
  int GetPixelsPerInch() const { return m_PixelsPerInch; }
  void SetPixelsPerInch(int pixelsPerInch);
  void Assign(Classes::TPersistent* Source) override;

 private:
  AnsiString m_Name;
  int m_Height = -12;
  TColor m_Color = clWindowText;
  TFontStyles m_Style;
  int m_PixelsPerInch = 96;
};

}  // namespace Graphics

using Graphics::fsBold;
using Graphics::fsItalic;
using Graphics::fsStrikeOut;
using Graphics::fsUnderline;
using Graphics::TFont;
using Graphics::TFontStyle;
using Graphics::TFontStyles;
