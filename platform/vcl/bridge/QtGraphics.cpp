/*
 * Translates colours and font descriptions for Qt. Colours pass through ColorToRGB and are then
 * split with red in the lowest byte, the reverse of QRgb's order. A font gets its own family with
 * a fallback behind it, its style flags, and a size in pixels that depends on the sign of the
 * height.
 */
#include "bridge/QtGraphics.h"

#include <QtCore/QStringList>
#include <QtGui/QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "bridge/QtApplication.h"
#include "bridge/QtText.h"
#include "graphics/TFont.h"

namespace Vcl {
namespace {

bool IsSerifName(const QString& family) {
  return family.contains(QString(QChar(0x660E))) ||  // 明朝 (Mincho)
         family.contains(QLatin1String("Mincho"), Qt::CaseInsensitive) ||
         family.contains(QLatin1String("Serif"), Qt::CaseInsensitive) ||
         family.contains(QLatin1String("Times"), Qt::CaseInsensitive);
}

}  // namespace

QColor ToQColor(Graphics::TColor color) {
  const int rgb = Graphics::ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QRgb ToQRgb(Graphics::TColor color) {
  const int rgb = Graphics::ColorToRGB(color);
  return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Drops the alpha. Red 0x40, green 0x80, blue 0xFF gives 0xFF8040.
Graphics::TColor FromQRgb(QRgb rgb) {
  return Graphics::TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

QFont ToQFont(const Graphics::TFont& font) { return ToQFont(font, font.GetHeight()); }

QFont ToQFont(const Graphics::TFont& font, int height) {
  EnsureQtApplication();
  const QString family = ToQString(font.GetName());
  QFont qfont;
  const QString fallback =
      IsSerifName(family) ? QStringLiteral("Noto Serif CJK JP") : QStringLiteral("Noto Sans CJK JP");
  qfont.setFamilies(QStringList{family, fallback});
  qfont.setStyleHint(IsSerifName(family) ? QFont::Serif : QFont::SansSerif);
  const Graphics::TFontStyles style = font.GetStyle();
  qfont.setBold(style.Contains(Graphics::fsBold));
  qfont.setItalic(style.Contains(Graphics::fsItalic));
  qfont.setUnderline(style.Contains(Graphics::fsUnderline));
  qfont.setStrikeOut(style.Contains(Graphics::fsStrikeOut));
  // No height given: characters of 12 pixels.
  if (height == 0) height = -12;
  if (height < 0) {
    qfont.setPixelSize(-height);
  } else {
    // A cell height: take off the internal leading the font carries.
    QFont probe = qfont;
    // Measures the font at 100 pixels and scales by the result. If ascent and descent there make
    // 145, a cell height of 29 gives 29 * 100 / 145 = 20 pixels. The lower bound of 1 is needed
    // because Qt refuses a pixel size of zero.
    probe.setPixelSize(100);
    const QFontMetricsF metrics(probe);
    const double cell = metrics.ascent() + metrics.descent();
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(height * 100.0 / cell))));
  }
  return qfont;
}

}  // namespace Vcl
