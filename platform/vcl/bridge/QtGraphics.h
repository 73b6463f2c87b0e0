#pragma once
#include <QtGui/QColor>
#include <QtGui/QFont>

#include "graphics/TColor.h"

namespace Graphics {
class TFont;
}

// Conversions between the layer's graphics values and Qt's.
namespace Vcl {

QColor ToQColor(Graphics::TColor color);
// The opaque pixel of the colour, as ToQColor(color).rgb() gives it.
QRgb ToQRgb(Graphics::TColor color);
Graphics::TColor FromQRgb(QRgb rgb);
// The Qt font for a VCL font. Families the system names but Linux lacks
// (the Windows Japanese fonts) fall back to a Japanese font that exists.
QFont ToQFont(const Graphics::TFont& font);
// The same at another height in pixels (a canvas's mapping scales it).
QFont ToQFont(const Graphics::TFont& font, int height);

}  // namespace Vcl
