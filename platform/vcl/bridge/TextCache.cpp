#include "bridge/TextCache.h"

#include <QtCore/QByteArray>

#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "graphics/TFont.h"

namespace Vcl {
namespace {

constexpr int kMaxTexts = 4096;
constexpr int kMaxFonts = 64;
constexpr int kMaxWidths = 4096;

}  // namespace

TFontEntry::TFontEntry(const Graphics::TFont& font, int height)
    : m_Font(ToQFont(font, height)),
      m_Metrics(m_Font),
      m_Ascent(m_Metrics.ascent()),
      m_Height(m_Metrics.height()) {}

int TFontEntry::Width(const QString& text) {
  const auto found = m_Widths.constFind(text);
  if (found != m_Widths.constEnd()) return *found;
  if (m_Widths.size() >= kMaxWidths) m_Widths.clear();
  const int width = m_Metrics.horizontalAdvance(text);
  m_Widths.insert(text, width);
  return width;
}

QString TTextCache::Text(const AnsiString& text) {
  thread_local QHash<QByteArray, QString> texts;
  // Looked up without copying the bytes; stored with a copy of its own.
  const QByteArray key = QByteArray::fromRawData(text.c_str(), text.Length());
  const auto found = texts.constFind(key);
  if (found != texts.constEnd()) return *found;
  if (texts.size() >= kMaxTexts) texts.clear();
  return *texts.insert(QByteArray(text.c_str(), text.Length()), ToQString(text));
}

std::shared_ptr<TFontEntry> TTextCache::Font(const Graphics::TFont& font, int height) {
  thread_local QHash<QByteArray, std::shared_ptr<TFontEntry>> fonts;
  const AnsiString name = font.GetName();
  QByteArray key(name.c_str(), name.Length());
  const Graphics::TFontStyles style = font.GetStyle();
  key += '\0';
  key += QByteArray::number(height);
  for (const Graphics::TFontStyle s : {Graphics::fsBold, Graphics::fsItalic, Graphics::fsUnderline, Graphics::fsStrikeOut})
    key += style.Contains(s) ? '1' : '0';
  const auto found = fonts.constFind(key);
  if (found != fonts.constEnd()) return *found;
  if (fonts.size() >= kMaxFonts) fonts.clear();
  auto entry = std::make_shared<TFontEntry>(font, height);
  fonts.insert(key, entry);
  return entry;
}

}  // namespace Vcl
