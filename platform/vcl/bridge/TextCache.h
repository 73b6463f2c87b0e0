#pragma once
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

#include <memory>

#include "system/AnsiString.h"

namespace Graphics {
class TFont;
}

namespace Vcl {

// A Qt font made for a VCL font at a height in device pixels, with what text
// drawing asks of it again and again.
class TFontEntry {
 public:
  TFontEntry(const Graphics::TFont& font, int height);

  const QFont& Font() const { return m_Font; }
  const QFontMetrics& Metrics() const { return m_Metrics; }
  int Ascent() const { return m_Ascent; }
  int Height() const { return m_Height; }
  // The advance of text in device pixels, remembered per text.
  int Width(const QString& text);

 private:
  QFont m_Font;
  QFontMetrics m_Metrics;
  int m_Ascent;
  int m_Height;
  QHash<QString, int> m_Widths;
};

// Per thread, the texts and fonts that canvases draw with: the Qt form of
// each Shift-JIS text and one entry per font and height. Both are dropped
// whole when they grow past their bounds, so a long session stays small.
class TTextCache {
 public:
  static QString Text(const AnsiString& text);
  static std::shared_ptr<TFontEntry> Font(const Graphics::TFont& font, int height);
};

}  // namespace Vcl
