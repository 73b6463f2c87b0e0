/*
 * Writes a QImage as BMP bytes by hand and reads BMP bytes through Qt's own loader. Encoding
 * starts from a full-colour copy, goes through a palette image at 8 bits and below, and then puts
 * out headers, palette and rows with the little-endian helpers. Decoding leaves the pixels to Qt
 * and takes just the depth from the raw header.
 */
#include "graphics/BmpFile.h"

#include <QtCore/QVector>

#include <cstdint>
#include <cstring>

namespace Vcl {
namespace {

void Put16(QByteArray& out, std::uint16_t v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Goes from the highest byte down, so the bytes 18 00 00 00 (hex) give 0x18. The caller must make
// sure that at + 3 lies inside the array.
std::uint32_t Get32(const QByteArray& in, int at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
  return v;
}

// The sixteen colours of the Windows default palette.
QVector<QRgb> StandardColors() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The result has one byte per pixel at each of the palette depths; EncodeBmp packs the indices
// into bits later. The flags pick the closest palette colour instead of a dither pattern.
QImage Indexed(const QImage& image, int bitCount) {
  const Qt::ImageConversionFlags flags = Qt::ThresholdDither | Qt::AvoidDither;
  if (bitCount == 1)
    return image.convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, flags);
  if (bitCount == 4) return image.convertToFormat(QImage::Format_Indexed8, StandardColors(), flags);
  return image.convertToFormat(QImage::Format_Indexed8, flags);
}

}  // namespace

QByteArray EncodeBmp(const QImage& source, int bitCount) {
  const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
  const bool indexed = bitCount <= 8;
  const QImage pal = indexed ? Indexed(rgb, bitCount) : QImage();
  const int colors = indexed ? (1 << bitCount) : 0;
  const int width = rgb.width();
  const int height = rgb.height();
  // Rows are padded to a multiple of four bytes: 10 pixels at 24 bits are 240 bits, (240 + 31) /
  // 32 = 8 words, so 32 bytes for 30 of data.
  const int stride = ((width * bitCount + 31) / 32) * 4;
  // File header, info header and four bytes for each palette entry: 14 + 40 + 64 = 118 at 4 bits.
  const std::uint32_t offset = 14 + 40 + 4 * colors;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height);

  QByteArray out;
  out.reserve(static_cast<int>(offset + imageSize));
  out.append("BM");
  Put32(out, offset + imageSize);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  // A positive height means that the bottom row comes first, which the row loop below must match.
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint16_t>(bitCount));
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 3780);  // 96 dots per inch, in dots per metre
  Put32(out, 3780);
  Put32(out, static_cast<std::uint32_t>(colors));
  Put32(out, 0);
  if (indexed) {
    const QVector<QRgb> table = pal.colorTable();
    for (int i = 0; i < colors; ++i) {
      // Qt's table may be shorter than the palette announced in the header; black fills the rest,
      // so that the pixels still begin at offset.
      const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
      out.append(static_cast<char>(qBlue(c)));
      out.append(static_cast<char>(qGreen(c)));
      out.append(static_cast<char>(qRed(c)));
      out.append('\0');
    }
  }
  QByteArray row(stride, '\0');
  for (int y = height - 1; y >= 0; --y) {
    // The palette branch ORs its bits in, so bits left from the row before would mix with the new
    // ones.
    row.fill('\0');
    char* p = row.data();
    for (int x = 0; x < width; ++x) {
      if (indexed) {
        const int index = pal.pixelIndex(x, y);
        const int bit = x * bitCount;
        // The leftmost pixel takes the highest bits. At 4 bits, x = 0 gives shift 4 and x = 1
        // gives shift 0 in the same byte; at 1 bit, x = 10 lands in byte 1 with shift 5.
        const int shift = 8 - bitCount - (bit % 8);
        p[bit / 8] = static_cast<char>(p[bit / 8] | (index << shift));
      } else {
        const QRgb c = rgb.pixel(x, y);
        // At 32 bits the fourth byte of each pixel keeps the zero from the fill.
        const int bytes = bitCount / 8;
        p[x * bytes] = static_cast<char>(qBlue(c));
        p[x * bytes + 1] = static_cast<char>(qGreen(c));
        p[x * bytes + 2] = static_cast<char>(qRed(c));
      }
    }
    out.append(row);
  }
  return out;
}

bool DecodeBmp(const QByteArray& bytes, QImage& image, int& bitCount) {
  // The two headers take 54 bytes, so this check also covers the read at 28 below.
  if (bytes.size() < 54 || !bytes.startsWith("BM")) return false;
  QImage decoded;
  if (!decoded.loadFromData(bytes, "BMP")) return false;
  // The depth is a 16-bit field; the mask drops the two bytes of the next field that Get32 reads
  // along with it.
  bitCount = static_cast<int>(Get32(bytes, 28) & 0xFFFF);
  image = decoded.convertToFormat(QImage::Format_RGB32);
  return true;
}

}  // namespace Vcl
