/*
 * Spares repeated text conversion, font set-up and measuring with three stores: texts by their
 * bytes, fonts by name, height and style, and widths inside each font entry. A store that is full
 * is emptied whole before the next insertion. The text and font stores are separate for each
 * thread and so need no lock.
 */
#include "bridge/TextCache.h"

#include <QtCore/QByteArray>

#include <string_view>

#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "graphics/TFont.h"

namespace Vcl {
namespace {

constexpr std::size_t kMaxTexts = 4096;
constexpr std::size_t kMaxFonts = 64;
constexpr std::size_t kMaxWidths = 4096;

struct TBytesHash {
  std::size_t operator()(const QByteArray& bytes) const {
    return std::hash<std::string_view>()(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
};

}  // namespace

std::size_t TTextHash::operator()(const QString& text) const {
  return std::hash<std::u16string_view>()(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

// Each member is built from one before it, so the class must declare them in this order: font,
// metrics, then ascent and height.
TFontEntry::TFontEntry(const Graphics::TFont& font, int height)
    : m_Font(ToQFont(font, height)),
      m_Metrics(m_Font),
      m_Ascent(m_Metrics.ascent()),
      m_Height(m_Metrics.height()) {}

int TFontEntry::Width(const QString& text) {
  const auto found = m_Widths.find(text);
  if (found != m_Widths.end()) return found->second;
  if (m_Widths.size() >= kMaxWidths) m_Widths.clear();
  const int width = m_Metrics.horizontalAdvance(text);
  m_Widths.emplace(text, width);
  return width;
}

// Returns the string by value, so a later clearing does not affect what a caller holds.
QString TTextCache::Text(const AnsiString& text) {
  thread_local std::unordered_map<QByteArray, QString, TBytesHash> texts;
  // Looked up without copying the bytes; stored with a copy of its own.
  const auto found = texts.find(QByteArray::fromRawData(text.c_str(), text.Length()));
  if (found != texts.end()) return found->second;
  if (texts.size() >= kMaxTexts) texts.clear();
  return texts.emplace(QByteArray(text.c_str(), text.Length()), ToQString(text)).first->second;
}

// Callers share ownership of the entry: one still in use outlives the clearing of the store, and
// the next request then builds a new one.
std::shared_ptr<TFontEntry> TTextCache::Font(const Graphics::TFont& font, int height) {
  thread_local std::unordered_map<QByteArray, std::shared_ptr<TFontEntry>, TBytesHash> fonts;
  const AnsiString name = font.GetName();
  QByteArray key(name.c_str(), name.Length());
  const Graphics::TFontStyles style = font.GetStyle();
  // The zero byte parts the name from the height; without it "A1" at height 2 and "A" at 12 would
  // share a key. The four style digits that follow have a fixed length, so bold at -12 ends in
  // "-121000".
  key += '\0';
  key += QByteArray::number(height);
  for (const Graphics::TFontStyle s : {Graphics::fsBold, Graphics::fsItalic, Graphics::fsUnderline, Graphics::fsStrikeOut})
    key += style.Contains(s) ? '1' : '0';
  const auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  if (fonts.size() >= kMaxFonts) fonts.clear();
  auto entry = std::make_shared<TFontEntry>(font, height);
  fonts.emplace(key, entry);
  return entry;
}

}  // namespace Vcl
