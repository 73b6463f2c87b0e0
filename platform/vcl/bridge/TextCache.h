#pragma once
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "system/AnsiString.h"

namespace Graphics {
class TFont;
}

namespace Vcl {

// Hashes texts with the standard library. Qt's seeded hash runs on the
// processor's wide vector units, which slows the glyph drawing that follows
// it to half its speed; a lookup per text drawn must not.
struct TTextHash {
  std::size_t operator()(const QString& text) const;
};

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
  std::unordered_map<QString, int, TTextHash> m_Widths;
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
