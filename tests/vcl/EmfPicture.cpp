/*
 * Replays the records of an enhanced metafile into an image of the metafile's own size, white to
 * begin with. PlayMetafile walks the data one record at a time, and TReader decodes the fields by
 * their offset from the record's start. Created pens, brushes and fonts wait in maps under their
 * handle until a select record puts them on the painter, while text colours, background mode and
 * current position carry over between records. Record types without a case are stepped over.
 */
#include "EmfPicture.h"

#include <QtCore/QByteArray>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>

#include <cstdint>
#include <map>

namespace {

// Record types of the enhanced metafile format.
enum : std::uint32_t {
  kPolygon = 3, kPolyline = 4, kEof = 14, kSetPixel = 15, kSetBkMode = 18, kSetTextColor = 24,
  kSetBkColor = 25, kMoveTo = 27, kSelectObject = 37, kCreatePen = 38, kCreateBrush = 39,
  kEllipse = 42, kRectangle = 43, kLineTo = 54, kSelectClipRegion = 75, kCreateFont = 82,
  kTextOut = 84, kPolygon16 = 86, kPolyline16 = 87
};

class TReader {
 public:
  TReader(const QByteArray& bytes, int at) : m_Bytes(bytes), m_At(at) {}
  std::uint32_t U32(int offset) const {
    std::uint32_t v = 0;
    // Builds from the highest byte down, since the lowest is stored first: 2C 01 00 00 gives 300.
    // Without the unsigned cast a byte above 7F could be sign-extended and overwrite the bytes
    // already gathered.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(m_Bytes[m_At + offset + i]);
    return v;
  }
  int I32(int offset) const { return static_cast<int>(U32(offset)); }
  int I16(int offset) const {
    return static_cast<std::int16_t>(static_cast<unsigned char>(m_Bytes[m_At + offset]) |
                                     (static_cast<unsigned char>(m_Bytes[m_At + offset + 1]) << 8));
  }
  QColor Color(int offset) const {
    const std::uint32_t c = U32(offset);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  }
  // Right and bottom outside, as the format keeps them.
  QRect Rect(int offset) const {
    // QRect counts both corner points as inside, so the second is pulled in by one: 0,0,10,10 is
    // 10 wide with its right at 9.
    return QRect(QPoint(I32(offset), I32(offset + 4)), QPoint(I32(offset + 8) - 1, I32(offset + 12) - 1));
  }
  QString Text(int offset, int count) const {
    QString text;
    for (int i = 0; i < count; ++i) text += QChar(static_cast<char16_t>(I16(offset + 2 * i)));
    return text;
  }

 private:
  const QByteArray& m_Bytes;
  int m_At;
};

// Points of a polyline or polygon record: 32-bit or 16-bit pairs after the bounds.
QPolygon Points(const TReader& r, bool small) {
  QPolygon points;
  // The count follows the 8-byte header and 16 bytes of bounds; the points start at 28, 4 bytes
  // apart when small and 8 otherwise.
  const int count = r.I32(24);
  for (int i = 0; i < count; ++i)
    points << (small ? QPoint(r.I16(28 + 4 * i), r.I16(30 + 4 * i)) : QPoint(r.I32(28 + 8 * i), r.I32(32 + 8 * i)));
  return points;
}

}  // namespace

QImage PlayMetafile(const TMetafile& metafile) {
  QImage image(metafile.GetWidth(), metafile.GetHeight(), QImage::Format_RGB32);
  image.fill(Qt::white);
  const QByteArray& bytes = metafile.GetData();
  QPainter painter(&image);
  std::map<std::uint32_t, QPen> pens;
  std::map<std::uint32_t, QBrush> brushes;
  std::map<std::uint32_t, QFont> fonts;
  QColor textColor = Qt::black;
  QColor background = Qt::white;
  bool opaque = true;
  QPoint position;
  for (int at = 0; at + 8 <= bytes.size();) {
    const TReader r(bytes, at);
    const std::uint32_t type = r.U32(0);
    const int size = r.I32(4);
    // A size under 8 cannot cover the header, and zero would keep the loop in place for ever. A
    // record running past the data also ends the picture, and what was drawn so far is returned.
    if (size < 8 || at + size > bytes.size() || type == kEof) break;
    switch (type) {
      case kCreatePen: {
        const std::uint32_t style = r.U32(12);
        QPen pen(r.Color(24), std::max(1, r.I32(16)));
        if ((style & 0xF) == 5) pen = QPen(Qt::NoPen);
        pens[r.U32(8)] = pen;
        break;
      }
      case kCreateBrush:
        brushes[r.U32(8)] = r.U32(12) == 1 ? QBrush(Qt::NoBrush) : QBrush(r.Color(16));
        break;
      case kCreateFont: {
        QFont font(QStringLiteral("Noto Sans CJK JP"));
        // The sign of the height is dropped, so -12 and 12 both give 12 pixels, and 0 becomes 1.
        font.setPixelSize(std::max(1, std::abs(r.I32(12))));
        fonts[r.U32(8)] = font;
        break;
      }
      case kSelectObject: {
        const std::uint32_t handle = r.U32(8);
        if (pens.count(handle)) painter.setPen(pens[handle]);
        if (brushes.count(handle)) painter.setBrush(brushes[handle]);
        if (fonts.count(handle)) painter.setFont(fonts[handle]);
        break;
      }
      case kSetTextColor: textColor = r.Color(8); break;
      case kSetBkColor: background = r.Color(8); break;
      case kSetBkMode: opaque = r.U32(8) == 2; break;
      case kMoveTo: position = QPoint(r.I32(8), r.I32(12)); break;
      case kLineTo: {
        const QPoint to(r.I32(8), r.I32(12));
        painter.drawLine(position, to);
        position = to;
        break;
      }
      case kPolyline:
      case kPolyline16: painter.drawPolyline(Points(r, type == kPolyline16)); break;
      case kPolygon:
      case kPolygon16: painter.drawPolygon(Points(r, type == kPolygon16), Qt::OddEvenFill); break;
      // Windows leaves out the right and bottom edges; Qt's integer shapes
      // take one pixel more.
      case kRectangle: painter.drawRect(r.Rect(8).adjusted(0, 0, -1, -1)); break;
      // With bounds 0,0,10,10, Rect gives 0 to 9 and this takes one more off, because Qt's outline
      // with a one-pixel pen then covers exactly 10 pixels.
      case kEllipse: painter.drawEllipse(r.Rect(8).adjusted(0, 0, -1, -1)); break;
      case kSetPixel: image.setPixel(r.I32(8), r.I32(12), r.Color(16).rgb()); break;
      case kTextOut: {
        const QPoint at(r.I32(36), r.I32(40));
        const QString text = r.Text(r.I32(48), r.I32(44));
        const std::uint32_t options = r.U32(52);
        painter.save();
        if (options & 4) painter.setClipRect(r.Rect(56), Qt::IntersectClip);  // clipped
        if (options & 2) painter.fillRect(r.Rect(56), background);            // opaque
        const QFontMetrics metrics(painter.font());
        // In opaque mode the text's own box is filled, unless the record's rectangle has already
        // been.
        if (opaque && !(options & 2))
          painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())), background);
        painter.setPen(textColor);
        // The record's point is used as the top left of the text, while drawText wants the
        // baseline.
        painter.drawText(at + QPoint(0, metrics.ascent()), text);
        painter.restore();
        break;
      }
      case kSelectClipRegion: {
        const int dataSize = r.I32(8);
        if (dataSize == 0) {
          painter.setClipping(false);
          break;
        }
        QRegion region;
        // The region data begins at 16 with a 32-byte header whose third number is the count; the
        // rectangles follow from 48, 16 bytes each, so the third is at 80.
        const int count = r.I32(16 + 8);
        for (int i = 0; i < count; ++i) region += r.Rect(16 + 32 + 16 * i);
        painter.setClipRegion(region);
        break;
      }
      default: break;
    }
    at += size;
  }
  return image;
}
