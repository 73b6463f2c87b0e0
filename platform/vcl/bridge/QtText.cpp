#include "bridge/QtText.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

namespace Vcl {
namespace {

// Converters are costly to open; each thread keeps one pair and resets it.
QStringDecoder& Decoder() {
  thread_local QStringDecoder decoder("Shift_JIS", QStringConverter::Flag::Stateless);
  return decoder;
}

QStringEncoder& Encoder() {
  thread_local QStringEncoder encoder("Shift_JIS", QStringConverter::Flag::Stateless);
  return encoder;
}

}  // namespace

QString ToQString(const char* text, int length) {
  if (!text || length <= 0) return QString();
  QStringDecoder& decoder = Decoder();
  decoder.resetState();
  return decoder.decode(QByteArrayView(text, length));
}

QString ToQString(const AnsiString& text) { return ToQString(text.c_str(), text.Length()); }

AnsiString ToAnsiString(const QString& text) {
  if (text.isEmpty()) return AnsiString();
  QStringEncoder& encoder = Encoder();
  encoder.resetState();
  const QByteArray bytes = encoder.encode(text);
  return AnsiString(bytes.constData(), static_cast<int>(bytes.size()));
}

QByteArray ToFileName(const AnsiString& fileName) { return QFile::encodeName(ToQString(fileName)); }

AnsiString FromFileName(const QByteArray& fileName) {
  return ToAnsiString(QFile::decodeName(fileName));
}

namespace {

// Bytes of one UTF-16 unit in Shift-JIS: one for ASCII and half-width
// katakana, two for the rest (a character without a Shift-JIS code becomes
// one "?", counted on its first unit).
int AnsiWidth(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) return 1;
  if (c.isLowSurrogate()) return 0;
  if (c.isHighSurrogate()) return 1;
  return 2;
}

}  // namespace

int AnsiOffset(const QString& text, int qtIndex) {
  int bytes = 0;
  for (int i = 0; i < qtIndex && i < text.size(); ++i) bytes += AnsiWidth(text.at(i));
  return bytes;
}

int QtIndex(const QString& text, int ansiOffset) {
  int bytes = 0;
  int i = 0;
  while (i < text.size() && bytes + AnsiWidth(text.at(i)) <= ansiOffset) bytes += AnsiWidth(text.at(i++));
  // A low surrogate belongs with its high one.
  if (i < text.size() && text.at(i).isLowSurrogate()) ++i;
  return i;
}

}  // namespace Vcl
